// The window in which the writer confirms, and puts in order by dragging rows, the script files
// appended to a new copy of a base script. Rows move only inside the table, by position, so a
// file listed twice stays listed twice; drops from anywhere else are refused.
#pragma once

#include "core/files/QSFileSpec.h"
#include "formats/combine/QSCombineScriptsWindow.h"

#include <QAbstractListModel>
#include <QObject>

#include <memory>
#include <vector>

class QDialog;
class QLabel;
class QListView;
class QPushButton;

// The table's rows over the caller's list, which every move changes in place.
class QKCombineScriptsTableViewController : public QAbstractListModel {
    Q_OBJECT

public:
    // The drag type of the table's own rows.
    static constexpr const char* kRowsType = "application/x-quillstone-combine-rows";

    explicit QKCombineScriptsTableViewController(std::vector<QSFileSpec>& urls,
                                                 QObject* parent = nullptr)
        : QAbstractListModel(parent), mUrls(urls) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The file's name without its extension.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Only this table's rows, as a move.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // The dragged rows, in their order, go as one block before the file that stood at the drop
    // row, or to the end past the last one.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    std::vector<int> DraggedRows(const QMimeData* data) const;

    std::vector<QSFileSpec>& mUrls;
};

class QKCombineScriptsWindowController : public QObject {
    Q_OBJECT

public:
    // The fixed start of the base text, which the quoted base name follows.
    static constexpr const char* kBaseText = "Append the following files to a new copy of ";

    // The list is the caller's; both outlive the controller.
    QKCombineScriptsWindowController(std::vector<QSFileSpec>& urls, const QSFileSpec& base,
                                     QWidget* parent = nullptr);
    ~QKCombineScriptsWindowController() override;

    // 1 for OK, 0 for Cancel.
    int runModal();
    void ok();
    void cancel();

    QDialog& window() const { return *mWindow; }
    QKCombineScriptsTableViewController& tableModel() const { return *mModel; }

private:
    void windowDidLoad();

    std::vector<QSFileSpec>& mUrls;
    QSFileSpec mBase;
    std::unique_ptr<QDialog> mWindow;
    QKCombineScriptsTableViewController* mModel = nullptr;
    QListView* mTableView = nullptr;
    QLabel* mBaseTextField = nullptr;
};

// The windowed start hands it to the document controller: Combine Files… then runs this window.
class QKCombineScriptsWindow : public QSCombineScriptsWindow {
public:
    bool Run(std::vector<QSFileSpec>& files, const QSFileSpec& baseFile) override;
};
