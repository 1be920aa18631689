/*
 * Edits a working copy of one script's cast order and sort type. The constructor fills the copy,
 * SortChanged and MoveRow alter it and mark the dialog changed, and OK writes it to the script
 * only if that mark is set.
 */
#include "characters/QSScriptCastListDlg.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

QSScriptCastListDlg::QSScriptCastListDlg(QSScript& script)
    : mScript(script), mSortOrder(script.GetCastListSortType()) {
    const QSCastListUtils utils(&mScript);
    mCastList = utils.GetScriptCastList();
    utils.SortByUserOrder(mCastList);
}

void QSScriptCastListDlg::SortChanged(int sortOrder) {
    mSortOrder = sortOrder;
    mDocumentIsDirty = true;
}

void QSScriptCastListDlg::MoveRow(int from, int to) {
    mCastList.MoveMember(from, to);
    mDocumentIsDirty = true;
}

int QSScriptCastListDlg::OK() {
    if (mDocumentIsDirty) {
        // Storing comes before the announcement, so an observer that reads the script on
        // kTextChanged finds the new order.
        SaveSortPreference();
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kTextChanged,
                                                     mScript.GetSPText().get());
    }
    return kOK;
}

void QSScriptCastListDlg::SaveSortPreference() {
    mScript.SetCastListSortType(mSortOrder);
    mScript.SetCastListOrder(mCastList);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kCastListSortOrderChanged,
                                                 &mScript);
}
