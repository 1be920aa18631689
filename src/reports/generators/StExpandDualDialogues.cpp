/*
 * Changes the text in place when the object is made and reverses that when it goes, so the text
 * must outlive the object.
 */
#include "reports/generators/StExpandDualDialogues.h"

#include "core/base/QSScopedAction.h"
#include "core/documents/QSChangeTracker.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

namespace {

void RebuildScenes(QSSPText& text) {
    // A text that gives no script has no scene list to rebuild.
    if (QSScript* script = text.GetScript())
        script->RebuildSceneList();
}

} // namespace

StExpandDualDialogues::StExpandDualDialogues(QSSPText& text) : mText(text) {
    mText.DualDialogues().ExpandAllDualDialogues();
    RebuildScenes(mText);
}

// Putting the objects back is no edit of the writer's: neither a tracked change nor a revision.
StExpandDualDialogues::~StExpandDualDialogues() {
    QSChangeTracker* tracker = mText.Changes().GetChangeTracker();
    if (tracker != nullptr)
        tracker->SuspendTracking();
    // Resumes tracking as the destructor's body ends, after the collapse, the scene rebuild and
    // the scrolling.
    const QSScopedAction resume([tracker] {
        if (tracker != nullptr)
            tracker->ResumeTracking();
    });
    mText.DualDialogues().CollapseAllDualDialogues();
    RebuildScenes(mText);
    mText.GetScroller().ScrollToSelection();
}
