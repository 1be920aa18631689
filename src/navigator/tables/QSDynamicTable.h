// One table of the navigator's upper half ("Sc", "SN", "Char" or "Tags"): the rows its delegate
// builds from the active script, kept ordered by one sort column in either direction, and what
// the platform view asks of them by display row and column name. The operations that need a
// view (columns, selection, scrolling, the sort indicator) are the platform table's.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"
#include "navigator/tables/QSTableTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSDynamicTable;
class QSDynamicTableDelegate;
class QSDynamicTableExporter;
class QSNotification;
class QSScript;
class QSScriptPaneInterface;

using QSDynamicTableRows = std::vector<QSDynamicTableRow>;

struct QSExportResult {
    // False when the caller must report the message as an error; a cancelled export succeeds.
    bool mSuccess = false;
    std::string mMessage;
    bool operator==(const QSExportResult&) const = default;
};

// A table's rows in ascending order of its sort column. Rows the delegate finds equivalent are
// ordered by their cells' columns and texts byte for byte, then by when they came, so no row
// is ever dropped. Empty rows are not stored.
class QSSortedRows {
public:
    // a before b for the sort column: the delegate's IsAfter (b, a).
    using Before = std::function<bool(const QSDynamicTableRow&, const QSDynamicTableRow&)>;

    explicit QSSortedRows(Before before = nullptr) : mBefore(std::move(before)) {}

    void Insert(QSDynamicTableRow row);
    // The rows, sorted at once; empty ones are left out.
    void Assign(QSDynamicTableRows rows);
    void EraseAt(int index);
    // Every row sorted again by the order given.
    void Resort(Before before);
    void Clear() { mRows.clear(); }

    int Count() const { return static_cast<int>(mRows.size()); }
    bool IsEmpty() const { return mRows.empty(); }
    // From the first, 0 <= index < Count().
    const QSDynamicTableRow& At(int index) const { return mRows[index]; }
    // The position from the first of a row with the same cells, -1 when none.
    int Find(const QSDynamicTableRow& row) const;
    const QSDynamicTableRows& GetRows() const { return mRows; }

private:
    bool Less(const QSDynamicTableRow& a, const QSDynamicTableRow& b) const;

    Before mBefore;
    QSDynamicTableRows mRows;
};

class QSDynamicTable : public QSSubject, public QSObserver {
public:
    static constexpr const char* kScenes = "Sc";
    static constexpr const char* kScriptNotes = "SN";
    static constexpr const char* kCharacters = "Char";
    static constexpr const char* kTags = "Tags";
    static constexpr const char* kSortChanged = "Table Sort Changed";
    static constexpr const char* kColumnAdded = "Table Column Added";
    // The column of a menu shown for no column.
    static constexpr int kNoColumn = -1;
    // The selected row when none is.
    static constexpr int kNoRow = -1;

    // Takes the delegate, which may be null for a table that shows nothing.
    QSDynamicTable(std::string name, QSDynamicTableDelegate* delegate);
    ~QSDynamicTable() override;
    QSDynamicTable(const QSDynamicTable&) = delete;
    QSDynamicTable& operator=(const QSDynamicTable&) = delete;

    // "Active Document Changed": columns and sort reloaded when they belong to the document.
    void Notify(const QSNotification& notification) override;

