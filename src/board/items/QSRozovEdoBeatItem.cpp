/*
 * Paints a beat as a block on the strip and answers its size, border and grid mapping.
 * DrawBackground reads the display mode from the experimental settings and passes it to DrawBlock,
 * which paints fill, right edge, optional goal bar and title in that order, so later parts lie
 * over earlier ones. DrawBorder frames the block separately. Both painting paths need a list item
 * and bring the layout up to date first, and the attributes they read have defaults when absent.
 */
#include "board/items/QSRozovEdoBeatItem.h"

#include "board/items/QSCardColors.h"
#include "board/items/QSRozovEdoTextPlacement.h"
#include "board/model/QSDisplayBoard.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <algorithm>
#include <cmath>

using namespace QSListItemKeys;

namespace {

constexpr QSColor kOverrunRed(60395, 25186, 31611);

// A missing attribute counts as 0, so a beat without page numbers comes out with no progress
// rather than an error.
double NumberOf(const QSListItem& item, const QSAttributeKey<double>& key) {
    const QSAttributeValue<double>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : 0.0;
}

std::string TextOf(const QSListItem& item, const QSAttributeKey<std::string>& key) {
    const QSAttributeValue<std::string>* value = item.GetAttributeValue(key);
    return value != nullptr ? value->GetValue() : std::string();
}

QSFontSpec TitleFont(const QSColor& background) {
    QSFontSpec font("Helvetica", 10, 0, QSColor::Black(), background, 0, 0, 0, 0, 0, 0, 0);
    font.SetStyle(QSFontSpec::kInterfaceFont);
    return font;
}

// The goal bar: how far the pages from "Page" to "PageEnd" come towards the goal, framed in red
// once they run past it.
void DrawGoalBar(QSGraphics& graphics, const QSGenericRect<int>& rect, const QSListItem& item,
                 const QSColor& background) {
    // The floor keeps the division below defined when the goal is missing or 0. Because 0.125 is
    // the first argument, a goal that is no number also yields 0.125. With a goal of 2, pages 3 to
    // 4.5 give 1.5 / 2 = 0.75.
    const double goal = std::max(0.125, NumberOf(item, kGoalLength));
    const double progress = (NumberOf(item, kPageEnd) - NumberOf(item, kPage)) / goal;
    // Pages that cannot be counted (a value that is no number) show no bar.
    if (std::isnan(progress))
        return;
    QSGenericRect<int> bar(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4);
    // A block too small to hold a bar inside its margins shows none.
    if (bar.IsEmpty())
        return;
    const QSColor fill = QSCardColors::Scaled(background, 0.95);
    // Strictly greater: a beat exactly at its goal gets a full bar without the red frame. An
    // overrun is drawn at full width and returns here, so the scaling below only sees progress up
    // to 1.
    if (progress > 1.0) {
        graphics.DrawRect(bar, QSPen(1, 1, kOverrunRed, QSPen::kSolid), QSBrush(fill, 0));
        return;
    }
    // A beat that ends before it starts has made no progress.
    bar.width = static_cast<int>(std::lround(bar.width * std::max(0.0, progress)));
    // In a block 104 wide the bar has 100 units, and progress 0.75 leaves 75. Progress that rounds
    // to no width draws nothing.
    if (bar.width > 0)
        graphics.FillRect(bar, fill);
}

} // namespace

void QSRozovEdoBeatItem::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    DrawBlock(graphics, rect,
              QSGetExperimentalSetting(QSExperimentalKeys::kRozovEdoDisplayMode,
                                       QSExperimentalBuiltIns::kRozovEdoDisplayMode));
}

