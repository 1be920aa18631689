// The Rozov Edo's own drawing: the lanes, the page ruler with its ticks and labels in the colours
// of unnumbered, inserted and surplus pages, and the hint of an empty strip.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* kEmptyHint = "Drag beats here to outline a story";
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;

constexpr QSColor kUnnumberedOrange(59881, 44204, 21074);
constexpr QSColor kInsertedGrey(52000, 52000, 52000);
constexpr QSColor kPastTargetRed(60909, 7967, 9252);
constexpr QSColor kHintGrey(35840, 35840, 35840);

constexpr std::array<int, 13> kLabelSteps{1,   2,   5,    10,   25,   50,   100,
                                          250, 500, 1000, 2500, 5000, 10000};

QSFontSpec LabelFont(const QSColor& color, const QSColor& background) {
    QSFontSpec font("Helvetica", 10, 0, color, background, 0, 0, 0, 0, 0, 0, 0);
    font.SetStyle(QSFontSpec::kInterfaceFont);
    return font;
}

bool Meets(const QSGenericRect<int>& a, const QSGenericRect<int>& b) {
    return a.x < b.GetRight() && b.x < a.GetRight() && a.y < b.GetBottom() && b.y < a.GetBottom();
}

bool Holds(const QSGenericRect<int>& r, const QSGenericPoint<int>& p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.GetRight() && p.y < r.GetBottom();
}

} // namespace

// Picks how many pages lie between two labels from the width of a page: the fewer pixels a page
// has, the larger the step. The table index is the whole part of the base-2 logarithm of 72 /
// width. At 72 pixels a page q is 1 and the step 1; at 8 pixels q is 9, k ends at 3 and each tenth
// page is labelled.
int QSRozovEdoDisplayBoard::GetLabelStep() const {
    const double perPage = GetPixelsPerPage();
    // Without eighths nothing is labelled by page: the first step stands.
    const long q = perPage > 0 ? std::lround(std::min(72.0 / perPage, 1e12)) : 0;
    std::size_t k = 0;
    // Counts how often q can be halved before it reaches 0; q of 0 or 1 leaves k at 0.
    while (k < 64 && (q >> (k + 1)) != 0)
        ++k;
    return k < kLabelSteps.size() ? kLabelSteps[k] : 5;
}

// The label is empty on all but a page's first eighth, so a page passes at most once. The step is
// a divisor here and must not be 0; GetLabelStep returns 1 or more.
bool QSRozovEdoDisplayBoard::ShouldDrawPageLabel(int step, const QSRozovEdoEighth& eighth) const {
    if (eighth.mLabel.empty() || eighth.mUnnumbered)
        return false;
    // Page 1 is labelled off the regular grid too, except at step 2: step 5 gives 1, 5, 10, while
    // step 2 gives 2, 4, 6.
    if (eighth.mPageNumber % step != 0 && !(eighth.mPageNumber == 1 && step != 2))
        return false;
    // The test for -1 matters at step 1, where the remainder of -1 is 0 and the line above lets it
    // through.
    return eighth.mPageNumber != -1 && !eighth.mInsertedPage;
}

// The order of the tests decides: an unnumbered or inserted page keeps its own colour even past
// the target length. With a target of 110, page 110 still has the text colour and page 111 is red.
// Without a script the target counts as 0.
QSColor QSRozovEdoDisplayBoard::GetPageMarkColor(const QSRozovEdoEighth& eighth) const {
    if (eighth.mUnnumbered)
        return kUnnumberedOrange;
    if (eighth.mInsertedPage)
        return kInsertedGrey;
    QSScript* const script = GetScript();
    const int target = script != nullptr ? script->GetTargetScriptLength() : 0;
    if (eighth.mPageNumber == -1 || eighth.mPageNumber <= target)
        return mTextColor;
    return kPastTargetRed;
}

