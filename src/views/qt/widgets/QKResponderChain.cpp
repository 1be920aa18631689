/*
 * Finds the object that answers an action, starting from the window's focus. FirstResponder picks
 * the starting widget, Chain lists the candidates in order, and TryToPerform calls the first one
 * whose Qt meta-object has a matching method. Controllers and remembered responders are kept in
 * small child objects of the owner or window, found again by object name, so Qt deletes them with
 * it and no global table is needed. The chain is rebuilt at every query, so a change of controller
 * or parent takes effect at once.
 */
#include "views/qt/widgets/QKResponderChain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace QKResponderChain {

namespace {

// A child of the owner that remembers its controller; deleted with the owner.
class ControllerLink : public QObject {
public:
    ControllerLink(QObject* owner, QObject* controller) : QObject(owner), mController(controller) {
        setObjectName(kName);
    }
    static constexpr const char* kName = "qs-responder-controller";
    QPointer<QObject> mController;
};

// The owner's child of that type, found by the name every such child has.
template <typename Child> Child* ChildOf(const QObject& owner) {
    for (QObject* child : owner.children()) {
        // The cast is unchecked and rests on the name alone, so no other direct child may use one
        // of these names.
        if (child->objectName() == QLatin1String(Child::kName))
            return static_cast<Child*>(child);
    }
    return nullptr;
}

ControllerLink* LinkOf(const QObject* owner) {
    return ChildOf<ControllerLink>(*owner);
}

// A child of a tracked window that remembers its last first responder; deleted with the window.
class FirstResponderRecord : public QObject {
public:
    explicit FirstResponderRecord(QWidget& window) : QObject(&window) {
        setObjectName(kName);
        // Starts from the current focus, so a window tracked late still has something to remember.
        QWidget* focus = window.focusWidget();
        if (focus != nullptr && AcceptsFirstResponder(*focus))
            mResponder = focus;
        // The record is the connection's context object, so the connection ends with it and the
        // captured window is not used afterwards.
        if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            connect(application, &QApplication::focusChanged, this,
                    [this, &window](QWidget*, QWidget* now) {
                        // The new widget is null when the application loses the focus; the last
                        // responder is kept then.
                        if (now != nullptr && now->window() == &window &&
                            AcceptsFirstResponder(*now))
                            mResponder = now;
                    });
    }
    static constexpr const char* kName = "qs-first-responder";
    QPointer<QWidget> mResponder;
};

// The widget the window remembers, while it is still shown in it.
QWidget* RememberedResponder(const QWidget& window) {
    const FirstResponderRecord* record = ChildOf<FirstResponderRecord>(window);
    QWidget* responder = record ? record->mResponder.data() : nullptr;
    // isVisibleTo looks no higher than the window, so a responder in a hidden pane is dropped but
    // one in a hidden window is kept.
    if (responder == nullptr || responder->window() != &window || !responder->isVisibleTo(&window))
        return nullptr;
    return responder;
}

int MethodIndex(const QObject* object, const QByteArray& signature) {
    // The lookup covers inherited methods, so a QLineEdit answers "paste" through Qt's own slot.
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfMethod(signature.constData());
    if (index < 0)
        return -1;
    const QMetaMethod method = meta->method(index);
    // Signals are not actions.
    return method.methodType() == QMetaMethod::Signal ? -1 : index;
}

// The action's method that takes the sender, else the one without arguments; -1 for none.
int ActionIndex(const QObject* object, const char* action) {
    // "paste" is looked up as paste(QObject*) and then as paste(); the text must match Qt's
    // normalised signature, without spaces.
    const int withSender = MethodIndex(object, QByteArray(action) + "(QObject*)");
    return withSender >= 0 ? withSender : MethodIndex(object, QByteArray(action) + "()");
}

} // namespace

void SetController(QObject* owner, QObject* controller) {
    if (owner == nullptr)
        return;
    ControllerLink* link = LinkOf(owner);
    if (controller == nullptr) {
        delete link;
        return;
    }
    if (link != nullptr)
        link->mController = controller;
    else
        new ControllerLink(owner, controller);
}

QObject* GetController(const QObject* owner) {
    const ControllerLink* link = owner ? LinkOf(owner) : nullptr;
    return link ? link->mController.data() : nullptr;
}

std::vector<QObject*> Chain(QWidget* responder) {
    std::vector<QObject*> chain;
    // For a field placed directly in a window that has a controller, the result is field, window,
    // controller, application.
    for (QWidget* widget = responder; widget != nullptr; widget = widget->parentWidget()) {
        chain.push_back(widget);
        // A controller that controls itself would loop; every object comes once.
        for (QObject* controller = GetController(widget);
             controller != nullptr &&
             std::find(chain.begin(), chain.end(), controller) == chain.end();
             controller = GetController(controller))
            chain.push_back(controller);
        // A dialog can have a parent window too; stopping here keeps that window's objects out of
        // the dialog's chain.
        if (widget->isWindow())
            break;
    }
    if (responder != nullptr && QCoreApplication::instance() != nullptr)
        chain.push_back(QCoreApplication::instance());
    return chain;
}

bool AcceptsFirstResponder(const QWidget& widget) {
    return widget.focusPolicy() != Qt::NoFocus;
}

void TrackFirstResponder(QWidget& window) {
    if (ChildOf<FirstResponderRecord>(window) == nullptr)
        new FirstResponderRecord(window);
}

QWidget* FirstResponder(QWidget* window) {
    if (window == nullptr)
        return nullptr;
    // focusWidget is the window's own last focused child, which is known even while the window is
    // inactive.
    QWidget* focus = window->focusWidget();
    if (focus == nullptr)
        return window;
    if (AcceptsFirstResponder(*focus))
        return focus;
    QWidget* remembered = RememberedResponder(*window);
    return remembered ? remembered : focus;
}

bool RespondsToAction(const QObject* object, const char* action) {
    return object != nullptr && ActionIndex(object, action) >= 0;
}

bool ChainRespondsToAction(QWidget* responder, const char* action) {
    for (QObject* object : Chain(responder)) {
        if (RespondsToAction(object, action))
            return true;
    }
    return false;
}

bool TryToPerform(QWidget* responder, const char* action, QObject* sender) {
    for (QObject* object : Chain(responder)) {
        const int index = ActionIndex(object, action);
        if (index < 0)
            continue;
        const QMetaMethod method = object->metaObject()->method(index);
        // No exception may leave the event loop: an action that fails is logged and counts as
        // run.
        try {
            // The direct call runs the action before returning, so what it throws reaches the
            // handler below. The result of invoke ends the search; later objects are not tried.
            if (method.parameterCount() == 1)
                return method.invoke(object, Qt::DirectConnection, Q_ARG(QObject*, sender));
            return method.invoke(object, Qt::DirectConnection);
        } catch (const std::exception& error) {
            qWarning("Action \"%s\" failed: %s", action, error.what());
            return true;
        }
    }
    return false;
}

} // namespace QKResponderChain
