// A selection of a script text about to be deleted or typed over, reshaped so that character
// cues, parentheticals and dialogue keep their paragraphs: the dialogue part of a selection that
// runs from a cue or parenthetical into dialogue is deleted at once, and a parenthetical keeps
// its brackets.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/textinterface/QSTextSelection.h"

#include <cstdint>

class QSRangeSpec;
class QSScript;
class QSSPText;

class QSSPSelectionRange {
public:
    // The script text's selection.
    explicit QSSPSelectionRange(QSScript& script);
    // The range resolved on the script text.
    QSSPSelectionRange(QSScript& script, const QSRangeSpec& range);

    // Moves the start and end in place; may delete the dialogue part directly, as part of the
    // edit being recorded.
    void TrimForDeletion();

    QSScript* GetScript() const { return mScript; }
    const QSGenericRange<int>& GetRange() const { return mSelection.mRange; }

    // The element types at the end (before a final return), at the start, and of the paragraph
    // after the end's; 0 for none.
    int32_t GetElementTypeAtEnd() const;
    int32_t GetElementTypeAtStart() const;
    int32_t GetElementTypeAfterEnd() const;
    // A cue that does not start with a return, or a parenthetical.
    bool StartMayLeadIntoDialogue() const;

private:
    QSSPText& Text() const;
    uint16_t CharAt(int offset) const;
    int32_t TypeAt(int offset) const;
    void ApplyDialogueRule();
    void ApplyParentheticalRule();

    QSScript* mScript; // not owned
    // The paragraphs that hold its ends, and its returns at either end, are asked of it.
    QSTextSelection mSelection;
};
