// A print job whose pages go into a PDF file: the pages of every print object that prints into
// it follow one another in one document, which appears whole when the job finishes, or not at
// all.
#pragma once

#include "core/files/QSFileSpec.h"
#include "platform/printing/LPrintSpec.h"
#include "platform/printing/QKRecordPrintContext.h"

#include <memory>
#include <optional>
#include <string>

class QKPDFDocument;
class QPainter;

// The PDF page is the paper: origin top left, y down, one unit a point. The document is drawn in
// memory and written through an atomic file writer at the finish.
class QKPrintToPDFContext : public QKRecordPrintContext {
public:
    QKPrintToPDFContext(std::shared_ptr<LPrintSpec> record, const QSFileSpec& file);
    // Writes the file, as Finish, when a page was ended, no finish ran and no exception is
    // leaving the scope that made the context; a failure is logged. Otherwise nothing is
    // written and a file already there stays.
    ~QKPrintToPDFContext() override;

    QKPrintToPDFContext(const QKPrintToPDFContext&) = delete;
    QKPrintToPDFContext& operator=(const QKPrintToPDFContext&) = delete;

    // Opens the document the first time, titled with the document's name cut before its last
    // "."; later calls answer true. False for a paper without width or height.
    bool BeginDocument(const std::string& documentName) override;
    // True; the document ends when the job finishes.
    bool EndDocument() override { return true; }
    void BeginPage() override;
    void EndPage() override;
    // Over the current page, with the bounds of the sheet; without a page, a graphics that
    // draws nothing but has those bounds.
    QSGraphics GetGraphics() override;
    QSGenericRect<int> GetPrintableRect() override { return GetPageRect(); }
    // The paper set for the job, else the page rectangle of the core's page cache.
    QSGenericRect<int> GetPageRect() override;
    QSGenericPoint<int> GetPageOffset() override { return {}; }
    // The pages begun from now on have that size, and so has the job's page rectangle.
    void SetPaperSize(const QSGenericRect<int>& paper) override;
    bool IsPrintingToFile() override { return true; }
    // Ends the document and writes the file; raises the writer's QSException when it cannot be
    // written, and a QSException when no page was ended. Runs once.
    void Finish() override;

    // The document name up to its last ".": a name without one stays whole.
    static std::string MakeJobName(const std::string& documentName);

    const std::shared_ptr<LPrintSpec>& GetRecord() const override { return mRecord; }

private:
    // Ends the painter, so that the whole document is drawn.
    void EndPainting();

    std::shared_ptr<LPrintSpec> mRecord;
    QSFileSpec mFile;
    // The core's page cache forgets a rectangle set in it whenever a print area goes, so the
    // job keeps its own.
    std::optional<QSGenericRect<int>> mPaperSet;
    bool mDocumentBegun = false;
    std::string mTitle;
    std::unique_ptr<QKPDFDocument> mDocument;
    std::unique_ptr<QPainter> mPainter;
    int mPagesBegun = 0;
    int mPagesEnded = 0;
    bool mFinished = false;
    // The exceptions in flight when the context was made; more at its destruction means that
    // the job is being abandoned.
    int mUncaughtExceptions;
};
