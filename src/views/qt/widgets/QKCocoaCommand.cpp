/*
 * Turns a command id into an action name and lets the window's responder chain run it or decide
 * whether it is enabled. Create builds a short-lived command that owns a private QAction holding
 * just the title; Update hands that action to a validator and copies the result into the command's
 * element. The first responder is looked up anew at each call, so focus changes between calls
 * count.
 */
#include "views/qt/widgets/QKCocoaCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoMgr.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace {

constexpr const char* kUndoAction = "undo";
constexpr const char* kRedoAction = "redo";

// Depth first, top-level item by item and within each sub-menu item by item.
const QAction* FindTaggedAction(const QList<QAction*>& actions, int32_t tag) {
    for (const QAction* action : actions) {
        const QVariant value = action->property(QKNSWindow::kTagProperty);
        // An unset property converts to 0, so without isValid a search for tag 0 would match the
        // first untagged action.
        if (value.isValid() && value.toInt() == tag)
            return action;
        if (const QMenu* menu = action->menu()) {
            if (const QAction* found = FindTaggedAction(menu->actions(), tag))
                return found;
        }
    }
    return nullptr;
}

} // namespace

std::string QKCocoaCommand::ActionForCommand(int32_t commandId) {
    switch (commandId) {
    case kQSUndoCommand:
        return kUndoAction;
    case kQSRedoCommand:
        return kRedoAction;
    case kQSCutCommand:
        return "cut";
    case kQSCopyCommand:
        return "copy";
    case kQSPasteCommand:
        return "paste";
    case kQSClearCommand:
        return "deleteSelection";
    case kQSSelectAllCommand:
        return "selectAll";
    default:
        return "performCommand";
    }
}

std::unique_ptr<QKCocoaCommand> QKCocoaCommand::Create(int32_t commandId, QWidget* window) {
    // Undo and Redo need no menu item, so they are made even with a null window or no menu bar.
    if (commandId == kQSUndoCommand)
        return std::make_unique<QKUndoRedoCocoaCommand>(window, kUndoAction, "Undo");
    if (commandId == kQSRedoCommand)
        return std::make_unique<QKUndoRedoCocoaCommand>(window, kRedoAction, "Redo");
    const QMenuBar* menuBar = window ? window->findChild<QMenuBar*>() : nullptr;
    const QAction* item = menuBar ? FindTaggedAction(menuBar->actions(), commandId) : nullptr;
    if (item == nullptr)
        return nullptr;
    return std::make_unique<QKCocoaCommand>(window, ActionForCommand(commandId),
                                            item->text().toStdString());
}

QKCocoaCommand::QKCocoaCommand(QWidget* window, std::string action, const std::string& title)
    : mMenuItem(std::make_unique<QAction>(QString::fromStdString(title))),
      mAction(std::move(action)), mWindow(window) {}

// Null once the window is gone; the chain is then empty, so Execute runs nothing and Update
// disables the element.
QWidget* QKCocoaCommand::FirstResponder() const {
    return QKResponderChain::FirstResponder(mWindow);
}

bool QKCocoaCommand::Execute() {
    QKResponderChain::TryToPerform(FirstResponder(), mAction.c_str());
    return true;
}

bool QKCocoaCommand::Update(QSCommandUIObject& element) {
    QWidget* responder = FirstResponder();
    bool enabled = false;
    if (QKResponderChain::ChainRespondsToAction(responder, mAction.c_str())) {
        // Without a validator, an object that has the action is enough. With one, its answer
        // decides, even if it is not the object that has the action.
        enabled = !QKResponderChain::ChainResponds<QKUserInterfaceValidations>(responder) ||
                  QKResponderChain::ValidateThroughChain<QKUserInterfaceValidations>(
                      responder, [this](QKUserInterfaceValidations& validator) {
                          return validator.validateUserInterfaceItem(*mMenuItem);
                      });
    }
    element.SetEnabled(enabled);
    // Read after validation, because the validator may have retitled the action.
    element.SetTitle(mMenuItem->text().toStdString());
    return true;
}

bool QKUndoRedoCocoaCommand::Update(QSCommandUIObject& element) {
    QKCocoaCommand::Update(element);
    auto* owner = QKResponderChain::Find<QKUndoManagerOwner>(FirstResponder());
    const QSUndoMgr* manager = owner ? owner->undoManager() : nullptr;
    // This can only take permission away: an element the chain left disabled stays disabled even
    // when the manager could undo.
    if (manager == nullptr || (GetAction() == kUndoAction && !manager->CanUndo()) ||
        (GetAction() == kRedoAction && !manager->CanRedo()))
        element.SetEnabled(false);
    return true;
}
