// The watermark sheet on a document's window: one field of at most 57 UTF-16 units, OK and
// Cancel. The dialog keeps itself alive until its sheet ends.
#pragma once

#include "document/QSWatermarkDialog.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <memory>

class QLineEdit;
class QPushButton;

class QKWatermarkDialogController : public QKWindowController {
    Q_OBJECT

public:
    // The dialog outlives the controller; it is not owned.
    QKWatermarkDialogController(QSWatermarkDialog& dialog, QWidget* parentWindow);

    // The text cut to the field's length, never inside a surrogate pair.
    static QString LimitedText(const QString& text);

    void ok();
    void cancel();

protected:
    void windowDidLoad() override;

private:
    void textDidChange(const QString& text);

    QSWatermarkDialog& mDialog;
    QLineEdit* mEditField = nullptr;
};

class QKWatermarkDialog : public QSWatermarkDialog {
public:
    using QSWatermarkDialog::QSWatermarkDialog;

    // The sheet on the document's window, or application-modal without one; returns at once.
    void Run() override;
    // The controller while its sheet is up; null before and after.
    QKWatermarkDialogController* GetController() const { return mController.get(); }

private:
    std::unique_ptr<QKWatermarkDialogController> mController;
};

class QKWatermarkDialogFactory : public QSWatermarkDialogFactory {
public:
    std::unique_ptr<QSWatermarkDialog> NewWatermarkDialog(QSRozavDocument& document) override {
        return std::make_unique<QKWatermarkDialog>(document);
    }
};
