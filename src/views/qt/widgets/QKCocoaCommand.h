// The command of a menu action that the window's first responder answers: executing it sends
// the action up the responder chain, updating it validates the action through the chain.
#pragma once

#include "core/commands/QSCommand.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QSUndoMgr;

class QKCocoaCommand : public QSCommandImp {
public:
    // The command of the id in the window: Undo and Redo by name, any other id after the first
    // action of the window's menu bar whose qsTag property is the id; null when there is none.
    [[nodiscard]] static std::unique_ptr<QKCocoaCommand> Create(int32_t commandId,
                                                                QWidget* window);
    // The action of a command id: "undo", "redo", "cut", "copy", "paste", "deleteSelection",
    // "selectAll", else "performCommand".
    static std::string ActionForCommand(int32_t commandId);

    // The window is not owned; the command lives for one update or execution.
    QKCocoaCommand(QWidget* window, std::string action, const std::string& title);

    // Sends the action to the first responder's chain; answers true.
    bool Execute() override;
    // Enabled when the chain answers the action and its first validator, if any, allows it;
    // titled with the action's title; answers true.
    bool Update(QSCommandUIObject& element) override;

    const std::string& GetAction() const { return mAction; }
    const QAction& GetMenuItem() const { return *mMenuItem; }

protected:
    QWidget* FirstResponder() const;

private:
    std::unique_ptr<QAction> mMenuItem;
    std::string mAction;
    QPointer<QWidget> mWindow;
};

// Answered by a responder that keeps an undo manager for what it edits.
class QKUndoManagerOwner {
public:
    virtual ~QKUndoManagerOwner() = default;

    // Null when the responder has none.
    virtual QSUndoMgr* undoManager() = 0;
};

// Undo and Redo, which are disabled besides when the first responder's undo manager cannot
// undo or redo.
class QKUndoRedoCocoaCommand : public QKCocoaCommand {
public:
    using QKCocoaCommand::QKCocoaCommand;

    bool Update(QSCommandUIObject& element) override;
};
