// Revision mode of a script text: while it is on, what an edit inserts takes the active revision
// set's ID as its mark, what it deletes leaves a place of the set, and a dual dialogue takes the
// mark its columns hold. Undo and redo, and a linked copy, which takes the script text's marks,
// mark nothing. The engine reports an edit while it is still changing its runs, so the marks
// wait until the edit is done. The script text owns one.
// Defined with the revision marks (script/pagemarks/QSSPTextRevisionMode.cpp).
#pragma once

#include "core/prefs/QSColor.h"
#include "script/revisions/QSPendingRevisionMarks.h"

#include <cstdint>
#include <string>

class QSEmbeddedDualDialogue;
class QSKeyEvent;
class QSRangeSpec;
class QSSPText;

class QSSPTextRevisionMode {
public:
    explicit QSSPTextRevisionMode(QSSPText& text) : mText(text) {}
    QSSPTextRevisionMode(const QSSPTextRevisionMode&) = delete;
    QSSPTextRevisionMode& operator=(const QSSPTextRevisionMode&) = delete;

    bool IsMarkingRevisions();
    // Inside the engine's edit: what revision mode must mark once the edit is done.
    void NoteRevisionModeEdit(int position, int delta);
    // Makes the marks and places of the edits since the last call, and schedules the redraw
    // where a mark began or ended; every edit does it as it ends.
    void MarkPendingRevisions();
    // A character typed at a caret in revision mode takes the mark as it goes in, so that its
    // line is not laid out a second time for the mark.
    void PrepareRevisionMarkForKey(const QSKeyEvent& event);
    // A place of the set where text went, checked against the text's length and selection.
    void AddDeletionPlace(int32_t revisionID, int location);
    // The range, the columns of its dual dialogues with it, takes the active set's ID.
    void MarkRevision(const QSRangeSpec& range);
    // The range loses its marks and the places of deleted text in it.
    void ClearRevision(const QSRangeSpec& range);
    // The object at the offset takes the mark of its columns: the active set's when a column
    // holds it and the sets shown are the active one, else the highest ID in them.
    void PostInsertDualDialogue(const int& offset, const QSEmbeddedDualDialogue& dualDialogue);

    // The active set's mark and text colour.
    std::string GetActiveRevisionMark();
    QSColor GetActiveRevisionColor();
    void SetActiveRevisionMark(const std::string& mark);
    void SetActiveRevisionColor(const QSColor& color);

private:
    QSSPText& mText; // owns this
    QSPendingRevisionMarks mPendingRevisionMarks;
};
