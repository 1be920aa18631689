// The note types of the script-note report's sheet as a table: a check box column, titled with
// nothing, and the type's name. Whatever column a value is set in, it sets the row's check.
#pragma once

#include "reports/dialogs/QSScriptNoteReportDialog.h"

#include <QAbstractTableModel>

class QKScriptNotesDialogTableViewController : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kCheckColumn = 0;
    static constexpr int kNameColumn = 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows.
    void setData(const QSScriptNoteReportDialog::SelectionList& list);
    QSScriptNoteReportDialog::SelectionList getSelected() const { return mElementList; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The check as a check state, the name as text; nothing outside the rows.
    QVariant data(const QModelIndex& index, int role) const override;
    // Sets the row's check from the value; false outside the rows.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QSScriptNoteReportDialog::SelectionList mElementList;
};
