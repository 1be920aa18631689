/*
 * Builds the sheet's controls, holds the field to its limit while the user types, and passes the
 * text to the dialog only on OK. Run calls the base Run first, then makes the controller and hands
 * a shared pointer to the dialog to the sheet holder. A shared_ptr must therefore already own the
 * dialog when Run is called, or shared_from_this throws.
 */
#include "dialogs/qt/watermark/QKWatermarkDialog.h"

#include "core/documents/QSPlatformDocument.h"
#include "dialogs/qt/base/QKSheetHolder.h"
#include "document/QSRozavDocument.h"
#include "views/qt/widgets/QKWindow.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A null at any step, or a platform window that is not a QKWindow, gives null, and the sheet then
// has no parent.
QWidget* WindowOf(QSRozavDocument* document) {
    QSPlatformDocument* platform = document != nullptr ? document->GetPlatformDocument() : nullptr;
    const auto* window =
        platform != nullptr ? dynamic_cast<QKWindow*>(platform->GetWindow()) : nullptr;
    return window != nullptr ? window->GetWindow() : nullptr;
}

} // namespace

QKWatermarkDialogController::QKWatermarkDialogController(QSWatermarkDialog& dialog,
                                                         QWidget* parentWindow)
    : QKWindowController(QStringLiteral("Watermark"), parentWindow), mDialog(dialog) {}

QString QKWatermarkDialogController::LimitedText(const QString& text) {
    const auto limit = static_cast<qsizetype>(QSWatermarkDialog::kMaxLength);
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // With a limit of 57, a pair in units 57 and 58 would be split, so the cut moves back to 56
    // units.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

void QKWatermarkDialogController::windowDidLoad() {
    QDialog& window = *this->window();
    window.setWindowTitle(tr("Watermark"));
    auto* label = new QLabel(tr("Watermark text:"));
    label->setObjectName("editFieldLabel");
    mEditField = new QLineEdit;
    mEditField->setObjectName("editField");
    label->setBuddy(mEditField);
    // Filled before textChanged is connected, so the initial text is cut here and not by
    // textDidChange.
    if (mDialog.GetDocument() != nullptr)
        mEditField->setText(LimitedText(QString::fromStdString(mDialog.GetWatermark())));
    mEditField->setEnabled(true);
    connect(mEditField, &QLineEdit::textChanged, this,
            [this](const QString& text) { textDidChange(text); });
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(mEditField);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));
}

void QKWatermarkDialogController::textDidChange(const QString& text) {
    const QString limited = LimitedText(text);
    // setText raises textChanged again; that second pass finds the text within the limit and ends
    // there.
    if (limited.size() != text.size())
        mEditField->setText(limited);
}

void QKWatermarkDialogController::ok() {
    // Apply comes before endWindow because the dialog is only kept alive until its sheet ends.
    mDialog.Apply(mEditField->text().toStdString());
    endWindow(1);
}

void QKWatermarkDialogController::cancel() {
    endWindow(0);
}

void QKWatermarkDialog::Run() {
    QSWatermarkDialog::Run();
    QWidget* window = WindowOf(GetDocument());
    mController = std::make_unique<QKWatermarkDialogController>(*this, window);
    QKBeginSheetHolding(std::static_pointer_cast<QKWatermarkDialog>(shared_from_this()),
                        mController, window);
}
