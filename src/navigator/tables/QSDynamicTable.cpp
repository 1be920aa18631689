/*
 * Holds a table's rows in sorted order and links the visible table to a delegate, which supplies
 * the columns, the rows and the comparison. A rebuild fetches the active script, brings its scene
 * list up to date, lets the delegate gather its data, then builds and sorts the rows and sets the
 * row count. Rows are stored in ascending order whatever the sort direction, and display rows are
 * converted to stored indexes on access. The mUpdating flag marks changes the table makes itself,
 * so that restoring a layout neither saves the sort again nor announces it.
 */
#include "navigator/tables/QSDynamicTable.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "navigator/tables/QSDynamicTableDelegate.h"
#include "navigator/tables/QSDynamicTableExporter.h"
#include "script/document/QSScript.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kActiveDocumentChanged = "Active Document Changed";

// Column by column, then text by text, byte for byte; a shorter row first.
bool CellsBefore(const QSDynamicTableRow& a, const QSDynamicTableRow& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const QSDynamicTableCell& x, const QSDynamicTableCell& y) {
            if (x.mColumn != y.mColumn)
                return x.mColumn < y.mColumn;
            return x.mText < y.mText;
        });
}

// A decimal integer filling the text, else -1.
int ParseId(const std::string& text) {
    // from_chars skips no spaces and stops at the first character that does not fit: "12" gives
    // 12, while "12a", " 12" and an empty text give -1.
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end ? value : -1;
}

} // namespace

// Rows the delegate's order leaves tied are told apart by their cells, so two rows tie here just
// when their columns and texts all match. Find's binary search relies on this to land on the right
// run of rows.
bool QSSortedRows::Less(const QSDynamicTableRow& a, const QSDynamicTableRow& b) const {
    if (mBefore) {
        if (mBefore(a, b))
            return true;
        if (mBefore(b, a))
            return false;
    }
    return CellsBefore(a, b);
}

void QSSortedRows::Insert(QSDynamicTableRow row) {
    if (row.empty())
        return;
    // upper_bound puts the new row after those it ties with, so equal rows keep their order of
    // insertion.
    const auto at = std::upper_bound(
        mRows.begin(), mRows.end(), row,
        [this](const QSDynamicTableRow& a, const QSDynamicTableRow& b) { return Less(a, b); });
    mRows.insert(at, std::move(row));
}

void QSSortedRows::Assign(QSDynamicTableRows rows) {
    std::erase_if(rows, [](const QSDynamicTableRow& row) { return row.empty(); });
    mRows = std::move(rows);
    // Hands the current order back to itself: the rows are new, the comparison stays.
    Resort(std::move(mBefore));
}

// The index is a stored one, as Find returns, not a display row; an index out of range is ignored.
void QSSortedRows::EraseAt(int index) {
    if (index >= 0 && index < Count())
        mRows.erase(mRows.begin() + index);
}

// A null order is allowed and leaves the comparison of cells alone to sort the rows.
void QSSortedRows::Resort(Before before) {
    mBefore = std::move(before);
    std::stable_sort(
        mRows.begin(), mRows.end(),
        [this](const QSDynamicTableRow& a, const QSDynamicTableRow& b) { return Less(a, b); });
}

// Returns a stored index, or -1. The rows must still be sorted by the current order, or the binary
// search may miss the row.
int QSSortedRows::Find(const QSDynamicTableRow& row) const {
    auto at = std::lower_bound(
        mRows.begin(), mRows.end(), row,
        [this](const QSDynamicTableRow& a, const QSDynamicTableRow& b) { return Less(a, b); });
    // Walks the run of rows that tie with the one sought and stops at the first that sorts after
    // it; RowsEqual decides which one matches.
    for (; at != mRows.end() && !Less(row, *at); ++at) {
        if (QSTableLookups::RowsEqual(*at, row))
            return static_cast<int>(at - mRows.begin());
    }
    return -1;
}

// Takes ownership of the delegate, which is shared with the orders MakeOrder hands out, so the
// caller must not delete it.
QSDynamicTable::QSDynamicTable(std::string name, QSDynamicTableDelegate* delegate)
    : mName(std::move(name)), mDelegate(delegate) {
    RefreshScript();
    QSNotificationCenter::The().AddObserver(this, kActiveDocumentChanged, nullptr);
}

