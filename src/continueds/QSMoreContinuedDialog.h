// The core of the MORE and CONT'D settings dialog: the platform's window edits a copy of the
// script's settings and hands it back through OK; closing the window without OK changes
// nothing.
#pragma once

#include "script/continueds/QSMoreContinued.h"

class QSScript;

class QSMoreContinuedDialog {
public:
    // A copy of the script's settings, its font name mapped to an installed font; the script
    // must outlive the dialog.
    explicit QSMoreContinuedDialog(QSScript& script);
    virtual ~QSMoreContinuedDialog() = default;
    QSMoreContinuedDialog(const QSMoreContinuedDialog&) = delete;
    QSMoreContinuedDialog& operator=(const QSMoreContinuedDialog&) = delete;

    // Shows the platform's window; there is none in the core.
    virtual void Show() {}

    // The settings the window edits.
    QSMoreContinued& GetSettings() { return mSettings; }

    // The edited settings become the script's at once, the whole script is laid out again, and
    // "Script Changed" tells the script text's observers.
    void OK();

private:
    QSMoreContinued mSettings;
    QSScript* mScript; // not owned
};
