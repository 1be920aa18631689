/*
 * Takes one run's characters, stored format and change tracking straight from the run text and
 * hands them to the base writer, which decides the order of output.
 */
#include "xml/paragraphs/QSXMLRozavTextNodeWriter.h"

#include "enginetext/styles/QSStyleEntries.h"
#include "xml/paragraphs/QSXMLRunText.h"

QSFontDesc QSXMLRozavTextNodeWriter::GetStoredFormat(QSXMLRunText& text,
                                                     const QSGenericRange<int>& range) {
    QSFontDesc format = text.GetFontSpec(range);
    // A range of characters whose mark is not uniform is one the paragraph writer joined
    // across spelling marks.
    const bool spellingMark =
        format.IsAdornmentStyleValid()
            ? format.GetAdornmentStyle() == QSStyleEntries::kMisspelledAdornment
            : !range.IsEmpty();
    // Any other mark that is uniform over the range passes through unchanged. An empty range
    // without a valid style is left as it is, since it has no characters that could disagree.
    if (spellingMark)
        format.SetAdornmentStyle(QSStyleEntries::kNoAdornment);
    return format;
}

QSFontDesc QSXMLRozavTextNodeWriter::GetFontSpec() {
    return GetStoredFormat(mText, GetRange());
}

std::string QSXMLRozavTextNodeWriter::GetText() {
    return mText.GetText(GetRange());
}

QSXMLChangeTracking* QSXMLRozavTextNodeWriter::GetChangeTracking() {
    return mText.GetChangeTracking();
}
