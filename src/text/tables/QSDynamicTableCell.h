// One cell of a row of a navigator table, and the look-ups of cells in a row by their column.
#pragma once

#include "text/formats/QSAttributedString.h"

#include <string>
#include <utility>
#include <vector>

struct QSDynamicTableCell {
    static constexpr float kNoSortValue = -1;

    // A cell of no column, as a look-up that finds none answers.
    QSDynamicTableCell() = default;
    QSDynamicTableCell(std::string column, std::string text, float sortValue)
        : mColumn(std::move(column)), mText(std::move(text)), mSortValue(sortValue) {}

    // The identifier of the column the cell belongs to.
    std::string mColumn;
    std::string mText;
    float mSortValue = kNoSortValue;
    // What it marks is the table delegate's to say.
    bool mFlag = false;
    QSAttributedString mAttributedText;
};

using QSDynamicTableRow = std::vector<QSDynamicTableCell>;

// Columns are compared byte for byte; a look-up takes the first cell of the column.
namespace QSTableLookups {

// The same number of cells, each with the column and the plain text of the cell at its place
// in the other row; sort values, flags and styled texts are not compared.
bool RowsEqual(const QSDynamicTableRow& first, const QSDynamicTableRow& second);
// A copy of the cell; a cell of no column when the row has none.
QSDynamicTableCell FindCell(const QSDynamicTableRow& row, const std::string& column);
// Empty when the row has no cell of the column.
std::string GetCellText(const QSDynamicTableRow& row, const std::string& column);
// kNoSortValue when the row has no cell of the column.
float GetCellSortValue(const QSDynamicTableRow& row, const std::string& column);

} // namespace QSTableLookups
