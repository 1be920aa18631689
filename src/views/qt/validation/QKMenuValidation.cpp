#include "views/qt/validation/QKMenuValidation.h"

#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/widgets/QKCocoaCommand.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QAction>
#include <QByteArray>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>
#include <exception>

namespace QKMenuValidation {

namespace {

// Set while an item runs through its shortcut.
bool sRunningShortcut = false;

// The index of the action's method that takes the item (as a QAction or, as the responder
// chain's senders are, a QObject), else of the one that takes nothing; -1 when the object has
// none of them (signals are no actions).
int MethodIndex(const QObject& object, const std::string& action, bool* takesItem) {
    const QMetaObject* meta = object.metaObject();
    for (const char* parameters : {"(QAction*)", "(QObject*)", "()"}) {
        const int index = meta->indexOfMethod((action + parameters).c_str());
        if (index >= 0 && meta->method(index).methodType() != QMetaMethod::Signal) {
            *takesItem = meta->method(index).parameterCount() == 1;
            return index;
        }
    }
    return -1;
}

// A Qt editor's own undo and redo slots would take Undo and Redo untitled and always enabled: the
// object further up the chain (the document) answers them instead, the editor's undo first.
bool LeavesActionToChain(const QObject& object, const std::string& action) {
    return (action == "undo" || action == "redo") &&
           (qobject_cast<const QLineEdit*>(&object) != nullptr ||
            qobject_cast<const QTextEdit*>(&object) != nullptr ||
            qobject_cast<const QPlainTextEdit*>(&object) != nullptr);
}

// The validation of a menu's items while it opens, and of a shortcut's item before it runs.
class MenuGate : public QObject {
public:
    explicit MenuGate(QMenuBar& bar) : QObject(&bar), mBar(&bar) {}

    void Watch(QMenu& menu) {
        connect(&menu, &QMenu::aboutToShow, this, [this, menu = QPointer<QMenu>(&menu)] {
            if (menu != nullptr)
                ValidateMenu(*menu, Window());
        });
        connect(&menu, &QMenu::aboutToHide, this, [menu = QPointer<QMenu>(&menu)] {
            if (menu == nullptr)
                return;
            for (QAction* item : menu->actions())
                item->setEnabled(true);
        });
        for (QAction* item : menu.actions()) {
            if (QMenu* subMenu = item->menu())
                Watch(*subMenu);
            else
                item->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* item = qobject_cast<QAction*>(watched);
        if (item == nullptr)
            return false;
        // Eaten when the item is not enabled now; else the item runs here, known to be run by
        // its key.
        if (ValidateItem(*item, Window())) {
            const QScopedValueRollback running(sRunningShortcut, true);
            static_cast<QObject*>(item)->event(event);
        }
        return true;
    }

private:
    QWidget* Window() const { return mBar ? mBar->window() : nullptr; }

    QPointer<QMenuBar> mBar;
};

} // namespace

std::string ActionOf(const QAction& item) {
    const QVariant action = item.property(kActionProperty);
    if (action.isValid())
        return action.toString().toStdString();
    return QKCocoaCommand::ActionForCommand(QKMenuCommandUIObject::TagOf(item));
}

QObject* TargetOf(const QAction& item, QWidget* window) {
    const std::string action = ActionOf(item);
    const QByteArray responder = item.property(kResponderClassProperty).toByteArray();
    bool takesItem = false;
    for (QObject* object : QKResponderChain::Chain(QKResponderChain::FirstResponder(window))) {
        if (!responder.isEmpty() && !object->inherits(responder.constData()))
            continue;
        if (!LeavesActionToChain(*object, action) && MethodIndex(*object, action, &takesItem) >= 0)
            return object;
    }
    return nullptr;
}

bool ValidateItem(QAction& item, QWidget* window) {
    QObject* target = TargetOf(item, window);
    if (target == nullptr)
        return false;
    auto* validator = dynamic_cast<QKUserInterfaceValidations*>(target);
    return validator == nullptr || validator->validateUserInterfaceItem(item);
}

bool IsRunningShortcut() {
    return sRunningShortcut;
}

bool ItemTakesKey(QWidget* window, const QKeySequence& key) {
    if (window == nullptr)
        return false;
    const QList<QAction*> items = window->findChildren<QAction*>();
    return std::any_of(items.begin(), items.end(), [window, &key](QAction* item) {
        return item->menu() == nullptr && item->shortcuts().contains(key) &&
               ValidateItem(*item, window);
    });
}

bool PerformItem(QAction& item, QWidget* window) {
    QObject* target = TargetOf(item, window);
    if (target == nullptr)
        return false;
    bool takesItem = false;
    const std::string action = ActionOf(item);
    const QMetaMethod method =
        target->metaObject()->method(MethodIndex(*target, action, &takesItem));
    // No exception may leave the event loop's handling of the item: an action that fails (its
    // model gone) is reported and counts as run.
    try {
        if (takesItem && method.parameterType(0) == QMetaType::QObjectStar)
            return method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, &item));
        if (takesItem)
            return method.invoke(target, Qt::DirectConnection, Q_ARG(QAction*, &item));
        return method.invoke(target, Qt::DirectConnection);
    } catch (const std::exception& error) {
        qWarning("Menu item \"%s\" failed: %s", action.c_str(), error.what());
        return true;
    }
}

void ValidateMenu(QMenu& menu, QWidget* window) {
    for (QAction* item : menu.actions()) {
        if (!item->isSeparator() && item->menu() == nullptr)
            item->setEnabled(ValidateItem(*item, window));
    }
}

void WatchMenuBar(QMenuBar& bar) {
    auto* gate = new MenuGate(bar);
    for (QAction* top : bar.actions()) {
        if (QMenu* menu = top->menu())
            gate->Watch(*menu);
    }
}

namespace {

// The top-level menu holding the first item of the command, or null.
QMenu* FindCommandMenu(const QMenuBar& bar, int32_t command, QAction** found) {
    if (command == 0)
        return nullptr;
    for (QAction* top : bar.actions()) {
        QMenu* menu = top->menu();
        if (menu == nullptr)
            continue;
        for (QAction* item : menu->actions()) {
            if (QKMenuCommandUIObject::TagOf(*item) == command) {
                *found = item;
                return menu;
            }
        }
    }
    return nullptr;
}

} // namespace

QAction* FindCommandItem(const QMenuBar& bar, int32_t command) {
    QAction* item = nullptr;
    FindCommandMenu(bar, command, &item);
    return item;
}

bool ValidateCommandWithID(QMenuBar& bar, int32_t command) {
    QAction* item = nullptr;
    QMenu* menu = FindCommandMenu(bar, command, &item);
    if (menu == nullptr)
        return false;
    bool enabled = false;
    const bool open = menu->isVisible();
    for (QAction* each : menu->actions()) {
        if (each->isSeparator() || each->menu() != nullptr)
            continue;
        const bool valid = ValidateItem(*each, bar.window());
        if (open)
            each->setEnabled(valid);
        if (each == item)
            enabled = valid;
    }
    return enabled;
}

bool PerformCommandWithID(QMenuBar& bar, int32_t command, bool onlyIfEnabled) {
    QAction* item = FindCommandItem(bar, command);
    if (item == nullptr)
        return false;
    if (onlyIfEnabled && !ValidateCommandWithID(bar, command))
        return false;
    // Sent as its menu would send it, disabled or not: whether anybody answered is the answer.
    return PerformItem(*item, bar.window());
}

} // namespace QKMenuValidation
