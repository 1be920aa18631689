/*
 * Prints scenes as cards by dividing a page area into equal cells and drawing one card in each.
 * SetOptions copies the dialog's choices first, because the layout and the counts it stores drive
 * everything after. GetItemArea picks the area for the layout, GetCardRect cuts a cell out of it,
 * and DrawItem fills that cell.
 */
#include "indexcards/QSIndexCardPrinter.h"

#include "core/documents/QSPrintAreaInfo.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringResourceMgr.h"
#include "indexcards/QSPrintCardsDialog.h"
#include "printing/QSPrintingStrings.h"
#include "script/items/QSSceneItem.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSPen.h"

#include <algorithm>

namespace {
// The three-up layout's insets from the paper's edges.
constexpr double kThreeUpSideInches = 1.75;
constexpr double kThreeUpTopInches = 1;
} // namespace

QSIndexCardPrinter::QSIndexCardPrinter(const QSPrintSpec& printSpec, const std::string& jobName,
                                       QSScript& script,
                                       const std::vector<int32_t>& selectedScenes, bool cardText)
    : QSScenePrinter(printSpec, jobName, script, selectedScenes), mCardText(cardText) {}

void QSIndexCardPrinter::SetOptions(QSPrintCardsDialog& dialog) {
    mFrameCard = dialog.GetFrameCards();
    mGreyBackground = dialog.GetPaintGreyBackground();
    SetOption(dialog.GetPrintSelected());
    // One across and three down is what the three-up layout uses; the two branches below replace
    // it for the other layouts.
    mCardsAcross = 1;
    mCardsDown = 3;
    mLayout = dialog.GetLayout();
    mHorizontalAdjustment = dialog.GetHorizontalAdjustment();
    mVerticalAdjustment = dialog.GetVerticalAdjustment();
    if (mLayout == QSPrintCardsDialog::kSingleCardLayout) {
        mCardsAcross = 1;
        mCardsDown = 1;
        mCardSize = dialog.GetLargeCardSize() ? 1 : 0;
        QSPrintSpec spec = GetPrintSpec();
        spec.SetLandscape();
        if (mCardSize == 0)
            spec.SetPaperSize(3, 5);
        else
            spec.SetPaperSize(4, 6);
    } else if (mLayout == QSPrintCardsDialog::kGridLayout) {
        mCardsAcross = dialog.GetCardsAcross();
        mCardsDown = dialog.GetCardsDown();
    }
}

int QSIndexCardPrinter::GetItemsPerPage() {
    // A count below 1 is taken as 1, here and in GetCardRect, so a page holds at least one card
    // and the divisions there never meet a zero.
    return std::max(1, mCardsAcross) * std::max(1, mCardsDown);
}

QSGenericRect<int> QSIndexCardPrinter::GetItemArea(QSGraphics& graphics) {
    // The grid keeps the general scene printer's area; only the two card-paper layouts measure
    // from the page itself.
    if (mLayout != QSPrintCardsDialog::kSingleCardLayout &&
        mLayout != QSPrintCardsDialog::kThreeUpLayout)
        return QSScenePrinter::GetItemArea(graphics);
    const QSGenericRect<int> page = QSPrintAreaInfo().GetContextPageRect(GetContext());
    // Starts at 0, 0 whatever origin the page rectangle has; only its width and height are used.
    QSGenericRect<int> paper{0, 0, page.width, page.height};
    if (mLayout == QSPrintCardsDialog::kSingleCardLayout)
        return paper;
    // The adjustments shift the origin and leave the size alone, so the cards move on the sheet
    // without being scaled.
    paper.x += QSInchesToPoints(mHorizontalAdjustment);
    paper.y += QSInchesToPoints(mVerticalAdjustment);
    const int side = QSInchesToPoints(kThreeUpSideInches);
    const int top = QSInchesToPoints(kThreeUpTopInches);
    // At 72 points an inch, a 612 × 792 page loses 126 on each side and 72 at top and bottom,
    // leaving 360 × 648: three cards of 360 × 216, which is 5 × 3 inches.
    return {paper.x + side, paper.y + top, paper.width - 2 * side, paper.height - 2 * top};
}

// Positions count from 0, along a row and then down: with 3 across, position 4 is column 1 of row
// 1. Whole-number division leaves any remainder unused at the right and bottom, so 550 points give
// three cards of 183 and 1 point over.
QSGenericRect<int> QSIndexCardPrinter::GetCardRect(QSGraphics& graphics, int position) {
    const QSGenericRect<int> area = GetItemArea(graphics);
    const int across = std::max(1, mCardsAcross);
    const int width = area.width / across;
    const int height = area.height / std::max(1, mCardsDown);
    const int column = position % across;
    const int row = position / across;
    return {area.x + column * width, area.y + row * height, width, height};
}

void QSIndexCardPrinter::DrawItem(QSGraphics& graphics, int32_t sceneIndex, int position) {
    // The position is the place on the page and the scene index the card's content; the two are
    // independent, as a selection may skip scenes.
    const QSGenericRect<int> rect = GetCardRect(graphics, position);
    QSIndexCard card(sceneIndex, rect, &GetScript(), graphics, GetCardFont(), {}, mCardText);
    card.Draw();
    // A framed card is cut out along a black line round it.
    if (mFrameCard)
        graphics.DrawRect(rect, QSPen(QSColor::Black(), QSPen::kSolid), QSBrush(true, 0));
}

std::string QSIndexCardPrinter::GetName() {
    return QSStringResourceMgr::GetString(QSPrintingStrings::kCardsPrintName);
}
