// The undo step of a card resized on a board ("Size"): it keeps the card's rectangle from the
// start of the resize and sets it back, selecting the card alone.
#pragma once

#include "board/undo/QSBeatUndoObject.h"
#include "core/geometry/QSGenericRect.h"

#include <cstdint>
#include <memory>

class QSBeatResizeUndo : public QSBeatUndoObject {
public:
    // The change code whose value is the QSUUID of the card being resized.
    static constexpr std::int32_t kResizedItem = 1068;

    using QSBeatUndoObject::QSBeatUndoObject;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // The board (QSBoardChangeCodes::kBoardChanging) and the card (kResizedItem); the card's
    // rectangle is kept at the first report that completes the two, and never replaced.
    void SetValue(std::int32_t code, std::intptr_t value) override;
    // Nothing to undo: no rectangle was kept, or the card still has it (the resize was refused
    // or came back to where it began).
    bool IsEmpty() const override;

protected:
    void PerformOwnUndo(QSUndoObject& redo) override;

private:
    bool HasRect() const { return mRect.width >= 1 && mRect.height >= 1; }

    QSUUID mBoardID = QSUUIDTools::Nil();
    QSUUID mItemID = QSUUIDTools::Nil();
    QSGenericRect<int> mRect{0, 0, 0, 0};
};
