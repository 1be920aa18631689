// The revisions window: the table of a script's revision sets with buttons to add, edit and
// delete sets and to step the active set, rows dragged to reorder, revision mode, page colours,
// the display mode with its description and where the marks go. It works on the revisions
// dialog model; only OK writes the model back into the script.
#pragma once

#include "revisions/QSRevDlgAnalytics.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableView;
class QKRevisionsTableModel;
class QSRevisionsDialog;
class QSSPText;

class QKRevisionsWindowController : public QDialog {
    Q_OBJECT

public:
    // The mark location's field: inches with three decimals, stepped by an eighth.
    static constexpr int kMarkLocationDecimals = 3;
    static constexpr double kMarkLocationStep = 0.125;

    // Makes the model on the script text.
    QKRevisionsWindowController(QSSPText& text, QWidget* parent);
    ~QKRevisionsWindowController() override;

    QCheckBox& revisionModeCheck() const { return *mRevisionModeCheck; }
    QTableView& revisionNumberTable() const { return *mTable; }
    QPushButton& addButton() const { return *mAddButton; }
    QPushButton& deleteButton() const { return *mDeleteButton; }
    QPushButton& nextSetButton() const { return *mNextSetButton; }
    QPushButton& previousSetButton() const { return *mPreviousSetButton; }
    QPushButton& editRevisionBtn() const { return *mEditButton; }
    QCheckBox& showPageColorCheck() const { return *mShowPageColorCheck; }
    QComboBox& revisionTypePopUp() const { return *mRevisionTypePopUp; }
    QLabel& revisionTypeDescription() const { return *mRevisionTypeDescription; }
    QDoubleSpinBox& rMarkLocationField() const { return *mMarkLocationField; }
    QPushButton& cancelButton() const { return *mCancelButton; }
    QPushButton& okButton() const { return *mOkButton; }

    // Null once the window is closed.
    QSRevisionsDialog* revisionsDialog() const { return mDialog.get(); }
    QKRevisionsTableModel& tableModel() const { return *mTableModel; }
    QSRevDlgAnalytics& analytics() { return mAnalytics; }

    // The selected row, -1 for none.
    int selectedRow() const;
    void selectRevisionRow(int row);

public slots:
    void toggleRevisionMode();
    void togglePageColors();
    void gotoNextRevision();
    void gotoPreviousRevision();
    void doubleClickOnRow();
    void addRevision();
    void deleteSelectedRevision();
    // Opens the revision edit window on the selected set.
    void editRevision();
    void revisionTypeChanged(int mode);
    void setStepperValue();
    // Reports what the writer did, writes the window's settings into the model, applies it to
    // the script and closes.
    void acceptChanges();
    void cancel();
    // Escape and the window's close button cancel.
    void reject() override;

private:
    void Layout();
    void Initialize();
    // Moves the dragged set before the row; selects it where it now stands.
    bool MoveRow(int from, int to);
    void RegenerateList();
    void UpdateActiveRevision();
    void UpdateButtons();
    void SelectActiveRevision();
    void ScrollToRow(int row);
    void CloseSheet(int result);

    std::shared_ptr<QSRevisionsDialog> mDialog;
    QKRevisionsTableModel* mTableModel = nullptr;
    QSRevDlgAnalytics mAnalytics;

    QCheckBox* mRevisionModeCheck;
    QTableView* mTable;
    QPushButton* mAddButton;
    QPushButton* mDeleteButton;
    QPushButton* mNextSetButton;
    QPushButton* mPreviousSetButton;
    QPushButton* mEditButton;
    QCheckBox* mShowPageColorCheck;
    QComboBox* mRevisionTypePopUp;
    QLabel* mRevisionTypeDescription;
    QLabel* mMarkLocationLabel;
    QDoubleSpinBox* mMarkLocationField;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
