// The platform's print settings of a document, over its print record, which copies share.
#pragma once

#include "core/ui/QSPrintSpec.h"
#include "platform/printing/LPrintSpec.h"

#include <memory>
#include <string>

class QKPrintSpec : public QSPrintSpecImp {
public:
    // Over the process-wide default record.
    QKPrintSpec();
    explicit QKPrintSpec(std::shared_ptr<LPrintSpec> record);

    // The stored text when there is one; otherwise empty for all pages (the first page chosen
    // at or below the first allowed and the last at or above the last allowed) or without print
    // settings, else the first and last pages chosen as "%d-%d".
    std::string GetPageRange() const override;
    // A job on the record's printer (null in a run without windows, which prints on no
    // printer), else a PDF job on its destination file; null without either.
    std::shared_ptr<QSPrintContextImp> CreatePrintContext() const override;
    void SetLandscape() override;
    // A paper of that size in whole points without margins; the orientation stays.
    void SetPaperSize(double widthInches, double heightInches) override;

    // The pages chosen in the print settings; 0 without them.
    uint32_t GetFirstPage() const;
    uint32_t GetLastPage() const;

    const std::shared_ptr<LPrintSpec>& GetRecord() const { return mRecord; }

private:
    std::shared_ptr<LPrintSpec> mRecord;
};
