#include "windows/qt/wrappers/QKDocumentWindow.h"

#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSRozavDocument.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSGraphics.h"
#include "views/qt/utils/QKViewGeometry.h"
#include "windows/qt/wrappers/QKScriptWindow.h"

#include <QGuiApplication>

#include <algorithm>

namespace {
// How much of a window's top edge must be on the screen for the writer to reach and drag it.
constexpr int kReachableWidth = 40;

// The frame on the area: cut to it where it is larger (and then at its edge), left where it is
// while its top edge can be reached, and otherwise moved just far enough to lie on it whole.
QSGenericRect<int> PlacedOn(const QSGenericRect<int>& area, QSGenericRect<int> frame) {
    if (frame.width > area.width) {
        frame.width = area.width;
        frame.x = area.x;
    }
    if (frame.height > area.height) {
        frame.height = area.height;
        frame.y = area.y;
    }
    const int reachable = std::min(kReachableWidth, frame.width);
    const int across =
        std::min(frame.x + frame.width, area.x + area.width) - std::max(frame.x, area.x);
    const bool topOnScreen = frame.y >= area.y && frame.y < area.y + area.height;
    if (topOnScreen && across >= reachable)
        return frame;
    frame.x = std::clamp(frame.x, area.x, area.x + area.width - frame.width);
    frame.y = std::clamp(frame.y, area.y, area.y + area.height - frame.height);
    return frame;
}

// Wayland compositors place windows themselves: there a program sets only their size.
bool CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

QKDocumentWindow::QKDocumentWindow(QWidget* window, QSPlatformDocument* platformDocument)
    : QKWindow(window), mPlatformDocument(platformDocument) {}

QKDocumentWindow::~QKDocumentWindow() {
    PostWindowDeactivated();
}

void QKDocumentWindow::SetFrame(const QSGenericRect<int>& frame) {
    QSGenericRect<int> placed = frame;
    if (!CanPlaceWindows()) {
        const QSGenericRect<int> now = GetFrame();
        placed.x = now.x;
        placed.y = now.y;
    }
    // The usable area of the screen the frame covers most, else of the nearest one.
    const QSGenericRect<int> area = QSGraphics::GetScreenForRect(placed);
    if (area.width <= 0 || area.height <= 0) {
        SetFrameUnclamped(placed);
        return;
    }
    const QSGenericRect<int> onScreen = QSGenericRect<int>::Intersection(area, placed);
    if (onScreen.width >= 0 && onScreen.height >= 0)
        SetFrameUnclamped(PlacedOn(area, placed));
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
