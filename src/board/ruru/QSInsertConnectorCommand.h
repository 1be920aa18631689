// Connects beats of the Ruru Rired, with or without arrows, or removes their connectors.
#pragma once

#include "board/ruru/QSInsertBeatCommand.h"

#include <list>
#include <memory>

class QSListItem;

class QSInsertConnectorCommand : public QSInsertBeatCommand {
public:
    // The command is one of the connect numbers or disconnect; the item is the one the context
    // menu was opened on, or empty.
    QSInsertConnectorCommand(QSDisplayBoard* board, int command, std::shared_ptr<QSListItem> item);

    // The beats to connect instead of the selection.
    void AddItem(const QSUUID& id) { mBeats.push_back(id); }

    // Connect: the first beat to each of the others, one undo step; the new connectors get the
    // command's caps. Disconnect, one undo step: one item (the selected one, else the menu's)
    // goes when it is a connector and otherwise takes its connectors with it; of several selected
    // beats the connectors between them go, or every connector of each when there are none.
    // False on another board than a Ruru Rired or for another command number.
    bool Execute() override;
    // Off another board than a Ruru Rired. Connect: enabled for two selected cards or more;
    // disconnect: while a connector touches the selection. False for another command number,
    // which leaves the item as it is.
    bool Update(QSCommandUIObject& element) override;

private:
    void Connect(QSBeatDisplayBoard& board);
    void Disconnect(QSBeatDisplayBoard& board);

    int mCommand;
    std::shared_ptr<QSListItem> mItem;
    std::list<QSUUID> mBeats;
};
