/*
 * Makes a line edit ask its cell before it acts: focus is accepted only on a selected cell and a
 * writable field, and then starts the cell's edit.
 */
#include "outline/qt/QKSceneCellTextField.h"

#include "outline/qt/QKCellFields.h"
#include "outline/qt/QKSceneCellView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace QKCellFields;

QKSceneCellTextField::QKSceneCellTextField(QKSceneCellView& cell, const char* beganName)
    : mCell(cell), mBeganName(beganName) {
    setFrame(false);
    // Click focus keeps the field out of Qt's own Tab chain.
    setFocusPolicy(Qt::ClickFocus);
    SetBackground(*this, Qt::transparent);
}

void QKSceneCellTextField::focusInEvent(QFocusEvent* event) {
    if (!mCell.isSelected() || isReadOnly()) {
        if (QWidget* grid = mCell.parentWidget())
            grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    QLineEdit::focusInEvent(event);
    SetBackground(*this, Qt::white);
    mCell.beginFieldEdit(*this, mBeganName);
}

void QKSceneCellTextField::mousePressEvent(QMouseEvent* event) {
    if (!mCell.isSelected() || event->button() != Qt::LeftButton ||
        (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // An ignored press travels on to the parent widget, which lets the grid select.
        event->ignore();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

// Tab is caught here because QWidget::event would use it to move the focus before keyPressEvent.
// Shift with Key_Tab counts as Backtab too.
bool QKSceneCellTextField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            const bool backtab =
                key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
            mCell.sendMsg(backtab ? QKSceneCellView::kBacktab : QKSceneCellView::kTab);
            return true;
        }
    }
    return QLineEdit::event(event);
}
