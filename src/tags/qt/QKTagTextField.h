// The label field of the tag popover: Shift with Return or Enter tags the selection and keeps
// the popover open, where a plain Return confirms it.
#pragma once

#include <QLineEdit>

class QKTagTextField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void shiftReturnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
