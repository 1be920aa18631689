// The script cast-list window: three choices of how the script's cast lists are ordered (by
// name, speaking characters first, the writer's own order) and the script's characters, which
// the writer drags into that order while the third choice is on. Modal; OK stores what changed.
#pragma once

#include "characters/QSScriptCastListDlg.h"

#include <QDialog>

#include <array>

class QKCastListTableViewController;
class QRadioButton;
class QTableView;

class QKScriptCastListDlgController : public QDialog {
    Q_OBJECT
public:
    // The script must outlive the window.
    QKScriptCastListDlgController(QSScript& script, QWidget* parent);
    ~QKScriptCastListDlgController() override;

    // Runs the window modally over the active window: 1 for OK, 0 for Cancel.
    static int DoScriptCastListDlg(QSScript& script);

    QSScriptCastListDlg& GetDialog() { return mDialog; }
    QTableView* GetTable() const { return mTable; }
    QKCastListTableViewController* GetModel() const { return mModel; }
    QRadioButton* GetSortButton(int sortOrder) const { return mSortButtons.at(sortOrder); }

    void accept() override;

private:
    void SortChanged(int sortOrder);
    void EnableCastListTable();

    QSScriptCastListDlg mDialog;
    std::array<QRadioButton*, 3> mSortButtons{};
    QTableView* mTable = nullptr;
    QKCastListTableViewController* mModel = nullptr;
};
