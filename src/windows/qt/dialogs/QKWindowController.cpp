#include "windows/qt/dialogs/QKWindowController.h"

#include <QApplication>
#include <QEvent>

#include <utility>

QKWindowController::QKWindowController(QString windowNibName, QWidget* parentWindow)
    : mWindowNibName(std::move(windowNibName)), mParentWindow(parentWindow) {}

QKWindowController::~QKWindowController() {
    if (!mWindow)
        return;
    mWindow->removeEventFilter(this);
    mWindow->hide();
    // A sheet's completion may delete its controller while the window is still ending; the
    // window goes once that is over. Otherwise it goes now: left for later, a window can stay
    // the active one and become the parent of the next dialog, which it would take with it.
    if (mWindowBusy)
        mWindow->deleteLater();
    else
        delete mWindow.data();
}

QDialog* QKWindowController::window() {
    if (mWindow)
        return mWindow;
    mWindow = new QDialog(mParentWindow);
    mWindow->setObjectName(mWindowNibName);
    mWindow->installEventFilter(this);
    windowDidLoad();
    return mWindow;
}

void QKWindowController::showWindow() {
    QDialog* shown = window();
    shown->show();
    if (QApplication::activeWindow() != shown) {
        shown->raise();
        shown->activateWindow();
    }
    windowDidBecomeKey();
}

int QKWindowController::runModal() {
    QDialog* modal = window();
    modal->setWindowModality(Qt::ApplicationModal);
    const QPointer<QKWindowController> self(this);
    mWindowBusy = true;
    const int result = modal->exec();
    if (self)
        mWindowBusy = false;
    return result == QDialog::Accepted ? 1 : 0;
}

void QKWindowController::beginSheet(QWidget* docWindow, std::function<void(int)> completion) {
    QDialog* sheet = window();
    if (docWindow != nullptr && sheet->parentWidget() != docWindow)
        sheet->setParent(docWindow, sheet->windowFlags() | Qt::Dialog);
    sheet->setWindowModality(Qt::WindowModal);
    connect(
        sheet, &QDialog::finished, this,
        [this, completion = std::move(completion)](int result) {
            const QPointer<QKWindowController> self(this);
            mWindowBusy = true;
            if (completion)
                completion(result);
            if (self)
                mWindowBusy = false;
        },
        Qt::SingleShotConnection);
    sheet->open();
}

void QKWindowController::endWindow(int result) {
    if (mWindow)
        mWindow->done(result);
}

bool QKWindowController::eventFilter(QObject* watched, QEvent* event) {
    // The type comes first: a window being destroyed still sends events, and is no dialog any
    // more by then.
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::Close) && watched == mWindow.data()) {
        if (type == QEvent::WindowActivate)
            windowDidBecomeKey();
        else
            windowWillClose();
    }
    return QObject::eventFilter(watched, event);
}
