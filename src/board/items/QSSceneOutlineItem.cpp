/*
 * Draws a scene card from live script data and keeps no copy of it. Painting and the background
 * colour both go through GetShownScene, which looks the scene up again by the item's index, so a
 * changed index or script shows at the next draw. Every caller checks the returned scene for
 * validity before reading it. The rectangle is kept high enough for the two text rows that
 * DrawBackground lays out.
 */
#include "board/items/QSSceneOutlineItem.h"

#include "board/model/QSDisplayBoard.h"
#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>

namespace {

constexpr QSColor kSceneSelectionBlue(25443, 42919, 61423);
constexpr QSColor kDetailColor(53, 88, 95);

QSFontSpec RowFont(uint64_t style, const QSColor& textColor) {
    QSFontSpec font("Arial", 12, 0, textColor, QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    font.SetStyle(style);
    return font;
}

} // namespace

QSColor QSSceneOutlineItem::GetBorderColor() const {
    return IsSelected() ? kSceneSelectionBlue : QSColor::Black();
}

QSScene QSSceneOutlineItem::GetShownScene() const {
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    QSScript* script = board != nullptr ? board->GetScript() : nullptr;
    // Only a negative index is stopped here; one past the last scene goes on to the script, so
    // callers still test IsValid.
    if (script == nullptr || GetIndex() < 0)
        return QSScene();
    return script->GetScene(GetIndex());
}

QSColor QSSceneOutlineItem::GetBackgroundColor() const {
    const QSScene scene = GetShownScene();
    if (!scene.IsValid())
        return QSColor::White();
    const QSColor color = scene.GetColor().GetColor();
    return color == QSColor::kNone || !color.IsValid() ? QSColor::White() : color;
}

void QSSceneOutlineItem::SetRect(const QSGenericRect<int>& rect) {
    QSGenericRect<int> adjusted = rect;
    // With rows of 22 the minimum is 2 * 22 + 30 = 74: margins of 10 above, between and below the
    // rows.
    adjusted.height = std::max(adjusted.height, 2 * kRowHeight + 30);
    QSItem::SetRect(adjusted);
}

std::string QSSceneOutlineItem::GetFirstActionText(const QSScene& scene) {
    for (auto paragraph = scene.begin(); paragraph != scene.end(); ++paragraph) {
        if (paragraph->GetElementType() != QSElement::kAction)
            continue;
        std::string text = QSStringUtils::FromU16String(paragraph->GetText16());
        if (paragraph->GetElement().GetFontSpec().HasStyle(QSFontSpec::kAllCaps))
            QSStringUtils::ToUpper(text);
        // The search ends at the first action paragraph even when its text is empty.
        return text;
    }
    return {};
}

void QSSceneOutlineItem::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const QSScene scene = GetShownScene();
    if (!scene.IsValid())
        return;
    const QSFontSpec plain = RowFont(0, QSColor::Black());
    const QSFontSpec bold = RowFont(QSFontSpec::kBold, QSColor::Black());
    const QSFontSpec goalFont = RowFont(QSFontSpec::kItalic, kDetailColor);
    const QSFontSpec pageFont = RowFont(QSFontSpec::kBold, kDetailColor);

    const std::string heading = scene.GetSceneHeading();
    const std::string goal = scene.GetSubordinateText();
    const std::string page = "p." + scene.GetPageNumberText();
    const std::string action = GetFirstActionText(scene);
    // Both extents are measured in the fonts used for drawing, since the top row is laid out from
    // the right. With w = 300, e = 50 and f = 30, the page spans 260 to 290, the goal 200 to 250
    // and the heading 10 to 190, with gaps of 10.
    const int e = graphics.GetTextExtent(goal, goalFont).width;
    const int f = graphics.GetTextExtent(page, pageFont).width;
    const int w = rect.width;

    graphics.FillRect(rect, GetBackgroundColor());
    graphics.DrawTextInRect(heading, {10, 10, w - 40 - e - f, kRowHeight}, 0, bold, true);
    graphics.DrawTextInRect(goal, {w - 20 - e - f, 10, e, kRowHeight}, 2, goalFont, false);
    graphics.DrawTextInRect(page, {w - 10 - f, 10, f, kRowHeight}, 2, pageFont, false);
    graphics.DrawTextInRect(action, {10, kRowHeight + 20, w - 20, kRowHeight}, 0, plain, true);
}
