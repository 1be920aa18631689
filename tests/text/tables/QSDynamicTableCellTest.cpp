/*
 * Checks the comparison of table rows and the lookup of cells by column name. Both work on a plain
 * sequence of cells, where order counts and a column name may occur twice.
 */
#include "text/tables/QSDynamicTableCell.h"

#include <gtest/gtest.h>

namespace {

// Holds two "Scene" cells, "1" and "1A", so that the lookup test can tell the first match from a
// later one.
QSDynamicTableRow SceneRow() {
    QSDynamicTableRow row;
    row.emplace_back("Scene", "1", 1.0f);
    row.emplace_back("Title", "KITCHEN", 0.0f);
    row.emplace_back("Scene", "1A", 2.0f);
    return row;
}

} // namespace

TEST(QSDynamicTableCellTest, RowsAreEqualByColumnAndTextInOrder) {
    QSDynamicTableRow restyled = SceneRow();
    // Sort value, flag and attributed text are changed in turn, and none of them may affect
    // equality.
    restyled[0].mSortValue = 9;
    restyled[0].mFlag = true;
    restyled[1].mAttributedText.SetText("KITCHEN");
    QSDynamicTableRow reordered = SceneRow();
    std::swap(reordered[0], reordered[1]);
    QSDynamicTableRow shorter = SceneRow();
    shorter.pop_back();
    QSDynamicTableRow otherText = SceneRow();
    otherText[1].mText = "kitchen";

    EXPECT_TRUE(QSTableLookups::RowsEqual(SceneRow(), restyled));
    EXPECT_FALSE(QSTableLookups::RowsEqual(SceneRow(), reordered));
    EXPECT_FALSE(QSTableLookups::RowsEqual(SceneRow(), shorter));
    // Compared both ways round, since a check that walks only the left row's cells would accept
    // the shorter row as equal.
    EXPECT_FALSE(QSTableLookups::RowsEqual(shorter, SceneRow()));
    EXPECT_FALSE(QSTableLookups::RowsEqual(SceneRow(), otherText));
    EXPECT_TRUE(QSTableLookups::RowsEqual({}, {}));
}

TEST(QSDynamicTableCellTest, LookUpsTakeTheFirstCellOfTheColumnByteForByte) {
    const QSDynamicTableRow row = SceneRow();
    const QSDynamicTableCell found = QSTableLookups::FindCell(row, "Scene");
    EXPECT_EQ(found.mText, "1");
    EXPECT_EQ(found.mSortValue, 1.0f);
    EXPECT_EQ(QSTableLookups::GetCellText(row, "Title"), "KITCHEN");
    EXPECT_EQ(QSTableLookups::GetCellSortValue(row, "Scene"), 1.0f);

    // Names differing only in case count as missing, as does the empty name.
    for (const char* missing : {"scene", "SCENE", "Page", ""}) {
        SCOPED_TRACE(missing);
        const QSDynamicTableCell none = QSTableLookups::FindCell(row, missing);
        EXPECT_EQ(none.mColumn, "");
        EXPECT_EQ(none.mText, "");
        // A missing column yields a blank cell with sort value -1, not an error.
        EXPECT_EQ(none.mSortValue, -1.0f);
        EXPECT_FALSE(none.mFlag);
        EXPECT_EQ(QSTableLookups::GetCellText(row, missing), "");
        EXPECT_EQ(QSTableLookups::GetCellSortValue(row, missing), -1.0f);
    }
}
