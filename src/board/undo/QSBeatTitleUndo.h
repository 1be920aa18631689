// The undo step of a card's title typed on a board ("Typing"): it keeps the title's text from
// before the edit and writes it back, offered to the board's delegate as "SetListItemString" so
// that collaborators see it. It keeps the card and the attribute by name, never the attribute's
// value itself, which goes with its card: a card that is gone by the undo is left alone.
#pragma once

#include "board/undo/QSBeatUndoObject.h"

#include <cstdint>
#include <memory>
#include <string>

class QSValueBase;

class QSBeatTitleUndo : public QSBeatUndoObject {
public:
    // The change codes of an edit, handed in this order before the new text is written: the
    // card's QSUUID, its attribute's QSValueBase, then "read the text now" (no value). The edit
    // of another attribute hands the second set.
    static constexpr std::int32_t kItem = 1057;
    static constexpr std::int32_t kValue = 1058;
    static constexpr std::int32_t kReadText = 1056;
    static constexpr std::int32_t kOtherItem = 1070;
    static constexpr std::int32_t kOtherValue = 1071;
    static constexpr std::int32_t kOtherReadText = 1072;

    using QSBeatUndoObject::QSBeatUndoObject;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    void SetValue(std::int32_t code, std::intptr_t value) override;
    // Something to undo once the board, the card and its attribute are known.
    bool IsEmpty() const override;

protected:
    // Records the text now in the attribute into the redo, then writes the kept text back.
    void PerformOwnUndo(QSUndoObject& redo) override;

private:
    // The card's value of the kept attribute; null when the card or the attribute is gone.
    QSValueBase* FindValue() const;

    QSUUID mBoardID = QSUUIDTools::Nil();
    QSUUID mItemID = QSUUIDTools::Nil();
    std::string mAttribute;
    std::string mText;
};
