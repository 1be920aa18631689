#include "xml/paragraphs/QSXMLRozavRunText.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"

int QSXMLRozavRunText::GetTextLength() {
    return mText.GetTextLength();
}

void QSXMLRozavRunText::InsertText(const std::string& characters, int offset) {
    mText.InsertRawText(characters, QSPositionSpec(offset));
}

std::string QSXMLRozavRunText::GetText(const QSGenericRange<int>& range) {
    return mText.GetText(QSRangeSpec(range), QSTextInterface::kRemovePlaceholders);
}

QSFontDesc QSXMLRozavRunText::GetFontSpec(const QSGenericRange<int>& range) {
    return mText.GetFontSpec(QSRangeSpec(range));
}

void QSXMLRozavRunText::ApplyFontSpec(const QSFontDesc& desc, const QSGenericRange<int>& range) {
    // Most runs of a script carry no attribute; the engine would still walk its style runs.
    if (desc.IsAnyValid())
        mText.ApplyFontSpec(desc, QSRangeSpec(range), false);
}
