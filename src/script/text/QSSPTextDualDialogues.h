// The dual dialogues of a script text: two speeches side by side as one embedded object, made
// from their paragraphs and expanded back into them, each as a command its delegate may refuse;
// the one open for editing in place, whose paragraphs follow the writer's edits until it closes
// into an object again; whether closing is held off for a bulk edit; and the dual dialogues read
// from the text's records. The script text owns one and routes its dual-dialogue overrides here.
// Defined with the dual dialogues (script/dualdialogue/QSSPTextDualDialogues.cpp,
// QSSPTextDualDialogue.cpp and QSSPTextDualDialogueEdit.cpp).
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "engine/memory/PgEngineMemory.h"
#include "script/text/QSDualDialogueCache.h"

#include <cstdint>
#include <optional>
#include <vector>

class QSChangeTracker;
class QSEmbeddedDualDialogue;
class QSEmbeddedRef;
class QSPositionSpec;
class QSSPText;
class QSStyledText;
struct style_info;

class QSSPTextDualDialogues {
public:
    static constexpr const char* kInsertDualDialogueCommand = "InsertDualDialogue";
    static constexpr const char* kExpandDualDialogueCommand = "ExpandDualDialogue";
    static constexpr const char* kBeginEditDualDialogueCommand = "BeginEditDualDialogue";
    static constexpr const char* kEndEditDualDialogueCommand = "EndEditDualDialogue";
    // What the commands answer when their token is refused, and when they did nothing.
    static constexpr int kCommandRefused = -3;
    static constexpr int kNothingDone = -1;
    static constexpr QSGenericRange<int> kNoRange{QSGenericRange<int>::kInvalidStart, 0};
    // A dual dialogue is one object of two units; its paragraph's return follows it, so the
    // caret after the object's paragraph stands three units after its offset.
    static constexpr int kObjectUnits = 2;
    static constexpr int kAfterObjectParagraph = 3;
    // The room below the line that starts the open range, where its close control is drawn.
    static constexpr int kDualDialogueEditSpace = 10;

    explicit QSSPTextDualDialogues(QSSPText& text) : mText(text) {}
    QSSPTextDualDialogues(const QSSPTextDualDialogues&) = delete;
    QSSPTextDualDialogues& operator=(const QSSPTextDualDialogues&) = delete;

    // --- Two speeches side by side.
    // A dual dialogue at the position can be expanded unless it is one tracked deletion;
    // otherwise whether the paragraphs there make one. The flag is not used.
    bool CanToggleDualDialogueAt(const QSPositionSpec& position, bool flag);
    // The "InsertDualDialogue" command: the paragraphs at the position become one dual
    // dialogue. Answers its offset, kNothingDone or kCommandRefused.
    int InsertDualDialogue(const QSPositionSpec& position, bool flag, int16_t writerIndex,
                           bool undo);
    // The "ExpandDualDialogue" command: the object at the position, which the caller read into
    // the dual dialogue (from the record when one is given), becomes its columns' paragraphs.
    // With open, the paragraphs become the open range, edited untracked. Answers their offset,
    // kNothingDone or kCommandRefused.
    int ExpandDualDialogue(QSEmbeddedDualDialogue& dualDialogue, const QSPositionSpec& position,
                           int16_t writerIndex, mem_reference embed, bool undo, bool open);
    // Around whole-script operations: every dual dialogue becomes paragraphs, and back.
    void ExpandAllDualDialogues();
    void CollapseAllDualDialogues();
    // Whether the range, shorter than three units, holds a dual dialogue whose columns are each
    // one tracked change; the marks of the left column's go into the style when given.
    bool IsEntirelyTrackedDD(const QSGenericRange<int>& range, style_info* marks);
    // Every dual dialogue is read and written back, so that its data has the current layout.
    void UpdateEmbeddedRefs();
    // Both column texts of the dual dialogue, left first; none when its data does not read.
    std::vector<QSStyledText*> GetDualDialogueColumns(const QSEmbeddedRef& object);
    // Whether a search may open the dual dialogue at the offset to look inside it: not when
    // its two characters are marked deleted under change tracking, nor when the command
    // delegate refuses.
    bool CanOpenDualDialogueAt(int offset);
    // The dual dialogues read from the text's records, shared while their data stays.
    QSDualDialogueCache& GetCache() { return mCache; }

