// The platform's print record of a document, or of the process-wide default: the paper with its
// margins, the orientation and, once a print dialog has chosen them, the print settings and the
// destination: a printer or a PDF file.
#pragma once

#include "core/files/QSFileSpec.h"
#include "core/geometry/QSGenericRect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct LPrintSpec {
    // In points, for the portrait sheet.
    struct Paper {
        double mWidth = 0;
        double mHeight = 0;
        double mTop = 0;
        double mLeft = 0;
        double mBottom = 0;
        double mRight = 0;
    };

    // The pages chosen and the range the document allows.
    struct PrintSettings {
        uint32_t mFirstPage = 1;
        uint32_t mLastPage = 1;
        uint32_t mCopies = 1;
        uint32_t mMinPage = 1;
        uint32_t mMaxPage = 1;
    };

    std::optional<Paper> mPaper;
    // The name the print dialog shows for the job; empty for the document's own.
    std::string mJobName;
    bool mLandscape = false;
    std::optional<PrintSettings> mPrintSettings;
    // The printer the pages go to, by the name the print system gives it, as the print dialog
    // chose it.
    std::optional<std::string> mPrinterName;
    // The PDF file the pages go to, as a print dialog's file destination names it. Without a
    // printer or a file a job has nowhere to print.
    std::optional<QSFileSpec> mDestinationFile;

    // The process-wide record of the default print settings; it has no paper until the print
    // factory gives it the document paper.
    static const std::shared_ptr<LPrintSpec>& GetDefault();

    // The sheet as printed, (0, 0, width, height), width and height exchanged in landscape;
    // zero without a paper. Rounded to whole points.
    QSGenericRect<int> GetPaperRect() const;
    // The area inside the margins, relative to the sheet.
    QSGenericRect<int> GetPrintableRect() const;
    // The margins of the sheet as printed.
    int GetTopMargin() const;
    int GetBottomMargin() const;
};
