// A one-line text field that grows with its text while it is edited, from its minimum height
// to five times it, and says so whenever its height changes: as the core notification
// "TextFieldResizeNotification", with no subject, and as a signal.
#pragma once

#include <QPlainTextEdit>

class QKTextField : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr const char* kResizeNotification = "TextFieldResizeNotification";
    static constexpr int kMostLines = 5;

    explicit QKTextField(QWidget* parent = nullptr);

    // The minimum while the field is empty or not being edited.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QSize minimumSize() const { return mMinSize; }

signals:
    void heightChanged(int height);

private:
    // The height the text needs at the current width, within the bounds.
    int fittedHeight() const;
    void textDidChange();

    QSize mMinSize;
    int mHeight;
};
