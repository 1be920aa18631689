#include "printing/QSHeaderDialog.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/pages/QSMultiPageText.h"

QSHeaderDialog::QSHeaderDialog() = default;

// The texts go before the undo history that may still refer to them.
QSHeaderDialog::~QSHeaderDialog() {
    mFooterText.reset();
    mHeaderText.reset();
}

QSEditableText* QSHeaderDialog::GetTextInterface() {
    return GetActiveText().get();
}

std::shared_ptr<QSEditableText> QSHeaderDialog::GetSharedTextInterface() {
    return GetActiveText();
}

void QSHeaderDialog::InsertLabel(int32_t kind) {
    if (kind < QSHeaderDisplayObject::kPageNumberLabel ||
        kind > QSHeaderDisplayObject::kFileNameLabel)
        return;
    const std::shared_ptr<QSMultiPageText> text = GetActiveText();
    if (!text)
        return;
    const QSUndoRecordingScope step(*text, kInsertLabelAction, false);
    // The insertion redraws the text.
    text->InsertEmbeddedRefAtSelection(QSEmbeddedHeaderObject(kind));
}

void QSHeaderDialog::SetEditingTexts(std::shared_ptr<QSMultiPageText> header,
                                     std::shared_ptr<QSMultiPageText> footer) {
    mHeaderText = std::move(header);
    mFooterText = std::move(footer);
}
