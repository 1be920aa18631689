/*
 * Carries out the text commands of the menus and sets the state of their items. Each call locks
 * the text anew. Commands that change the text get it from GetWritableText and do nothing when
 * that gives null; the view toggles and the update methods also work on a read-only text. A change
 * is usually reported as a usage event first and then made inside one QSUndoRecordingScope. For an
 * item's check mark the selection's format is read together with its validity, so a property on
 * which the selection is mixed checks nothing.
 */
#include "editing/commands/QSRozavCmdHandler.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSUserLiason.h"
#include "editing/commands/QSColorMenuCommand.h"
#include "editing/commands/QSCopyCommand.h"
#include "editing/commands/QSFormatUsageEvents.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontChoice.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <charconv>
#include <optional>

namespace {

QSRangeSpec SelectionOf(QSRozavText& text) {
    return QSRangeSpec(text.GetSelection());
}

// The style bits the whole selection has; a flag of 0 stands for "no style at all".
bool SelectionHasStyle(QSRozavText& text, uint64_t styleFlag) {
    // The mask tells on which style bits the whole selection agrees. With half of it bold, the
    // bold bit is not valid, so the answer is false and ToggleStyle makes all of it bold.
    const QSFontDesc font = text.GetFontSpec(SelectionOf(text));
    // Plain needs every style bit to be both valid and clear; one bold word in the selection is
    // enough to make this false.
    if (styleFlag == 0)
        return (font.GetValidStyleMask() & QSFontSpec::kAllStyles) == QSFontSpec::kAllStyles &&
               (font.GetStyle() & QSFontSpec::kAllStyles) == 0;
    return (font.GetValidStyleMask() & styleFlag) == styleFlag &&
           (font.GetStyle() & styleFlag) == styleFlag;
}

// The number a title such as "12" or "12 pt" begins with; 0 for none.
int32_t LeadingNumber(const std::string& title) {
    int32_t value = 0;
    // The digits are read up to the first other character: "12 pt" gives 12. "pt 12" and " 12"
    // give 0, because from_chars skips nothing in front, and so does a number too large for 32
    // bits.
    const auto [end, error] = std::from_chars(title.data(), title.data() + title.size(), value);
    return error == std::errc() && end != title.data() ? value : 0;
}

// The whole number the writer typed, spaces around it allowed; none for any other text.
std::optional<int32_t> TypedNumber(const std::string& typed) {
    // The spaces are cut off by hand, since from_chars does not skip them. A text of spaces only
    // ends here.
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = typed.find_last_not_of(' ');
    int32_t value = 0;
    const char* end = typed.data() + last + 1;
    const auto [stop, error] = std::from_chars(typed.data() + first, end, value);
    // The number has to reach the last character that is not a space: " 14 " gives 14, "14 pt"
    // gives none.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Asks for a whole number from minimum to maximum; none when the writer cancelled, and none
// with a beep for any other answer.
std::optional<int32_t> AskForNumber(const std::string& prompt, const std::string& title,
                                    int32_t current, int32_t minimum, int32_t maximum) {
    const QSDialogFactory::StringAnswer answer =
        QSAbstractSingleton<QSDialogFactory>::The().AskForString(prompt, title,
                                                                 std::to_string(current), "");
    // A cancel stays silent; the beep below is for an answer that cannot be used.
    if (answer.response != QSDialogFactory::kConfirmed)
        return std::nullopt;
    const std::optional<int32_t> number = TypedNumber(answer.text);
    // The optional is tested first, so it is read only when it holds a number. Both limits are
    // themselves allowed.
    if (!number || *number < minimum || *number > maximum) {
        QSBeep();
        return std::nullopt;
    }
    return number;
}

} // namespace

std::shared_ptr<QSRozavText> QSRozavCmdHandler::GetWritableText() const {
    std::shared_ptr<QSRozavText> text = GetText();
    // The caller gets a shared pointer and so keeps the text alive for as long as it works on it.
    return text && !text->IsReadOnly() ? text : nullptr;
}

void QSRozavCmdHandler::Cut() {
    QSCutCommand(mText).Execute();
}

void QSRozavCmdHandler::Copy() {
    QSCopyCommand(mText).Execute();
}

void QSRozavCmdHandler::ToggleStyle(uint64_t styleFlag) {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    QSFormatUsageEvents::Report(QSFormatUsageEvents::OfStyle(styleFlag));
    const QSUndoRecordingScope step(*text, kFontAction);
    // The style functions take 32 bits. The highest flag with a usage event, 0x20000, fits with
    // room to spare.
    const auto bits = static_cast<int32_t>(styleFlag);
    // 0 clears all styles, a style that the whole selection has is removed, and any other is
    // added. On a partly bold selection the first call therefore makes all of it bold and the
    // second takes bold away.
    const QSFontDesc change = styleFlag == 0 ? QSFontDesc::MakeExactStyle(0)
                              : SelectionHasStyle(*text, styleFlag)
                                  ? QSFontDesc::MakeRemoveStyle(bits)
                                  : QSFontDesc::MakeAddStyle(bits);
    text->SetFontSpec(change, SelectionOf(*text), true);
}

void QSRozavCmdHandler::UpdateStyle(QSCommandUIObject& element, uint64_t styleFlag) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    // The check mark is set for a read-only text too, where the item is disabled but still shows
    // the style. Without a text it is cleared.
    element.SetChecked(text && SelectionHasStyle(*text, styleFlag));
}

