// The undo step of a board edit that adds or removes cards ("New Beat", "Delete Beat", "Cut
// Beat", "Connect", "Disconnect"): it takes back each addition and removal it recorded, newest
// first, and records the reverse, so that the redo repeats the edit. Cards put back are laid out
// again and selected, and "Ruru Rired Items Changed" follows every undo.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "board/undo/QSBeatUndoObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class QSAddRemoveBeatUndoObject : public QSBeatUndoObject {
public:
    static constexpr std::int32_t kNewBeat = 1047;
    static constexpr std::int32_t kDeleteBeat = 1048;
    static constexpr std::int32_t kCutBeat = 1049;
    static constexpr std::int32_t kConnect = 1050;
    static constexpr std::int32_t kDisconnect = 1051;

    // The step the board's open recording writes the cards into: this kind of step, or a new or
    // the last one of a grouped step (added: for additions); null while nothing records cards,
    // and while an undo or redo runs.
    static QSAddRemoveBeatUndoObject* Recording(QSDisplayBoard& board, bool added);

    using QSBeatUndoObject::QSBeatUndoObject;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // Each gives the object the board's undo preparer as its handler.
    void KeepAdded(QSDisplayBoard& board, const QSUUID& id);
    // Takes the card as it is now, before it leaves the board; nothing when the board does not
    // show it.
    void KeepRemoved(QSDisplayBoard& board, const QSUUID& id);
    bool IsEmpty() const override { return mSteps.empty(); }

protected:
    void PerformOwnUndo(QSUndoObject& redo) override;

private:
    struct Step {
        QSUUID board;
        bool added = false;
        QSDisplayBoard::RemovedCard card;
    };

    // Takes the card off its board; false when it is gone already or the board refuses.
    static bool TakeBack(QSDisplayBoard& board, QSDisplayBoard::RemovedCard& card);
    // The cards put back on the board laid out again and selected: one alone, unless it is a
    // connector or shows linked content; several added to the selection.
    static void ShowRestored(QSDisplayBoard& board, const std::vector<QSUUID>& restored);

    std::vector<Step> mSteps;
};
