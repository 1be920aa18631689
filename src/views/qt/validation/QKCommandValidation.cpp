/*
 * Finds out whether a menu or toolbar action is enabled by wrapping it in a command UI object that
 * suits the place it is shown in, and putting that to a validator. The wrapper takes the command
 * in and the answer comes back through a local flag. Undo and Redo make a detour: a focused editor
 * with undo of its own may answer before the document is asked.
 */
#include "views/qt/validation/QKCommandValidation.h"

#include "core/app/QSApp.h"
#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "views/qt/validation/QKEditorUndo.h"
#include "views/qt/validation/QKEmptyCommandUIObject.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKToolbarCommandUIObject.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <memory>
#include <string>

namespace {

enum class ItemKind { kMenuItem, kToolbarItem, kOther };

// An action shown in a menu is a menu item, even when a toolbar shows it too.
ItemKind KindOf(const QAction& item) {
    bool inToolbar = false;
    for (const QObject* shownIn : item.associatedObjects()) {
        if (qobject_cast<const QMenu*>(shownIn) != nullptr)
            return ItemKind::kMenuItem;
        // Only noted, not returned, because a menu may still follow later in the list.
        if (qobject_cast<const QToolBar*>(shownIn) != nullptr ||
            qobject_cast<const QToolButton*>(shownIn) != nullptr)
            inToolbar = true;
    }
    return inToolbar ? ItemKind::kToolbarItem : ItemKind::kOther;
}

std::shared_ptr<QSCommandUIObjectImp> Wrap(QAction& item, bool* result) {
    switch (KindOf(item)) {
    case ItemKind::kMenuItem:
        return std::make_shared<QKMenuCommandUIObject>(&item, result);
    case ItemKind::kToolbarItem:
        return std::make_shared<QKToolbarCommandUIObject>(&item, result);
    case ItemKind::kOther:
        break;
    }
    return std::make_shared<QKEmptyCommandUIObject>(result);
}

} // namespace

bool ValidateUserInterfaceItemThroughCommands(QAction& item, QKCommandValidator& target) {
    // Declared before the command, whose wrapper is given its address, so that it outlives both.
    // It starts false, so an item that nobody enables counts as disabled.
    bool result = false;
    QSCommandUIObject command(Wrap(item, &result));
    QSApp* application = QSApp::Instance();
    if (application == nullptr)
        return false;
    if (application->IsCommandDisabled(command.GetTag())) {
        command.SetEnabled(false);
        // A barred command never reaches updateCommand, so this call is the target's only word
        // that the item was dealt with.
        target.commandWasValidated();
        return false;
    }
    target.updateCommand(command);
    // The answer is the flag set through the wrapper; what updateCommand returns is ignored.
    return result;
}

bool ValidateUndoRedoMenuItem(QAction& item, QWidget* window, QKCommandValidator* document) {
    const QKEditorUndo editor(QKResponderChain::FirstResponder(window));
    if (editor.IsEditor()) {
        const int32_t tag = QKMenuCommandUIObject::TagOf(item);
        std::string title;
        if (tag == kQSUndoCommand && editor.CanUndo())
            title = QSStringResourceMgr::GetString(QSCoreStrings::kUndo);
        else if (tag == kQSRedoCommand && editor.CanRedo())
            title = QSStringResourceMgr::GetString(QSCoreStrings::kRedo);
        // An empty title means that the editor gave no answer: it had nothing to undo or redo, or
        // the item is neither command. The document then decides, so Undo can still be enabled by
        // the document while an editor with an empty history has the focus.
        if (!title.empty()) {
            QKMenuCommandUIObject::SetItemTitle(item, title);
            return true;
        }
    }
    return document != nullptr && ValidateUserInterfaceItemThroughCommands(item, *document);
}
