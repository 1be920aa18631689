// The base of every report's option sheet: a window-modal dialog on the script window with the
// report font pop-up, OK and Cancel, over the platform-neutral dialog model it owns. Subclasses
// add their controls to the content layout and make the model.
#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSReportDialog;
class QVBoxLayout;

class QKReportDialogController : public QDialog {
    Q_OBJECT
public:
    // Deletes the model, whose settings store themselves.
    ~QKReportDialogController() override;

    QLabel* label() const { return mLabel; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QComboBox* selectFont() const { return mSelectFont; }
    QLabel* sortByLabel() const { return mSortByLabel; }
    QLabel* fontLabel() const { return mFontLabel; }
    QSReportDialog* dialog() const { return mDialog.get(); }

    // Shows the sheet over its parent window; it deletes itself once closed.
    void beginSheet();

    // The model's OK: the choices stored and the report made, then the sheet closes. A report
    // that fails says why.
    void ok();
    void cancel();

protected:
    QKReportDialogController(const QString& title, QWidget* parent);

    // Takes the model and fills the controls from its settings.
    void setDialog(std::unique_ptr<QSReportDialog> dialog);
    QVBoxLayout* contentLayout() const { return mContent; }
    // A label above the font pop-up, for a sheet that has a sort pop-up too.
    QComboBox* addSortPopUp(const QString& label);

private:
    void closeSheet();

    QLabel* mLabel = nullptr;
    QPushButton* mOkButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QComboBox* mSelectFont = nullptr;
    QLabel* mSortByLabel = nullptr;
    QLabel* mFontLabel = nullptr;
    QVBoxLayout* mContent = nullptr;
    std::unique_ptr<QSReportDialog> mDialog;
};
