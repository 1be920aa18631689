// The pair of tables through which a writer picks a tag for text, shared by the tag popover and
// the tag scene dialog: the categories under an "All" row, and the existing tags of the chosen
// category. The host lends its controls through QKTaggingDelegate; the data comes from the
// window's tag display manager.
#pragma once

#include <QObject>

class QKTagDisplayMgr;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class QKTaggingDelegate {
public:
    virtual ~QKTaggingDelegate() = default;
    virtual QTableView* catTable() const = 0;
    virtual QTableView* existingDefsTable() const = 0;
    virtual QLineEdit* tagLabelField() const = 0;
    virtual QPushButton* okBtn() const = 0;
    virtual QKTagDisplayMgr* tagDispMgr() const = 0;
    // Row -1 clears the table's selection; a row below -1 changes nothing.
    virtual void selectRow(int row, QTableView* table) = 0;
    virtual void updateControls() = 0;
};

class QKTaggingViewController : public QObject {
    Q_OBJECT

public:
    // The host owns this (as its parent) and its tables, whose models this sets.
    QKTaggingViewController(QKTaggingDelegate& host, QObject* parent);

    // The category table: the categories and "All" first; any other table: list 1.
    int numberOfRows(const QTableView* table) const;
    void reloadCategories();
    void reloadTags();
    // The writer chose a row in one of the tables.
    void selectionDidChange(QTableView* table);

    static constexpr int kLinkedRole = Qt::UserRole + 1;

private:
    int SelectedRow(const QTableView* table) const;

    QKTaggingDelegate& mHost;
    QStandardItemModel* mCategories;
    QStandardItemModel* mTags;
    // While the tables are filled or moved in code, their selections are no choice.
    bool mUpdating = false;
};
