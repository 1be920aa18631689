// The start dialog: what the program shows when it has launched with no document to open and
// no workspace to reopen. The launch step asks the installed factory,
// QSAbstractSingleton<QSOnLaunchDialogFactory>, to show it; while it shows, its controller is
// the process's one, and whatever brings a document (the document controller, a script a
// collaboration session's host sends) closes it. Main thread only.
#pragma once

class QSOnLaunchDialogController {
public:
    virtual ~QSOnLaunchDialogController();

    // The controller whose dialog shows now, or null.
    static QSOnLaunchDialogController* Showing();
    // Closes the dialog, as a document arrived; the run goes on.
    virtual void Close() = 0;

protected:
    // The platform's controller names itself as its dialog shows and null as it closes.
    static void SetShowing(QSOnLaunchDialogController* controller);
};

class QSOnLaunchDialogFactory {
public:
    virtual ~QSOnLaunchDialogFactory() = default;

    // Shows the start dialog, made on the first call, raised on the others.
    virtual void ShowOnLaunchDialog() = 0;
};

// Closes the start dialog when it shows; nothing otherwise.
void QSCloseOnLaunchDialog();
