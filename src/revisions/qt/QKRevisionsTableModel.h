// The revisions window's table: one row per revision set of the window's model, in list order,
// with the columns number (a tick for the active set), page colour, label, mark and showing.
// Rows are dragged to a new place within the table.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <memory>

class QSRevisionsDialog;
class QSRevisionObject;

class QKRevisionsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kNumberColumn, kColorColumn, kRevisionColumn, kMarkColumn, kShowingColumn };
    static constexpr int kColumnCount = 5;
    // What a dragged row carries: its row number.
    static constexpr const char* kRowMimeType = "application/x-quillstone-revision-row";

    // Told of a drop: the dragged row and the row it goes before. Answers whether it moved.
    using DropHandler = std::function<bool(int from, int to)>;

    QKRevisionsTableModel(std::shared_ptr<QSRevisionsDialog> dialog, DropHandler onDrop,
                          QObject* parent = nullptr);

    // The rows again, after the model's list changed.
    void Regenerate();
    // The cells again, after the active set changed.
    void ReloadCells();

    // Whether the label shows styled: any of bold, the underlines or strikethrough.
    static bool RevisionHasStyle(const QSRevisionObject& revision);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // The drag copies, and the drop moves the set itself, so that the view never removes a
    // row of its own accord.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    // A drop onto a row goes above that row.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    const QSRevisionObject* RevisionAt(int row) const;
    static int DraggedRow(const QMimeData* data);

    std::shared_ptr<QSRevisionsDialog> mDialog;
    DropHandler mOnDrop;
};
