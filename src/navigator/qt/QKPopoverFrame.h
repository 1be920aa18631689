// A frame shown inside its anchor's window, beside the anchor, as a popover that closes by
// itself: on Escape, when its window hides, and on a press outside it unless its owner answers
// that the press keeps it open. Pop-ups opened from within it, such as a combo box's list, count
// as inside. Unlike a Qt popup it takes no grab, so the rest of the window stays usable.
#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>

class QKPopoverFrame : public QFrame {
    Q_OBJECT
public:
    // Asked on a press outside the frame, with the widget pressed and the pointer's global
    // position: false keeps the frame open.
    using ShouldClose = std::function<bool(const QWidget* pressed, const QPoint& globalPos)>;

    // The frame lives, hidden, in the home widget while it is closed.
    explicit QKPopoverFrame(QWidget* home);
    ~QKPopoverFrame() override;

    void SetShouldClose(ShouldClose shouldClose) { mShouldClose = std::move(shouldClose); }
    // Shows the frame in the anchor's window, its left edge at the anchor's right edge, moved
    // back inside the window where it would stand out of it.
    void ShowBeside(QWidget* anchor);
    void Close();
    bool IsShown() const { return mShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Holds(const QWidget* widget) const;

    QPointer<QWidget> mHome;
    ShouldClose mShouldClose;
    bool mShown = false;
};
