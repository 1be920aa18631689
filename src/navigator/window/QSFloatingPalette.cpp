/*
 * Passes window calls on to the platform object from GetImp, which must not be null because no
 * method here tests it. Show corrects the frame first, and both Show and Hide save the visibility
 * once the window has changed. KeepOnScreen treats each axis alike, first with Enter and then with
 * Fit, and writes the frame back only when it differs.
 */
#include "navigator/window/QSFloatingPalette.h"

#include "core/prefs/QSPreference.h"

#include <algorithm>

namespace {

// Moves one axis of the frame into the screen's span, as KeepOnScreen's steps have it.
void Enter(int& origin, int size, int screenOrigin, int screenSize, bool intersects) {
    if (origin < screenOrigin)
        origin = screenOrigin;
    else if (!intersects && origin >= screenOrigin + screenSize)
        origin = screenOrigin + std::max(screenSize - size, 0);
}

// Pulls the far edge back inside the screen, shrinking the size to the screen's when needed.
void Fit(int& origin, int& size, int screenOrigin, int screenSize) {
    // Added as long long because origin plus size can exceed the int range. On a screen from 0 to
    // 1000, origin 900 with size 300 reaches 1200, so origin becomes 700; a size of 1200 is cut to
    // 1000 and origin becomes 0.
    if (static_cast<long long>(origin) + size > static_cast<long long>(screenOrigin) + screenSize) {
        size = std::min(size, screenSize);
        origin = screenOrigin + screenSize - size;
    }
}

} // namespace

bool QSFloatingPalette::IsVisible() const {
    return GetImp()->IsVisible();
}

QSGenericRect<int> QSFloatingPalette::GetFrame() const {
    return GetImp()->GetFrame();
}

void QSFloatingPalette::SetFrame(const QSGenericRect<int>& frame) {
    GetImp()->SetFrame(frame);
}

QSGenericRect<int> QSFloatingPalette::GetDefaultFrame() const {
    return GetImp()->GetDefaultFrame();
}

void QSFloatingPalette::Show() {
    KeepOnScreen();
    GetImp()->Show();
    // Comes last because SaveVisibility asks the window for its present state.
    SaveVisibility();
}

void QSFloatingPalette::Hide() {
    GetImp()->Hide();
    SaveVisibility();
}

void QSFloatingPalette::SaveVisibility() {
    QSPreference().SetBool(GetVisibilityKey(), IsVisible());
}

void QSFloatingPalette::KeepOnScreen() {
    const QSGenericRect<int> frame = GetFrame();
    const QSGenericRect<int> screen = GetImp()->GetScreenFrameFor(frame);
    // Without a usable screen the palette goes to 0, 0 and keeps its size.
    if (screen.width < 1 || screen.height <= 0) {
        SetFrame({0, 0, frame.width, frame.height});
        return;
    }
    QSGenericRect<int> moved = frame;
    const bool intersects = QSGenericRect<int>::Intersects(frame, screen);
    Enter(moved.x, moved.width, screen.x, screen.width, intersects);
    Enter(moved.y, moved.height, screen.y, screen.height, intersects);
    Fit(moved.x, moved.width, screen.x, screen.width);
    Fit(moved.y, moved.height, screen.y, screen.height);
    if (!(moved == frame))
        SetFrame(moved);
}
