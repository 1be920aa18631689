/*
 * Creates the watermark's own text and tells whether anything was set.
 */
#include "enginetext/pages/QSWatermark.h"

#include "enginetext/text/QSRozavText.h"

QSWatermark::QSWatermark()
    : mText(std::make_unique<QSRozavText>(nullptr, nullptr, nullptr, false)) {}

// Deleting mText needs the complete QSRozavText, included here.
QSWatermark::~QSWatermark() = default;

bool QSWatermark::HasSettings() const {
    return mSet || mText->GetTextLength() > 0;
}
