// What a board adds to the undo of its cards' edits: the delegates' preparer and the notices
// around the undo of one attribute.
#include "board/model/QSDisplayBoard.h"

QSUndoObject::Handler QSDisplayBoard::PrepareUndo() {
    QSUndoObject::Handler preparer;
    ForEachBoardDelegate([this, &preparer](QSDisplayBoardDelegate& d) {
        if (QSUndoObject::Handler offered = d.PrepareUndo(*this))
            preparer = std::move(offered);
    });
    return preparer;
}

void QSDisplayBoard::WillUndoItemAttribute(const QSUUID& item, const std::string& attribute) {
    // Copies: a delegate may change what the caller's arguments refer to.
    const QSUUID id = item;
    const std::string name = attribute;
    ForEachBoardDelegate([this, &id, &name](QSDisplayBoardDelegate& d) {
        d.WillUndoItemAttribute(*this, id, name);
    });
}

void QSDisplayBoard::DidUndoItemAttribute(const QSUUID& item, const std::string& attribute) {
    const QSUUID id = item;
    const std::string name = attribute;
    ForEachBoardDelegate(
        [this, &id, &name](QSDisplayBoardDelegate& d) { d.DidUndoItemAttribute(*this, id, name); });
}
