// The documents' pages drawn as the printer draws them: the page fill, the watermark and the
// text in the printing colours, through the installed printer.
#pragma once

#include "document/QSDocumentPageDrawer.h"

class QSPrintedPageDrawer : public QSDocumentPageDrawer {
public:
    void DrawPage(QSMultiPageText& text, QSPrintContext& context, int page) override;
};
