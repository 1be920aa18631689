#include "printing/StSuspendPrintSettings.h"

StSuspendPrintSettings::StSuspendPrintSettings(const QSPrintSpec& printSpec)
    : mSavedPrefs(QSPrintingPrefs::Instance()), mPrintSpec(printSpec),
      mSavedPageRange(printSpec.GetPageRange()) {
    mPrintSpec.SetPageRange(std::string());
    QSPrintingPrefs::Instance().Reset();
}

StSuspendPrintSettings::~StSuspendPrintSettings() {
    mPrintSpec.SetPageRange(mSavedPageRange);
    QSPrintingPrefs::Instance() = mSavedPrefs;
}