void QSRozovEdoBeatItem::DrawBlock(QSGraphics& graphics, const QSGenericRect<int>& rect,
                                   const std::string& displayMode) {
    if (mListItem == nullptr)
        return;
    // Comes before the colours and text are read, so that they are drawn from the refreshed
    // layout.
    UpdateLayout();
    const QSColor background = GetBackgroundColor();
    graphics.FillRect(rect, background);
    // One unit left of GetRight(), so the line falls inside the block. The goal bar keeps 2 units
    // from the sides and therefore does not cover it.
    const int edge = rect.GetRight() - 1;
    graphics.DrawLine(
        {edge, rect.y}, {edge, rect.GetBottom()},
        QSPen(1, 1, QSCardColors::Shaded(background, QSCardColors::kBorderShade), QSPen::kSolid));
    if (displayMode == QSExperimentalValues::kGoalComplete)
        DrawGoalBar(graphics, rect, *mListItem, background);
    const std::string title = TextOf(*mListItem, kTitle);
    const QSFontSpec font = TitleFont(background);
    // A title measured 60 by 12 in a 100 by 40 block at the origin gets x = 50 - 30 = 20. Its
    // centred top would be 14, which leaves room above and below, so y becomes 4. The intersection
    // keeps the box within the block.
    const QSGenericRect<int> box = QSGenericRect<int>::Intersection(
        QSRozovEdoTextPlacement::PlaceText(title, rect, font, graphics), rect);
    graphics.DrawTextInRect(title, box, 1, font, false);
}

void QSRozovEdoBeatItem::DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    if (mListItem == nullptr)
        return;
    UpdateLayout();
    const int width = GetBorderWidth();
    if (width == 0)
        return;
    const QSGenericRect<int> inset(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
    graphics.DrawRect(inset, QSPen(width, width, GetBorderColor(), QSPen::kSolid), kHollowBrush);
}

int QSRozovEdoBeatItem::GetBorderWidth() const {
    return IsSelected() || IsHighlighted() ? 1 : 0;
}

QSColor QSRozovEdoBeatItem::GetBorderColor() const {
    // A delegate's colour function outranks the selection blue. Without one, a beat that is
    // highlighted but not selected gets the darker shade of its own colour.
    const std::shared_ptr<QSDisplayDataDelegate> delegate = GetDelegate();
    if (delegate && delegate->GetItemBorderColor)
        return delegate->GetItemBorderColor(*this);
    if (IsSelected())
        return QSCardColors::kSelectionBlue;
    return QSCardColors::Scaled(GetBackgroundColor(), 0.8);
}

std::optional<QSGenericDimension<int>> QSRozovEdoBeatItem::GetPreferredSize() const {
    return PinSize(*this, mListItem);
}

QSGenericDimension<int> QSRozovEdoBeatItem::PinSize(const QSDisplayData& item,
                                                    const QSListItem* listItem) {
    const std::shared_ptr<QSDisplayBoard> board = item.GetDisplayBoard();
    QSScript* const script = board != nullptr ? board->GetScript() : nullptr;
    if (listItem != nullptr && script != nullptr) {
        if (const std::shared_ptr<QSDisplayBoardBase> ruru =
                script->GetBoard(QSScriptBoardFactory::kRuruRired, 0)) {
            const auto card = std::dynamic_pointer_cast<QSDisplayData>(
                listItem->FindDisplayItem(ruru->GetSubscriberID()));
            // When the asking item is itself that card, its current rectangle must not become its
            // own preferred size, so it falls through to the default. A display item of another
            // type casts to null and does the same.
            if (card != nullptr && card.get() != &item)
                return QSGenericDimension<int>(card->GetRect().width, card->GetRect().height);
        }
    }
    // The fixed parts make 9; the two text heights add the rest.
    return QSGenericDimension<int>(240, 2 * 3 + 3 + GetTextHeight(1) + GetTextHeight(3));
}

const QSItem::ControlSpecs& QSRozovEdoBeatItem::GetControlSpecs() {
    QSAttributeControlSpec spec;
    spec.mControlType = QSAttributeControlSpec::kNoControl;
    mControlSpecs[kColor.GetName()] = spec;
    mControlSpecs[kIsSelected.GetName()] = spec;
    return mControlSpecs;
}

QSGenericPoint<int> QSRozovEdoBeatItem::MapPoint(const QSGenericPoint<int>& point) const {
    // Only x is taken from the base's mapping. The snap then works on the combined point, and
    // without a board the point stays unsnapped.
    QSGenericPoint<int> mapped(QSItem::MapPoint(point).x, point.y);
    if (const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard())
        mapped = board->ApplySnapToGrid(mapped);
    return mapped;
}
