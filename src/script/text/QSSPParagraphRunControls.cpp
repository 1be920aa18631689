// The controls a paragraph run draws beside its first line: where they lie, how they are drawn
// and pressed, and what a click on one does.
#include "script/runs/QSSPParagraphRun.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSThemes.h"
#include "core/strings/QSDefaultFontNames.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSScriptFontNames.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

using Kind = signed char;
using Rect = QSGenericRect<int>;

// A control's character with its two font sizes, the pressed one first. An empty text means the
// control has no glyph and shows only a label.
struct Glyph {
    const char* mText;
    int mPressedSize;
    int mNormalSize;
};

// The glyphs of the alternates controls; a constant table. A kind missing from it raises
// std::out_of_range.
const std::map<Kind, Glyph>& Glyphs() {
    // The counter needs its entry although its glyph is empty: DrawControls looks up each
    // alternates control it draws with at(), which would throw without one.
    static const std::map<Kind, Glyph> sGlyphs = {
        {QSSPParagraphRun::kAddAltControl, {"\u2295", 16, 14}},
        {QSSPParagraphRun::kAltCountControl, {"\u25A2", 14, 14}},
        {QSSPParagraphRun::kRemoveAltControl, {"\u2296", 16, 14}},
        {QSSPParagraphRun::kNextAltControl, {"\u25B6", 12, 10}},
        {QSSPParagraphRun::kPreviousAltControl, {"\u25C0", 12, 10}},
        {QSSPParagraphRun::kAltCounterControl, {"", 12, 10}},
    };
    return sGlyphs;
}

constexpr QSColor kPressedColor(22616, 32886, 63479);
constexpr QSColor kNormalColor(32896, 32896, 32896);
// Stands between neighbouring controls and between the controls and the paragraph's text.
constexpr int kControlGap = 4;
// The close control of an open dual dialogue: its left edge from the page area's, and how far
// it stands below the line.
constexpr int kCloseLeft = 11;
// Two less than kCloseLeft, so the control shifts left while it is held down.
constexpr int kClosePressedLeft = 9;
constexpr int kCloseDrop = 9;
constexpr int kCloseFontSize = 12;
// A pressed control is redrawn with this much room on each side.
constexpr int kPressedMargin = 2;

QSFontSpec Font(const std::string& name, int size, const QSColor& color) {
    QSFontSpec font;
    font.SetName(name);
    font.SetSize(size);
    font.SetTextColor(color);
    font.SetBackgroundColor(QSColor::kWhite);
    return font;
}

// Colour and size are chosen separately, so that placement can measure a glyph at its pressed size
// while it is not pressed. The next control, for example, is measured at 12 in either state but
// drawn at 10 until it is pressed.
QSFontSpec GlyphFont(Kind kind, bool pressed, bool pressedSize) {
    const Glyph& glyph = Glyphs().at(kind);
    return Font(QSDefaultFontNames::kCJKFont, pressedSize ? glyph.mPressedSize : glyph.mNormalSize,
                pressed ? kPressedColor : kNormalColor);
}

QSFontSpec CloseFont() {
    return Font(QSScriptFontNames::kGlyphFont, kCloseFontSize,
                QSThemes::The().GetColor(nullptr, QSThemes::kTextColor));
}

// The texts of the boxed count and of the counter: the application's font.
QSFontSpec CountFont(QSSPText& text, Kind kind, bool pressed) {
    // The boxed count must fit inside its square glyph, so it is set smaller than the counter: 8
    // against 10, or 11 against 12 when pressed. The font is a copy, so the shared default stays
    // unchanged.
    const bool count = kind == QSSPParagraphRun::kAltCountControl;
    QSFontSpec font = QSFontSpec::DefaultGuiFont;
    font.SetSize(count ? (pressed ? 11 : 8) : (pressed ? 12 : 10));
    font.SetTextColor(text.GetForegroundColor());
    font.SetBackgroundColor(QSColor::kWhite);
    return font;
}

// Measures in the text's graphics; nothing measures while no platform draws engine texts.
class Measurer {
public:
    explicit Measurer(QSSPText& text) {
        // The graphics are made only when a factory is installed; otherwise Extent answers with a
        // default dimension instead of measuring.
        if (QSAbstractSingleton<QSRozavFactory>::Instance() != nullptr)
            mGraphics.emplace(text.MakeGraphics());
    }
    QSGenericDimension<int> Extent(const std::string& characters, const QSFontSpec& font) {
        return mGraphics ? mGraphics->GetTextExtent(characters, font) : QSGenericDimension<int>();
    }

private:
    std::optional<QSGraphics> mGraphics;
};

