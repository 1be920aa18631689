#include "script/revisions/StSuspendRevisionMarking.h"

#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"

StSuspendRevisionMarking::StSuspendRevisionMarking(QSSPText& text)
    : mText(text), mWasMarking(text.GetRevisionMgr().GetRevisionMode()) {
    if (mWasMarking)
        mText.GetRevisionMgr().SetRevisionMode(false);
}

StSuspendRevisionMarking::~StSuspendRevisionMarking() {
    if (!mWasMarking)
        return;
    mText.GetRevisionMgr().SetRevisionMode(true);
    mText.ReapplyCaret();
}
