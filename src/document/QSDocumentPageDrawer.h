// How a document draws one of its pages into a print job, as the printer draws it: the printing
// library installs it in QSAbstractSingleton<QSDocumentPageDrawer> at start-up, since documents
// lie below it.
#pragma once

class QSMultiPageText;
class QSPrintContext;

class QSDocumentPageDrawer {
public:
    virtual ~QSDocumentPageDrawer() = default;

    // The page is one of the text's, counted from 0.
    virtual void DrawPage(QSMultiPageText& text, QSPrintContext& context, int page) = 0;
};