// Where the controls are placed: the left of the page area and the shift from the text's own
// coordinates to those it is drawn in.
struct Placement {
    int mPageLeft;
    int mOrigin;
    QSParagraphDesc mFormat;
};

// Both line rectangles are asked for the same position, so their x values differ only by the
// coordinate shift. With x 150 in one and 130 in the other the origin is 20, and a control at page
// x 100 ends up at 80 once the origin is subtracted.
Placement PlacementOf(QSSPText& text, int start) {
    const QSPositionSpec at(start);
    return {text.Pages().GetPageAreaBounds().x,
            text.GetLineRect(false, false, at).x - text.GetLineRect(true, false, at).x,
            text.GetParagraphSpec(QSRangeSpec(start, start))};
}

// Contents larger than the rectangle hang over on both sides, as the offset then turns negative. A
// width of 10 within 20 starts 5 from the left edge, and a width of 24 starts 2 before it.
Rect Centred(const QSGenericDimension<int>& size, const Rect& within) {
    return Rect(within.x + (within.width - size.width) / 2,
                within.y + (within.height - size.height) / 2, size.width, size.height);
}

} // namespace

// A kind with no entry in the map counts as not drawn.
bool QSSPParagraphRun::IsControlDrawn(signed char kind) const {
    const auto found = mDrawnControls.find(kind);
    return found != mDrawnControls.end() && found->second;
}

std::string QSSPParagraphRun::GetControlHelpText(signed char kind) {
    switch (kind) {
    case kNoteControl:
        return "Show ScriptNote Text";
    case kAddAltControl:
        return "Add New Alt";
    case kAltCountControl:
    case kAltCounterControl:
        return "Show Current Alts";
    case kRemoveAltControl:
        return "Delete Current Alt";
    case kNextAltControl:
        return "Show Next Alt";
    case kPreviousAltControl:
        return "Show Previous Alt";
    case kCloseDualDialogueControl:
        return "Undual Dialogue";
    // The link control has no help text of its own and ends here too.
    default:
        return std::string();
    }
}

// The text in the script counts as one more than the stored alternates. With two stored and
// GetCurrentAlt() at 0 the result is "1/3".
std::string QSSPParagraphRun::GetAltCounterText() const {
    return std::to_string(GetCurrentAlt() + 1) + "/" + std::to_string(mFields->mAlts.size() + 1);
}

// Needs a bare caret, not a selection. A caret exactly at the paragraph's start or end still
// counts as inside.
bool QSSPParagraphRun::IsCaretInDialogue(QSSPText& text) const {
    const QSGenericRange<int> selection = text.GetSelection();
    const QSGenericRange<int>& paragraph = GetRange();
    // The run covers its paragraph; the element is asked last, as every drawn line asks this.
    if (selection.start != selection.end || selection.start < paragraph.start ||
        selection.start > paragraph.end)
        return false;
    return text.Elements().GetElementTypeInRange(QSRangeSpec(paragraph.start, paragraph.start)) ==
           QSElement::kDialogue;
}

// Controls left from the last drawing count as well: a run whose controls have just gone away
// answers true until DrawControls has run for its first line and emptied the record.
bool QSSPParagraphRun::HasControlsToDraw(QSSPText& text) const {
    return !mDrawnControls.empty() || ShowsAltCount(text) || ShowsDualDialogueClose(text) ||
           ShowsAltControls(text) || ShowsLinkAdornments(text);
}

bool QSSPParagraphRun::ShowsLinkAdornments(QSSPText& text) const {
    return !mLinks.empty() && text.Drawing().ShouldDisplayHiddenText();
}

// Does not ask the preference that shows the alternates, unlike ShowsAltCycleControls, so cycling
// stays possible while the controls are hidden.
bool QSSPParagraphRun::CanCycleAlts(QSSPText& text) const {
    return IsCaretInDialogue(text) && !mFields->mAlts.empty();
}

bool QSSPParagraphRun::ShowsAltControls(QSSPText& text) const {
    return IsCaretInDialogue(text) && QSAppPrefs::The().GetShowAlts();
}

bool QSSPParagraphRun::ShowsAltCycleControls(QSSPText& text) const {
    return ShowsAltControls(text) && !mFields->mAlts.empty();
}

