// One print job on one destination, as the platform runs it: it opens and closes the job and
// its pages and hands out the graphics to draw each page with.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "text/graphics/QSGraphics.h"

#include <string>

// A job runs BeginDocument, then for each page BeginPage, drawing through GetGraphics and
// EndPage, then EndDocument. Rectangles are in points.
class QSPrintContextImp {
public:
    virtual ~QSPrintContextImp() = default;

    // Opens the job under the document's name; false when it could not be opened.
    virtual bool BeginDocument(const std::string& documentName) = 0;
    // Closes the job; true on success.
    virtual bool EndDocument() = 0;
    virtual void BeginPage() = 0;
    virtual void EndPage() = 0;
    virtual QSGraphics GetGraphics() = 0;
    // Where text, page fill and watermark are drawn.
    virtual QSGenericRect<int> GetPrintableRect() = 0;
    virtual QSGenericRect<int> GetPageRect() = 0;
    // The offset of the page's origin.
    virtual QSGenericPoint<int> GetPageOffset() = 0;
    // Makes the job's paper the rectangle's width and height.
    virtual void SetPaperSize(const QSGenericRect<int>& paper) = 0;
    // True when the pages go to a file or a preview rather than a printer.
    virtual bool IsPrintingToFile() = 0;
    // Completes what the job wrote and raises the destination's failure, for jobs whose
    // destination is only complete when the context goes; the others have nothing to finish.
    virtual void Finish() {}
};
