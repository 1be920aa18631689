/*
 * Takes copies of the preferences and the page range in the initialiser list, before the body
 * clears them, and writes both back on destruction.
 */
#include "printing/StSuspendPrintSettings.h"

StSuspendPrintSettings::StSuspendPrintSettings(const QSPrintSpec& printSpec)
    : mSavedPrefs(QSPrintingPrefs::The()), mPrintSpec(printSpec),
      mSavedPageRange(printSpec.GetPageRange()) {
    mPrintSpec.SetPageRange(std::string());
    QSPrintingPrefs::The().Reset();
}

StSuspendPrintSettings::~StSuspendPrintSettings() {
    mPrintSpec.SetPageRange(mSavedPageRange);
    QSPrintingPrefs::The() = mSavedPrefs;
}
