// Puts a new card on the Ruru Rired: 5 below the first selected card, at its left, or at
// (5, 5) when nothing is selected, and then below the cards that stand there already. The
// structure point, image beat, connector and connector colour commands build on it.
#pragma once

#include "core/base/QSUUID.h"
#include "core/commands/QSCommand.h"
#include "core/prefs/QSColor.h"

class QSBeatDisplayBoard;
class QSDisplayBoard;

class QSInsertBeatCommand : public QSCommandImp {
public:
    static constexpr int kBeatKind = 2;
    static constexpr int kStructurePointKind = 5;

    // The board is not owned and may be null.
    explicit QSInsertBeatCommand(QSDisplayBoard* board, int kind = kBeatKind)
        : mBoard(board), mKind(kind) {}

    // Makes the card; handled, also when the board took none.
    bool Execute() override;
    // Enabled on a Ruru Rired; answers that.
    bool Update(QSCommandUIObject& element) override;

    int GetKind() const { return mKind; }
    // Nil until the command has made an item.
    const QSUUID& GetMadeID() const { return mMadeID; }

protected:
    // The board as a Ruru Rired; null for another board or none.
    QSBeatDisplayBoard* GetRuruRired() const;
    // Makes the card where a new one goes, and keeps its identifier.
    void PlaceNewItem();

    QSDisplayBoard* mBoard;
    int mKind;
    QSUUID mMadeID = QSUUIDTools::Nil();
};

class QSInsertStructurePointCommand : public QSInsertBeatCommand {
public:
    explicit QSInsertStructurePointCommand(QSDisplayBoard* board)
        : QSInsertBeatCommand(board, kStructurePointKind) {}
};

// A new beat holding a picture the writer chooses, as one undo step. A cancelled choice makes no
// beat; a file that holds no picture (which an alert names) takes the new beat away again.
class QSInsertImageBeatCommand : public QSInsertBeatCommand {
public:
    explicit QSInsertImageBeatCommand(QSDisplayBoard* board) : QSInsertBeatCommand(board) {}

    // Whether a picture went in.
    bool Execute() override;
};

// Colours the connectors of the selection.
class QSConnectorColorCommand : public QSInsertBeatCommand {
public:
    QSConnectorColorCommand(QSDisplayBoard* board, const QSColor& color)
        : QSInsertBeatCommand(board), mColor(color) {}

    // False on another board than a Ruru Rired.
    bool Execute() override;
    // Enabled while a connector joins the selection; then checked when the item's title names
    // the connectors' shared colour ("Custom..." for one that no name of the list gives).
    // Answers whether there is such a connector; false without touching the item on another
    // board.
    bool Update(QSCommandUIObject& element) override;

private:
    QSColor mColor;
};
