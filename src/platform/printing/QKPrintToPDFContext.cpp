#include "platform/printing/QKPrintToPDFContext.h"

#include "core/base/QSException.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/textstreams/QSLogStream.h"
#include "platform/printing/QKPDFCreationDate.h"
#include "platform/printing/QKPrintSheet.h"
#include "text/qt/QKStringBridge.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <exception>

namespace {
QPageSize PageSizeOf(const QSGenericRect<int>& sheet) {
    return QPageSize(QSizeF(sheet.width, sheet.height), QPageSize::Point, QString(),
                     QPageSize::ExactMatch);
}
} // namespace

QKPrintToPDFContext::QKPrintToPDFContext(std::shared_ptr<LPrintSpec> record, const QSFileSpec& file)
    : mRecord(std::move(record)), mFile(file), mUncaughtExceptions(std::uncaught_exceptions()) {
    if (!mRecord)
        throw QSException("A PDF job needs a print record", 0);
}

QKPrintToPDFContext::~QKPrintToPDFContext() {
    if (!mFinished && mPagesEnded > 0 && std::uncaught_exceptions() <= mUncaughtExceptions) {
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
    if (mWriter)
        return true;
    const QSGenericRect<int> sheet = mRecord->GetPaperRect();
    if (sheet.width <= 0 || sheet.height <= 0 || mFinished)
        return false;
    if (!mBuffer.open(QIODevice::WriteOnly))
        return false;
    mWriter = std::make_unique<QPdfWriter>(&mBuffer);
    mWriter->setResolution(72);
    mWriter->setPageSize(PageSizeOf(sheet));
    mWriter->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    mWriter->setTitle(QKToQString(MakeJobName(documentName)));
    mWriter->setCreator(QStringLiteral("Quillstone"));
    return true;
}

void QKPrintToPDFContext::BeginPage() {
    if (!mWriter || mFinished)
        return;
    if (mPagesBegun == 0) {
        mPainter = std::make_unique<QPainter>();
        if (!mPainter->begin(mWriter.get())) {
            mPainter.reset();
            return;
        }
    } else {
        mWriter->newPage();
    }
    ++mPagesBegun;
}

void QKPrintToPDFContext::EndPage() {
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
    QKSetRecordPaper(*mRecord, paper);
    if (mWriter && paper.width > 0 && paper.height > 0)
        mWriter->setPageSize(PageSizeOf(mRecord->GetPaperRect()));
}

void QKPrintToPDFContext::EndPainting() {
    if (mPainter && mPainter->isActive())
        mPainter->end();
    mPainter.reset();
}

void QKPrintToPDFContext::Finish() {
    if (mFinished)
        return;
    mFinished = true;
    EndPainting();
    if (mPagesEnded == 0)
        throw QSException("Nothing was printed, so no PDF file was written to " + mFile.GetPath(),
                          0);
    mWriter.reset();
    QByteArray pdf = mBuffer.data();
    QKStampPDFCreationDate(pdf, QKPDFCreationTime());
    QSAtomicFileWriter writer(mFile);
    writer.Write(pdf.constData(), static_cast<size_t>(pdf.size()));
    writer.Commit();
}
