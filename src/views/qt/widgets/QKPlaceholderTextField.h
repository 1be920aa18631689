// A text field that stands for something to click: a click goes to its delegate and never into
// the field.
#pragma once

#include <QLineEdit>

class QKPlaceholderTextFieldDelegate {
public:
    virtual ~QKPlaceholderTextFieldDelegate() = default;
    virtual void placeholderWasClicked() = 0;
};

class QKPlaceholderTextField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Not owned; null for none.
    QKPlaceholderTextFieldDelegate* mouseClickDelegate() const { return mDelegate; }
    void setMouseClickDelegate(QKPlaceholderTextFieldDelegate* delegate) { mDelegate = delegate; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QKPlaceholderTextFieldDelegate* mDelegate = nullptr;
};
