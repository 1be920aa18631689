/*
 * Forwards each setting to the shared implementation, or does nothing when there is none.
 */
#include "core/ui/QSPrintSpec.h"

// The default ignores the size, so settings without paper, such as QSNullPrintSpecImp, need no
// override.
void QSPrintSpecImp::SetPaperSize(double, double) {}

std::shared_ptr<QSPrintContextImp> QSPrintSpec::CreatePrintContext() const {
    return mImp ? mImp->CreatePrintContext() : nullptr;
}

void QSPrintSpec::SetPageRange(const std::string& pageRange) {
    if (mImp)
        mImp->SetPageRange(pageRange);
}

void QSPrintSpec::SetLandscape() {
    if (mImp)
        mImp->SetLandscape();
}

void QSPrintSpec::SetPaperSize(double widthInches, double heightInches) {
    if (mImp)
        mImp->SetPaperSize(widthInches, heightInches);
}
