// The core's handle on one print job: the platform's print context, shared by its copies.
#pragma once

#include "text/graphics/QSPrintContextImp.h"

#include <memory>

class QSPrintSpec;

class QSPrintContext {
public:
    // Takes the newly made context; raises for a null one.
    explicit QSPrintContext(std::unique_ptr<QSPrintContextImp> imp);
    // A new job on the destination of the print settings; settings that reach none give a job
    // that opens nothing, so that nothing is printed.
    [[nodiscard]] static QSPrintContext ForPrintSpec(const QSPrintSpec& printSpec);

    QSPrintContextImp* GetImp() const { return mImp.get(); }

    bool BeginDocument(const std::string& documentName) {
        return mImp->BeginDocument(documentName);
    }
    bool EndDocument() { return mImp->EndDocument(); }
    void BeginPage() { mImp->BeginPage(); }
    void EndPage() { mImp->EndPage(); }
    // The page's graphics with its origin at the page offset, so that drawing in page
    // coordinates lands on the page.
    QSGraphics GetGraphics();
    QSGenericRect<int> GetPrintableRect() { return mImp->GetPrintableRect(); }
    QSGenericRect<int> GetPageRect() { return mImp->GetPageRect(); }
    // The page rectangle moved to the origin.
    QSGenericRect<int> GetPageBounds();
    QSGenericPoint<int> GetPageOffset() { return mImp->GetPageOffset(); }
    void SetPaperSize(const QSGenericRect<int>& paper) { mImp->SetPaperSize(paper); }
    bool IsPrintingToFile() { return mImp->IsPrintingToFile(); }
    void Finish() { mImp->Finish(); }

private:
    struct Shared {};
    QSPrintContext(Shared, std::shared_ptr<QSPrintContextImp> imp) : mImp(std::move(imp)) {}

    std::shared_ptr<QSPrintContextImp> mImp;
};
