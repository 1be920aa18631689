/*
 * Copies the paragraph at the start of the selection into a UTF-16 text with straight quotes, and
 * answers part queries as for a paragraph without parts. Subclasses override the queries and may
 * rework the copy once the base constructor has run. Later edits of the script do not reach the
 * copy.
 */
#include "script/text/QSTextElement.h"

#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <utility>

namespace {

QSTextElement::Text ReadParagraphAtSelection(QSSPText& text) {
    const int start = text.ResolvePosition(qs::textinterface::range::START_OF_SELECTION);
    // The range is collapsed onto the start, so a selection over several paragraphs reads the
    // first.
    const QSGenericRange<int> paragraph = text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(start, start)));
    const std::u16string units = text.GetText16(QSRangeSpec(paragraph.start, paragraph.end),
                                                QSTextInterface::kRemovePlaceholders);
    return QSTextElement::Text(units.begin(), units.end());
}

bool IsTrimmed(char c) {
    return c == '\t' || c == '\r' || c == ' ';
}

} // namespace

QSTextElement::QSTextElement(QSSPText& text)
    : QSTextElement(&text, ReadParagraphAtSelection(text)) {}

QSTextElement::QSTextElement(const QSSPText* text, Text given)
    : mScriptText(text), mText(std::move(given)) {
    QSStringUtils::StraightenQuotes(mText);
}

bool QSTextElement::IsAtPartEnd(int) const {
    return false;
}

int QSTextElement::GetPartAt(int) const {
    return kNoPart;
}

// Both arguments are ignored: without parts, the end is that of the text.
int QSTextElement::GetPartEnd(int, bool) const {
    return GetLength();
}

int QSTextElement::GetNextPart(int) const {
    return kNoPart;
}

// The end must not exceed the length, as it indexes the text directly. "INT. " from 5 gives 4.
int QSTextElement::SkipTrailingSpaces(int end) const {
    while (end > 0 && mText[static_cast<size_t>(end - 1)] == u' ')
        --end;
    return end;
}

std::string QSTextElement::TrimText(const std::string& text, bool trimTrailing) {
    size_t start = 0;
    while (start < text.size() && IsTrimmed(text[start]))
        ++start;
    size_t end = text.size();
    // Stops at the start, so a text of blanks alone gives an empty string.
    if (trimTrailing)
        while (end > start && IsTrimmed(text[end - 1]))
            --end;
    return text.substr(start, end - start);
}
