/*
 * Prints a job through a QPrinter that is set up from a print record. The order is BeginDocument,
 * then BeginPage before the drawing of each page, then EndDocument; GetGraphics has a painter only
 * between the first page and the end. BeginDocument and EndDocument report failure by answering
 * false, BeginPage by throwing. Drawing is in points from the corner of the sheet, whatever the
 * printer's resolution.
 */
#include "platform/printing/QKPrintContext.h"

#include "core/base/QSException.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "platform/printing/QKPrintSheet.h"
#include "text/qt/QKStringBridge.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <utility>

namespace {
constexpr double kPointsPerInch = 72;

bool HasFailed(const QPrinter& printer) {
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}
} // namespace

QKPrintContext::QKPrintContext(std::shared_ptr<LPrintSpec> record)
    : QKPrintContext(record, record ? CreatePrinter(*record) : nullptr) {}

QKPrintContext::QKPrintContext(std::shared_ptr<LPrintSpec> record,
                               std::unique_ptr<QPrinter> printer)
    : mRecord(std::move(record)), mPrinter(std::move(printer)) {
    if (!mRecord || !mPrinter)
        throw QSException("A print job needs a print record and a printer", 0);
}

QKPrintContext::~QKPrintContext() {
    // A job dropped before EndDocument must not print. The abort comes first, since ending the
    // painter would complete the job.
    if (mPainter && mPainter->isActive()) {
        mPrinter->abort();
        mPainter->end();
    }
}

std::unique_ptr<QPrinter> QKPrintContext::CreatePrinter(const LPrintSpec& record) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Puts the origin at the corner of the sheet, where the record's rectangles start, and not at
    // the printer's own margins.
    printer->setFullPage(true);
    if (record.mPrinterName)
        printer->setPrinterName(QKToQString(*record.mPrinterName));
    if (record.mPrintSettings)
        printer->setCopyCount(
            static_cast<int>(std::max<uint32_t>(record.mPrintSettings->mCopies, 1)));
    // Comes after the printer's name, since choosing a printer may change its page layout.
    ApplyPageLayout(*printer, record);
    return printer;
}

void QKPrintContext::ApplyPageLayout(QPrinter& printer, const LPrintSpec& record) {
    // Without a usable paper the printer keeps its own layout.
    if (!record.mPaper || record.mPaper->mWidth <= 0 || record.mPaper->mHeight <= 0)
        return;
    // An exact match keeps an unusual size from becoming a similar standard one. The size is the
    // portrait one; the orientation below turns it.
    const QPageSize size(QSizeF(record.mPaper->mWidth, record.mPaper->mHeight), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    printer.setPageLayout(QPageLayout(size,
                                      record.mLandscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    // The new layout starts in standard mode, so full page has to be set again.
    printer.setFullPage(true);
}

bool QKPrintContext::BeginDocument(const std::string& documentName) {
    if (mBegun)
        return true;
    const QSGenericRect<int> sheet = mRecord->GetPaperRect();
    if (sheet.width <= 0 || sheet.height <= 0 || !mPrinter->isValid())
        return false;
    mPrinter->setDocName(QKToQString(QKPrintToPDFContext::MakeJobName(documentName)));
    // The record may have changed since the printer was made. Painting starts only with the first
    // page, so a document without pages starts no print job.
    ApplyPageLayout(*mPrinter, *mRecord);
    mBegun = true;
    return true;
}

void QKPrintContext::BeginPage() {
    if (!mBegun)
        return;
    // Starting the painter opens the first page by itself; calling newPage for it too would put
    // out a blank sheet.
    if (mPages == 0) {
        mPainter = std::make_unique<QPainter>();
        if (!mPainter->begin(mPrinter.get()) || HasFailed(*mPrinter)) {
            mPainter.reset();
            throw QSException("The printer “" + QKToStdString(mPrinter->printerName()) +
                                  "” refused the job.",
                              0);
        }
    } else if (!mPrinter->newPage() || HasFailed(*mPrinter)) {
        // The painter stays active, so destroying the job after this aborts it.
        throw QSException("The printer “" + QKToStdString(mPrinter->printerName()) +
                              "” stopped the job.",
                          0);
    }
    // The printer's resolution, brought to points.
    const double scale = mPrinter->resolution() / kPointsPerInch;
    // The painter keeps its transform from page to page, so without the reset the scales would
    // multiply. At 600 dots per inch the scale is 600 / 72, about 8.33, and 72 points cover 600
    // dots.
    mPainter->resetTransform();
    mPainter->scale(scale, scale);
    ++mPages;
}

bool QKPrintContext::EndDocument() {
    if (!mBegun)
        return false;
    mBegun = false;
    bool ended = true;
    if (mPainter) {
        ended = mPainter->end();
        mPainter.reset();
    }
    // The painter can end well while the printer reports an error, so both are asked.
    return ended && !HasFailed(*mPrinter);
}

QSGraphics QKPrintContext::GetGraphics() {
    const QSGenericRect<int> sheet = mRecord->GetPaperRect();
    // Outside a page the graphics has the sheet's size but no painter.
    return QKSheetGraphics(mPainter && mPainter->isActive() ? mPainter.get() : nullptr, sheet);
}

QSGenericRect<int> QKPrintContext::GetPageRect() {
    // Until SetPaperSize is called, the answer comes from the core's page area and not from this
    // job's record.
    return mPaperSet ? *mPaperSet : QSPrintAreaInfo().GetPageRect();
}

void QKPrintContext::SetPaperSize(const QSGenericRect<int>& paper) {
    mPaperSet = paper;
    // The record goes first, because ApplyPageLayout reads the paper from it. An empty size leaves
    // the printer's layout alone.
    QKSetRecordPaper(*mRecord, paper);
    if (paper.width > 0 && paper.height > 0)
        ApplyPageLayout(*mPrinter, *mRecord);
}

std::shared_ptr<QSPrintContextImp>
QKPrinterContextFactory::CreatePaperContext(std::shared_ptr<LPrintSpec> record) {
    return std::make_shared<QKPrintContext>(std::move(record));
}
