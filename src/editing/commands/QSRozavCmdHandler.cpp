#include "editing/commands/QSRozavCmdHandler.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "editing/commands/QSCopyCommand.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/text/QSRozavText.h"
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
    const QSFontDesc font = text.GetFontSpec(SelectionOf(text));
    if (styleFlag == 0)
        return (font.GetValidStyleMask() & QSFontSpec::kAllStyles) == QSFontSpec::kAllStyles &&
               (font.GetStyle() & QSFontSpec::kAllStyles) == 0;
    return (font.GetValidStyleMask() & styleFlag) == styleFlag &&
           (font.GetStyle() & styleFlag) == styleFlag;
}

// The number a title such as "12" or "12 pt" begins with; 0 for none.
int32_t LeadingNumber(const std::string& title) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(title.data(), title.data() + title.size(), value);
    return error == std::errc() && end != title.data() ? value : 0;
}

} // namespace

std::shared_ptr<QSRozavText> QSRozavCmdHandler::GetWritableText() const {
    std::shared_ptr<QSRozavText> text = GetText();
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
    const QSUndoRecordingScope step(*text, kFontAction);
    const auto bits = static_cast<int32_t>(styleFlag);
    const QSFontDesc change = styleFlag == 0 ? QSFontDesc::MakeExactStyle(0)
                              : SelectionHasStyle(*text, styleFlag)
                                  ? QSFontDesc::MakeRemoveStyle(bits)
                                  : QSFontDesc::MakeAddStyle(bits);
    text->SetFontSpec(change, SelectionOf(*text), true);
}

void QSRozavCmdHandler::UpdateStyle(QSCommandUIObject& element, uint64_t styleFlag) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    element.SetChecked(text && SelectionHasStyle(*text, styleFlag));
}

void QSRozavCmdHandler::SetSizeFromTitle(const std::string& title) {
    const int32_t size = LeadingNumber(title);
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text || size < 1 || size > kMaxFontSize)
        return;
    const QSUndoRecordingScope step(*text, kFontAction);
    text->SetFontSpec(QSFontDesc::MakeSize(size), SelectionOf(*text), true);
}

void QSRozavCmdHandler::UpdateSize(QSCommandUIObject& element) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return;
    const QSFontDesc font = text->GetFontSpec(SelectionOf(*text));
    element.SetChecked(font.IsSizeValid() && font.GetSize() == LeadingNumber(element.GetTitle()));
}

void QSRozavCmdHandler::SetAlignment(int32_t alignment) {
    SetParagraphFormat(QSParagraphDesc::MakeAlignment(alignment));
}

void QSRozavCmdHandler::UpdateAlignment(QSCommandUIObject& element, int32_t alignment) {
    if (const std::optional<QSParagraphDesc> format = UpdateParagraphItem(element))
        element.SetChecked(format->IsAlignmentValid() && format->GetAlignment() == alignment);
}

void QSRozavCmdHandler::SetSpacing(int32_t spacing) {
    SetParagraphFormat(QSParagraphDesc::MakeSpacing(spacing));
}

void QSRozavCmdHandler::UpdateSpacing(QSCommandUIObject& element, int32_t spacing) {
    if (const std::optional<QSParagraphDesc> format = UpdateParagraphItem(element))
        element.SetChecked(format->IsSpacingValid() && format->GetSpacing() == spacing);
}

void QSRozavCmdHandler::SetParagraphFormat(const QSParagraphDesc& format) {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    const QSUndoRecordingScope step(*text, kParagraphAction);
    text->SetParagraphSpec(format, SelectionOf(*text));
}

std::optional<QSParagraphDesc> QSRozavCmdHandler::UpdateParagraphItem(QSCommandUIObject& element) {
    UpdateCommon(element);
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return std::nullopt;
    return text->GetParagraphSpec(SelectionOf(*text));
}

void QSRozavCmdHandler::SetSpaceBefore(int lines) {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text || lines < 0)
        return;
    const QSUndoRecordingScope step(*text, kParagraphAction);
    text->SetSpaceBeforeInLines(lines, QSPositionSpec(text->GetSelection().start));
}

void QSRozavCmdHandler::InsertPageBreak() {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    const uint16_t pageBreak =
        PgEngineGetRecordGlobals(text->GetRozavRef())->special_chars.page_break_char;
    const QSUndoRecordingScope step(*text, kPageBreakAction);
    const QSGenericRange<int> selection = text->GetSelection();
    text->InsertText16(std::u16string(1, pageBreak), QSRangeSpec(selection), true, false);
    text->SetSelection(QSRangeSpec(selection.start + 1, selection.start + 1), true);
}

void QSRozavCmdHandler::UpdateCommon(QSCommandUIObject& element) {
    const std::shared_ptr<QSRozavText> text = GetText();
    element.SetEnabled(text && !text->IsReadOnly() && text->EnablesTextCommand());
}

void QSRozavCmdHandler::ToggleCase() {
    const std::shared_ptr<QSRozavText> text = GetWritableText();
    if (!text)
        return;
    const QSGenericRange<int> selection = text->GetSelection();
    const std::u16string units = text->GetText16(QSRangeSpec(selection), 0);
    bool allCapitals = true;
    for (int32_t at = 0; at < static_cast<int32_t>(units.size());) {
        UChar32 c = 0;
        U16_NEXT(units.data(), at, static_cast<int32_t>(units.size()), c);
        if (u_islower(c))
            allCapitals = false;
    }
    const QSUndoRecordingScope step(*text, kCaseAction);
    // One character at a time, so that each keeps its own style.
    for (int32_t at = 0; at < static_cast<int32_t>(units.size());) {
        const int32_t start = at;
        UChar32 c = 0;
        U16_NEXT(units.data(), at, static_cast<int32_t>(units.size()), c);
        const UChar32 changed = allCapitals ? u_tolower(c) : u_toupper(c);
        if (changed == c || U16_LENGTH(changed) != at - start)
            continue;
        std::u16string replacement;
        if (U16_LENGTH(changed) == 1) {
            replacement.push_back(static_cast<char16_t>(changed));
        } else {
            replacement.push_back(static_cast<char16_t>(U16_LEAD(changed)));
            replacement.push_back(static_cast<char16_t>(U16_TRAIL(changed)));
        }
        text->InsertText16(replacement, QSRangeSpec(selection.start + start, selection.start + at),
                           true, false);
    }
    text->SetSelection(QSRangeSpec(selection), true);
}

void QSRozavCmdHandler::ToggleInvisibles() {
    if (const std::shared_ptr<QSRozavText> text = GetText())
        text->SetShowInvisibles(!text->AreInvisiblesShown());
}

void QSRozavCmdHandler::UpdateInvisibles(QSCommandUIObject& element) {
    const std::shared_ptr<QSRozavText> text = GetText();
    element.SetEnabled(text != nullptr);
    element.SetChecked(text && text->AreInvisiblesShown());
}
