// A caret drawn as a filled black rectangle that can blink: the drop caret that a text view
// shows where a dragged text would land. Its frame is the caret's rectangle.
#pragma once

#include <QTimer>
#include <QWidget>

class QKRozavCaretView : public QWidget {
    Q_OBJECT

public:
    enum : int { kBlinking = 0, kShown = 1, kHidden = 2 };

    // No timer runs until the caret blinks.
    explicit QKRozavCaretView(QWidget* parent = nullptr);

    // Blinking, shown steadily or hidden; any other mode is ignored.
    void setDisplayMode(int mode);
    // One repeating half-second timer at most.
    void startCaretTimer();
    void stopCaretTimer();
    // Toggles between shown and hidden.
    void blink();
    // Shows the caret and holds it for 0.7 seconds before the next toggle.
    void delayBlink();

    // Null while the caret does not blink.
    const QTimer* GetCursorTimer() const { return cursorTimer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Added to a view it starts hidden; taken off one it stops blinking.
    void changeEvent(QEvent* event) override;

private:
    QTimer* cursorTimer = nullptr;
};
