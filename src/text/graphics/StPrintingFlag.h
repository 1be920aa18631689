// Sets the process-wide printing flag for a scope and gives it back its former value on the way
// out, also when the printing raises; nested scopes restore it in reverse order.
#pragma once

#include "text/graphics/QSGraphics.h"

class StPrintingFlag {
public:
    explicit StPrintingFlag(bool printing = true) : mSaved(QSGraphics::IsPrinting()) {
        QSGraphics::SetPrinting(printing);
    }
    ~StPrintingFlag() { QSGraphics::SetPrinting(mSaved); }

    StPrintingFlag(const StPrintingFlag&) = delete;
    StPrintingFlag& operator=(const StPrintingFlag&) = delete;

private:
    bool mSaved;
};
