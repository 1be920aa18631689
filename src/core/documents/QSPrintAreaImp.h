// The platform's side of the print area: the rectangles of the print settings, in points.
#pragma once

#include "core/geometry/QSGenericRect.h"

class QSPlatformDocument;
class QSPrintContext;
class QSPrintSpec;

class QSPrintAreaImp {
public:
    // The current print settings may have changed once a print area goes, so the process-wide
    // page cache is read again on next use.
    virtual ~QSPrintAreaImp();

    virtual QSGenericRect<int> GetDocumentPageRect(const QSPlatformDocument& document) = 0;
    virtual int GetTopMargin(const QSPrintSpec& printSpec) = 0;
    virtual int GetBottomMargin(const QSPrintSpec& printSpec) = 0;
    virtual QSGenericRect<int> GetContextPageRect(const QSPrintContext& context) = 0;
    virtual QSGenericRect<int> GetContextPrintableRect(const QSPrintContext& context) = 0;
    virtual QSGenericRect<int> GetContextPaperRect(const QSPrintContext& context) = 0;

    // Reads the page rectangle and the paper rectangle of the current print settings.
    virtual void RefreshPageCache(QSGenericRect<int>& page, QSGenericRect<int>& paper) = 0;
};
