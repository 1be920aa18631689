// The model of a two-column table over a cast list: the characters' names ("Character") and
// an icon that tells whether each speaks. Rows are reordered by dragging them between other
// rows of the same table; a name edited in the table goes to the navigator's Cast List pane,
// when one is given. The no-drag variant starts no drag.
#pragma once

#include "script/runs/QSCastList.h"

#include <QAbstractTableModel>

#include <functional>

class QSCastListPane;

class QKCastListTableViewController : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr const char* kDragType = "CastListDragAndDropDataType";
    static constexpr const char* kNameColumnTitle = "Character";
    static constexpr int kNameColumn = 0;
    static constexpr int kIconColumn = 1;

    explicit QKCastListTableViewController(QObject* parent = nullptr);

    // Shows a copy of the list; the pane, which may be null, takes the name edits.
    void SetData(const QSCastList& castList, QSCastListPane* pane);
    // The list in its present order.
    QSCastList GetCastList() const { return mCastList; }
    std::string NameAtRow(int row) const;
    // The first row of exactly the name; -1 for none.
    int FindRowWithName(const std::string& name) const;
    virtual bool SupportsDragAndDrop() const { return true; }
    // Called after every drop with the rows it moved from and to, whether or not it moved one.
    void SetDropHandler(std::function<void(int from, int to)> handler) {
        mDropHandler = std::move(handler);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Only between rows: a drop onto a row is refused.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    QSCastList mCastList;
    QSCastListPane* mPane = nullptr;
    std::function<void(int, int)> mDropHandler;
};

class QKCastListTableViewNoDragController : public QKCastListTableViewController {
    Q_OBJECT
public:
    using QKCastListTableViewController::QKCastListTableViewController;
    bool SupportsDragAndDrop() const override { return false; }
};
