// What one navigator list knows that its table does not: its columns and how they look, how its
// rows are built from the script and compared, and what a click, an edit or a menu means. The
// defaults here are shared by every list; each list derives its own delegate.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "navigator/tables/QSTableTypes.h"

#include <memory>
#include <string>
#include <vector>

class QSDynamicTable;
class QSDynamicTableDelegatePrefs;
class QSDynamicTableExporter;
class QSNotification;
class QSScript;
class QSScriptPaneInterface;
class QSSortedRows;

class QSDynamicTableDelegate {
public:
    // Answers of UpdateRowForNotification and FindRowForNotification.
    static constexpr int kRebuildAll = -1;
    static constexpr int kNothingToDo = -2;
    // The kind of no item.
    static constexpr int kNoItemKind = 5;

    QSDynamicTableDelegate();
    virtual ~QSDynamicTableDelegate();
    QSDynamicTableDelegate(const QSDynamicTableDelegate&) = delete;
    QSDynamicTableDelegate& operator=(const QSDynamicTableDelegate&) = delete;

    // Sorted by when nothing is saved or the saved column is not shown; it cannot be hidden.
    virtual std::string GetDefaultSortColumn() const;
    // Kept in every column list the delegate loads.
    virtual std::string GetKeyColumn() const;
    virtual int GetDefaultColumnWidth() const;
    virtual int GetColumnAlignment(const std::string& column) const;
    virtual int GetColumnValueKind(const std::string& column) const;
    virtual int GetColumnKind(const std::string& column) const;
    // A column chosen in the header menu; kNoColumnName adds nothing. Setting the flag asks the
    // table to start editing the new column.
    virtual QSTableTypes::ColumnDesc MakeColumn(const std::string& column, bool& startEditing);
    // Told before the table hides the column.
    virtual void ColumnRemoved(const std::string& column);
    virtual std::string GetColumnTitle(const std::string& column) const;
    // The saved columns in display order; empty when none are saved.
    virtual QSTableTypes::Columns LoadColumns(QSScript* script) = 0;
    virtual int GetColumnWidth(const std::string& column) const;
    // Whether columns and sort belong to the document, and so follow the active document.
    virtual bool ReloadsWithDocument() const;
    virtual void SaveColumns(QSScript* script, const QSTableTypes::Columns& shown) = 0;
    virtual void SaveSort(QSScript* script, const std::string& column, bool ascending);
    // The stored sort column, or the default sort column.
    virtual std::string GetSortColumn(QSScript* script) const;
    // Told after a column was resized.
    virtual void ColumnsChanged(QSScript* script);
    virtual std::vector<std::string> GetValueList(QSScript* script, const std::string& column);
    // Gathers the list's data items; the rows are built from them afterwards.
    virtual void RefreshData(QSScript* script);
    // >= 0: that display row was rebuilt in rows; kRebuildAll; kNothingToDo.
    virtual int UpdateRowForNotification(const std::string& name, QSSortedRows& rows,
                                         const std::string& param, QSScript* script,
                                         QSDynamicTable& table);
    virtual void CommitCell(QSScript* script, const QSTableTypes::Cell& cell);
    // Every column the delegate can show.
    virtual QSTableTypes::Columns GetAllColumns() = 0;
    // The columns the header menu lists.
    virtual QSTableTypes::Columns GetMenuColumns() = 0;
    virtual std::vector<QSTableTypes::MenuItemDesc> GetSubmenu(int submenu, QSDynamicTable& table);
    // What a command item of the header menu makes, or kNoColumnName.
    virtual QSTableTypes::ColumnDesc MakeColumnFromCommand(const QSContextMenuItem& item,
                                                           QSDynamicTable& table, int column,
                                                           bool& startEditing);
    // Shown when none are saved.
    virtual QSTableTypes::Columns GetDefaultColumns(QSScript* script) = 0;
    // Whether a sorts after b for the column, ascending ("" is the default column).
    virtual bool IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                         const std::string& column) const = 0;
    // The number of data items RefreshData gathered.
    virtual int GetRowCount(QSScript* script) const = 0;
    // The cells of the data item; empty leaves it out.
    virtual QSTableTypes::Row GetRowAt(int index, QSScript* script, QSDynamicTable* table,
                                       bool forExport) = 0;
    // Around the GetRowAt calls that build one set of rows, while the text stays as it is.
    virtual void BeginBuildingRows() {}
    virtual void EndBuildingRows() {}
    // Empty: no menu.
    virtual QSContextMenuItems GetContextMenuItems(int column, int row, QSDynamicTable& table);
    virtual bool HandleContextCommand(int command, QSDynamicTable& table, int column, int row);
    virtual void DoubleClicked(const QSTableTypes::Row& row,
                               const QSTableTypes::ColumnDesc& column);
    virtual void Selected(const QSTableTypes::Row& row, const QSTableTypes::ColumnDesc& column);
    // >= 0: select and reveal that display row; kRebuildAll clears the selection; kNothingToDo
    // leaves it. The notification and pane may be null.
    virtual int FindRowForNotification(const QSSortedRows& rows, const QSNotification* notification,
                                       QSScriptPaneInterface* pane, QSDynamicTable& table);
    virtual int GetItemKind(int item) const;
    // The display row of the item that holds the text position, -1 when none.
    virtual int FindRowForParagraph(QSDynamicTable& table, const QSSortedRows& rows,
                                    int position);
    virtual int GetItemIndex(int item) const;

    void SetExporter(const std::shared_ptr<QSDynamicTableExporter>& exporter) {
        mExporter = exporter;
    }
    std::weak_ptr<QSDynamicTableExporter> GetExporter() const { return mExporter; }
    // Null for a delegate without preferences.
    QSDynamicTableDelegatePrefs* GetPrefs() const { return mPrefs.get(); }
    // The stored direction, ascending without preferences.
    bool GetSortAscending(QSScript* script) const;

    static std::string GetCellText(const QSTableTypes::Row& row, const std::string& column);
    // For delegates whose preferences are the user's: every column's keys removed, then the
    // shown ones numbered from 1 in display order.
    void SaveUserColumns(const QSTableTypes::Columns& shown);
    // The columns with a saved width, by their saved position (unsaved first); empty when none.
    QSTableTypes::Columns LoadUserColumns();

protected:
    void SetPrefs(std::unique_ptr<QSDynamicTableDelegatePrefs> prefs);

private:
    std::unique_ptr<QSDynamicTableDelegatePrefs> mPrefs;
    std::weak_ptr<QSDynamicTableExporter> mExporter;
};
