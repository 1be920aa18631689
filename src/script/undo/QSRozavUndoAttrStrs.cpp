/*
 * Records an action as atoms that hold copies of text ranges, and undoes it by writing those
 * copies back from last to first. SetValue gathers start, end and capturing event in one pending
 * atom and moves it to the list once it is complete. Undo collects the atoms' inverses in the
 * object that redoes.
 */
#include "script/undo/QSRozavUndoAttrStrs.h"

#include "enginetext/text/QSRozavText.h"
#include "script/undo/QSRozavUndoAttrStrsAtom.h"

std::shared_ptr<QSRozavUndoAtom> QSRozavUndoAttrStrs::MakeAtom(std::int32_t kind) {
    return std::make_shared<QSRozavUndoAttrStrsAtom>(kind, GetText());
}

void QSRozavUndoAttrStrs::SetValue(std::int32_t kind, std::intptr_t value) {
    if (!mPendingAtom)
        mPendingAtom = MakeAtom(kind);
    mPendingAtom->SetValue(kind, value);
    if (mPendingAtom->IsComplete()) {
        mAtoms.push_back(std::move(mPendingAtom));
        mPendingAtom.reset();
    }
}

std::unique_ptr<QSRozavUndoAttrStrs> QSRozavUndoAttrStrs::MakeInverse() {
    // The inverse keeps copies of ranges too, whatever object the text makes for the action.
    return std::make_unique<QSRozavUndoAttrStrs>(mActionId, GetText());
}

std::unique_ptr<QSUndoObject> QSRozavUndoAttrStrs::Undo() {
    QSRozavText& text = *GetText();
    const QSGenericRange<int> found = text.GetSelection();
    // Made before any atom is undone, so the snapshot its constructor takes is of the state a redo
    // has to return to.
    std::unique_ptr<QSRozavUndoAttrStrs> inverse = MakeInverse();
    SetSelectionToRestore(*inverse, found);
    text.SuspendDrawing();
    struct Resume {
        QSRozavText& text;
        ~Resume() { text.ResumeDrawing(true); }
    } resume{text};
    const QSRozavTextChanges::RunsRestoredByUndo runs(text.Changes(), WantsUndoHooks());
    WillUndo();
    std::vector<std::shared_ptr<QSUndoObject>> undone;
    // Atoms A, B and C are undone as C, B, A and their inverses stored in that order, so the redo,
    // which also walks backwards, starts with A.
    for (auto atom = mAtoms.rbegin(); atom != mAtoms.rend(); ++atom) {
        auto* copy = dynamic_cast<QSRozavUndoAttrStrsAtom*>(atom->get());
        if (!copy || !copy->IsComplete())
            continue;
        if (std::unique_ptr<QSUndoObject> redo = copy->Undo())
            undone.push_back(std::move(redo));
    }
    RestoreSelection();
    DidUndo();
    inverse->mAtoms = std::move(undone);
    inverse->mStyleRecorded = mStyleRecorded;
    AnnounceUndo();
    return inverse;
}