    virtual QSTableTypes::Columns GetAllColumns() const;
    virtual QSTableTypes::Columns GetMenuColumns() const;
    // The shown columns in display order with their widths.
    virtual QSTableTypes::Columns GetVisibleColumns(bool all) const = 0;
    virtual int GetColumnCount() const = 0;
    const std::string& GetName() const { return mName; }
    virtual void RefreshRow(int row);
    virtual int GetDefaultColumnWidth(const std::string& column) const = 0;
    virtual int GetViewWidth() const = 0;
    virtual int GetViewHeight() const = 0;
    // The row menu.
    virtual void ShowContextMenu(int row, int column, const QSGenericPoint<int>& where);
    virtual void DoubleClick(int row, int column);
    QSTableTypes::Cell GetCell(int row, const std::string& column);
    void SetCellText(int row, const std::string& column, const std::string& text);
    std::vector<std::string> GetValueList(const std::string& column);
    // An edit of the writer's: recorded, then SetCellText.
    void EditCellText(int row, const std::string& column, const std::string& text);
    int FindRowByUniqueId(int id) const;
    virtual void RebuildRows();
    // Updates the rows the notification's name and parameter touch; an empty parameter
    // rebuilds them all.
    virtual void UpdateForNotification(const std::string& name, const std::string& param);
    // Selects and shows the row the delegate finds, clears the selection or leaves it. The
    // notification and pane may be null.
    virtual void SelectRowForNotification(const QSNotification* notification,
                                          QSScriptPaneInterface* pane);
    // Sorts the rows by the current sort column again and saves the sort.
    virtual void Resort();
    virtual std::string GetSortColumn() const = 0;
    // Whether the window that shows the table is visible.
    virtual bool IsVisible() const = 0;
    virtual void SetSort(const std::string& column, bool ascending) = 0;
    virtual bool IsAscending() const = 0;
    virtual int GetSelectedRow() const = 0;
    virtual void AddColumn(const QSTableTypes::ColumnDesc& column) = 0;
    virtual void RemoveColumn(const std::string& column) = 0;
    virtual void RenameColumn(const std::string& from, const std::string& to) = 0;
    // The active document's script, or null.
    void RefreshScript();
    virtual void SelectCell(int row, int column);
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void RemoveAllColumns() = 0;
    // The row's cell of every shown column, in display order.
    virtual QSDynamicTableRow GetRowCells(int row) = 0;
    virtual void SelectRow(int row) = 0;
    virtual void ScrollRowToVisible(int row) = 0;
    virtual void ScrollToLastColumn() = 0;
    virtual void DeselectAll() = 0;
    virtual void SetColumnWidth(const std::string& column, int width) = 0;
    // -1 when not shown.
    virtual int GetColumnWidth(const std::string& column) const = 0;
    virtual int GetColumnIndex(const std::string& column) const = 0;
    virtual void SetRowCount(int count) = 0;
    // The cells of the display row; empty outside the rows.
    QSDynamicTableRow GetRow(int row) const;
    // Name and alignment of the shown column at that display index; "" outside them.
    QSTableTypes::ColumnDesc GetColumn(int column) const;

    // Loads the saved columns, or the delegate's defaults.
    void RebuildColumns();
    // The saved sort, on the default column when the saved one is not shown.
    void ApplySavedSort();
    bool HasColumn(const std::string& column) const;
    void SaveColumns();
    void SaveSort(const std::string& column);
    void SaveLayout();
    void ColumnResized();
    void ColumnMoved();
    void HideColumn(const std::string& column);
    void RenameColumnAndSort(const std::string& from, const std::string& to);
    QSExportResult Export();
    // Stored lower-cased.
    void SetFilterText(const std::string& text);
    const std::string& GetFilterText() const { return mFilterText; }
    std::shared_ptr<QSDynamicTableDelegate> GetDelegate() const { return mDelegate; }
    QSScript* GetScript() const { return mScript; }
    // Whether the table's script is that script.
    virtual bool IsShowing(const QSScript* script) const { return mScript == script; }
    // Rebuilds the script's scene list at once when it is marked dirty.
    void RebuildSceneListIfDirty();
    bool IsUpdating() const { return mUpdating; }
    // Every row of the delegate's items; the export flag asks for the cells' export forms.
    QSSortedRows BuildSortedRows(QSDynamicTableDelegate& delegate, QSScript* script,
                                 bool forExport);
    const QSSortedRows& GetSortedRows() const { return mRows; }
    int GetRowCount() const { return mRows.Count(); }
    // The set position of a display row, and back: they differ when the sort descends.
    int ToSetIndex(int displayRow) const;

    // The menus.
    void ShowHeaderMenu(const QSGenericPoint<int>& where, int column);
    QSContextMenuItems BuildHeaderMenu(int column);
    void HeaderMenuChosen(const QSContextMenuItem& item, int column);

protected:
    // The rows' order under the current sort column.
    QSSortedRows::Before MakeOrder();

    QSSortedRows mRows;

private:
    void ReloadColumnsAndSort();

    bool mUpdating = false;
    std::string mName;
    QSScript* mScript = nullptr;
    std::shared_ptr<QSDynamicTableDelegate> mDelegate;
    std::string mFilterText;
};
