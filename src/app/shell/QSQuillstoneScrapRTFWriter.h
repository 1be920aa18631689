// The RTF exports' writer: the application's RTF of a scrap, as a copy puts it on the
// clipboard, laid out as a document on the export's paper.
#pragma once

#include "app/shell/QSQuillstoneApp.h"
#include "formats/export/QSScrapRTFWriter.h"

class QSQuillstoneScrapRTFWriter : public QSScrapRTFWriter {
public:
    std::string MakeRTFFromScrap(QSRozavScrapText& scrap, const QSRTFPage& page) override {
        return QSQuillstoneApp::MakeRTFDocumentFromScrap(scrap, page);
    }
};
