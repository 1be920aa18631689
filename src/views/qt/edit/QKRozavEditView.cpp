#include "views/qt/edit/QKRozavEditView.h"

#include "core/commands/QSCommandNumbers.h"
#include "views/qt/validation/QKCommandValidation.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

QKRozavEditView::QKRozavEditView(QWidget* parent)
    : QWidget(parent), mEdit(std::make_unique<QKCocoaRozavTextEdit>()) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
}

// The edit goes first: it still reaches the widget while it lets its text go.
QKRozavEditView::~QKRozavEditView() {
    mEdit.reset();
}

bool QKRozavEditView::updateCommand(QSCommandUIObject& command) {
    return mEdit->UpdateCommand(command);
}

bool QKRozavEditView::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

void QKRozavEditView::cut() {
    RunCommand(kQSCutCommand);
}

void QKRozavEditView::copy() {
    RunCommand(kQSCopyCommand);
}

void QKRozavEditView::paste() {
    RunCommand(kQSPasteCommand);
}

void QKRozavEditView::deleteSelection() {
    RunCommand(kQSClearCommand);
}

void QKRozavEditView::selectAll() {
    RunCommand(kQSSelectAllCommand);
}

void QKRozavEditView::RunCommand(int32_t commandId) {
    mEdit->ExecuteCommand(commandId);
    mEdit->SyncSelectionFromText();
    mEdit->Redraw();
}

void QKRozavEditView::paintEvent(QPaintEvent*) {
    mEdit->Paint(mEdit->IsFocused());
}

bool QKRozavEditView::event(QEvent* event) {
    // Tab goes to the edit, which tells its listeners, not to the window's focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void QKRozavEditView::keyPressEvent(QKeyEvent* event) {
    if (mEdit->KeyPress(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void QKRozavEditView::inputMethodEvent(QInputMethodEvent* event) {
    mEdit->InsertComposedText(event->commitString());
    event->accept();
}

void QKRozavEditView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    mEdit->MousePress(*event, mClicks.Press(event->pos(), event->button()));
}

void QKRozavEditView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        mEdit->MouseMove(*event);
}

void QKRozavEditView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        mEdit->MouseRelease(*event);
    else
        QWidget::mouseReleaseEvent(event);
}

void QKRozavEditView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from a menu that opened over the edit, which never stopped editing.
    if (event->reason() != Qt::PopupFocusReason)
        mEdit->FocusIn();
}

void QKRozavEditView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A menu over the edit, its context menu among them, leaves the editing, and the spelling
    // the menu's fixes work on, as they are.
    if (event->reason() != Qt::PopupFocusReason)
        mEdit->FocusOut();
}

void QKRozavEditView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mEdit->SetBounds(mEdit->GetBounds());
}
