// What a paragraph linked to board cards shows beside its first line and over its pages, and
// what a click on that adornment does.
#include "script/runs/QSSPParagraphRun.h"

#include "core/lists/QSDisplayBoardBase.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"
#include "text/ranges/QSPositionSpec.h"

#include <list>
#include <memory>
#include <optional>
#include <string>

namespace {

using Rect = QSGenericRect<int>;

constexpr QSColor kSelectionBlue(22616, 32886, 63479);
// Cards of this list-item kind, structure points, show as squares and keep their blue edge.
constexpr QSListItemType kStructurePointKind = 4;
// The Ruru Rired's board kind in the script.
constexpr int kRuruRiredBoardKind = 1;
// The scope's strip and the indent of each outline level above 4, from the page's left.
constexpr int kStripWidth = 7;
constexpr int kLevelIndent = 8;
constexpr int kDeepestLevel = 4;

bool IsPresentation(const char* key, const char* builtIn, const char* value) {
    return QSGetExperimentalSetting(key, builtIn) == value;
}

bool ScopeShows(const char* value) {
    return IsPresentation(QSExperimentalKeys::kScriptScopePresentation,
                          QSExperimentalBuiltIns::kScriptScopePresentation, value);
}

// The stretch that the element of the paragraph at the start opens there; none when the text
// holds no element there.
std::optional<QSGenericRange<int>> FirstElementRange(QSSPText& text, int start) {
    const QSElement element = text.Elements().GetElementInRange(QSRangeSpec(start, start));
    std::optional<QSGenericRange<int>> found;
    text.Elements().VisitElementRanges(
        QSDirection::kForward, element, {start, text.GetTextLength()},
        [&found](const QSGenericRange<int>& range, int32_t, const QSElement&) {
            found = range;
            // Only the first stretch counts; later ones of the same element are ignored. If the
            // visit meets none, the result stays empty: GetLinkRect then falls back to its square,
            // and the scope overlay draws nothing.
            return kVisitStop;
        });
    return found;
}

int OutlineLevelAt(QSSPText& text, int offset) {
    return text.Elements()
        .GetElementInRange(QSRangeSpec(offset, offset))
        .GetParagraphSpec()
        .GetOutlineLevel();
}

// The fallback is returned when the card lacks the attribute. Its type must match the key's
// exactly, since Value is deduced from both.
template <typename Value>
Value AttributeOf(QSListItem& card, const QSAttributeKey<Value>& key, Value fallback) {
    const QSAttributeValue<Value>* value = card.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : fallback;
}

} // namespace

// A caller without a laid-out line may leave both optionals empty: the line at the paragraph's
// start is then measured, and the font size is read from an empty range there.
QSGenericRect<int>
QSSPParagraphRun::GetLinkRect(QSSPText& text, const std::optional<QSGenericRect<int>>& line,
                              const std::optional<QSGenericRange<int>>& lineRange) {
    const int start = GetRange().start;
    const Rect lineRect = line ? *line : text.GetLineRect(true, false, QSPositionSpec(start));
    const QSGenericRange<int> range = lineRange ? *lineRange : QSGenericRange<int>(start, start);
    const int size = text.GetFontSpec(QSRangeSpec(range.start, range.end)).GetSize();
    if (IsPresentation(QSExperimentalKeys::kScriptLinkPresentation,
                       QSExperimentalBuiltIns::kScriptLinkPresentation,
                       QSExperimentalValues::kBar)) {
        if (const std::optional<QSGenericRange<int>> stretch = FirstElementRange(text, start)) {
            const Rect shown =
                text.Geometry().GetTextRect(QSRangeSpec(stretch->start, stretch->end), true, false);
            // The bar runs the height of the whole stretch, not of the line. Level 4 starts at the
            // page area's left and level 1 at (4 - 1) * 8 = 24 to its right; a strip is 7 wide, so
            // bars of neighbouring levels stay 1 apart.
            return {text.Pages().GetPageAreaBounds().x +
                        (kDeepestLevel - OutlineLevelAt(text, start)) * kLevelIndent,
                    shown.y, kStripWidth, shown.height};
        }
    }
    // A square left of the line, its right and bottom edges 2 inside the line's left and bottom.
    // For size 12 and a line at x 100, y 50, height 14, it is 8 by 8 at 90, 54, ending at 98 and
    // 62.
    return {lineRect.x - size + 2, lineRect.y + lineRect.height - size + 2, size - 4, size - 4};
}

