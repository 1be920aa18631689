// The notes of a script text and the runs that anchor them, which follow every insertion and
// deletion of its characters; the markers of the notes in view answer the pointer.
// Defined with the notes (script/notes/QSSPTextScriptNotes.cpp).
#pragma once

#include "core/geometry/QSGenericPoint.h"

#include <memory>

class QSScriptNoteMgr;
class QSScriptNoteRunsMgr;
class QSSPText;

class QSSPTextScriptNotes {
public:
    explicit QSSPTextScriptNotes(QSSPText& text);
    ~QSSPTextScriptNotes();
    QSSPTextScriptNotes(const QSSPTextScriptNotes&) = delete;
    QSSPTextScriptNotes& operator=(const QSSPTextScriptNotes&) = delete;

    // Makes the notes and their runs, which hear the notification centre from then on; the
    // text makes them once its engine text is set up.
    void Make();
    const std::shared_ptr<QSScriptNoteMgr>& GetScriptNoteMgr() const { return mNoteMgr; }
    QSScriptNoteRunsMgr* GetScriptNoteRunsMgr() const { return mRuns.get(); }

    // The runs follow delta characters inserted (or deleted, when negative) at the position.
    void ShiftRuns(int position, int delta);
    // The view's pointer moved to the point: the note marker under it grows, and one it left
    // shrinks back.
    void HoverNoteMarkers(const QSGenericPoint<int>& point);
    // Whether a shown note's marker lies under the point; for a positive count its note opens.
    bool HitNoteMarker(const QSGenericPoint<int>& point, int clickCount);

private:
    bool AreNotesHidden() const;

    QSSPText& mText; // owns this
    // The runs hold the note manager, so they go first.
    std::shared_ptr<QSScriptNoteMgr> mNoteMgr;
    std::shared_ptr<QSScriptNoteRunsMgr> mRuns;
};
