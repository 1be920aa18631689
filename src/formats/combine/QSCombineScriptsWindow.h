// The window in which the writer orders the scripts to combine: it shows the base file and the
// files to append, and may reorder or remove entries of the list. Another area installs it in
// its QSAbstractSingleton holder; while none is installed, scripts cannot be combined.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSFileSpec.h"

#include <vector>

class QSCombineScriptsWindow {
public:
    virtual ~QSCombineScriptsWindow() = default;
    // Runs modally; true when the writer confirmed the list as it now stands.
    virtual bool Run(std::vector<QSFileSpec>& files, const QSFileSpec& baseFile) = 0;
};

// Never made on first use: only the area that owns the window installs it.
template <> struct QSSingletonCreator<QSCombineScriptsWindow> {
    static std::unique_ptr<QSCombineScriptsWindow> Create() { return nullptr; }
};
