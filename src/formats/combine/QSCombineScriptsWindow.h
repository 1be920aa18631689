// The window in which the writer orders the scripts to combine: it shows the base file and the
// files to append, and may reorder or remove entries of the list. The desktop hands one to its
// document controller; while the controller has none, scripts cannot be combined.
#pragma once

#include "core/files/QSFileSpec.h"

#include <vector>

class QSCombineScriptsWindow {
public:
    virtual ~QSCombineScriptsWindow() = default;
    // Runs modally; true when the writer confirmed the list as it now stands.
    virtual bool Run(std::vector<QSFileSpec>& files, const QSFileSpec& baseFile) = 0;
};