// Does not look at the caret, so it can hold together with ShowsAltControls. DrawControls tests
// that one first, and the boxed count therefore appears only while the caret is elsewhere.
bool QSSPParagraphRun::ShowsAltCount(QSSPText& text) const {
    const int start = GetRange().start;
    return !mFields->mAlts.empty() && QSAppPrefs::The().GetShowAlts() &&
           text.Elements().GetElementTypeInRange(QSRangeSpec(start, start)) == QSElement::kDialogue;
}

bool QSSPParagraphRun::ShowsDualDialogueClose(QSSPText& text) const {
    // An empty range means that no dual dialogue is open. Only the run at the very start of the
    // open range carries the close control.
    const QSGenericRange<int> open = text.DualDialogues().GetOpenDualDialogueRange();
    return open.start < open.end && open.start == GetRange().start;
}

// Works out the place afresh from the paragraph's indents and the given first line, in that line's
// coordinates. Some controls are placed from their neighbours: remove from add, the counter from
// next, and previous from the counter, so moving one moves those that depend on it.
QSGenericRect<int> QSSPParagraphRun::GetControlRect(signed char kind, QSSPText& text,
                                                    const QSGenericRect<int>& line) {
    // Matters here only for the close control. The alternates controls keep their place when
    // pressed, and DrawControls makes the glyph larger around it.
    const bool pressed = mPressedControl == kind;
    const Placement place = PlacementOf(text, GetRange().start);
    Measurer measure(text);
    // Takes x in page coordinates and subtracts the origin itself. The glyph is centred on the
    // line's height: on a line at y 100 that is 12 high, a glyph 16 high starts at 100 + 6 - 8 =
    // 98.
    const auto glyphRect = [&](Kind glyphKind, bool pressedSize, int x) {
        const QSGenericDimension<int> size =
            measure.Extent(Glyphs().at(glyphKind).mText, GlyphFont(glyphKind, false, pressedSize));
        return Rect(x - place.mOrigin, line.y + line.height / 2 - size.height / 2, size.width,
                    size.height);
    };
    // Stands left of the paragraph's first line, two glyph widths and a gap away. With the page
    // area at 50, a left indent of 100, no first indent and a glyph 12 wide, x is 50 + 100 - 24 -
    // 4 = 122 before the origin is taken off.
    const auto nextRect = [&](Kind glyphKind) {
        const QSGenericDimension<int> size =
            measure.Extent(Glyphs().at(glyphKind).mText, GlyphFont(glyphKind, false, true));
        return glyphRect(glyphKind, glyphKind != kAltCountControl,
                         place.mPageLeft + place.mFormat.GetLeftIndent() +
                             place.mFormat.GetFirstIndent() - 2 * size.width - kControlGap);
    };
    switch (kind) {
    case kAddAltControl:
        return glyphRect(kAddAltControl, false,
                         place.mPageLeft + place.mFormat.GetRightIndent() + kControlGap);
    case kRemoveAltControl: {
        const Rect add = GetControlRect(kAddAltControl, text, line);
        // The rectangle of the add control already has the origin taken off, so it is added back
        // before glyphRect subtracts it again.
        return glyphRect(kRemoveAltControl, false, add.x + add.width + place.mOrigin + kControlGap);
    }
    // Both take the same place, which is free for either one because a drawing pass shows the
    // cycle controls or the boxed count, not both.
    case kNextAltControl:
    case kAltCountControl:
        return nextRect(kind);
    case kAltCounterControl: {
        const Rect next = nextRect(kNextAltControl);
        // Measured at one fixed size in either state, so that pressing the counter does not push
        // the previous control aside. A longer text such as "10/12" does move it further left.
        const QSGenericDimension<int> counter = measure.Extent(
            GetAltCounterText(), Font(QSDefaultFontNames::kCJKFont, 12, kNormalColor));
        return Rect(next.x - counter.width - kControlGap, next.y, counter.width, next.height);
    }
    case kPreviousAltControl: {
        const Rect counter = GetControlRect(kAltCounterControl, text, line);
        const QSGenericDimension<int> size = measure.Extent(
            Glyphs().at(kPreviousAltControl).mText, GlyphFont(kPreviousAltControl, false, true));
        return glyphRect(kPreviousAltControl, true,
                         counter.x + place.mOrigin - size.width - kControlGap);
    }
    case kLinkControl:
        return GetLinkRect(text, line);
    case kCloseDualDialogueControl: {
        // Measured with the unpressed character in both states; DrawControls centres whichever one
        // it shows within this rectangle.
        const QSGenericDimension<int> size = measure.Extent("<", CloseFont());
        const int left = place.mPageLeft + (pressed ? kClosePressedLeft : kCloseLeft);
        return Rect(left - place.mOrigin, line.y + line.height / 2 - size.height / 2 + kCloseDrop,
                    size.width, size.height);
    }
    default:
        return Rect();
    }
}

