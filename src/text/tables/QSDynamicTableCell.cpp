/*
 * Compares rows of table cells and finds cells by column. The look-ups share one linear search and
 * differ in what they hand back and in their answer for a missing column.
 */
#include "text/tables/QSDynamicTableCell.h"

#include <algorithm>

namespace {

// The pointer leads into the row itself and holds only while the row is unchanged; null means no
// match.
const QSDynamicTableCell* FindFirst(const QSDynamicTableRow& row, const std::string& column) {
    const auto found = std::find_if(row.begin(), row.end(),
                                    [&column](const auto& cell) { return cell.mColumn == column; });
    return found == row.end() ? nullptr : &*found;
}

} // namespace

bool QSTableLookups::RowsEqual(const QSDynamicTableRow& first, const QSDynamicTableRow& second) {
    // Passing both ends compares the lengths too, so a row that is only the beginning of a longer
    // one is unequal.
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const QSDynamicTableCell& a, const QSDynamicTableCell& b) {
                          return a.mColumn == b.mColumn && a.mText == b.mText;
                      });
}

QSDynamicTableCell QSTableLookups::FindCell(const QSDynamicTableRow& row,
                                            const std::string& column) {
    const QSDynamicTableCell* cell = FindFirst(row, column);
    return cell == nullptr ? QSDynamicTableCell() : *cell;
}

std::string QSTableLookups::GetCellText(const QSDynamicTableRow& row, const std::string& column) {
    const QSDynamicTableCell* cell = FindFirst(row, column);
    return cell == nullptr ? std::string() : cell->mText;
}

float QSTableLookups::GetCellSortValue(const QSDynamicTableRow& row, const std::string& column) {
    const QSDynamicTableCell* cell = FindFirst(row, column);
    return cell == nullptr ? QSDynamicTableCell::kNoSortValue : cell->mSortValue;
}
