// The status bar's distraction-free switch: it mirrors the View menu's Distraction Free item of
// its window.
#pragma once

#include <QToolButton>

class QAction;
class QKQuillstoneDocumentWindow;

class QKFocusModeButton : public QToolButton {
    Q_OBJECT

public:
    // The window is not owned; it holds the button in its status bar.
    explicit QKFocusModeButton(QKQuillstoneDocumentWindow& window);

    using QToolButton::update;
    // Checked as given; enabled exactly when the menu item validates, its whole menu brought up
    // to date first.
    void update(bool on);
    // The View menu's Distraction Free item, or null.
    QAction* distractionFreeMenuItem() const;

private:
    QKQuillstoneDocumentWindow& mWindow;
};
