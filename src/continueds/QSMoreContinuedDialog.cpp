/*
 * The constructor takes the working copy and OK writes it back in a fixed order: the settings
 * first, then the page layout that is computed from them, and the notification last, so that
 * observers find the new pages.
 */
#include "continueds/QSMoreContinuedDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontMappingMgr.h"

QSMoreContinuedDialog::QSMoreContinuedDialog(QSScript& script)
    : mSettings(script.GetMoreContinued()), mScript(&script) {
    mSettings.GetFontSpec().SetName(QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(
        mSettings.GetFontSpec().GetName()));
}

void QSMoreContinuedDialog::OK() {
    mScript->SetMoreContinued(mSettings);
    QSSPText& text = *mScript->GetSPText();
    text.RecalcAllPages();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged, &text);
}
