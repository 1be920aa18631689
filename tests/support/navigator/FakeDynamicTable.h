// A navigator table over no view: its columns, sort, selection and row count kept in memory;
// and a delegate whose items are the test's rows, sorted by "Order" as numbers and by any
// other column as text, whose columns and sort are kept in memory too.
#pragma once

#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSDynamicTableDelegate.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "navigator/tables/QSDynamicTableExporter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// Stands in for the platform's half of a table: the overrides answer from the public fields below,
// which a test may set or read directly. Rows and their order still come from the base class and
// its delegate, so the fake records requests such as selecting or scrolling without checking them
// against the rows.
class FakePlatformTable : public QSDynamicTable {
public:
    using QSDynamicTable::QSDynamicTable;

    QSTableTypes::Columns GetVisibleColumns(bool) const override { return mColumns; }
    int GetColumnCount() const override { return static_cast<int>(mColumns.size()); }
    int GetDefaultColumnWidth(const std::string&) const override { return 40; }
    int GetViewWidth() const override { return 300; }
    int GetViewHeight() const override { return 200; }
    std::string GetSortColumn() const override { return mSortColumn; }
    bool IsVisible() const override { return mVisible; }
    // The column and direction are stored before the rows are rebuilt and sorted, so anything that
    // asks the table for its sort during those calls gets the new one.
    void SetSort(const std::string& column, bool ascending) override {
        mSortColumn = column;
        mAscending = ascending;
        RebuildRows();
        Resort();
    }
    bool IsAscending() const override { return mAscending; }
    int GetSelectedRow() const override { return mSelectedRow; }
    // A column named kNoColumnName is dropped silently; a name already present is added again,
    // since duplicates are not checked.
    void AddColumn(const QSTableTypes::ColumnDesc& column) override {
        if (column.mName != QSTableTypes::kNoColumnName)
            mColumns.push_back(column);
    }
    void RemoveColumn(const std::string& column) override {
        std::erase_if(mColumns, [&](const auto& shown) { return shown.mName == column; });
    }
    // The sort column is renamed too; otherwise the table would go on sorting by a name that none
    // of its columns has.
    void RenameColumn(const std::string& from, const std::string& to) override {
        for (QSTableTypes::ColumnDesc& column : mColumns) {
            if (column.mName == from)
                column.mName = to;
        }
        if (mSortColumn == from)
            mSortColumn = to;
    }
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    bool IsEnabled() const override { return mEnabled; }
    void RemoveAllColumns() override { mColumns.clear(); }
    // Cells follow the current column order, so a column that is not shown gives no cell.
    QSDynamicTableRow GetRowCells(int row) override {
        QSDynamicTableRow cells;
        for (const QSTableTypes::ColumnDesc& column : mColumns)
            cells.push_back(GetCell(row, column.mName));
        return cells;
    }
    void SelectRow(int row) override { mSelectedRow = row; }
    void ScrollRowToVisible(int row) override { mScrolledTo = row; }
    void ScrollToLastColumn() override { ++mScrolledToLastColumn; }
    void DeselectAll() override { mSelectedRow = kNoRow; }
    void SetColumnWidth(const std::string& column, int width) override {
        for (QSTableTypes::ColumnDesc& shown : mColumns) {
            if (shown.mName == column)
                shown.mWidth = width;
        }
    }
    // Answers -1 for a column that is not shown, unlike GetDefaultColumnWidth, which answers 40
    // for any name.
    int GetColumnWidth(const std::string& column) const override {
        const int index = GetColumnIndex(column);
        return index < 0 ? -1 : mColumns[index].mWidth;
    }
    int GetColumnIndex(const std::string& column) const override {
        for (std::size_t index = 0; index < mColumns.size(); ++index) {
            if (mColumns[index].mName == column)
                return static_cast<int>(index);
        }
        return -1;
    }
    // Only records the number; ShownTexts counts with the base class's GetRowCount, not with this
    // value.
    void SetRowCount(int count) override { mRowCount = count; }

    // The rows the delegate built, in display order.
    std::vector<std::string> ShownTexts(const std::string& column) const {
        std::vector<std::string> texts;
        for (int row = 0; row < GetRowCount(); ++row)
            texts.push_back(QSTableLookups::GetCellText(GetRow(row), column));
        return texts;
    }

