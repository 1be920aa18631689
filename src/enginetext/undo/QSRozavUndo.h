// The undo object of an engine text: the edits of one action as a list of atoms, undone
// newest first into an object that redoes them. Typing at the caret merges into one atom.
// Whatever selections the atoms put back on their way, an undo leaves the selection the text
// had when the action began, and its redo the one the undo found.
#pragma once

#include "core/commands/QSUndoObject.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSRozavText;
class QSRozavUndoAtom;

class QSRozavUndo : public QSUndoObject {
public:
    // The events the text's edits report.
    enum EventKind : std::int32_t {
        kKeyEvent = 0,
        kTypedTextEvent = 1,
        kPasteEvent = 2,
        kFormatEvent = 3,
        kDeletionEvent = 4,
        kDeletionStartEvent = 5,
        kDeletionStopEvent = 6,
        kInsertionEvent = 7,
        kInsertionOffsetEvent = 8,
        kInsertionLengthEvent = 9,
        kInsertPairEvent = 10,
    };
    // Undo actions of the text's key handling.
    static constexpr std::int32_t kTypingAction = 1;
    static constexpr std::int32_t kDeleteAction = 2;
    static constexpr std::int32_t kFwdDeleteAction = 3;
    static constexpr std::int32_t kTrackedDeleteAction = 27;
    static constexpr std::int32_t kTrackedFwdDeleteAction = 28;
    // Text put in place of a match or of a misspelt word.
    static constexpr std::int32_t kReplaceAction = 29;

    // Ordered by the start offset alone: two ranges with one start are one key.
    struct StartOrder {
        bool operator()(const QSGenericRange<int>& a, const QSGenericRange<int>& b) const {
            return a.start < b.start;
        }
    };
    using FunctorMap = std::map<QSGenericRange<int>, std::function<void()>, StartOrder>;

    QSRozavUndo(std::int32_t actionId, QSRozavText* text);
    ~QSRozavUndo() override;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    void SetValue(std::int32_t kind, std::intptr_t value) override;
    bool IsEmpty() const override;
    bool CanContinue(std::int32_t actionId, QSUndoable* target) const override;
    // Undoes the atoms newest first into the inverse object, then runs the functors.
    virtual void Restore(QSUndoObject& inverse);
    // Script texts' objects put paragraph data back around an undo.
    virtual bool WantsUndoHooks() const { return false; }
    virtual void WillUndo() {}
    virtual void DidUndo() {}
    // Snapshots of the embedded objects of the range that a functor can write back; the
    // engine text has none.
    virtual void PrepareDualDialogueUndoFunctors(const QSGenericRange<int>&) {}

    std::int32_t GetActionId() const { return mActionId; }
    const std::vector<std::shared_ptr<QSUndoObject>>& GetAtoms() const { return mAtoms; }
    // A functor that puts one range's state back on undo; the first for a start is kept.
    void AddUndoFunctor(const QSGenericRange<int>& range, std::function<void()> functor);

protected:
    // Asked for by the undo handler while it runs: the object restores the text. Without a
    // handler, PerformUndo does nothing, as the base's does.
    void PerformOwnUndo(QSUndoObject& redo) override {
        if (mUndoHandler)
            Restore(redo);
    }
    QSRozavText* GetText() const { return mText; }
    // The atom that collects the values of the next event.
    virtual std::shared_ptr<QSRozavUndoAtom> MakeAtom(std::int32_t kind);
    // Posts what an undo changed, scrolls the selection into view and invalidates the text.
    void AnnounceUndo();
    // The inverse made by an undo that began at this selection: its own undo leaves it again.
    static void SetSelectionToRestore(QSUndoObject& inverse, const QSGenericRange<int>& selection);
    // Selects what the text had selected when the object was made, as far as the text reaches.
    void RestoreSelection();

    std::int32_t mActionId;
    bool mStyleRecorded = false;
    bool mEnterTyped = false;
    mutable bool mUnmixed = true;
    std::vector<std::shared_ptr<QSUndoObject>> mAtoms;
    std::shared_ptr<QSRozavUndoAtom> mPendingAtom;
    FunctorMap mFunctors;

private:
    QSRozavText* mText;
    // The selection when the recording began (for an inverse: when its undo began).
    QSGenericRange<int> mSelection;
};