void QSRozovEdoDisplayBoard::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    RefreshColors();
    // Two pixels more on each side than the area asked for.
    graphics.FillRect({rect.x - 2, rect.y - 2, rect.width + 4, rect.height + 4}, mBackgroundColor);
    const QSPen rulerPen(1, 1, mRulerColor, QSPen::kSolid);
    for (int lane = mDisplayedLevels; lane >= 0; --lane)
        graphics.DrawRect(GetLaneRect(lane), rulerPen, QSBrush(mLaneColor, 0));

    const int step = GetLabelStep();
    const double perEighth = GetPixelsPerEighth();
    // Ticks thin out as the zoom shrinks: at 12 pixels an eighth each one gets a tick, at 6 every
    // second, at 3 every fourth. Eight eighths make a page, so page starts keep a tick at all
    // three spacings.
    const int tickEvery = perEighth >= 10 ? 1 : perEighth >= 5 ? 2 : 4;
    const QSGenericRect<int> r = mRulerRect;
    const int rulerBottom = r.y + r.height;
    const QSGenericRect<int> top = GetLaneRect(2);
    const QSGenericRect<int> upper = GetLaneRect(1);
    for (const QSRozovEdoEighth& eighth : mEighths) {
        const int x = static_cast<int>(eighth.mX);
        const QSColor color = GetPageMarkColor(eighth);
        int tickTop = rulerBottom - 3;
        if (ShouldDrawPageLabel(step, eighth)) {
            const QSFontSpec font = LabelFont(color, mBackgroundColor);
            const QSGenericDimension<int> extent = graphics.GetTextExtent(eighth.mLabel, font);
            const int width = extent.width + 1;
            const int centreY = static_cast<int>(r.y + 2 + 1.5);
            // Stored before the test against the drawn area, because the tick test below needs the
            // label's place even when the label itself lies outside that area.
            mLastLabelRect = {x - width / 2, centreY - extent.height / 2, width, extent.height};
            if (Meets(mLastLabelRect, rect)) {
                // From page 2 on the label is centred on the page's left edge. Lower numbers start
                // at that edge instead, so that page 1 does not reach out to the left of the
                // strip.
                if (eighth.mPageNumber >= 2) {
                    graphics.DrawTextInRect(eighth.mLabel, mLastLabelRect, kAlignCentre, font,
                                            false);
                } else {
                    QSGenericRect<int> from = mLastLabelRect;
                    from.x = x;
                    graphics.DrawTextInRect(eighth.mLabel, from, kAlignLeft, font, false);
                }
                // A page with a drawn label gets a tick of 6 pixels instead of 3.
                tickTop -= 3;
            }
        }
        // The lines across the lanes stand only where the area is drawn.
        if ((perEighth >= 30 || eighth.mEighthIndex % 4 == 0) && x >= rect.x &&
            x < rect.GetRight())
            graphics.DrawLine({x, top.y}, {x, upper.GetBottom()}, rulerPen);
        // The rectangle is still that of the latest label, so ticks of the following eighths are
        // left out while their top would run into its text.
        if (eighth.mEighthIndex % tickEvery == 0 && !Holds(mLastLabelRect, {x, tickTop}) &&
            Holds(rect, {x, tickTop}))
            graphics.DrawLine({x, tickTop}, {x, rulerBottom}, QSPen(1, 1, color, QSPen::kSolid));
    }
    const QSGenericRect<int> content = GetContentArea();
    graphics.DrawLine({content.x, content.GetBottom()}, {content.GetRight(), content.GetBottom()},
                      QSPen(1, 1, mLaneColor, QSPen::kSolid));
}

void QSRozovEdoDisplayBoard::DrawOverlay(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    if (IsEmpty() && IsRuruRiredVisible())
        DrawEmptyHint(graphics, rect);
}

// Centres the hint across the passed rectangle and, in height, on the span from the top lane to
// lane 1. Lane 0 is left out of that span when there are lanes above it. The smaller top and the
// larger bottom are taken, so the order of the two lanes does not matter.
void QSRozovEdoDisplayBoard::DrawEmptyHint(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const QSFontSpec font("Helvetica", 22, 1, kHintGrey, QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    const QSGenericDimension<int> size = graphics.GetTextExtent(kEmptyHint, font);
    const QSGenericRect<int> top = GetLaneRect(mDisplayedLevels);
    const QSGenericRect<int> upper = GetLaneRect(1);
    const int from = std::min(top.y, upper.y);
    const int to = std::max(top.GetBottom(), upper.GetBottom());
    const QSGenericRect<int> box(rect.x + rect.width / 2 - size.width / 2,
                                 (from + to) / 2 - size.height / 2, size.width, size.height);
    graphics.DrawTextInRect(kEmptyHint, box, kAlignCentre, font, false);
}

// Visible means at least one pixel each way of the active area. No script, no such board or a
// board of another class all count as not visible, which keeps DrawOverlay from showing the hint.
bool QSRozovEdoDisplayBoard::IsRuruRiredVisible() {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return false;
    const auto ruru = std::dynamic_pointer_cast<QSDisplayBoard>(
        script->GetBoard(QSScriptBoardFactory::kRuruRired, 0));
    if (!ruru)
        return false;
    const QSGenericRect<int> visible = ruru->GetActiveVisibleArea();
    return visible.width >= 1 && visible.height >= 1;
}
