// The edits of the script text that run as commands: each resolves its range first, so that
// the token carries the offsets the edit will use, and runs the engine text's edit only when
// the token is granted.
#include "script/text/QSSPText.h"

#include "core/prefs/QSThemes.h"
#include "script/elements/QSElement.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"

#include <cmath>

namespace {

// The shade of the page colour behind state boxes.
QSColor StateBoxShade(const QSColor& color) {
    // Rounds to the nearest whole value: 255 gives 248.625 and is stored as 249, while 10 gives
    // 9.75 and stays 10.
    auto shade = [](int value) { return static_cast<int>(std::lround(value * 0.975)); };
    QSColor shaded = color;
    shaded.SetRed(shade(color.GetRed()));
    shaded.SetGreen(shade(color.GetGreen()));
    shaded.SetBlue(shade(color.GetBlue()));
    // Alpha is set whatever the page colour carries, so the shade never inherits it.
    shaded.SetAlpha(1.0);
    return shaded;
}

// Sets a flag for the length of a scope, also when the scope ends by an exception.
class ScopedFlag {
public:
    // The old value is saved before the body overwrites the flag, so nested scopes on one flag
    // restore it step by step. The flag must outlive the scope.
    ScopedFlag(bool& flag, bool value) : mFlag(flag), mWas(flag) { mFlag = value; }
    ~ScopedFlag() { mFlag = mWas; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& mFlag;
    bool mWas;
};

} // namespace

// ResolveRange runs while the arguments are built, before the edit can move any offset. The
// template arguments fix the token's parameters, so the values after the lambda must keep their
// order. The flag extend reaches only the edit, not the token. Capturing by reference works
// because Run calls the lambda before it returns.
void QSSPText::InsertText16(const std::u16string& text, const QSRangeSpec& range, bool keepFont,
                            bool extend) {
    mCommands.Run<const std::u16string&, QSGenericRange<int>&&, const bool&>(
        QSSPTextCommandDelegate::kSetTextCommand,
        [&] { QSMultiPageText::InsertText16(text, range, keepFont, extend); }, text,
        ResolveRange(range), keepFont);
}

// The token carries the text alone, without offsets.
void QSSPText::TypeText(const std::string& text) {
    mCommands.Run<const std::string&>(
        QSSPTextCommandDelegate::kTypeTextCommand, [&] { QSMultiPageText::TypeText(text); }, text);
}

// Answers the engine's count, or 0 when the delegate refuses the command. The writer index is not
// part of the token.
int QSSPText::DeleteText(const QSRangeSpec& range, int writerIndex) {
    int deleted = 0;
    const QSGenericRange<int> resolved = ResolveRange(range);
    // Taken before the edit, because deleting text can move the selection.
    const QSGenericRange<int> selection = GetSelection();
    mCommands.Run<QSGenericRange<int>>(
        QSSPTextCommandDelegate::kDeleteTextCommand,
        [&] {
            // Raised when the range is exactly a selection that isn't empty: with 10 to 20
            // selected, deleting 10 to 20 raises it and deleting 10 to 15 does not. The first
            // operand keeps it raised when a deletion runs inside another. It drops back as the
            // lambda ends, before the runner marks revisions.
            const ScopedFlag highlighted(mDeletingSelection, mDeletingSelection ||
                                                                 (!selection.IsEmpty() &&
                                                                  resolved == selection));
            deleted = QSMultiPageText::DeleteText(range, writerIndex);
        },
        resolved);
    return deleted;
}

void QSSPText::SetSmartQuotes(bool on) {
    mCommands.Run<const bool&>(
        QSSPTextCommandDelegate::kSmartQuotesCommand, [&] { QSMultiPageText::SetSmartQuotes(on); },
        on);
}

void QSSPText::SetShowInvisibles(bool show) {
    mCommands.Run<const bool&>(
        QSSPTextCommandDelegate::kShowInvisiblesCommand,
        [&] { QSMultiPageText::SetShowInvisibles(show); }, show);
}

void QSSPText::SetBackgroundColor(const QSColor& color) {
    QSThemes& themes = QSThemes::The();
    themes.SetThemeColor(nullptr, QSThemes::kFileMode, QSThemes::kPageColor, color);
    themes.SetThemeColor(nullptr, QSThemes::kFileMode, QSThemes::kStateBoxBgColor,
                         StateBoxShade(color));
    // Read back from the theme, so that the token and the edit both carry the colour the theme now
    // answers, not the argument itself.
    const QSColor shown = themes.GetColor(nullptr, QSThemes::kPageColor);
    mCommands.Run<const QSColor&>(
        QSSPTextCommandDelegate::kBackgroundColorCommand,
        [&] { QSMultiPageText::SetBackgroundColor(shown); }, shown);
}

// Goes through the theme like the page colour, but derives no second colour from it.
void QSSPText::SetForegroundColor(const QSColor& color) {
    QSThemes& themes = QSThemes::The();
    themes.SetThemeColor(nullptr, QSThemes::kFileMode, QSThemes::kTextColor, color);
    const QSColor shown = themes.GetColor(nullptr, QSThemes::kTextColor);
    mCommands.Run<const QSColor&>(
        QSSPTextCommandDelegate::kForegroundColorCommand,
        [&] { QSMultiPageText::SetForegroundColor(shown); }, shown);
}

// Unlike the page and text colours, this one does not pass through the theme.
void QSSPText::SetInvisiblesColor(const QSColor& color) {
    mCommands.Run<const QSColor&>(
        QSSPTextCommandDelegate::kInvisiblesColorCommand,
        [&] { QSMultiPageText::SetInvisiblesColor(color); }, color);
}

void QSSPText::SetFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool notify) {
    mCommands.Run<const QSFontDesc&, QSGenericRange<int>&&, const bool&>(
        QSSPTextCommandDelegate::kFontDescCommand,
        [&] { QSMultiPageText::SetFontSpec(desc, range, notify); }, desc, ResolveRange(range),
        notify);
}

void QSSPText::SetParagraphSpec(const QSParagraphDesc& desc, const QSRangeSpec& range) {
    mCommands.Run<const QSParagraphDesc&, QSGenericRange<int>&&>(
        QSSPTextCommandDelegate::kParagraphDescCommand,
        [&] { QSMultiPageText::SetParagraphSpec(desc, range); }, desc, ResolveRange(range));
}

void QSSPText::ApplyStyleSheet(const QSStyleSheetID& id, const QSRangeSpec& range) {
    mCommands.Run<const QSStyleSheetID&, QSGenericRange<int>&&>(
        QSSPTextCommandDelegate::kSetStyleSheetIDCommand,
        [&] { QSMultiPageText::ApplyStyleSheet(id, range); }, id, ResolveRange(range));
}

// The element at the start of the range decides the look for all of it: a range from 10 to 50 that
// spans two elements gets the look of the one at 10. Answers false and changes nothing when no
// element is found there.
bool QSSPText::ApplyDefaultFontSpec(const QSRangeSpec& range, bool notify) {
    const int start = ResolveRange(range).start;
    const QSElement* element = mElements.FindElementInRange(QSRangeSpec(start, start));
    if (!element)
        return false;
    // The element's look, but not its tag number: the text keeps its tags.
    QSFontDesc look(element->GetFontSpec());
    look.SetTagNumberValid(false);
    return ApplyFontSpec(look, range, notify);
}
