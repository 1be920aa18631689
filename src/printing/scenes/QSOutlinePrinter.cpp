/*
 * Rows are stacked below the header line at a fixed height, which the page capacity and the row
 * positions share. The base's PrintPage calls PreparePage before it picks a page's scenes, so both
 * use the height measured for that page's graphics.
 */
#include "printing/scenes/QSOutlinePrinter.h"

#include "core/strings/QSStringResourceMgr.h"
#include "printing/QSPrintingStrings.h"
#include "script/items/QSSceneItem.h"

#include <algorithm>

QSOutlinePrinter::QSOutlinePrinter(const QSPrintSpec& printSpec, const std::string& jobName,
                                   QSScript& script, const std::vector<int32_t>& selectedScenes,
                                   bool titleVisible, bool actionVisible, bool summaryVisible,
                                   int rowHeight)
    : QSScenePrinter(printSpec, jobName, script, selectedScenes), mRowHeight(rowHeight),
      mTitleVisible(titleVisible), mActionVisible(actionVisible),
      mSummaryVisible(summaryVisible) {}

int QSOutlinePrinter::GetItemsPerPage() {
    QSGraphics graphics = GetGraphics();
    // An area of 700 with rows of 50 holds 14. A height of zero or less skips the division and
    // gives one row.
    const int height = GetItemArea(graphics).height;
    // A row taller than the page still prints, one a page.
    return mRowHeight > 0 ? std::max(1, height / mRowHeight) : 1;
}

void QSOutlinePrinter::PreparePage(QSGraphics& graphics) {
    // A throwaway row for scene 0, one point wide, serves only to read the height, which then
    // applies to every row. The row takes its flags as title, summary, action, while the
    // constructor lists action before summary.
    QSOutlineRow row(0, {0, 0}, 1, &GetScript(), graphics, GetCardFont(), {},
                     {mTitleVisible, mSummaryVisible, mActionVisible});
    mRowHeight = row.GetRect().height;
}

void QSOutlinePrinter::DrawItem(QSGraphics& graphics, int32_t sceneIndex, int position) {
    const QSGenericRect<int> content = GetContentArea();
    // With content at 36, a header of 12 and rows of 50, position 2 starts at 36 + 12 + 100 = 148.
    const int top = content.y + GetHeaderLine(graphics).height + position * mRowHeight;
    QSOutlineRow row(sceneIndex, {content.x, top}, content.width, &GetScript(), graphics,
                     GetCardFont(), {}, {mTitleVisible, mSummaryVisible, mActionVisible});
    row.Draw();
}

std::string QSOutlinePrinter::GetName() {
    return QSStringResourceMgr::GetString(QSPrintingStrings::kOutlinePrintName);
}
