// The platform's standard folders. The platform layer installs the factory at start-up;
// tests install one pointing at temporary folders.
#pragma once

#include "core/files/QSDirectory.h"

class QSDirectoryFactory {
public:
    virtual ~QSDirectoryFactory() = default;

    // The folder "Data" inside the application's resources.
    virtual QSDirectory GetBundleDataDirectory() = 0;
    // The application's own folder in the user's data area ("Logs" and the like live there).
    virtual QSDirectory GetApplicationDataDirectory() = 0;
};
