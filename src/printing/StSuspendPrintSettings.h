// The scope of every PDF export: the choices made for paper printing (backwards, odd or even
// pages, revisions, character sides, a page range) are put aside while it lasts, so that a PDF
// always holds every page in order, and they are back in force when it ends.
#pragma once

#include "core/prefs/QSPrintingPrefs.h"
#include "core/ui/QSPrintSpec.h"

#include <string>

class StSuspendPrintSettings {
public:
    // Only the record in memory changes; nothing is written to the preferences.
    explicit StSuspendPrintSettings(const QSPrintSpec& printSpec);
    ~StSuspendPrintSettings();

    StSuspendPrintSettings(const StSuspendPrintSettings&) = delete;
    StSuspendPrintSettings& operator=(const StSuspendPrintSettings&) = delete;

private:
    QSPrintingPrefs mSavedPrefs;
    QSPrintSpec mPrintSpec;
    std::string mSavedPageRange;
};
