/*
 * Asks for one line of text or digits in a modal dialog. The constructor builds both fields and
 * shows the one that suits the filter; setting, reading and focusing then go through VisibleField.
 * The confirming button leads to Confirm, which accepts the dialog only if the filter passes the
 * entry, and Run turns that result into its answer.
 */
#include "platform/dialogs/QKInputDialog.h"

#include "core/ui/QSInputFilter.h"
#include "platform/dialogs/QKFilteredTextField.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

QKInputDialog::QKInputDialog(const Filter* filter, QWidget* parent)
    : QDialog(parent), mFilter(filter), mPrompt(new QLabel(this)), mTextField(new QLineEdit(this)),
      mNumberField(new QKFilteredTextField(this)) {
    setObjectName("Input");
    mPrompt->setObjectName("promptField");
    mTextField->setObjectName("textField");
    mNumberField->setObjectName("numberField");
    mNumberField->SetCharacterSet(QStringLiteral("0123456789"));
    const bool numeric = mFilter != nullptr && mFilter->IsNumeric();
    // The choice is made once here, while VisibleField asks the filter again on each call, so
    // IsNumeric must keep its answer for the dialog's lifetime.
    mTextField->setVisible(!numeric);
    mNumberField->setVisible(numeric);

    auto* buttons = new QDialogButtonBox(this);
    mDefaultButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    mDefaultButton->setObjectName("defaultButton");
    mDefaultButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Goes to Confirm rather than straight to accept, or the filter would never see the entry.
    connect(buttons, &QDialogButtonBox::accepted, this, &QKInputDialog::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mPrompt);
    layout->addWidget(mTextField);
    layout->addWidget(mNumberField);
    layout->addWidget(buttons);
}

void QKInputDialog::SetTitle(const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
    // The title bar shows the whole title, in bold as most window systems draw it, beside the
    // window's icon and buttons, which take about ten times the title's height, however short
    // the prompt and the field are.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // A title 120 pixels wide in a font 16 high gives a minimum width of 120 + 160 = 280.
    setMinimumWidth(metrics.horizontalAdvance(windowTitle()) + 10 * metrics.height());
}

void QKInputDialog::SetPrompt(const std::string& prompt) {
    mPrompt->setText(QString::fromStdString(prompt));
}

void QKInputDialog::SetDefaultButtonTitle(const std::string& title) {
    if (!title.empty())
        mDefaultButton->setText(QString::fromStdString(title));
}

void QKInputDialog::SetStringValue(const std::string& text) {
    // The digits field filters what is set too: "12 pt" leaves "12".
    VisibleField()->setText(QString::fromStdString(text));
}

std::string QKInputDialog::GetStringValue() const {
    return VisibleField()->text().toStdString();
}

QLineEdit* QKInputDialog::VisibleField() const {
    return mFilter != nullptr && mFilter->IsNumeric() ? mNumberField : mTextField;
}

// Without a filter even an empty entry is accepted.
void QKInputDialog::Confirm() {
    // A refusal has told the writer why; the dialog stays for another try.
    if (mFilter != nullptr && !mFilter->IsValid(std::string(), 0, 0, GetStringValue(), true))
        return;
    accept();
}

bool QKInputDialog::Run() {
    // Both are taken before exec moves the focus, and held weakly because its event loop may see
    // either one deleted.
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    VisibleField()->setFocus();
    const bool confirmed = exec() == QDialog::Accepted;
    if (window) {
        window->activateWindow();
        window->raise();
        // The widget may have moved to another window meanwhile; its focus is then left alone.
        if (focus && focus->window() == window)
            focus->setFocus();
    }
    return confirmed;
}