void QSRozavCmdHandler::SetSizeFromTitle(const std::string& title) {
    const int32_t size = LeadingNumber(title);
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    // This also drops the 0 that a title without a leading number gives.
    if (!text || size < 1 || size > kMaxFontSize)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventSize, "", "");
    const QSUndoRecordingScope step(*text, kFontAction);
    text->SetFontSpec(QSFontDesc::MakeSize(size), SelectionOf(*text), true);
}

void QSRozavCmdHandler::UpdateSize(QSCommandUIObject& element) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return;
    const QSFontDesc font = text->GetFontSpec(SelectionOf(*text));
    // The title is read just as SetSizeFromTitle reads it, so the item that is checked is the one
    // that would set the present size. With mixed sizes none is checked.
    element.SetChecked(font.IsSizeValid() && font.GetSize() == LeadingNumber(element.GetTitle()));
}

void QSRozavCmdHandler::SetOtherSize() {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    // The dialog starts with the selection's size, or with 12 when the sizes are mixed.
    const QSFontDesc font = text->GetFontSpec(SelectionOf(*text));
    const std::optional<int32_t> size = AskForNumber(
        "Font size:", "Other Size", font.IsSizeValid() ? font.GetSize() : 12, 1, kMaxFontSize);
    if (!size)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventSize, "", "");
    // Opened only after the dialog has given a usable size, so a cancel leaves no undo step. The
    // selection is then read afresh for the change.
    const QSUndoRecordingScope step(*text, kFontAction);
    text->SetFontSpec(QSFontDesc::MakeSize(*size), SelectionOf(*text), true);
}

void QSRozavCmdHandler::UpdateFontName(QSCommandUIObject& element) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    // Without a text UpdateCommon has disabled the item already, and its check mark is left as it
    // was.
    if (!text)
        return;
    const QSFontDesc font = text->GetFontSpec(SelectionOf(*text));
    element.SetChecked(font.IsFontValid() && font.GetName() == element.GetTitle());
}

void QSRozavCmdHandler::ShowFontDialog() {
    // The text may be read-only here. The factory is tested first so that no use is reported for a
    // dialog that cannot be shown.
    if (!GetText() || QSAbstractSingleton<QSCommonDialogFactory>::Instance() == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventFontDialog, "", "");
    QSFontChoice::ShowFontDialog();
}

void QSRozavCmdHandler::SetTextColor(const QSColor& color) {
    // This test decides about the usage event alone; the color command is run either way.
    if (GetWritableText())
        TrackAnalyticsEvent(QSUsageEvents::kEventColor, "", "");
    QSColorMenuCommand(mText, color).Execute();
}

void QSRozavCmdHandler::SetHighlight(const QSColor& color) {
    if (GetWritableText())
        TrackAnalyticsEvent(QSUsageEvents::kEventHighlight, "", "");
    QSHiliteColorMenuCommand(mText, color).Execute();
}

void QSRozavCmdHandler::UpdateTextColor(QSCommandUIObject& element, const QSColor& color) {
    QSColorMenuCommand(mText, color).Update(element);
}

void QSRozavCmdHandler::UpdateHighlight(QSCommandUIObject& element, const QSColor& color) {
    QSHiliteColorMenuCommand(mText, color).Update(element);
}

void QSRozavCmdHandler::SetAlignment(int32_t alignment) {
    // Tested here as well as in SetParagraphFormat, so that a read-only text does not count as a
    // use.
    if (GetWritableText())
        QSFormatUsageEvents::Report(QSFormatUsageEvents::OfAlignment(alignment));
    SetParagraphFormat(QSParagraphDesc::MakeAlignment(alignment));
}

