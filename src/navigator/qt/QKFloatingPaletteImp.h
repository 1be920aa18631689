// The navigator's palette on Qt: a top-level tool window over the document windows, held
// through QKNSWindow, which keeps its frame under "NSWindow Frame Navigator". Closing it hides
// the navigator. Staying on top is the window manager's to grant; on Wayland it may not.
#pragma once

#include "navigator/window/QSFloatingPalette.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QObject>

#include <functional>

class QKFloatingPaletteImp : public QObject, public QSFloatingPaletteImp, public QKNSWindow {
    Q_OBJECT
public:
    // The hide action runs when the writer closes the window, the activation action when the
    // window becomes the active one.
    QKFloatingPaletteImp(const std::string& name, const std::string& frameKey,
                         std::function<void()> hide, std::function<void()> activated = {});
    // Stops watching the window before the base closes it.
    ~QKFloatingPaletteImp() override;

    bool IsVisible() const override { return QKNSWindow::IsVisible(); }
    QSGenericRect<int> GetFrame() const override { return QKNSWindow::GetFrame(); }
    void SetFrame(const QSGenericRect<int>& frame) override { QKNSWindow::SetFrame(frame); }
    QSGenericRect<int> GetDefaultFrame() const override { return GetInitialFrame(); }
    void Show() override;
    void Hide() override { QKNSWindow::Hide(); }
    void MakeKey() override { MakeKeyWindow(); }
    bool IsKey() const override { return IsKeyWindow(); }
    QSGenericRect<int> GetScreenFrameFor(const QSGenericRect<int>& frame) const override;

    // Floating above the document windows, or an ordinary window; shown again when visible,
    // since a changed flag hides a window.
    void SetStaysOnTop(bool onTop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> mHide;
    std::function<void()> mActivated;
};