QSDynamicTable::~QSDynamicTable() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSDynamicTable::Notify(const QSNotification& notification) {
    if (notification.GetName() != kActiveDocumentChanged)
        return;
    // The script is fetched for every delegate, but columns and sort are reloaded just for those
    // that keep them with the document. Rows are not rebuilt here.
    RefreshScript();
    if (mDelegate && mDelegate->ReloadsWithDocument())
        ReloadColumnsAndSort();
}

// Columns come first, because ApplySavedSort falls back to the default when the saved column is
// not among them.
void QSDynamicTable::ReloadColumnsAndSort() {
    mUpdating = true;
    RebuildColumns();
    ApplySavedSort();
    mUpdating = false;
}

QSTableTypes::Columns QSDynamicTable::GetAllColumns() const {
    return mDelegate ? mDelegate->GetAllColumns() : QSTableTypes::Columns();
}

QSTableTypes::Columns QSDynamicTable::GetMenuColumns() const {
    return mDelegate ? mDelegate->GetMenuColumns() : QSTableTypes::Columns();
}

// Does nothing here; UpdateForNotification calls it for a row the delegate has updated.
void QSDynamicTable::RefreshRow(int) {}

void QSDynamicTable::DoubleClick(int row, int column) {
    if (row >= 0 && mDelegate)
        mDelegate->DoubleClicked(GetRow(row), GetColumn(column));
}

void QSDynamicTable::SelectCell(int row, int column) {
    if (row >= 0 && mDelegate)
        mDelegate->Selected(GetRow(row), GetColumn(column));
}

// With 5 rows in descending order, display row 0 is stored row 4 and row 4 is stored row 0. The
// same formula therefore converts in both directions.
int QSDynamicTable::ToSetIndex(int displayRow) const {
    return IsAscending() ? displayRow : mRows.Count() - 1 - displayRow;
}

// Takes a display row and returns a copy, empty when the row is out of range.
QSDynamicTableRow QSDynamicTable::GetRow(int row) const {
    if (row < 0 || row >= mRows.Count())
        return {};
    return mRows.At(ToSetIndex(row));
}

QSTableTypes::Cell QSDynamicTable::GetCell(int row, const std::string& column) {
    RefreshScript();
    if (mScript == nullptr || row < 0 || row >= mRows.Count())
        return {};
    return QSTableLookups::FindCell(mRows.At(ToSetIndex(row)), column);
}

// The index counts visible columns. An index out of range gives an unnamed, left-aligned column,
// and the kind and width returned are fixed, not the column's own.
QSTableTypes::ColumnDesc QSDynamicTable::GetColumn(int column) const {
    const QSTableTypes::Columns shown = GetVisibleColumns(true);
    if (column < 0 || column >= static_cast<int>(shown.size()))
        return {"", QSTableTypes::kAlignLeft, QSTableTypes::kTextKind, 0};
    return {shown[column].mName, shown[column].mAlignment, QSTableTypes::kTextKind, 0};
}

void QSDynamicTable::SetCellText(int row, const std::string& column, const std::string& text) {
    RefreshScript();
    if (mScript == nullptr || !mDelegate)
        return;
    QSTableTypes::Cell cell = GetCell(row, column);
    // Changes a copy of the cell; the stored row keeps its old text until the rows are updated or
    // rebuilt.
    cell.mText = text;
    mDelegate->CommitCell(mScript, cell);
}

// Records a usage event, then takes the same path as SetCellText.
void QSDynamicTable::EditCellText(int row, const std::string& column, const std::string& text) {
    TrackAnalyticsEvent(QSUsageEvents::kEventChangeAttribute,
                        QSUsageEvents::kCategoryCharacterTraits, "");
    SetCellText(row, column, text);
}

std::vector<std::string> QSDynamicTable::GetValueList(const std::string& column) {
    RefreshScript();
    if (mScript == nullptr || !mDelegate)
        return {};
    return mDelegate->GetValueList(mScript, column);
}