void QSRozavCmdHandler::UpdateAlignment(QSCommandUIObject& element, int32_t alignment) {
    // Without a text there is no format to compare, and the check mark is left alone.
    if (const std::optional<QSParagraphDesc> format = UpdateParagraphItem(element))
        element.SetChecked(format->IsAlignmentValid() && format->GetAlignment() == alignment);
}

void QSRozavCmdHandler::SetSpacing(int32_t spacing) {
    if (GetWritableText())
        QSFormatUsageEvents::Report(QSFormatUsageEvents::OfSpacing(spacing));
    SetParagraphFormat(QSParagraphDesc::MakeSpacing(spacing));
}

void QSRozavCmdHandler::UpdateSpacing(QSCommandUIObject& element, int32_t spacing) {
    if (const std::optional<QSParagraphDesc> format = UpdateParagraphItem(element))
        element.SetChecked(format->IsSpacingValid() && format->GetSpacing() == spacing);
}

void QSRozavCmdHandler::SetLeading(int32_t leading) {
    // A leading other than the four named ones gives a null event, which Report ignores, and is
    // set all the same.
    if (GetWritableText())
        QSFormatUsageEvents::Report(QSFormatUsageEvents::OfLeading(leading));
    SetParagraphFormat(QSParagraphDesc::MakeLeading(leading));
}

void QSRozavCmdHandler::UpdateLeading(QSCommandUIObject& element, int32_t leading) {
    if (const std::optional<QSParagraphDesc> format = UpdateParagraphItem(element))
        element.SetChecked(format->IsLeadingValid() && format->GetLeading() == leading);
}

// The shared end of the alignment, spacing and leading commands: it does the writable check and
// opens the undo step for all three.
void QSRozavCmdHandler::SetParagraphFormat(const QSParagraphDesc& format) {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    const QSUndoRecordingScope step(*text, kParagraphAction);
    text->SetParagraphSpec(format, SelectionOf(*text));
}

// Enables the item first, then hands back the selection's paragraph format for the caller to
// compare. None means that the text is gone.
std::optional<QSParagraphDesc> QSRozavCmdHandler::UpdateParagraphItem(QSCommandUIObject& element) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return std::nullopt;
    return text->GetParagraphSpec(SelectionOf(*text));
}

void QSRozavCmdHandler::SetSpaceBefore(int lines) {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    // Only a negative amount is refused here; the callers in the format menu and in
    // SetOtherSpaceBefore keep to kMaxSpaceBefore themselves.
    if (!text || lines < 0)
        return;
    // Taking the address is sound because the event strings are not temporaries.
    QSFormatUsageEvents::Report(&QSFormatUsageEvents::OfSpaceBefore(lines));
    const QSUndoRecordingScope step(*text, kParagraphAction);
    text->Formats().SetSpaceBeforeInLines(lines, QSPositionSpec(text->GetSelection().start));
}

void QSRozavCmdHandler::UpdateSpaceBefore(QSCommandUIObject& element, int lines) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    element.SetChecked(text && text->Formats().GetSpaceBeforeInLines(SelectionOf(*text)) == lines);
}

void QSRozavCmdHandler::SetOtherSpaceBefore() {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    const std::optional<int32_t> lines =
        AskForNumber("Lines before each paragraph:", "Other Space Before",
                     text->Formats().GetSpaceBeforeInLines(SelectionOf(*text)), 0, kMaxSpaceBefore);
    // This tests whether there is an answer, not its value, so a typed 0 is applied and removes
    // the space. SetSpaceBefore locks the text again and does the reporting and the undo step.
    if (lines)
        SetSpaceBefore(*lines);
}

void QSRozavCmdHandler::InsertPageBreak() {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventPageBreak, "", "");
    const QSUndoRecordingScope step(*text, kPageBreakAction);
    const QSGenericRange<int> selection = text->GetSelection();
    // The break is the new-page mark of the paragraph after it, which a saved file keeps and
    // the marks of a scene going on over a page know; a break inside a paragraph splits it.
    int next = selection.start;
    // A caret at the very start of a paragraph needs no split, as that paragraph can carry the
    // mark. Otherwise a return replaces the selection: with the caret at 25 in a paragraph from
    // 20, it goes in at 25 and the new paragraph starts at 26.
    if (!selection.IsEmpty() || text->GetParagraphRange(next).start != next) {
        text->InsertText("\r", QSRangeSpec(selection), true, false);
        ++next;
    }
    // The empty range at next stands for the paragraph that starts there. It must come after the
    // return, since before that there may be no paragraph at this position.
    text->SetParagraphSpec(QSParagraphDesc::MakeNewPage(true), QSRangeSpec(next, next));
    // The caret ends up at the start of the new page, ready for typing.
    text->Selection().SetSelection(QSRangeSpec(next, next), true);
}

