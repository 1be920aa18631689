// Page geometry from the print settings, for layout, headers and footers and printing.
#pragma once

#include "core/documents/QSPrintAreaImp.h"

#include <memory>

// A handle made on the stack for each use. The page, printable and paper rectangles of the
// current print settings are cached process-wide; a page 287 points wide or narrower is taken
// for a failed answer and replaced by US Letter.
class QSPrintAreaInfo {
public:
    // Asks the installed print factory for the platform side; throws when none is installed.
    QSPrintAreaInfo();
    virtual ~QSPrintAreaInfo() = default;

    QSGenericRect<int> GetPageRect();
    QSGenericRect<int> GetPrintableRect();
    QSGenericRect<int> GetPaperRect();

    // Takes the rectangle as the cached page, with its 8-point inset as the printable area,
    // in place of what the print settings say.
    void SetPageRect(const QSGenericRect<int>& page);

    QSGenericRect<int> GetDocumentPageRect(const QSPlatformDocument& document);
    int GetTopMargin(const QSPrintSpec& printSpec);
    int GetBottomMargin(const QSPrintSpec& printSpec);
    QSGenericRect<int> GetContextPageRect(const QSPrintContext& context);
    QSGenericRect<int> GetContextPrintableRect(const QSPrintContext& context);
    QSGenericRect<int> GetContextPaperRect(const QSPrintContext& context);

private:
    void FillPageCacheIfStale();

    std::shared_ptr<QSPrintAreaImp> mImp;
};