// Searches row by row, as the rows are sorted by the sort column and not by id. The result is a
// display row, since GetRow does the conversion.
int QSDynamicTable::FindRowByUniqueId(int id) const {
    for (int row = 0; row < mRows.Count(); ++row) {
        if (ParseId(QSTableLookups::GetCellText(GetRow(row), "UniqueId")) == id)
            return row;
    }
    return -1;
}

QSSortedRows::Before QSDynamicTable::MakeOrder() {
    if (!mDelegate)
        return nullptr;
    // The order holds its own reference to the delegate and a copy of the column name. It stays
    // valid by itself, but a change of sort column takes effect only with a new order, as Resort
    // makes.
    std::shared_ptr<QSDynamicTableDelegate> delegate = mDelegate;
    return [delegate, column = GetSortColumn()](const QSDynamicTableRow& a,
                                                const QSDynamicTableRow& b) {
        // "b is after a" means that a comes before b, hence the swapped arguments. The sort
        // direction plays no part here.
        return delegate->IsAfter(b, a, column);
    };
}

QSSortedRows QSDynamicTable::BuildSortedRows(QSDynamicTableDelegate& delegate, QSScript* script,
                                             bool forExport) {
    QSDynamicTableRows built;
    const int count = delegate.GetRowCount(script);
    // A negative count is clamped, as it would turn into a huge size in the cast.
    built.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Ended however the building ends.
    struct Building {
        explicit Building(QSDynamicTableDelegate& building) : mDelegate(building) {
            mDelegate.BeginBuildingRows();
        }
        ~Building() { mDelegate.EndBuildingRows(); }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
        QSDynamicTableDelegate& mDelegate;
    } building(delegate);
    for (int index = 0; index < count; ++index)
        built.push_back(delegate.GetRowAt(index, script, this, forExport));
    // The order has to be in place before Assign, which sorts by it. Assign also drops empty rows,
    // so the result may hold fewer rows than the delegate counted.
    QSSortedRows rows(MakeOrder());
    rows.Assign(std::move(built));
    return rows;
}

void QSDynamicTable::RebuildRows() {
    RefreshScript();
    if (mScript == nullptr || !mDelegate) {
        SetRowCount(0);
        return;
    }
    // Done before the delegate reads the script, so that its rows rest on a current scene list.
    RebuildSceneListIfDirty();
    mRows.Clear();
    mDelegate->RefreshData(mScript);
    mRows = BuildSortedRows(*mDelegate, mScript, false);
    SetRowCount(mRows.Count());
}

void QSDynamicTable::UpdateForNotification(const std::string& name, const std::string& param) {
    RefreshScript();
    if (param.empty() || mScript == nullptr || !mDelegate) {
        RebuildRows();
        return;
    }
    // A result of zero or more is a row to redraw and kRebuildAll asks for a full rebuild; other
    // negative values need nothing further.
    const int row = mDelegate->UpdateRowForNotification(name, mRows, param, mScript, *this);
    if (row >= 0)
        RefreshRow(row);
    else if (row == QSDynamicTableDelegate::kRebuildAll)
        RebuildRows();
}

void QSDynamicTable::SelectRowForNotification(const QSNotification* notification,
                                              QSScriptPaneInterface* pane) {
    if (!mDelegate)
        return;
    const int row = mDelegate->FindRowForNotification(mRows, notification, pane, *this);
    // kNothingToDo keeps the selection as it is, whereas other negative results mean that no row
    // fits and clear it.
    if (row == QSDynamicTableDelegate::kNothingToDo)
        return;
    if (row < 0) {
        DeselectAll();
        return;
    }
    SelectRow(row);
    ScrollRowToVisible(row);
}

void QSDynamicTable::Resort() {
    // Sorted before the notification goes out, because its observers look rows up by position.
    // While mUpdating is set, neither the save nor the notification happens.
    mRows.Resort(MakeOrder());
    SaveSort(GetSortColumn());
    if (!mUpdating)
        QSNotificationCenter::The().PostNotification(kSortChanged, this);
}

void QSDynamicTable::RefreshScript() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    mScript = displays != nullptr ? displays->GetActiveScript() : nullptr;
}

