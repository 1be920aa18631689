// The elements of the script report's sheet as a table: an "Include" check column and the
// element's own name.
#pragma once

#include "reports/qt/QKScriptNotesDialogTableViewController.h"

#include <string>
#include <vector>

class QKScriptReportTableViewController : public QKScriptNotesDialogTableViewController {
    Q_OBJECT
public:
    using QKScriptNotesDialogTableViewController::QKScriptNotesDialogTableViewController;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void checkAll() { setAll(true); }
    void unCheckAll() { setAll(false); }
    // The names of the checked rows, in row order.
    std::vector<std::string> selectedElements() const;
    std::string getStringWithRow(int row) const;
    bool getCheckWithRow(int row) const;

private:
    void setAll(bool checked);
};