    // --- Edited in place: the object opens into its paragraphs, which stay the open range
    // while the writer edits them, and closing gathers them into an object again.
    // The paragraphs open for editing as they were last set, kNoRange for none.
    const QSGenericRange<int>& GetOpenRange() const { return mOpen; }
    void SetOpenRange(const QSGenericRange<int>& range) { mOpen = range; }
    // The open paragraphs; kNoRange while none are, and always while editing in place is
    // switched off.
    QSGenericRange<int> GetOpenDualDialogueRange() const;
    // With an offset, only when it lies in the open range; it then becomes the range's start.
    bool IsDualDialogueOpen(int* offset = nullptr) const;
    // The "BeginEditDualDialogue" command: the first dual dialogue at or after the position
    // opens in place. A selection given relative to its paragraphs is selected in them and
    // becomes the range selected. Answers the paragraphs' offset, kNothingDone or
    // kCommandRefused.
    int BeginEditDualDialogue(const QSPositionSpec& position, int16_t writerIndex,
                              QSGenericRange<int>* selection);
    // The expanded paragraphs become the open range, unless editing in place is switched off;
    // the line that starts it is laid out again with room for its close control.
    void OpenDualDialogueForEdit(const QSGenericRange<int>& range);
    int GetDualDialogueEditSpace(int offset);
    // Lays the line that starts the open range out again: at the top of a page the margin
    // holds the close control, elsewhere the line takes the room. Edits that move the range
    // ask for it at the next idle.
    void RefreshOpenDualDialogue();
    // Set when an edit moved the open range's start: its line is to be laid out again.
    bool IsRefreshPending() const { return mRefreshPending; }
    // Follows an insertion (length > 0) or deletion at the offset with the open range, looking
    // for the dual dialogue again when the edit reached into it.
    void AdjustOpenDualDialogue(int offset, int length);
    // Follows an insertion (length > 0) or deletion at the offset. An edit that reaches into the
    // open paragraphs answers the offset from which their dual dialogue must be looked for
    // again; the caller sets what it finds, or kNoRange.
    std::optional<int> AdjustOpenRange(int offset, int length);
    // Closes the dual dialogue open for editing, wherever the selection is.
    void CloseDualDialoguesInEdit();
    // The "EndEditDualDialogue" command: the open range becomes one object again. With check,
    // a selection that touches the range keeps its caret at the object; without it, a delegate
    // that finds the selection inside keeps the range open. With select, the object is
    // selected. Answers the object's offset; kNothingDone when nothing was closed or the object
    // was selected; 0 while closing is held off.
    int CloseDDsInEdit(bool checkSelection, bool selectObject);
    // CloseDDsInEdit without check, the delegate counting a caret on the range's edge by the
    // mode meanwhile (QSSPTextCommandDelegate's caret-edge modes). Return closes so, with a
    // caret at the range's end outside.
    int CloseDDsInEditWithDelegateFlag(char mode);
    // Where the selection goes once the open range [start, end] has become the object at the
    // offset, the text having become shortened units shorter.
    static QSGenericRange<int> SelectionAfterClosing(const QSGenericRange<int>& selection,
                                                     int start, int end, int offset, int shortened);
    // The dual-dialogue toggle at the selection: an open dual dialogue holding it closes; a
    // dual dialogue in its paragraph opens in place (with open) or splits into its speeches;
    // otherwise the speeches from its paragraph on become one. Joining and splitting are undo
    // steps when asked. Answers the offset of the object or of the speeches, kNothingDone or
    // kCommandRefused.
    int ToggleDualDialogueAtSelection(bool open, bool undo);
    // While the top is false closing does nothing: bulk edits push false for their length.
    void PushAutoClose(bool close) { mAutoClose.push_back(close); }
    // The first entry always stays.
    void PopAutoClose() {
        if (mAutoClose.size() > 1)
            mAutoClose.pop_back();
    }
    bool IsAutoClose() const { return mAutoClose.back(); }

private:
    // The range becomes the open one, unless editing in place is switched off.
    void OpenForEdit(const QSGenericRange<int>& range);

    QSSPText& mText; // owns this
    QSGenericRange<int> mOpen = kNoRange;
    std::vector<bool> mAutoClose{true};
    bool mRefreshPending = false;
    // The tracker whose tracking expanding every dual dialogue suspended, until the collapse
    // that follows resumes it; null otherwise.
    QSChangeTracker* mTrackingHeld = nullptr; // not owned
    QSDualDialogueCache mCache;
};
