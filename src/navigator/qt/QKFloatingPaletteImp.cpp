/*
 * Wraps a QKNSWindow as a tool window and watches it through an event filter. A close request
 * becomes a call of the hide action, and activation calls the activation action. Undo and Redo
 * pressed in the window go to the application as commands. The filter is installed in the
 * constructor and removed in the destructor if the window is still there.
 */
#include "navigator/qt/QKFloatingPaletteImp.h"

#include "core/app/QSApp.h"
#include "core/commands/QSCommandNumbers.h"
#include "text/graphics/QSGraphics.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace {

// A palette has no menus of its own: Undo and Redo pressed in it are the front document
// window's, as they would be where one menu bar serves every window. A field that undoes its
// own typing takes the keys first.
void ForwardUndoKeys(QWidget* window) {
    const std::pair<QKeySequence::StandardKey, int32_t> keys[] = {
        {QKeySequence::Undo, kQSUndoCommand}, {QKeySequence::Redo, kQSRedoCommand}};
    for (const auto& [key, command] : keys) {
        auto* action = new QAction(window);
        action->setShortcuts(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // The initialiser copies the command out of the structured binding, so the action keeps
        // its own value after the loop ends.
        QObject::connect(action, &QAction::triggered, [command = command] {
            if (QSApp* app = QSApp::Instance())
                app->PerformCommandWithID(command, true);
        });
        window->addAction(action);
    }
}

} // namespace

QKFloatingPaletteImp::QKFloatingPaletteImp(const std::string& name, const std::string& frameKey,
                                           std::function<void()> hide,
                                           std::function<void()> activated)
    : QKNSWindow(name, frameKey), mHide(std::move(hide)), mActivated(std::move(activated)) {
    GetWindow()->setWindowFlag(Qt::Tool, true);
    GetWindow()->installEventFilter(this);
    ForwardUndoKeys(GetWindow());
}

QKFloatingPaletteImp::~QKFloatingPaletteImp() {
    if (QWidget* window = GetWindow())
        window->removeEventFilter(this);
}

void QKFloatingPaletteImp::Show() {
    QKNSWindow::Show();
    MakeKeyWindow();
}

QSGenericRect<int> QKFloatingPaletteImp::GetScreenFrameFor(const QSGenericRect<int>& frame) const {
    return QSGraphics::GetScreenForRect(frame);
}

void QKFloatingPaletteImp::SetStaysOnTop(bool onTop) {
    QWidget* window = GetWindow();
    if (window == nullptr || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Read before the flag changes, because the change itself hides the window and isVisible would
    // then answer false.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        window->show();
}

bool QKFloatingPaletteImp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GetWindow() && event->type() == QEvent::Close && mHide) {
        // Ignoring the event and returning true stops the close here, so what happens to the
        // window is up to mHide. With an empty mHide the close takes its usual course.
        event->ignore();
        mHide();
        return true;
    }
    if (watched == GetWindow() && event->type() == QEvent::WindowActivate && mActivated)
        mActivated();
    return QObject::eventFilter(watched, event);
}
