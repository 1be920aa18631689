/*
 * Draws one scene of a script as an index card or an outline row and works out where its parts
 * lie. An item holds a script and a scene index, and its getters look the scene up again through
 * them. The geometry is a chain: the concrete item gives the outer rectangle, the heading
 * rectangle is cut from that, and the scene number, page label, heading text and summary areas
 * follow from the heading. Drawing paints the shared frame and heading line first, then hands over
 * to the concrete item for its content and decoration. Rectangles are measured anew on each call,
 * so a change of font or margin moves everything below it.
 */
#include "script/items/QSSceneItem.h"

#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/scenes/QSSPParagraph.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSFontMetrics.h"
#include "text/graphics/QSPen.h"

#include <algorithm>

namespace {

// The paragraph alignment of left-aligned text.
constexpr int kLeftAligned = 0;

// A negative amount grows the rectangle, which the highlight ring in Draw relies on. By 3, {10,
// 10, 100, 60} becomes {13, 13, 94, 54}.
QSGenericRect<int> Inset(const QSGenericRect<int>& rect, int by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

void FillAndStroke(QSGraphics& graphics, const QSGenericRect<int>& rect, const QSColor& color) {
    graphics.DrawRect(rect, QSPen(color, QSPen::kSolid), QSBrush(color, 0));
}

void Stroke(QSGraphics& graphics, const QSGenericRect<int>& rect, const QSColor& color) {
    graphics.DrawRect(rect, QSPen(color, QSPen::kSolid), kHollowBrush);
}

} // namespace

const QSColor QSSceneItemImp::kSelectedFrameColor(0x2626, 0x2626, 0x2626);

QSSceneItemImp::QSSceneItemImp(const QSFontSpec& font, QSGraphics graphics, QSScript* script,
                               int index, const State& state)
    : mFont(font), mGraphics(std::move(graphics)), mScript(script), mIndex(index), mState(state) {}

// Sets just the script and the index, so an item made this way serves to read the scene's texts;
// font, graphics and state keep their defaults. A scene without a script gets index -1.
QSSceneItemImp::QSSceneItemImp(const QSScene& scene) : mScript(scene.GetScript()) {
    mIndex = mScript ? mScript->GetSceneIndex(scene) : -1;
}

// The index is resolved at each call, so the item follows whatever scene now stands at that
// position. Without a script the answer is a default scene.
QSScene QSSceneItemImp::GetScene() const {
    return mScript ? mScript->GetScene(mIndex) : QSScene();
}

int QSSceneItemImp::GetLineHeight(const QSFontSpec& font) {
    const QSFontMetrics metrics = mGraphics.GetFontMetrics(font);
    return metrics.GetAscent() + metrics.GetDescent() + metrics.GetLeading() + 2;
}

// The two trailing spaces are measured with the number and so form the gap before the heading. No
// number gives no spaces either, and the heading then starts at the left edge.
std::string QSSceneItemImp::GetSceneNumberText() const {
    const std::string number = GetScene().GetSceneNumber();
    return number.empty() ? number : number + "  ";
}

std::string QSSceneItemImp::GetPageLabelText() const {
    return "p." + GetScene().GetPageNumberText();
}

// Leaves 15 on the left and 12 on the right: an item at x 0 and 300 wide has its heading from 15
// to 288.
QSGenericRect<int> QSSceneItemImp::GetHeadingRect() {
    const QSGenericRect<int> rect = GetRect();
    return {rect.x + 15, rect.y + GetTopMargin() + 3, rect.width - 27,
            GetLineHeight(QSFontSpec::MakeSceneHeadingFont(mFont, false))};
}

QSGenericRect<int> QSSceneItemImp::GetSceneNumberRect() {
    const QSGenericRect<int> heading = GetHeadingRect();
    const std::string number = GetSceneNumberText();
    const int width =
        number.empty()
            ? 0
            : mGraphics.GetTextExtent(number, QSFontSpec::MakeSceneNumberFont(mFont)).width;
    return {heading.x, heading.y, width, heading.height};
}

// Right-aligned by position, since the text itself is drawn left-aligned; the extra 5 stays free
// after it. With a heading from 15 to 288 and a label 30 wide, the area starts at 253 and is 35
// wide.
QSGenericRect<int> QSSceneItemImp::GetPageLabelRect() {
    const QSGenericRect<int> heading = GetHeadingRect();
    const int width =
        mGraphics.GetTextExtent(GetPageLabelText(), QSFontSpec::MakePageNumberFont(mFont)).width;
    return {heading.x + heading.width - width - 5, heading.y, width + 5, heading.height};
}

QSGenericRect<int> QSSceneItemImp::GetHeadingTextRect() {
    const QSGenericRect<int> number = GetSceneNumberRect();
    const QSGenericRect<int> page = GetPageLabelRect();
    const int x = number.x + number.width;
    return {x, number.y, page.x - x, number.height};
}

// Starts 6 below the heading and ends 12 above the item's bottom. With a heading that ends at 20
// in an item from 0 to 180, that is 26 to 168.
QSGenericRect<int> QSSceneItemImp::GetSummaryRect() {
    const QSGenericRect<int> rect = GetRect();
    const QSGenericRect<int> heading = GetHeadingRect();
    const int top = heading.y + heading.height + 6;
    return {heading.x, top, heading.width, rect.y + rect.height - top - 12};
}

QSColor QSSceneItemImp::GetFillColor() const {
    const QSColor color = GetScene().GetColor().GetColor();
    return color == QSColor::kNone ? QSColor::kWhite : color;
}

std::string QSSceneItemImp::GetTitle() const {
    return mScript ? GetScene().GetTitle() : std::string();
}

QSAttributedString QSSceneItemImp::GetSummary() const {
    return GetScene().GetSummary();
}

std::string QSSceneItemImp::GetSummaryText() const {
    return GetScene().GetSummaryText();
}

// The background must equal the fill that Draw lays down, or the text would stand on patches of
// another colour.
QSFontSpec QSSceneItemImp::GetItemTextFont() const {
    QSFontSpec font = mFont;
    font.SetBackgroundColor(GetFillColor());
    return font;
}

// The placeholder appears on the current item alone; other items without a summary stay blank
// here.
void QSSceneItemImp::DrawSummary(const QSGenericRect<int>& rect) {
    const std::string summary = GetSummaryText();
    if (summary.empty()) {
        if (IsCurrent())
            mGraphics.DrawTextInRect(GetSummaryPlaceholder(), rect, kLeftAligned,
                                     QSFontSpec::MakeSummaryFont(mFont, true), false);
        return;
    }
    mGraphics.DrawTextInRect(summary, rect, kLeftAligned, GetItemTextFont(), false);
}

// Paints from the outside in, each fill covering the middle of the one before, so the order of the
// calls makes the borders.
void QSSceneItemImp::Draw() {
    const QSGenericRect<int> rect = GetRect();
    FillAndStroke(mGraphics, rect, QSColor::kWhite);
    const QSGenericRect<int> frame{rect.x + 1, rect.y + 1, rect.width - 1, rect.height - 1};
    // A selected item without focus keeps the thicker frame but in gray.
    const bool selectedInFocus = mState.mSelected && mState.mFocused;
    FillAndStroke(mGraphics, frame, selectedInFocus ? kSelectedFrameColor : QSColor::kGray);
    // For an item {0, 0, 300, 180} the frame is {1, 1, 299, 179}, and the inner area {3, 3, 295,
    // 175}, or {5, 5, 291, 171} when selected.
    const QSGenericRect<int> inner = Inset(frame, mState.mSelected ? 4 : 2);
    if (mState.mHighlighted)
        Stroke(mGraphics, Inset(inner, -2), QSColor::kBlack);
    FillAndStroke(mGraphics, inner, GetFillColor());

    const std::string number = GetSceneNumberText();
    if (!number.empty())
        mGraphics.DrawTextInRect(number, GetSceneNumberRect(), kLeftAligned,
                                 QSFontSpec::MakeSceneNumberFont(mFont), false);
    mGraphics.DrawTextInRect(GetPageLabelText(), GetPageLabelRect(), kLeftAligned,
                             QSFontSpec::MakePageNumberFont(mFont), false);
    const QSGenericRect<int> headingRect = GetHeadingTextRect();
    const QSFontSpec headingFont = QSFontSpec::MakeSceneHeadingFont(mFont, false);
    const std::string heading = GetScene().GetSceneHeading();
    if (!heading.empty())
        mGraphics.DrawTextInRect(
            mGraphics.TruncateText(heading, headingRect.width, headingFont, false), headingRect,
            kLeftAligned, headingFont, false);
    else if (IsCurrent())
        mGraphics.DrawTextInRect(kHeadingPlaceholder, headingRect, kLeftAligned,
                                 QSFontSpec::MakeSceneHeadingFont(mFont, true), false);
    // The decoration comes last so that it lies over the content.
    DrawContent();
    DrawDecoration();
}

// --- Index cards.

QSIndexCard::QSIndexCard(int index, const QSGenericRect<int>& rect, QSScript* script,
                         QSGraphics graphics, const QSFontSpec& font, const State& state,
                         bool scriptText)
    : QSSceneItemImp(font, std::move(graphics), script, index, state), mRect(rect),
      mScriptText(scriptText) {}

// The inset must stay the same as the one in DrawContent, so that this area matches where the text
// is drawn.
QSGenericRect<int> QSIndexCard::GetSummaryTextRect() {
    return Inset(GetSummaryRect(), 3);
}

void QSIndexCard::DrawContent() {
    const QSGenericRect<int> body = GetSummaryRect();
    // A body too low for one line is left out altogether, border included; this also catches a
    // height that came out negative.
    if (GetLineHeight(GetFont()) > body.height)
        return;
    const QSGenericRect<int> inner = Inset(body, 3);
    if (mScriptText)
        DrawScriptText(inner);
    else
        DrawSummary(inner);
    Stroke(GetGraphics(), body, QSColor::kGray);
}

// Stacks the scene's paragraphs downwards until the area is full. The gap between them is half a
// line of the application font, not of the item's font: 11 + 3 + 1 gives 7.
void QSIndexCard::DrawScriptText(const QSGenericRect<int>& rect) {
    const QSFontMetrics metrics = GetGraphics().GetFontMetrics(QSFontSpec::MakeApplicationFont());
    const int gap = (metrics.GetAscent() + metrics.GetDescent() + metrics.GetLeading()) / 2;
    const QSFontSpec font = GetItemTextFont();
    int top = rect.y;
    // Kept in a local so that begin and end come from the same scene object; GetScene returns a
    // new one each time.
    const QSScene scene = GetScene();
    for (auto paragraph = scene.begin(); paragraph != scene.end() && top <= rect.y + rect.height;
         ++paragraph) {
        // Draw has already shown the heading in the line above.
        if (paragraph->GetElementType() == QSElement::kSceneHeading)
            continue;
        std::string text = QSStringUtils::FromU16String(paragraph->GetText16());
        // The text is drawn in the item's font, not the element's, so the capitals have to be made
        // in the text itself.
        if (paragraph->GetElement().GetFontSpec().HasStyle(QSFontSpec::kAllCaps))
            QSStringUtils::ToUpper(text);
        const QSGenericRect<int> area{rect.x, top, rect.width, rect.y + rect.height - top};
        GetGraphics().DrawTextInRect(text, area, kLeftAligned, font, false);
        // Measured with the same text, font and area as drawn, so the next paragraph starts just
        // below this one.
        top += GetGraphics().GetTextExtentInRect(text, font, area).height + gap;
    }
}

void QSIndexCard::DrawDecoration() {
    const QSGenericRect<int> heading = GetHeadingRect();
    const int y = heading.y + heading.height;
    GetGraphics().DrawLine({heading.x, y}, {heading.x + heading.width, y},
                           QSPen(QSColor::kRed, QSPen::kSolid));
}

// --- Outline rows.

QSOutlineRow::QSOutlineRow(int index, const QSGenericPoint<int>& origin, int width,
                           QSScript* script, QSGraphics graphics, const QSFontSpec& font,
                           const State& state, const Fields& fields)
    : QSSceneItemImp(font, std::move(graphics), script, index, state), mFields(fields),
      mWidth(width), mOrigin(origin) {}

// The height is the sum of the shown lines, and a hidden field adds 0. It must not be taken from
// GetHeadingRect, which itself calls GetRect and would recurse without end. Of the final 6, the
// heading's offset uses 3 at the top. A heading and a title of 17 each, without margins, give 40.
QSGenericRect<int> QSOutlineRow::GetRect() {
    const int action = mFields.mShowAction ? GetLineHeight(GetFont()) : 0;
    const int title =
        mFields.mShowTitle ? GetLineHeight(QSFontSpec::MakeTitleFont(GetFont(), false)) : 0;
    const int summary =
        mFields.mShowSummary ? GetLineHeight(QSFontSpec::MakeSummaryFont(GetFont(), false)) : 0;
    const int heading = GetLineHeight(QSFontSpec::MakeSceneHeadingFont(GetFont(), false));
    return {mOrigin.x, mOrigin.y, mWidth,
            heading + title + summary + action + GetTopMargin() + GetBottomMargin() + 6};
}

// The fields stack as heading, action, title, summary, each placed at the bottom of the one
// before. A hidden one keeps its place with height 0, so the next moves up. The heights must match
// those summed in GetRect.
QSGenericRect<int> QSOutlineRow::GetActionRect() {
    const QSGenericRect<int> heading = GetHeadingRect();
    return {heading.x, heading.y + heading.height, heading.width,
            mFields.mShowAction ? GetLineHeight(GetFont()) : 0};
}

QSGenericRect<int> QSOutlineRow::GetTitleRect() {
    const QSGenericRect<int> action = GetActionRect();
    return {action.x, action.y + action.height, action.width,
            mFields.mShowTitle ? GetLineHeight(QSFontSpec::MakeTitleFont(GetFont(), false)) : 0};
}

QSGenericRect<int> QSOutlineRow::GetSummaryTextRect() {
    const QSGenericRect<int> title = GetTitleRect();
    return {title.x, title.y + title.height, title.width,
            mFields.mShowSummary ? GetLineHeight(QSFontSpec::MakeSummaryFont(GetFont(), false))
                                 : 0};
}

// Takes the first action paragraph of the scene, or an empty text if there is none.
std::string QSOutlineRow::GetActionText() const {
    const QSScene scene = GetScene();
    for (auto paragraph = scene.begin(); paragraph != scene.end(); ++paragraph)
        if (paragraph->GetElementType() == QSElement::kAction)
            return QSStringUtils::FromU16String(paragraph->GetText16());
    return {};
}

// The order of drawing is free here, as each field's place comes from its own rectangle. A long
// title is cut to the row's width, and a missing one shows its placeholder on the current row
// alone.
void QSOutlineRow::DrawContent() {
    QSGraphics& graphics = GetGraphics();
    if (mFields.mShowTitle) {
        const QSGenericRect<int> rect = GetTitleRect();
        const QSFontSpec font = QSFontSpec::MakeTitleFont(GetFont(), false);
        const std::string title = GetTitle();
        if (!title.empty())
            graphics.DrawTextInRect(graphics.TruncateText(title, rect.width, font, false), rect,
                                    kLeftAligned, font, false);
        else if (IsCurrent())
            graphics.DrawTextInRect(kTitlePlaceholder, rect, kLeftAligned,
                                    QSFontSpec::MakeTitleFont(GetFont(), true), false);
    }
    if (mFields.mShowSummary)
        DrawSummary(GetSummaryTextRect());
    if (mFields.mShowAction)
        graphics.DrawTextInRect(GetActionText(), GetActionRect(), kLeftAligned, GetFont(), true);
}
