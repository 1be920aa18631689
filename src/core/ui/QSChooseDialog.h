// An open panel that picks one file, made by the common dialog factory. Run comes first; the
// file is asked for only after a confirmed run.
#pragma once

#include "core/files/QSFileSpec.h"

class QSChooseDialog {
public:
    virtual ~QSChooseDialog() = default;

    // True when the writer chose a file with the default button.
    virtual bool Run() = 0;
    virtual QSFileSpec GetFileSpec() = 0;
};
