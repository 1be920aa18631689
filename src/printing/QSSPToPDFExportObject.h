// The PDF of a script document: the script printed page by page in page view and the printing
// colours, with its title page first when asked for.
#pragma once

#include "printing/QSPDFExportObject.h"

class QSSPToPDFExportObject : public QSPDFExportObject {
public:
    explicit QSSPToPDFExportObject(bool includeTitlePage) : mIncludeTitlePage(includeTitlePage) {}

    // The script's view and theme are as they were when it returns, however it ends. Raises
    // QSException for a document that is not a script document.
    void DoPrint(QSDocument* document, QSPrintContext& context) const override;

    bool IncludesTitlePage() const { return mIncludeTitlePage; }

private:
    bool mIncludeTitlePage;
};