QSSPParagraphRun::ControlRects
QSSPParagraphRun::GetControlRects(QSSPText& text, const std::optional<QSGenericRect<int>>& line,
                                  bool scaled) {
    // A caller without a line at hand gets the run's first line, the one the controls stand
    // beside.
    const Rect lineRect =
        line ? *line : text.GetLineRect(true, false, QSPositionSpec(GetRange().start));
    ControlRects rects;
    // The map's order is the kinds' order.
    for (const auto& [kind, drawn] : mDrawnControls) {
        // Going through the record of the last drawing keeps undrawn controls from being hit, even
        // when they would apply by now.
        if (!drawn)
            continue;
        const Rect rect = GetControlRect(kind, text, lineRect);
        rects.emplace_back(scaled ? text.Geometry().ToScreenRect(rect) : rect, kind);
    }
    return rects;
}

void QSSPParagraphRun::DrawControls(QSGraphics& graphics, QSSPText& text,
                                    const QSGenericRect<int>& line,
                                    const QSGenericRange<int>& lineRange) {
    // Must come before the record is cleared: the paragraph's later lines pass through here too
    // and would otherwise wipe out the controls drawn with its first line.
    if (lineRange.start != GetRange().start)
        return;
    // The record is rebuilt from nothing on each drawing of the first line, so controls that no
    // longer apply drop out of hit testing as well.
    mDrawnControls.clear();
    const auto draw = [&](Kind kind) {
        const bool pressed = mPressedControl == kind;
        Rect rect = GetControlRect(kind, text, line);
        mDrawnControls[kind] = true;
        std::string label;
        if (kind == kAltCountControl) {
            label = std::to_string(mFields->mAlts.size() + 1);
            // The box grows upward by 2 while its bottom edge stays where it was.
            rect.y -= 2;
            rect.height += 2;
        } else if (kind == kAltCounterControl) {
            label = GetAltCounterText();
        } else if (pressed && (kind == kNextAltControl || kind == kPreviousAltControl)) {
            const Glyph& glyph = Glyphs().at(kind);
            // The larger pressed glyph gets its extra room above: 12 - 10 = 2 more in height, with
            // the bottom edge kept.
            rect.y -= glyph.mPressedSize - glyph.mNormalSize;
            rect.height += glyph.mPressedSize - glyph.mNormalSize;
        }
        const Glyph& glyph = Glyphs().at(kind);
        if (*glyph.mText != '\0') {
            const QSFontSpec font = GlyphFont(kind, pressed, pressed);
            graphics.DrawTextInRect(glyph.mText,
                                    Centred(graphics.GetTextExtent(glyph.mText, font), rect), 1,
                                    font, false);
        }
        // The boxed count draws its number over the square glyph just drawn, so this step has to
        // follow the glyph.
        if (!label.empty()) {
            const QSFontSpec font = CountFont(text, kind, pressed);
            QSGenericDimension<int> size = graphics.GetTextExtent(label, font);
            size.width += 2 * kPressedMargin;
            size.height += 2 * kPressedMargin;
            Rect at = Centred(size, rect);
            // Lowers the text without moving the bottom of its rectangle, as the height shrinks by
            // the same amount: 3 for the boxed count, 1 for a pressed counter.
            const int down = kind == kAltCountControl ? 3 : (pressed ? 1 : 0);
            at.y += down;
            at.height -= down;
            graphics.DrawTextInRect(label, at, 1, font, false);
        }
    };
    // With the caret in the dialogue the add control shows even when nothing is stored; the four
    // others need at least one stored alternate.
    if (ShowsAltControls(text)) {
        draw(kAddAltControl);
        if (ShowsAltCycleControls(text))
            for (Kind kind :
                 {kPreviousAltControl, kAltCounterControl, kNextAltControl, kRemoveAltControl})
                draw(kind);
    } else if (ShowsAltCount(text)) {
        draw(kAltCountControl);
    }
    if (ShowsLinkAdornments(text))
        DrawLinkAdornments(graphics, text, line, lineRange);
    if (ShowsDualDialogueClose(text)) {
        const Rect rect = GetControlRect(kCloseDualDialogueControl, text, line);
        mDrawnControls[kCloseDualDialogueControl] = true;
        const std::string shown = mPressedControl == kCloseDualDialogueControl ? ">" : "<";
        const QSFontSpec font = CloseFont();
        graphics.DrawTextInRect(shown, Centred(graphics.GetTextExtent(shown, font), rect), 2, font,
                                false);
    }
}

