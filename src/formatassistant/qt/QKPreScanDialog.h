// The question printing asks before it checks the script's format: Scan Now or Print Now, with
// "Don't ask again" and the switch that turns the check before printing off. Application-modal.
#pragma once

#include "printing/QSFormatAssistantFactory.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <memory>

class QCheckBox;
class QKPreScanDialog;
class QLabel;
class QPushButton;

class QKPreScanDialogController : public QKWindowController {
    Q_OBJECT

public:
    QKPreScanDialogController();

    void scanNow();
    void printNow();
    // Runs the window; true when the writer chose to print now.
    bool runModalAndGetResults();

    bool isDontAskAgain() const;
    bool isFormatAssistantOff() const;

protected:
    void windowDidLoad() override;

private:
    QPushButton* mScanButton = nullptr;
    QPushButton* mPrintButton = nullptr;
    QCheckBox* mDontAskAgain = nullptr;
    QCheckBox* mFormatAssistant = nullptr;
    QLabel* mInfoLabel = nullptr;
    bool mControl = false;
};

class QKPreScanDialog : public QSPreScanDialogImp {
public:
    QKPreScanDialog();
    ~QKPreScanDialog() override;

    int RunModal() override;
    bool IsDontAskAgain() const override;
    bool IsScanOff() const override;

    QKPreScanDialogController& GetController() const { return *mController; }

private:
    std::unique_ptr<QKPreScanDialogController> mController;
};
