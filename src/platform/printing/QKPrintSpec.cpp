/*
 * Reads and changes a document's print record and picks the kind of job that prints it. Setters
 * write straight into the shared record, so a job created from it earlier sees the change as well.
 */
#include "platform/printing/QKPrintSpec.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "platform/printing/QKPaperPrintContextFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"

#include <cmath>
#include <cstdio>

namespace {
// Inches to whole points, halves up.
double InchesToPoints(double inches) {
    // For example, 8.27 inches are 595.44 points and give 595; 11.69 are 841.68 and give 842.
    return std::floor(inches * 72 + 0.5);
}
} // namespace

QKPrintSpec::QKPrintSpec() : QKPrintSpec(LPrintSpec::GetDefault()) {}

QKPrintSpec::QKPrintSpec(std::shared_ptr<LPrintSpec> record) : mRecord(std::move(record)) {
    // Tests the member because the parameter has been moved from; the other methods rely on a
    // record being there.
    if (!mRecord)
        throw QSException("Print settings need a print record", 0);
}

std::shared_ptr<QSPrintContextImp> QKPrintSpec::CreatePrintContext() const {
    // A printer name wins over a destination file when the record has both.
    if (mRecord->mPrinterName) {
        QKPaperPrintContextFactory* printers =
            QSAbstractSingleton<QKPaperPrintContextFactory>::Instance();
        return printers != nullptr ? printers->CreatePaperContext(mRecord) : nullptr;
    }
    if (!mRecord->mDestinationFile)
        return nullptr;
    return std::make_shared<QKPrintToPDFContext>(mRecord, *mRecord->mDestinationFile);
}

std::string QKPrintSpec::GetPageRange() const {
    const std::string stored = QSPrintSpecImp::GetPageRange();
    if (!stored.empty() || !mRecord->mPrintSettings)
        return stored;
    const LPrintSpec::PrintSettings& settings = *mRecord->mPrintSettings;
    // With pages 1 to 10 allowed, choosing 1 to 10 gives an empty text and 2 to 5 gives "2-5".
    if (settings.mFirstPage <= settings.mMinPage && settings.mLastPage >= settings.mMaxPage)
        return {};
    // Two 32-bit numbers of up to 11 characters, the dash and the terminator need 24.
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", static_cast<int>(settings.mFirstPage),
                  static_cast<int>(settings.mLastPage));
    return text;
}

void QKPrintSpec::SetLandscape() {
    mRecord->mLandscape = true;
}

void QKPrintSpec::SetPaperSize(double widthInches, double heightInches) {
    LPrintSpec::Paper paper;
    paper.mWidth = InchesToPoints(widthInches);
    paper.mHeight = InchesToPoints(heightInches);
    mRecord->mPaper = paper;
}

uint32_t QKPrintSpec::GetFirstPage() const {
    return mRecord->mPrintSettings ? mRecord->mPrintSettings->mFirstPage : 0;
}

uint32_t QKPrintSpec::GetLastPage() const {
    return mRecord->mPrintSettings ? mRecord->mPrintSettings->mLastPage : 0;
}
