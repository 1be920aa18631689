// The services every run of the program installs once the Qt application exists, with or
// without windows.
#pragma once

#include "platform/QSInstallPlatformServices.h"

// What a failure to start says before its cause.
inline constexpr const char* kQKStartFailure =
    "A problem was encountered while starting Quillstone: ";

// The platform services with the preferences kept as asked, the engine texts on Qt, the
// document format, the boards of scripts, the screenplay template, the automatic CONT'D marks,
// the printer, the PDF save-as formats and the clipboard's RTF conversions. The platform's
// installation runs the caller's steps in their places. The caller installs its dialogs and its
// application object afterwards.
void QKInstallProgramServices(QSPreferencesStorage storage,
                              const QSPlatformServiceSteps& steps = {});
