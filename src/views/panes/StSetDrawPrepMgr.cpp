/*
 * Saves the text's present manager before installing the new one; scopes nested on one text must
 * end in reverse order.
 */
#include "views/panes/StSetDrawPrepMgr.h"

#include "text/textinterface/QSTextInterface.h"

StSetDrawPrepMgr::StSetDrawPrepMgr(QSDrawPrepMgr* manager, QSTextInterface* text)
    : mText(text) {
    if (mText == nullptr)
        return;
    mSaved = mText->GetDrawPrepMgr();
    mText->SetDrawPrepMgr(manager);
}

StSetDrawPrepMgr::~StSetDrawPrepMgr() {
    if (mText != nullptr)
        mText->SetDrawPrepMgr(mSaved);
}
