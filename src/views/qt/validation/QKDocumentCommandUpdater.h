// How a document validates the menu and toolbar items that reach it: a script document and a
// rich-text document each by a table of command numbers; what neither table lists is left to
// the platform document.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"

#include "core/commands/QSCommand.h"

#include <cstdint>
#include <functional>

class QAction;
class QSDocument;
class QSRozavDocument;

class QKDocumentCommandUpdater : public QKCommandValidator {
public:
    // The split state of the active window's split view (0 one pane), or -1 without one.
    using SplitStateSource = std::function<int()>;
    // What the platform document answers for an item that neither table lists.
    using PlatformAnswer = std::function<bool(QAction&)>;
    // Makes the command of an item whose command a library above this one keeps (tracking,
    // accepting and rejecting changes), or an empty command.
    using CommandMaker = std::function<QSCommand(QSDocument* document, int32_t tag)>;

    // The document is not owned and outlives the updater. Without a command maker, the items
    // of those commands are disabled.
    QKDocumentCommandUpdater(QSRozavDocument& document, SplitStateSource activeSplitState,
                             CommandMaker commandMaker = {});

    // The tables' answer when one of them decided, else the platform's.
    bool validateUserInterfaceItem(QAction& item, const PlatformAnswer& platformAnswer);
    void commandWasValidated() override { mCommandUpdated = true; }
    // The script table for a script document, the rich-text table otherwise; true when the
    // table decided.
    bool updateCommand(QSCommandUIObject& command) override;

    bool IsCommandUpdated() const { return mCommandUpdated; }

private:
    bool UpdateCommandSP(QSCommandUIObject& command);
    bool UpdateCommandRT(QSCommandUIObject& command);
    void UpdateUndoRedo(QSCommandUIObject& command);
    // Enabled unless the document is read-only.
    void EnableUnlessReadOnly(QSCommandUIObject& command);
    // Through the command the maker gives for the item's tag; disabled without one.
    bool UpdateThroughMadeCommand(QSCommandUIObject& command);

    QSRozavDocument& mDocument;
    SplitStateSource mActiveSplitState;
    CommandMaker mCommandMaker;
    bool mCommandUpdated = false;
};
