// The page geometry of the platform's print records, in whole points. The sheet at the origin is
// the "page" of the core's page cache, and the area inside the margins its "paper".
#pragma once

#include "core/documents/QSPrintAreaImp.h"

class QKPrintArea : public QSPrintAreaImp {
public:
    // The area inside the margins of the record of the document's print settings; the default
    // record's when those are not the platform's.
    QSGenericRect<int> GetDocumentPageRect(const QSPlatformDocument& document) override;
    int GetTopMargin(const QSPrintSpec& printSpec) override;
    int GetBottomMargin(const QSPrintSpec& printSpec) override;
    // The sheet of the job, at the origin.
    QSGenericRect<int> GetContextPageRect(const QSPrintContext& context) override;
    // The sheet inset by 8 points on each side.
    QSGenericRect<int> GetContextPrintableRect(const QSPrintContext& context) override;
    // The area inside the margins, relative to the sheet.
    QSGenericRect<int> GetContextPaperRect(const QSPrintContext& context) override;
    // The default print settings' sheet and the area inside its margins.
    void RefreshPageCache(QSGenericRect<int>& page, QSGenericRect<int>& paper) override;
};
