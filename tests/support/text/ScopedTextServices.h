// Installs the text layer's services for the length of a scope, then puts back what their
// holders had.
#pragma once

#include "core/prefs/QSStoredSettings.h"
#include "support/core/ScopedFake.h"
#include "text/QSTextServices.h"

class ScopedTextServices {
public:
    ScopedTextServices() { QSInstallTextServices(); }

private:
    // Emptied before the install and restored after the scope.
    ScopedService<QSStoredSettings> mSettings;
};
