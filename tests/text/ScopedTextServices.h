// Installs the text layer's services for the length of a scope, then empties their holders.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSStoredSettings.h"
#include "text/QSTextServices.h"

class ScopedTextServices {
public:
    ScopedTextServices() { QSInstallTextServices(); }
    ~ScopedTextServices() { QSAbstractSingleton<QSStoredSettings>::Instance(nullptr, true); }
    ScopedTextServices(const ScopedTextServices&) = delete;
    ScopedTextServices& operator=(const ScopedTextServices&) = delete;
};