void QSRozavCmdHandler::UpdateCommon(QSCommandUIObject& element) {
    const std::shared_ptr<QSRozavText> text = GetText();
    // The text is tested for null before it is asked anything. Besides being writable, it must
    // itself allow text commands at the moment.
    element.SetEnabled(text && !text->IsReadOnly() && text->EnablesTextCommand());
}

void QSRozavCmdHandler::ToggleCase() {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    const QSGenericRange<int> selection = text->GetSelection();
    // Positions in this string are used below as distances from the selection's start, so one
    // UTF-16 unit here has to be one position in the text.
    const std::u16string units = text->GetText16(QSRangeSpec(selection), 0);
    bool allCapitals = true;
    // U16_NEXT moves the index on by one or two units, which is why the loop has no step of its
    // own.
    for (int32_t at = 0; at < static_cast<int32_t>(units.size());) {
        UChar32 c = 0;
        U16_NEXT(units.data(), at, static_cast<int32_t>(units.size()), c);
        // One lower-case letter decides for capitals: "Abc" becomes "ABC", and the next call makes
        // it "abc". Characters without case do not count, so "A1" is taken as all capitals.
        if (u_islower(c))
            allCapitals = false;
    }
    TrackAnalyticsEvent(QSUsageEvents::kEventToggleCaseInverted, "", "");
    // One scope around the whole loop makes the many small replacements a single undo step.
    const QSUndoRecordingScope step(*text, kCaseAction);
    // One character at a time, so that each keeps its own style.
    for (int32_t at = 0; at < static_cast<int32_t>(units.size());) {
        const int32_t start = at;
        UChar32 c = 0;
        U16_NEXT(units.data(), at, static_cast<int32_t>(units.size()), c);
        // These map one character to one character, so a letter whose capital form would need two,
        // such as the German sharp s, stays as it is.
        const UChar32 changed = allCapitals ? u_tolower(c) : u_toupper(c);
        // A result with another number of units is skipped too, because it would shift all later
        // characters away from the positions worked out from the string.
        if (changed == c || U16_LENGTH(changed) != at - start)
            continue;
        std::u16string replacement;
        // Characters beyond U+FFFF take two units and are written as a surrogate pair: U+10428
        // becomes U+10400, two units before and after.
        if (U16_LENGTH(changed) == 1) {
            replacement.push_back(static_cast<char16_t>(changed));
        } else {
            replacement.push_back(static_cast<char16_t>(U16_LEAD(changed)));
            replacement.push_back(static_cast<char16_t>(U16_TRAIL(changed)));
        }
        // The index already stands behind the character, so the range from start to it covers
        // exactly its one or two units.
        text->InsertText16(replacement, QSRangeSpec(selection.start + start, selection.start + at),
                           true, false);
    }
    // No replacement changed a length, so the range from before the loop still covers the same
    // characters and can be selected again.
    text->Selection().SetSelection(QSRangeSpec(selection), true);
}

void QSRozavCmdHandler::ToggleInvisibles() {
    // Showing invisibles does not change the text's content, so a read-only text is accepted and
    // no undo step is opened.
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventInvisibles, "", "");
    text->SetShowInvisibles(!text->AreInvisiblesShown());
}

void QSRozavCmdHandler::UpdateInvisibles(QSCommandUIObject& element) {
    const std::shared_ptr<QSRozavText> text = GetText();
    // Without a text this is false, so the disabled item is unchecked and offers to show them.
    const bool shown = text && text->AreInvisiblesShown();
    element.SetEnabled(text != nullptr);
    element.SetChecked(shown);
    element.SetTitle(shown ? kHideInvisiblesTitle : kShowInvisiblesTitle);
}

void QSRozavCmdHandler::ToggleHiddenText() {
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventHideOutline, "", "");
    // The new state is the opposite of what the drawing shows now, passed as one of the text's two
    // named values.
    text->SetShouldDisplayHiddenText(text->Drawing().ShouldDisplayHiddenText()
                                         ? QSRozavText::kHideHiddenText
                                         : QSRozavText::kShowHiddenText);
}

void QSRozavCmdHandler::UpdateHiddenText(QSCommandUIObject& element) {
    const std::shared_ptr<QSRozavText> text = GetText();
    const bool shown = text && text->Drawing().ShouldDisplayHiddenText();
    element.SetEnabled(text != nullptr);
    // The title alone tells the state here; unlike the item for invisibles, this one gets no check
    // mark.
    element.SetTitle(shown ? kHideHiddenTextTitle : kShowHiddenTextTitle);
}
