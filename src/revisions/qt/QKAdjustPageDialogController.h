// The modal dialog in which the writer picks the locked page to adjust from a list of page
// labels; its caller reads the choice afterwards.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class QKAdjustPageDialogController : public QDialog {
    Q_OBJECT

public:
    // What the writer chose: OK (0) with the chosen row, -1 for none; Cancel (1) with -1.
    struct Choice {
        int mDialogResponse = kCancelled;
        int mIndex = -1;
    };
    static constexpr int kChosen = 0;
    static constexpr int kCancelled = 1;

    // The labels are not owned and outlive the dialog.
    explicit QKAdjustPageDialogController(const std::vector<std::string>* pageVector,
                                          QWidget* parent = nullptr);

    QListWidget& pageTableView() const { return *mPageTable; }
    QPushButton& okButton() const { return *mOkButton; }
    QPushButton& cancelButton() const { return *mCancelButton; }
    Choice userChoice() const { return mChoice; }

public slots:
    // End the modal run with 1 and 0.
    void ok();
    void cancel();
    void reject() override;

private:
    const std::vector<std::string>* mPageVector;
    Choice mChoice;
    QListWidget* mPageTable;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
