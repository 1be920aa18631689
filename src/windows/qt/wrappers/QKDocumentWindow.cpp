#include "windows/qt/wrappers/QKDocumentWindow.h"

#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSRozavDocument.h"
#include "script/text/QSSPText.h"
#include "views/qt/utils/QKViewGeometry.h"
#include "windows/qt/controllers/QKScriptWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The usable area of the screen that holds most of the rectangle: the one under its centre,
// else the first it overlaps, else the primary screen. Null without any screen.
const QScreen* ScreenForRect(const QRect& rect) {
    if (const QScreen* screen = QGuiApplication::screenAt(rect.center()))
        return screen;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(rect))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}
} // namespace

QKDocumentWindow::QKDocumentWindow(QWidget* window, QSPlatformDocument* platformDocument)
    : QKWindow(window), mPlatformDocument(platformDocument) {}

QKDocumentWindow::~QKDocumentWindow() {
    PostWindowDeactivated();
}

void QKDocumentWindow::SetFrame(const QSGenericRect<int>& frame) {
    const QScreen* screen = ScreenForRect(QKViewGeometry::ToQRect(frame));
    if (screen == nullptr) {
        SetFrameUnclamped(frame);
        return;
    }
    const QSGenericRect<int> area = QKViewGeometry::FromQRect(screen->availableGeometry());
    const QSGenericRect<int> onScreen = QSGenericRect<int>::Intersection(area, frame);
    if (onScreen.width >= 0 && onScreen.height >= 0)
        SetFrameUnclamped(onScreen);
}

void QKDocumentWindow::SetFrameUnclamped(const QSGenericRect<int>& frame) {
    // A script window decides itself whether it takes the frame.
    if (auto* script = qobject_cast<QKScriptWindow*>(GetWindow())) {
        script->setFrame(QKViewGeometry::ToQRect(frame));
        return;
    }
    QKWindow::SetFrame(frame);
}

QSRozavDocument* QKDocumentWindow::GetDocument() const {
    if (mPlatformDocument == nullptr)
        return nullptr;
    return dynamic_cast<QSRozavDocument*>(mPlatformDocument->GetDocument());
}

void QKDocumentWindow::PostWindowDeactivated() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->PostNotification(QSNotificationNames::kDocumentWindowDeactivated, this);
}

void QKDocumentWindow::PostWindowResigned() {
    PostWindowDeactivated();
}

QSSPText* QKDocumentWindow::GetSPText(const QKDocumentWindow* window) {
    return window != nullptr ? dynamic_cast<QSSPText*>(window->GetText()) : nullptr;
}
