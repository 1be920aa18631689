// The RTF exports' writer: the application's RTF of a scrap, as a copy puts it on the
// clipboard.
#pragma once

#include "app/shell/QSQuillstoneApp.h"
#include "formats/export/QSScrapRTFWriter.h"

class QSQuillstoneScrapRTFWriter : public QSScrapRTFWriter {
public:
    std::string MakeRTFFromScrap(QSRozavScrapText& scrap) override {
        return QSQuillstoneApp::MakeRTFFromScrap(scrap);
    }
};
