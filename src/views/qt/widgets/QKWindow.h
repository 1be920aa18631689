// The window interface of the core over a top-level Qt widget: the base of the document and
// other windows that the core reaches as QSWindow.
#pragma once

#include "core/ui/QSWindow.h"

#include <QPointer>
#include <QWidget>

#include <string>

// Without a window (none given, or closed and deleted since) the queries answer a zero frame,
// not visible and an empty title, and the commands do nothing.
class QKWindow : public QSWindow {
public:
    QKWindow() = default;
    // The window is not owned.
    explicit QKWindow(QWidget* window) : mWindow(window) {}

    // The frame is the window's geometry: where the platform lets a window be placed (Wayland
    // honours only the size), the position is a wish.
    QSGenericRect<int> GetFrame() const override;
    void SetFrame(const QSGenericRect<int>& frame) override;
    QSGenericRect<int> GetSecondaryFrame() const override { return {0, 0, 0, 0}; }
    void Show() override;
    void Hide() override;
    bool IsVisible() const override;
    // The title as the user reads it, without Qt's "[*]" mark of a modified window.
    std::string GetTitle() const override;
    // Keeps a place for the modified mark after the title.
    void SetTitle(const std::string& title) override;
    QSWindowState GetState() const override;
    // kQSWindowMinimised while minimised, else kQSWindowNormal.
    int32_t GetWindowState() const override;
    // Minimises or restores a window that is not in that state yet; other values do nothing.
    void SetWindowState(int32_t windowState) override;

    QWidget* GetWindow() const { return mWindow; }
    // Every widget of the window is drawn again.
    void SetNeedsDisplay();
    // Shows the modified mark in the title.
    void SetDocumentEdited();
    // The title in Unicode compatibility form (NFKC): ligatures as their letters, full-width
    // Latin as ASCII; empty without a window.
    std::string GetNormalizedTitle() const;

private:
    QPointer<QWidget> mWindow;
};
