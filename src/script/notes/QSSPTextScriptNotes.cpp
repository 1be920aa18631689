/*
 * Owns a text's note manager and note runs, and passes mouse movement and clicks to the visible
 * runs. Both pointers are empty until Make has run, and the methods then do nothing or report no
 * notes hidden and no hit.
 */
#include "script/text/QSSPTextScriptNotes.h"

#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/text/QSSPText.h"

QSSPTextScriptNotes::QSSPTextScriptNotes(QSSPText& text) : mText(text) {}

QSSPTextScriptNotes::~QSSPTextScriptNotes() = default;

void QSSPTextScriptNotes::Make() {
    mNoteMgr = std::make_shared<QSScriptNoteMgr>(&mText);
    mRuns = std::make_shared<QSScriptNoteRunsMgr>(&mText);
}

void QSSPTextScriptNotes::ShiftRuns(int position, int delta) {
    if (mRuns)
        mRuns->ShiftRuns(position, delta);
}

bool QSSPTextScriptNotes::AreNotesHidden() const {
    return mNoteMgr && mNoteMgr->AreNotesHidden();
}

void QSSPTextScriptNotes::HoverNoteMarkers(const QSGenericPoint<int>& point) {
    if (!mRuns)
        return;
    const bool hidden = AreNotesHidden();
    for (const auto& run : mRuns->GetVisibleRuns()) {
        // Hidden notes still go through the loop, so that a run hovered before the hiding loses
        // its hover state.
        const bool over = !hidden && run->HitTest(mText, point, 0);
        if (over != run->IsHovered())
            run->SetHovered(mText, over);
    }
}

bool QSSPTextScriptNotes::HitNoteMarker(const QSGenericPoint<int>& point, int clickCount) {
    if (mRuns && !AreNotesHidden())
        for (const auto& run : mRuns->GetVisibleRuns())
            if (run->HitTest(mText, point, clickCount))
                return true;
    return false;
}
