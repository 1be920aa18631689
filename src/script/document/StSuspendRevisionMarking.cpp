/*
 * Switches revision mode off on construction and on again in the destructor, by the state each
 * guard recorded for itself, so an inner guard that finds the mode off does nothing at either end.
 */
#include "script/document/StSuspendRevisionMarking.h"

#include "script/document/QSScript.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"

StSuspendRevisionMarking::StSuspendRevisionMarking(QSSPText& text) : mText(&text) {
    mWasMarking = text.GetTextData().GetRevisionMgr().GetRevisionMode();
    if (mWasMarking)
        text.GetTextData().GetRevisionMgr().SetRevisionMode(false);
}

StSuspendRevisionMarking::StSuspendRevisionMarking(const QSScript& script)
    : mText(script.GetSPText().get()) {
    // mWasMarking keeps its default of false here, so the destructor returns before it would use
    // the null text.
    if (mText == nullptr)
        return;
    mWasMarking = mText->GetTextData().GetRevisionMgr().GetRevisionMode();
    if (mWasMarking)
        mText->GetTextData().GetRevisionMgr().SetRevisionMode(false);
}

StSuspendRevisionMarking::~StSuspendRevisionMarking() {
    if (!mWasMarking)
        return;
    mText->GetTextData().GetRevisionMgr().SetRevisionMode(true);
    mText->Editing().ReapplyCaret();
}
