/*
 * Paints a scene's block on the strip and finds the action text that precedes the first scene.
 * DrawBackground looks the scene up through the board's script by the index stored in the list
 * item, then layers fill, marker band, heading and right edge. The band comes from the markers and
 * width set beforehand through the setters, and relies on the markers being in increasing order.
 */
#include "board/items/QSRozovEdoSceneItem.h"

#include "board/items/QSCardColors.h"
#include "board/items/QSRozovEdoTextPlacement.h"
#include "board/model/QSDisplayBoard.h"
#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSSPParagraph.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace QSListItemKeys;

namespace {

QSFontSpec HeadingFont(const QSColor& background) {
    QSFontSpec font("Courier Quillstone", 9, 0, QSColor::Black(), background, 0, 0, 0, 0, 0, 0, 0);
    font.SetStyle(QSFontSpec::kInterfaceFont);
    return font;
}

// A width from outside the item, kept within what a band can hold.
int WholeWidth(double width) {
    // Written as a negation so that a width that is no number also gives 0.
    if (!(width > 0))
        return 0;
    // Capped before the cast, because converting a double outside the range of int is undefined. A
    // width of 2.3 becomes 3.
    return static_cast<int>(std::min(std::ceil(width), static_cast<double>(INT_MAX / 2)));
}

} // namespace

std::pair<int, int> QSRozovEdoSceneItem::GetMarkerBand(int left, int right) const {
    const int width = WholeWidth(mMarkerWidth);
    // Starts inverted, so that without a marker inside the limits first stays above second and the
    // result is the empty band.
    std::pair<int, int> band{INT_MAX, INT_MIN};
    for (const double marker : mMarkers) {
        // The test for no number is needed because both comparisons would be false for such a
        // marker and it would reach the cast.
        if (std::isnan(marker) || marker < left)
            continue;
        // Later markers can only lie further right. With limits 10 and 60, width 5 and markers
        // 12.4, 30 and 95, the loop stops at 95 and the band is (13, 35), covering the gap between
        // the two markers as well.
        if (marker > right)
            break;
        const int start = static_cast<int>(std::ceil(marker));
        band.first = std::min(band.first, start);
        band.second = static_cast<int>(
            std::max<long long>(band.second, std::min<long long>(1LL * start + width, INT_MAX)));
    }
    return band.first <= band.second ? band : std::pair<int, int>{0, 0};
}

void QSRozovEdoSceneItem::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    QSScript* script = board != nullptr ? board->GetScript() : nullptr;
    const QSAttributeValue<int>* index =
        mListItem != nullptr ? mListItem->GetAttributeValue(kSceneIndex) : nullptr;
    if (script == nullptr || index == nullptr || index->GetValue() < 0)
        return;
    // Takes its position from the argument but its size from the item; the fill, band and edge use
    // it, while the heading is placed in the argument's rectangle.
    const QSGenericRect<int> own(rect.x, rect.y, GetRect().width, GetRect().height);
    const QSColor background = GetBackgroundColor();
    graphics.FillRect(own, background);

    const auto [start, end] = GetMarkerBand(own.x, own.GetRight());
    if (end > start && own.height > 0)
        graphics.FillRect({start, own.y + 1, end - start, own.height - 2},
                          QSCardColors::Shaded(background, QSCardColors::kMarkerShade));

    const std::string heading = script->GetScene(index->GetValue()).GetSceneHeading();
    const QSFontSpec font = HeadingFont(background);
    const QSGenericRect<int> inside(rect.x + 1, rect.y, rect.width - 2, rect.height);
    const QSGenericRect<int> box = QSGenericRect<int>::Intersection(
        QSRozovEdoTextPlacement::PlaceText(heading, inside, font, graphics), inside);
    graphics.DrawTextInRect(heading, box, 1, font, false);

    const int edge = own.GetRight() - 1;
    graphics.DrawLine(
        {edge, own.y}, {edge, own.GetBottom()},
        QSPen(1, 1, QSCardColors::Shaded(background, QSCardColors::kBorderShade), QSPen::kSolid));
}

std::optional<QSGenericDimension<int>> QSRozovEdoSceneItem::GetPreferredSize() const {
    return QSGenericDimension<int>(240, 2 * 3 + 3 + GetTextHeight(1) + GetTextHeight(3));
}

std::string QSRozovEdoSceneItem::GetOpeningActionText() const {
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    QSScript* script = board != nullptr ? board->GetScript() : nullptr;
    QSSPText* text = script != nullptr ? script->GetSPText().get() : nullptr;
    if (text == nullptr)
        return {};
    // The search ends at the first scene's paragraph, or at the end of the text when the script
    // has no scenes.
    const int limit = script->GetSceneCount() > 0 ? script->GetScene(0).GetParagraphIndex()
                                                  : text->GetTextLength();
    for (int at = 0; at < limit;) {
        const QSSPParagraph paragraph(at, text);
        const int32_t type = paragraph.GetElementType();
        if (type == QSElement::kSceneHeading)
            return {};
        if (type == QSElement::kAction)
            return QSStringUtils::FromU16String(paragraph.GetText16());
        const int next = paragraph.GetRange().end;
        // A paragraph that does not advance the position would otherwise keep the loop running
        // forever.
        if (next <= at)
            break;
        at = next;
    }
    return {};
}
