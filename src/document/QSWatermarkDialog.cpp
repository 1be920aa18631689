/*
 * Reads and writes the watermark through the document's engine text, giving up the document on the
 * first Apply.
 */
#include "document/QSWatermarkDialog.h"

#include "document/QSRozavDocument.h"
#include "enginetext/text/QSRozavText.h"

std::string QSWatermarkDialog::GetWatermark() const {
    if (mDocument == nullptr || !mDocument->GetRozavText())
        return {};
    return mDocument->GetRozavText()->GetWatermarkText();
}

void QSWatermarkDialog::Apply(const std::string& watermark) {
    if (mDocument == nullptr)
        return;
    QSRozavDocument& document = *mDocument;
    // Cleared before the text is changed, so a further Apply returns at the null check.
    mDocument = nullptr;
    if (const std::shared_ptr<QSRozavText>& text = document.GetRozavText())
        text->SetWatermarkText(watermark, true);
    document.SetModified(true);
}