void QSSPParagraphRun::DrawLinkAdornments(QSGraphics& graphics, QSSPText& text,
                                          const QSGenericRect<int>& line,
                                          const QSGenericRange<int>& lineRange) {
    const Rect rect = GetLinkRect(text, line, lineRange);
    // Without an outline level nothing is drawn, and the link control is not marked as drawn
    // either.
    if (OutlineLevelAt(text, lineRange.start) <= 0)
        return;
    const bool badge = IsPresentation(QSExperimentalKeys::kScriptLinkPresentation,
                                      QSExperimentalBuiltIns::kScriptLinkPresentation,
                                      QSExperimentalValues::kBadge);
    bool scope = false;
    // Every card uses the same rectangle, so with several cards the last one in mLinks is drawn on
    // top. Links that no longer resolve are passed over.
    for (auto& [id, link] : mLinks) {
        const std::shared_ptr<QSListItem> card = link.Resolve();
        if (!card)
            continue;
        const bool selected = AttributeOf(*card, QSListItemKeys::kIsSelected, false);
        if (badge) {
            const QSColor color = AttributeOf(*card, QSListItemKeys::kColor, QSColor::White());
            const bool point = card->GetType() == kStructurePointKind;
            // Both pens stroke solid lines: a dashed edge would read as another mark.
            QSPen pen(1, 1, color.Scale(0.8), QSPen::kSolid);
            // When the scope shows on selection, its frame already marks a selected round card,
            // which then keeps its own edge colour. A structure point turns blue in either case.
            if (selected && (point || !ScopeShows(QSExperimentalValues::kOnSelect)))
                pen = QSPen(2, 2, kSelectionBlue, QSPen::kSolid);
            const QSBrush brush(color, 0);
            if (point)
                graphics.DrawRect(rect, pen, brush);
            else
                graphics.DrawEllipse(rect, pen, brush);
        }
        const QSGenericRange<int> selection = text.GetSelection();
        // On-select asks about the card, on-cursor about the text. The latter needs a real
        // overlap: for a paragraph from 20 to 30, a selection from 25 to 40 counts, while one from
        // 30 to 40 only touches it and does not.
        if ((selected && ScopeShows(QSExperimentalValues::kOnSelect)) ||
            (ScopeShows(QSExperimentalValues::kOnCursor) && selection.start < GetRange().end &&
             GetRange().start < selection.end))
            scope = true;
        // Marked for any card that resolves, also when the presentation draws no badge here.
        mDrawnControls[kLinkControl] = true;
    }
    // Installed once the cards are drawn: the scope reads the links again.
    if (scope)
        UpdateLinkScopeDrawing(text);
}

void QSSPParagraphRun::UpdateLinkScopeDrawing(QSSPText& text) {
    if (!text.Drawing().ShouldDisplayHiddenText())
        return;
    QSColor color(0, 0, 0);
    int level = 0;
    for (auto& [id, link] : mLinks) {
        if (const std::shared_ptr<QSListItem> card = link.Resolve()) {
            // The running value is the fallback, so the last card that carries an attribute
            // decides it, and one without it changes nothing. Colour and level may thus come from
            // different cards.
            color = AttributeOf(*card, QSListItemKeys::kColor, color);
            level = AttributeOf(*card, QSListItemKeys::kLevel, level);
        }
    }
    // The overlay belongs to the text, and the text clears it at its next edit, so the start
    // it keeps stays the paragraph's.
    QSSPText* const owner = &text;
    const int start = GetRange().start;
    // Everything is captured by value and the run itself is not, so the overlay does not depend on
    // this object staying alive. Colour and level stay as they were at this call until the overlay
    // is set again.
    text.HookState().SetLinkScopeOverlay([owner, start, color, level](
                                             QSGraphics& graphics, const QSGenericRect<int>& page) {
        // Looked up at each drawing rather than kept, so the frame follows the current layout.
        const std::optional<QSGenericRange<int>> stretch = FirstElementRange(*owner, start);
        if (!stretch)
            return;
        const Rect shown =
            owner->Geometry().GetTextRect(QSRangeSpec(stretch->start, stretch->end), true, false);
        if (!Rect::Intersects(shown, page))
            return;
        // The indent is taken from the width as well, which keeps the right edge on the page's: at
        // level 2, a page at x 50 with width 600 gives a frame at 66 with width 584, ending at
        // 650.
        const int indent = (kDeepestLevel - level) * kLevelIndent;
        const Rect frame(page.x + indent, shown.y, page.width - indent, shown.height + 2);
        graphics.DrawRect(frame, QSPen(1, 1, color, QSPen::kSolid), kHollowBrush);
        // Filled after the frame is drawn, so the strip covers the frame's left edge.
        graphics.FillRect({frame.x, frame.y, kStripWidth, frame.height}, color);
    });
}

// One click selects the cards on the board, two ask for them to be shown there, and any other
// count announces the link itself. The first two need a script and do nothing without one; the
// last does not.
void QSSPParagraphRun::LinkAction(QSSPText& text, int clickCount) {
    QSScript* const script = text.GetScript();
    std::list<QSUUID> cards;
    for (auto& [id, link] : mLinks)
        if (link.Resolve())
            cards.push_back(link.GetTargetUUID());
    if (clickCount == 1) {
        if (script == nullptr)
            return;
        const std::shared_ptr<QSDisplayBoardBase> board = script->GetBoard(kRuruRiredBoardKind, 0);
        if (!board)
            return;
        // Clearing first makes the linked cards the whole selection. If no link resolves, the
        // board ends with nothing selected.
        board->UnSelectAllItems();
        for (const QSUUID& card : cards)
            board->SelectItemByID(card);
        return;
    }
    if (clickCount == 2) {
        if (script == nullptr)
            return;
        // The message is a local that the notification only points to, so an observer may use it
        // during the dispatch but must not keep it.
        const QSUpdateBoardShowBoardItem show(cards, script);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&show, script));
        return;
    }
    // The first link is announced even if its card no longer resolves, and a null pointer when the
    // paragraph has none, so observers must accept null.
    const qs::link::LinkBase* shown = mLinks.empty() ? nullptr : &mLinks.begin()->second;
    const QSShowLinkMessage message(shown);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, text.AsSubject()));
    if (ScopeShows(QSExperimentalValues::kOnHover))
        UpdateLinkScopeDrawing(text);
}
