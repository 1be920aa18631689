// The dual-dialogue command of a script text: it joins two speeches at the selection into one
// dual dialogue, splits the dual dialogue there back into its speeches, or closes the one open
// for editing; with its flag it opens a dual dialogue in place instead of splitting it.
#pragma once

#include "core/commands/QSCommand.h"

class QSSPText;
class QSTextInterface;

class QSToggleDualDialogueCommand : public QSCommandImp {
public:
    // A text that is no script text has no dual dialogue: the command does nothing there.
    QSToggleDualDialogueCommand(QSTextInterface& text, bool openInPlace);

    bool IsEnabled() override;
    // Joining and splitting are one undo step each.
    bool Execute() override;
    // Opens the dual dialogue in the selection's paragraph for editing; answers the offset of
    // its speeches (of the open one that holds the selection), or -1 when the selection is in
    // none.
    int ExpandDualDialogue();

private:
    QSSPText* mText; // not owned; outlives the command
    bool mOpenInPlace;
};
