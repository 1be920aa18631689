// The start dialog on the desktop: a window titled "Quillstone" that offers to start a script
// from a template, to open one, to host or join a writing session, or to quit. A document that
// arrives closes it; the writer closing it while no document is open ends the run.
#pragma once

#include "app/shell/QSOnLaunchDialog.h"

#include <memory>

class QDialog;

class QKOnLaunchDialogController : public QSOnLaunchDialogController {
public:
    QKOnLaunchDialogController();
    ~QKOnLaunchDialogController() override;
    QKOnLaunchDialogController(const QKOnLaunchDialogController&) = delete;
    QKOnLaunchDialogController& operator=(const QKOnLaunchDialogController&) = delete;

    // Shows the dialog, raised and active.
    void Show();
    void Close() override;

    QDialog& GetDialog() const { return *mDialog; }

private:
    // The writer closed the dialog: with no document open, the quit road.
    void Dismissed();

    std::unique_ptr<QDialog> mDialog;
};

// Installed in QSAbstractSingleton<QSOnLaunchDialogFactory> by the desktop start; its one
// controller lives as long as it does.
class QKOnLaunchDialogFactory : public QSOnLaunchDialogFactory {
public:
    QKOnLaunchDialogFactory();
    ~QKOnLaunchDialogFactory() override;

    void ShowOnLaunchDialog() override;

    // Null before the first ShowOnLaunchDialog.
    QKOnLaunchDialogController* GetController() const { return mController.get(); }

private:
    std::unique_ptr<QKOnLaunchDialogController> mController;
};