void QSDynamicTable::RebuildColumns() {
    if (!mDelegate)
        return;
    // The former value is put back at the end, so a caller such as ReloadColumnsAndSort keeps the
    // flag set for its next step.
    const bool updating = mUpdating;
    mUpdating = true;
    QSTableTypes::Columns columns = mDelegate->LoadColumns(mScript);
    RefreshScript();
    // Cast lists are brought up to date before the delegate may be asked for default columns.
    if (mScript != nullptr)
        mScript->RebuildDirtyCastLists();
    if (columns.empty())
        columns = mDelegate->GetDefaultColumns(mScript);
    RemoveAllColumns();
    for (const QSTableTypes::ColumnDesc& column : columns)
        AddColumn(column);
    mUpdating = updating;
}

void QSDynamicTable::ApplySavedSort() {
    if (!mDelegate)
        return;
    std::string column = mDelegate->GetSortColumn(mScript);
    // The saved column may have been hidden or deleted since, in which case the delegate's default
    // is used.
    if (!HasColumn(column))
        column = mDelegate->GetDefaultSortColumn();
    const bool updating = mUpdating;
    mUpdating = true;
    SetSort(column, mDelegate->GetSortAscending(mScript));
    mUpdating = updating;
}

bool QSDynamicTable::HasColumn(const std::string& column) const {
    return GetColumnIndex(column) >= 0;
}

// Writes whatever mUpdating says, unlike SaveSort; ColumnMoved tests the flag itself.
void QSDynamicTable::SaveColumns() {
    if (mDelegate)
        mDelegate->SaveColumns(mScript, GetVisibleColumns(true));
}

void QSDynamicTable::SaveSort(const std::string& column) {
    if (!mUpdating && mDelegate)
        mDelegate->SaveSort(mScript, column, IsAscending());
}

void QSDynamicTable::SaveLayout() {
    SaveColumns();
    SaveSort(GetSortColumn());
}

void QSDynamicTable::ColumnResized() {
    SaveColumns();
    if (mDelegate)
        mDelegate->ColumnsChanged(mScript);
}

void QSDynamicTable::ColumnMoved() {
    if (!mUpdating)
        SaveColumns();
}

void QSDynamicTable::HideColumn(const std::string& column) {
    // The delegate is told while the column still exists, and the layout is saved after the
    // removal so that it no longer lists the column.
    if (mDelegate)
        mDelegate->ColumnRemoved(column);
    RemoveColumn(column);
    SaveColumns();
}

void QSDynamicTable::RenameColumnAndSort(const std::string& from, const std::string& to) {
    RenameColumn(from, to);
    SaveColumns();
    // The saved sort refers to its column by name. Left under the old name, it would not be found
    // by ApplySavedSort, which would then use the default.
    if (GetSortColumn() == from)
        SaveSort(to);
    // Cells are looked up by column name, so the rows must be built again under the new one.
    RebuildRows();
}

QSExportResult QSDynamicTable::Export() {
    // The delegate hands out a weak reference; locking it keeps the exporter alive until the
    // export ends.
    const std::shared_ptr<QSDynamicTableExporter> exporter =
        mDelegate ? mDelegate->GetExporter().lock() : nullptr;
    if (!exporter)
        return {false, "No export handler."};
    // Other tables export the rows they already hold. The scenes table builds a separate set with
    // forExport on, leaving the displayed rows untouched.
    if (mName != kScenes)
        return exporter->Export(*this, mRows.GetRows());
    RefreshScript();
    return exporter->Export(*this, BuildSortedRows(*mDelegate, mScript, true).GetRows());
}

void QSDynamicTable::SetFilterText(const std::string& text) {
    // Kept in lower case, so a match that ignores case must lower the other text too. The rows do
    // not change until the next rebuild.
    mFilterText = text;
    QSStringUtils::ToLower(mFilterText);
}

// Rebuilds on demand, so calling it repeatedly costs little while the list is current.
void QSDynamicTable::RebuildSceneListIfDirty() {
    RefreshScript();
    if (mScript != nullptr && mScript->DoesSceneListNeedRebuild())
        mScript->RebuildSceneList();
}
