// The undo step of a card's resize, a gesture from the press on the card's edge to the release:
// it keeps the card's rectangle as it was when the gesture began and puts it back, and the redo
// resizes the card again.
#pragma once

#include "board/undo/QSBoardUndoObject.h"

#include <cstdint>
#include <memory>
#include <string>

class QSBoardResizeUndoObject : public QSBoardUndoObject {
public:
    // The undo group a resize holds for its whole gesture.
    static constexpr std::int32_t kResizeAction = 1067;
    // The QSUUID of the card a resize is about to change.
    static constexpr std::int32_t kResizedCard = 1068;

    explicit QSBoardResizeUndoObject(std::weak_ptr<QSDisplayBoardBase> board)
        : QSBoardUndoObject(kResizeAction, board), mBoard(std::move(board)) {}

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // Takes the card's rectangle when the resize reports the card; other values as a move's.
    void SetValue(std::int32_t key, std::intptr_t value) override;

private:
    std::weak_ptr<QSDisplayBoardBase> mBoard;
};
