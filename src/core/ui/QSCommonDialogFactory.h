// The platform's maker of the program's common dialogs, installed in its QSAbstractSingleton
// holder at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QSIndeterminateProgressDlg;

class QSCommonDialogFactory {
public:
    virtual ~QSCommonDialogFactory() = default;

    // Runs the program's font dialog for the active document (the script elements' set when the
    // active pane shows script text); the dialog applies its own changes. True when the user
    // confirmed it.
    virtual bool ShowFontDialog() = 0;

    virtual std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string& title, const std::string& actionText,
                                   std::int32_t showCancel, bool modal) = 0;
};