    QSTableTypes::Columns mColumns;
    std::string mSortColumn = "Order";
    bool mAscending = true;
    int mSelectedRow = kNoRow;
    // Stays -1 until a scroll to a row is asked for.
    int mScrolledTo = -1;
    int mScrolledToLastColumn = 0;
    // -1 means that no row count has been set, which a test can tell from a count of 0.
    int mRowCount = -1;
    bool mEnabled = true;
    bool mVisible = true;
};

// Serves rows from mItems and column lists from the other fields, all filled by the test. It
// ignores the scripts it is handed, so null will do for them. Saved columns come back from the
// next load, while committed cells are only logged.
class FakeRowsDelegate : public QSDynamicTableDelegate {
public:
    explicit FakeRowsDelegate(std::shared_ptr<QSDynamicTableExporter> exporter = nullptr,
                              std::unique_ptr<QSDynamicTableDelegatePrefs> prefs = nullptr)
        : mOwnedExporter(std::move(exporter)) {
        // The member keeps a share of the exporter, so it lives at least as long as this delegate.
        SetExporter(mOwnedExporter);
        SetPrefs(std::move(prefs));
    }

    // Empty until columns are saved or the test fills mSaved; the defaults are not substituted
    // here.
    QSTableTypes::Columns LoadColumns(QSScript*) override { return mSaved; }
    void SaveColumns(QSScript*, const QSTableTypes::Columns& shown) override {
        mSaved = shown;
        ++mSaves;
    }
    QSTableTypes::Columns GetAllColumns() override { return mAll; }
    QSTableTypes::Columns GetMenuColumns() override { return mAll; }
    QSTableTypes::Columns GetDefaultColumns(QSScript*) override { return mDefaults; }
    // True only when a sorts strictly after b, so equal cells answer false both ways round. An
    // empty column name means "Order".
    bool IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                 const std::string& column) const override {
        const std::string key = column.empty() ? "Order" : column;
        // The leading "0" lets an empty or non-numeric cell read as 0 where stoi would throw: ""
        // gives 0 and "12" gives "012", which is 12. Other columns compare as text, where "9"
        // comes after "10".
        if (key == "Order")
            return std::stoi("0" + GetCellText(a, key)) > std::stoi("0" + GetCellText(b, key));
        return GetCellText(a, key) > GetCellText(b, key);
    }
    int GetRowCount(QSScript*) const override { return static_cast<int>(mItems.size()); }
    // An index outside mItems throws, through at(). The export suffix goes on a copy, so mItems
    // keeps its texts, and an "Order" of "12 (export)" still sorts as 12 because stoi stops at the
    // space.
    QSTableTypes::Row GetRowAt(int index, QSScript*, QSDynamicTable*, bool forExport) override {
        QSTableTypes::Row row = mItems.at(index);
        if (forExport) {
            for (QSTableTypes::Cell& cell : row)
                cell.mText += " (export)";
        }
        return row;
    }
    // Logs "column=text" and leaves mItems alone, so a later GetRowAt still gives the old text.
    void CommitCell(QSScript*, const QSTableTypes::Cell& cell) override {
        mCommitted.push_back(cell.mColumn + "=" + cell.mText);
    }

    using QSDynamicTableDelegate::SetPrefs;

    std::shared_ptr<QSDynamicTableExporter> mOwnedExporter;
    QSDynamicTableRows mItems;
    QSTableTypes::Columns mSaved;
    QSTableTypes::Columns mAll;
    QSTableTypes::Columns mDefaults;
    std::vector<std::string> mCommitted;
    int mSaves = 0;
};

// A row of (column, text) cells.
inline QSDynamicTableRow Cells(std::vector<std::pair<std::string, std::string>> cells) {
    // No cell gets a sort value of its own; FakeRowsDelegate compares by text alone, so it needs
    // none.
    QSDynamicTableRow row;
    for (auto& [column, text] : cells)
        row.emplace_back(column, text, QSDynamicTableCell::kNoSortValue);
    return row;
}

// The width of 50 differs from the table's default of 40, so a test can tell which of the two was
// used.
inline QSTableTypes::ColumnDesc Column(const std::string& name, int width = 50) {
    return {name, 0, 0, width};
}

} // namespace qs::test
