/*
 * Remembers whether revision mode was on and restores only that, so a scope nested in another
 * finds the mode off and leaves it off.
 */
#include "script/revisions/StSuspendRevisionMarking.h"

#include "script/document/QSScript.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"

StSuspendRevisionMarking::StSuspendRevisionMarking(QSSPText& text) : mText(&text) {
    mWasMarking = text.GetRevisionMgr().GetRevisionMode();
    if (mWasMarking)
        text.GetRevisionMgr().SetRevisionMode(false);
}

StSuspendRevisionMarking::StSuspendRevisionMarking(const QSScript& script)
    : mText(script.GetSPText().get()) {
    if (mText == nullptr)
        return;
    mWasMarking = mText->GetRevisionMgr().GetRevisionMode();
    if (mWasMarking)
        mText->GetRevisionMgr().SetRevisionMode(false);
}

StSuspendRevisionMarking::~StSuspendRevisionMarking() {
    if (!mWasMarking)
        return;
    // The mode goes back on before the caret is set again, so ReapplyCaret runs with marking on.
    mText->GetRevisionMgr().SetRevisionMode(true);
    mText->Editing().ReapplyCaret();
}
