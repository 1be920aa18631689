#include "board/qt/QKTextEditControl.h"

#include "core/lists/QSValueBase.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

QKTextEditControl::QKTextEditControl(const std::string& keyName,
                                     const std::shared_ptr<QSValueBase>& value,
                                     int32_t editControlID, QWidget* parent)
    : QLineEdit(parent), mKeyName(keyName), mValue(value), mEditControlID(editControlID) {
    setFrame(false);
    // The field takes the focus only when its card asks for it.
    setFocusPolicy(Qt::NoFocus);
    retrieveValue();
    connect(this, &QLineEdit::editingFinished, this, [this] { storeValue(); });
}

void QKTextEditControl::setSelectionToEnd() {
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
}

void QKTextEditControl::retrieveValue() {
    const std::shared_ptr<QSValueBase> value = mValue.lock();
    const QString shown = value ? QString::fromStdString(value->ToString()) : QString();
    if (shown != text())
        setText(shown);
}

void QKTextEditControl::storeValue() {
    const std::shared_ptr<QSValueBase> value = mValue.lock();
    if (!value)
        return;
    const std::string edited = text().toStdString();
    if (edited == value->ToString())
        return;
    value->FromString(edited);
}

bool QKTextEditControl::event(QEvent* event) {
    // Tab and back-tab move between the card's fields, never between the window's widgets.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool backtab = key->key() == Qt::Key_Backtab ||
                             (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (key->key() == Qt::Key_Tab || backtab) {
            storeValue();
            emit endedEditing(this, !backtab, backtab);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void QKTextEditControl::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit beganEditing(mEditControlID);
}

void QKTextEditControl::focusOutEvent(QFocusEvent* event) {
    storeValue();
    QLineEdit::focusOutEvent(event);
    emit endedEditing(this, false, false);
}

bool QKTextEditControl::PassToCard(QMouseEvent& event) {
    QWidget* card = parentWidget();
    if (hasFocus() || card == nullptr)
        return false;
    QMouseEvent forwarded(event.type(), card->mapFromGlobal(event.globalPosition()),
                          event.globalPosition(), event.button(), event.buttons(),
                          event.modifiers());
    QCoreApplication::sendEvent(card, &forwarded);
    event.accept();
    return true;
}

void QKTextEditControl::mousePressEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mousePressEvent(event);
}

void QKTextEditControl::mouseMoveEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mouseMoveEvent(event);
}

void QKTextEditControl::mouseReleaseEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mouseReleaseEvent(event);
}

void QKTextEditControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mouseDoubleClickEvent(event);
}