// Spans the paragraph's column from its left to its right indent, both counted from the page
// area's left edge, and leaves out the first-line indent. With the page area at 50, indents of 100
// and 350 and no shift, the band runs from 150 to 400 before scaling. Crossed indents give a width
// of 0.
QSGenericRect<int> QSSPParagraphRun::GetFirstLineBand(QSSPText& text) {
    const int start = GetRange().start;
    const Placement place = PlacementOf(text, start);
    const Rect line = text.GetLineRect(true, false, QSPositionSpec(start));
    const int left = place.mPageLeft + place.mFormat.GetLeftIndent() - place.mOrigin;
    const int right = place.mPageLeft + place.mFormat.GetRightIndent() - place.mOrigin;
    return text.Geometry().ToScreenRect(Rect(left, line.y, std::max(0, right - left), line.height));
}

bool QSSPParagraphRun::HandleControlClick(QSSPText& text, const QSGenericPoint<int>& point,
                                          int clickCount) {
    // The point is compared in screen coordinates, so the rectangles are asked for scaled. They
    // are a separate list, which stays valid while an action changes the run's record. Where
    // controls overlap, the first in kind order takes the click.
    for (const auto& [rect, kind] : GetControlRects(text, std::nullopt, true)) {
        if (point.x < rect.x || point.x >= rect.x + rect.width || point.y < rect.y ||
            point.y >= rect.y + rect.height)
            continue;
        int argument = clickCount;
        switch (kind) {
        case kAddAltControl:
            TrackAnalyticsEvent(QSUsageEvents::kEventInScriptAddAlt, "", "");
            AddAlt(text, argument);
            break;
        case kAltCountControl:
        case kAltCounterControl:
            TrackAnalyticsEvent(QSUsageEvents::kEventAltsTable, "", "");
            ShowAltList(text, argument);
            break;
        case kRemoveAltControl:
            TrackAnalyticsEvent(QSUsageEvents::kEventInScriptDelAlt, "", "");
            RemoveAlt(text, argument);
            break;
        case kNextAltControl:
            TrackAnalyticsEvent(QSUsageEvents::kEventNextAlt, "", "");
            NextAlt(text, argument);
            break;
        case kPreviousAltControl:
            TrackAnalyticsEvent(QSUsageEvents::kEventPreviousAlt, "", "");
            PrevAlt(text, argument);
            break;
        case kLinkControl:
            LinkAction(text, clickCount);
            break;
        case kCloseDualDialogueControl:
            if (clickCount > 0) {
                // Kept before the toggle, which may move or replace this run. From there on the
                // code reaches the run only through the new lookup and touches none of its own
                // members.
                const int start = GetRange().start;
                // What the dual-dialogue command does with its flag off.
                text.DualDialogues().ToggleDualDialogueAtSelection(false, true);
                // The toggle moves the runs: the run is found again.
                if (QSSPParagraphRun* run =
                        text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(start)))
                    run->mPressedControl = 0;
            }
            break;
        default:
            break;
        }
        // A click on a control counts as handled even when nothing was done, as with a click count
        // of 0 on the close control.
        return true;
    }
    return false;
}

void QSSPParagraphRun::SetPressedControl(QSSPText& text, signed char kind,
                                         const std::optional<QSGenericRect<int>>& line,
                                         bool pressed) {
    // A release with nothing held down changes nothing and needs no redraw.
    if (!pressed && mPressedControl == 0)
        return;
    // Set before the rectangle is worked out below, as the close control's place depends on it.
    mPressedControl = pressed ? kind : 0;
    if (pressed && kind == kLinkControl)
        LinkAction(text, 0);
    const Rect lineRect =
        line ? *line : text.GetLineRect(true, false, QSPositionSpec(GetRange().start));
    Rect rect = GetControlRect(kind, text, lineRect);
    if (pressed) {
        // The margin also covers the place the close control leaves. With a width w it moves from
        // 11 to 9, and the widened area runs from 7 to 11 + w, which is where its unpressed
        // rectangle ended.
        rect.x -= kPressedMargin;
        rect.width += 2 * kPressedMargin;
    }
    rect = text.Geometry().ToScreenRect(rect);
    if (rect.width >= 0 && rect.height >= 0)
        text.InvalidateRect(rect);
}
