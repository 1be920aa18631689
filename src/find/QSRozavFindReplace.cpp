/*
 * Gives the base find engine its access to a display's text: characters, ranges, selection,
 * replacement and batches. The display is asked for again on each call through GetTextDisplay, and
 * the text through GetRozavText. Both are virtual, so a derived engine that overrides GetRozavText
 * alone redirects the character and document range queries too. With no display or text, the
 * queries answer spaces or an invalid range and the actions do nothing.
 */
#include "find/QSRozavFindReplace.h"

#include "core/strings/QSStringUtils.h"
#include "enginetext/search/QSFindMatching.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/panes/QSTextDisplay.h"

#include <algorithm>
#include <utility>

QSRozavFindReplace::QSRozavFindReplace(DisplaySource activeDisplay)
    : mActiveDisplay(std::move(activeDisplay)) {}

QSTextDisplay* QSRozavFindReplace::GetTextDisplay() {
    // An engine may be built with an empty source, and calling an empty std::function throws, so
    // it is tested first.
    return mActiveDisplay ? mActiveDisplay() : nullptr;
}

QSRozavText* QSRozavFindReplace::GetRozavText() {
    QSTextDisplay* display = GetTextDisplay();
    return display ? display->GetRozavText() : nullptr;
}

QSGenericRange<int> QSRozavFindReplace::GetDocumentRange() {
    QSRozavText* text = GetRozavText();
    return text ? text->ResolveRange(QSDocumentRangeSpec()) : QSGenericRange<int>::Invalid();
}

unsigned short QSRozavFindReplace::GetCharAt(int offset) {
    QSRozavText* text = GetRozavText();
    return text ? text->GetCharAtPosition(QSPositionSpec(offset)) : u' ';
}

std::u16string QSRozavFindReplace::GetChars(int start, int end) {
    QSRozavText* text = GetRozavText();
    if (text == nullptr)
        return std::u16string(static_cast<size_t>(std::max(0, end - start)), u' ');
    // The result has exactly end - start units, so an index into it maps straight to a text
    // offset. If 5 to 10 is asked for and the text yields three units, two spaces are added.
    std::u16string units = text->GetText16(QSRangeSpec(start, end), QSTextInterface::kApplyCase);
    // The text's end reads as a space, as GetCharAt has it.
    units.resize(static_cast<size_t>(std::max(0, end - start)), u' ');
    return units;
}

QSGenericRange<int> QSRozavFindReplace::GetSelectionRange() {
    QSTextDisplay* display = GetTextDisplay();
    return display ? display->GetSelectionRange() : QSGenericRange<int>::Invalid();
}

// The display is required here but not in CheckWordBoundaries, which needs just a text; an engine
// without a display calls that one directly.
bool QSRozavFindReplace::IsWholeWordMatch(bool wholeWords, const QSGenericRange<int>& range) {
    return GetTextDisplay() != nullptr && CheckWordBoundaries(wholeWords, range);
}

bool QSRozavFindReplace::CheckWordBoundaries(bool wholeWords, const QSGenericRange<int>& range) {
    QSRozavText* text = GetRozavText();
    const int length = text ? text->GetTextLength() : 0;
    return QSFindMatching::IsWholeWord([this](int offset) { return GetCharAt(offset); }, length,
                                       wholeWords, range);
}

std::string QSRozavFindReplace::MatchReplacementCase(const std::string& found,
                                                     const std::string& replacement,
                                                     bool capitaliseFirst) {
    return QSFindMatching::MatchReplacementCase(found, replacement, capitaliseFirst);
}

void QSRozavFindReplace::SetSelection(const QSRangeSpec& spec) {
    QSTextDisplay* display = GetTextDisplay();
    if (display == nullptr)
        return;
    if (QSRozavText* text = GetRozavText()) {
        const QSGenericRange<int> range = text->ResolveRange(spec);
        // An empty range has no match to reveal, and a text already showing hidden text needs no
        // walk over its paragraphs.
        if (!range.IsEmpty() && !text->Drawing().ShouldDisplayHiddenText()) {
            text->Editing().VisitRangesInRange<QSParagraphRangeSpec>(
                QSDirection::kForward, range, [text](const QSGenericRange<int>& paragraph) {
                    if (!(text->GetFontSpec(QSRangeSpec(paragraph)).GetStyle() &
                          QSFontSpec::kHiddenText))
                        return kVisitContinue;
                    // The setting belongs to the whole text, so the first hidden paragraph settles
                    // it and the visit stops.
                    text->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
                    return kVisitStop;
                });
        }
    }
    display->SetSelection(spec, true);
}

bool QSRozavFindReplace::ReplaceSelection(const std::string& replacement, const std::string& find) {
    QSTextDisplay* display = GetTextDisplay();
    QSRozavText* text = GetRozavText();
    if (display == nullptr || text == nullptr || find.empty())
        return false;
    // The text is kept as found because its case shapes the replacement; the copies with straight
    // quotes serve the comparison alone.
    const std::string selected = text->GetText(QSRangeSpec(display->GetSelectionRange()), 0);
    std::string straightSelected = selected;
    std::string straightFind = find;
    QSStringUtils::StraightenQuotes(straightSelected);
    QSStringUtils::StraightenQuotes(straightFind);
    if (!QSStringUtils::EqualsNoCase(straightSelected, straightFind))
        return false;
    const QSDrawPrepGuard drawing(display, true);
    return display->ReplaceSelection(MatchReplacementCase(selected, replacement, true), true);
}

void QSRozavFindReplace::ShowSelection() {
    QSTextDisplay* display = GetTextDisplay();
    QSRozavText* text = GetRozavText();
    // Between BeginBatch and EndBatch the drawing is suspended, so hits in a batch are not
    // scrolled to.
    if (display == nullptr || text == nullptr || text->IsDrawingSuspended())
        return;
    {
        // The block ends the suspension before RefreshAll, which then draws the final position
        // once.
        const StSuspendTextDrawing suspended(*text, false);
        display->ShowRange(2, QSSelectionRangeSpec());
    }
    display->RefreshAll();
}

void QSRozavFindReplace::BeginBatch() {
    if (QSRozavText* text = GetRozavText())
        text->SuspendDrawing();
}

// The text is looked up anew, so the display must be the same as at BeginBatch for the resume to
// reach the suspended text.
void QSRozavFindReplace::EndBatch() {
    if (QSRozavText* text = GetRozavText())
        text->ResumeDrawing(true);
}
