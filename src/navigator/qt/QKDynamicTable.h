// A navigator table shown in a QTableView. The view never sorts by itself: a header click sorts
// the table's rows (the sort column reversed, another column ascending), and the header's
// visual order is the table's display order of columns. Cells of kind 4 are edited in a
// completing combo box of the column's choices; an image cell shows one of the program's
// images, a colour cell a colour pill.
#pragma once

#include "navigator/tables/QSDynamicTable.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <memory>
#include <vector>

class QKDynamicTable;

// The model over the table's rows; its columns are the table's in the order they were added.
class QKDynamicController : public QAbstractTableModel {
public:
    explicit QKDynamicController(QKDynamicTable& table) : mTable(table) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetNumberOfRows(int count);
    int GetNumberOfRows() const { return mNumberOfRows; }
    // Around a column added or removed at the model's index.
    void BeginInsertColumn(int column) { beginInsertColumns(QModelIndex(), column, column); }
    void EndInsertColumn() { endInsertColumns(); }
    void BeginRemoveColumns(int first, int last) { beginRemoveColumns(QModelIndex(), first, last); }
    void EndRemoveColumns() { endRemoveColumns(); }
    void RowChanged(int row);

    // The images a cell's number selects: none, seven colour marks, a check mark, a speaking
    // and a non-speaking figure; drawn once. A null pixmap outside 0 ... 10.
    static QPixmap GetImage(int index);

private:
    QKDynamicTable& mTable;
    int mNumberOfRows = 0;
};

// Edits cells of kind 4 and carries the view's signals to the table.
class QKDynamicTableDelegate : public QStyledItemDelegate {
public:
    QKDynamicTableDelegate(QKDynamicTable& table, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // A styled cell draws its text run by run in the runs' looks. Pictures and styled text sit
    // where their column's alignment puts them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void PaintPicture(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index, Qt::Alignment alignment) const;

    QKDynamicTable& mTable;
};

class QKDynamicTableHeaderView : public QHeaderView {
public:
    QKDynamicTableHeaderView(QKDynamicTable& table, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QKDynamicTable& mTable;
};

class QKDynamicTableView : public QTableView {
public:
    explicit QKDynamicTableView(QWidget* parent = nullptr);

    void SetTable(QKDynamicTable* table) { mTable = table; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QKDynamicTable* mTable = nullptr;
};

class QKDynamicTable : public QSDynamicTable {
public:
    // The view stays the caller's; the table builds its columns at once. The caller then
    // applies the saved sort and asks for the rows.
    QKDynamicTable(std::string name, QKDynamicTableView* view, QSDynamicTableDelegate* delegate);
    ~QKDynamicTable() override;

    QSTableTypes::Columns GetVisibleColumns(bool all) const override;
    int GetColumnCount() const override;
    void RefreshRow(int row) override;
    int GetDefaultColumnWidth(const std::string& column) const override;
    int GetViewWidth() const override;
    int GetViewHeight() const override;
    void ShowContextMenu(int row, int column, const QSGenericPoint<int>& where) override;
    void Resort() override;
    std::string GetSortColumn() const override;
    bool IsVisible() const override;
    void SetSort(const std::string& column, bool ascending) override;
    bool IsAscending() const override;
    int GetSelectedRow() const override;
    void AddColumn(const QSTableTypes::ColumnDesc& column) override;
    void RemoveColumn(const std::string& column) override;
    void RenameColumn(const std::string& from, const std::string& to) override;
    void SelectCell(int row, int column) override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;
    void RemoveAllColumns() override;
    QSDynamicTableRow GetRowCells(int row) override;
    void SelectRow(int row) override;
    void ScrollRowToVisible(int row) override;
    void ScrollToLastColumn() override;
    void DeselectAll() override;
    void SetColumnWidth(const std::string& column, int width) override;
    int GetColumnWidth(const std::string& column) const override;
    int GetColumnIndex(const std::string& column) const override;
    void SetRowCount(int count) override;

    QKDynamicTableView* GetView() const { return mView; }
    QKDynamicController& GetController() { return mController; }
    // The column at the model's index, whose descriptor the table keeps.
    const QSTableTypes::ColumnDesc* GetColumnAt(int logical) const;
    // How the column's cells are drawn and edited, as the delegate says; text without one.
    int GetColumnKindAt(int logical) const;
    // The model's index of a display index and back.
    int ToLogical(int visual) const;
    int ToVisual(int logical) const;
    // Tells the delegate which row is selected, the writer's pointer or key on the given
    // column; nothing when no row is.
    void ReportSelectedRow(int logical);
    // Starts editing the cell once the current event is handled, when it is editable.
    void StartEditingLater(int row, int logical);
    // An edit ended: committed when it changes more than letter case.
    void CommitEdit(int row, int logical, const std::string& text);
    // An edit ended by Return: the same column of the next row, outside the sort column.
    void EditNextRow(int row, int logical);

private:
    void HeaderClicked(int logical);
    void SelectionChanged();

    QPointer<QKDynamicTableView> mView;
    QKDynamicController mController;
    QKDynamicTableDelegate* mItemDelegate;
    QSTableTypes::Columns mColumns;
    std::string mSortColumn;
    bool mAscending = true;
    // The direction a click on a column not sorted by starts with.
    std::vector<std::pair<std::string, bool>> mPrototypes;
    bool mResizing = false;
};
