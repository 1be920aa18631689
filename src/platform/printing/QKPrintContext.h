// A print job on a printer of the print system: the pages of the job are painted through a
// QPrinter at 72 units per inch, the sheet's top left at the origin.
#pragma once

#include "platform/printing/LPrintSpec.h"
#include "platform/printing/QKPaperPrintContextFactory.h"
#include "platform/printing/QKRecordPrintContext.h"

#include <memory>
#include <optional>
#include <string>

class QPainter;
class QPrinter;

class QKPrintContext : public QKRecordPrintContext {
public:
    // On the record's printer, with its copies, paper and orientation.
    explicit QKPrintContext(std::shared_ptr<LPrintSpec> record);
    // On that printer (a file-format printer in tests); the record's paper and orientation are
    // given to it when the job begins.
    QKPrintContext(std::shared_ptr<LPrintSpec> record, std::unique_ptr<QPrinter> printer);
    // A job still painting was abandoned: it is aborted, so that no part of it prints.
    ~QKPrintContext() override;

    QKPrintContext(const QKPrintContext&) = delete;
    QKPrintContext& operator=(const QKPrintContext&) = delete;

    // Names the job after the document, cut before its last "."; false for a paper without
    // width or height or a printer the print system does not know.
    bool BeginDocument(const std::string& documentName) override;
    // Ends the job; false when the printer reports an error or the job was aborted.
    bool EndDocument() override;
    // Painting begins at the first page; raises a QSException when the printer refuses it or
    // a new page.
    void BeginPage() override;
    void EndPage() override {}
    // Over the current page, with the bounds of the sheet, exchanged in landscape; without a
    // page, a graphics that draws nothing but has those bounds.
    QSGraphics GetGraphics() override;
    QSGenericRect<int> GetPrintableRect() override { return GetPageRect(); }
    // The paper set for the job, else the page rectangle of the core's page cache.
    QSGenericRect<int> GetPageRect() override;
    QSGenericPoint<int> GetPageOffset() override { return {}; }
    // A custom paper of that size in points; the orientation stays.
    void SetPaperSize(const QSGenericRect<int>& paper) override;
    bool IsPrintingToFile() override { return false; }

    // A printer of high resolution over the whole sheet, on the record's printer with its
    // copies, paper and orientation.
    static std::unique_ptr<QPrinter> CreatePrinter(const LPrintSpec& record);
    // Gives the printer the record's paper, without margins, and orientation.
    static void ApplyPageLayout(QPrinter& printer, const LPrintSpec& record);

    const std::shared_ptr<LPrintSpec>& GetRecord() const override { return mRecord; }
    QPrinter& GetPrinter() const { return *mPrinter; }

private:
    std::shared_ptr<LPrintSpec> mRecord;
    std::unique_ptr<QPrinter> mPrinter;
    std::unique_ptr<QPainter> mPainter;
    std::optional<QSGenericRect<int>> mPaperSet;
    bool mBegun = false;
    int mPages = 0;
};

// The jobs of the print system's printers, each a QKPrintContext.
class QKPrinterContextFactory final : public QKPaperPrintContextFactory {
public:
    std::shared_ptr<QSPrintContextImp>
    CreatePaperContext(std::shared_ptr<LPrintSpec> record) override;
};
