/*
 * Collects the pages of a job in one in-memory PDF document and writes it out at the end.
 * BeginDocument must succeed before BeginPage does anything; the first page creates the document
 * and its painter, which stays active across later pages. The counts of pages begun and ended tell
 * whether a page is open and whether there is anything to write.
 */
#include "platform/printing/QKPrintToPDFContext.h"

#include "core/base/QSException.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/textstreams/QSLogStream.h"
#include "platform/printing/QKPDFCreationDate.h"
#include "platform/printing/QKPrintSheet.h"
#include "platform/printing/pdf/QKPDFDocument.h"

#include <QPainter>

#include <exception>

namespace {
QSizeF PageSizeOf(const QSGenericRect<int>& sheet) {
    return QSizeF(sheet.width, sheet.height);
}
} // namespace

QKPrintToPDFContext::QKPrintToPDFContext(std::shared_ptr<LPrintSpec> record, const QSFileSpec& file)
    : mRecord(std::move(record)), mFile(file), mUncaughtExceptions(std::uncaught_exceptions()) {
    if (!mRecord)
        throw QSException("A PDF job needs a print record", 0);
}

QKPrintToPDFContext::~QKPrintToPDFContext() {
    // Made with no exception in flight and destroyed while one unwinds the stack, the job compares
    // 1 with 0 and writes nothing.
    if (!mFinished && mPagesEnded > 0 && std::uncaught_exceptions() <= mUncaughtExceptions) {
        // An exception leaving a destructor would terminate the program.
        try {
            Finish();
        } catch (const std::exception& error) {
            QSLog(std::string("The PDF file could not be written: ") + error.what());
        }
    }
    EndPainting();
}

std::string QKPrintToPDFContext::MakeJobName(const std::string& documentName) {
    const size_t lastDot = documentName.rfind('.');
    return lastDot == std::string::npos ? documentName : documentName.substr(0, lastDot);
}

bool QKPrintToPDFContext::BeginDocument(const std::string& documentName) {
    // The title of the first call stays.
    if (mDocumentBegun)
        return true;
    const QSGenericRect<int> sheet = mRecord->GetPaperRect();
    if (sheet.width <= 0 || sheet.height <= 0 || mFinished)
        return false;
    mDocumentBegun = true;
    mTitle = MakeJobName(documentName);
    return true;
}

void QKPrintToPDFContext::BeginPage() {
    if (!mDocumentBegun || mFinished)
        return;
    if (mPagesBegun == 0) {
        mDocument = std::make_unique<QKPDFDocument>(PageSizeOf(mRecord->GetPaperRect()));
        mPainter = std::make_unique<QPainter>();
        // On failure the count stays 0, so EndPage counts nothing and the next BeginPage starts
        // over with a new document.
        if (!mPainter->begin(mDocument.get())) {
            mPainter.reset();
            return;
        }
    } else {
        mDocument->NewPage();
    }
    ++mPagesBegun;
}

void QKPrintToPDFContext::EndPage() {
    // An EndPage without an open page is ignored, so the ended count never passes the begun one.
    if (mPagesEnded < mPagesBegun)
        ++mPagesEnded;
}

QSGraphics QKPrintToPDFContext::GetGraphics() {
    const QSGenericRect<int> sheet = mRecord->GetPaperRect();
    return QKSheetGraphics(mPainter && mPagesEnded < mPagesBegun ? mPainter.get() : nullptr, sheet);
}

QSGenericRect<int> QKPrintToPDFContext::GetPageRect() {
    return mPaperSet ? *mPaperSet : QSPrintAreaInfo().GetPageRect();
}

void QKPrintToPDFContext::SetPaperSize(const QSGenericRect<int>& paper) {
    mPaperSet = paper;
    // The record is updated first because the document's page size is read back from it below,
    // with the record's orientation.
    QKSetRecordPaper(*mRecord, paper);
    if (mDocument && paper.width > 0 && paper.height > 0)
        mDocument->SetPageSize(PageSizeOf(mRecord->GetPaperRect()));
}

void QKPrintToPDFContext::EndPainting() {
    if (mPainter && mPainter->isActive())
        mPainter->end();
    mPainter.reset();
}

void QKPrintToPDFContext::Finish() {
    if (mFinished)
        return;
    // Set before anything can throw, so that the destructor does not try again after a failure.
    mFinished = true;
    // The painter draws on the document, so it has to end before the document is finished and
    // released.
    EndPainting();
    if (mPagesEnded == 0)
        throw QSException("Nothing was printed, so no PDF file was written to " + mFile.GetPath(),
                          0);
    const std::string pdf = mDocument->Finish(mTitle, QKPDFCreationTime());
    mDocument.reset();
    QSAtomicFileWriter writer(mFile);
    writer.Write(pdf.data(), pdf.size());
    writer.Commit();
}
