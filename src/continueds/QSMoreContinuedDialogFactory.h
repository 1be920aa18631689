// The maker of the MORE and CONT'D settings dialog, held in its QSAbstractSingleton holder: the
// platform installs one whose dialogs show a window; the default's dialogs show none.
#pragma once

#include "continueds/QSMoreContinuedDialog.h"

#include <memory>

class QSScript;

class QSMoreContinuedDialogFactory {
public:
    virtual ~QSMoreContinuedDialogFactory() = default;

    // A dialog over the script's settings; the script must outlive it.
    [[nodiscard]] virtual std::unique_ptr<QSMoreContinuedDialog> CreateDialog(QSScript& script) {
        return std::make_unique<QSMoreContinuedDialog>(script);
    }
};
