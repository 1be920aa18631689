// Reads and writes the "DisplayBoards" element: for each board of a script its kind, its
// identifier, its content size, scroll origin and zoom, and the frames of the cards it shows. The
// list items themselves are the "ListItems" element's, read before it.
#pragma once

#include "core/base/QSUUID.h"
#include "xml/base/QSXMLAsyncNodeBase.h"

class QSDisplayBoard;
class QSScript;
class QSXML;

// Written on the saving thread with the base's Write: the cards' places are the boards', which
// only the main thread may touch.
class QSXMLDisplayBoardsNode : public QSXMLScriptAsyncNode<QSXMLDisplayBoardsNode> {
public:
    static constexpr const char* kElement = "DisplayBoards";

    // Both must outlive the node; the script is not null.
    QSXMLDisplayBoardsNode(QSXML& xml, QSScript* script) : QSXMLScriptAsyncNode(xml, script) {}

    const char* GetNodeName() const override { return kElement; }
    // Gives the script's boards the identifiers, places and cards of the cursor's child
    // "DisplayBoards"; a "DisplayBoard" of a board the script lacks is kept as it was read. The
    // cursor ends where it began.
    void Read() override;

protected:
    // One "DisplayBoard" per board, in the order of the boards' identifiers, then those kept.
    void WriteContent() override;

private:
    void WriteBoard(const QSUUID& id);
    // Reads the cursor's "DisplayBoard" into the board, under the file's identifier unless that
    // names another list or none.
    void ReadBoard(QSDisplayBoard& board, int type);
    // Moves the board and its list to the file's identifier.
    void TakeIdentifier(QSDisplayBoard& board, int type, const QSUUID& id);
    // The cursor's "Item" children, each on the board at its frame, or placed by the board.
    void ReadItems(QSDisplayBoard& board);
};
