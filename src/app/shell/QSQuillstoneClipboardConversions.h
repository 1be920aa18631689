// The application's clipboard conversions as the editing commands and the views reach them.
#pragma once

#include "app/shell/QSQuillstoneApp.h"
#include "editing/commands/QSClipboardConversions.h"

class QSQuillstoneClipboardConversions final : public QSClipboardConversions {
public:
    bool AddClipboardScrap(bool useElementMapping) override {
        return QSQuillstoneApp::AddClipboardScrap(useElementMapping);
    }
    std::string MakeRTFFromScrap(QSRozavScrapText& scrap) override {
        return QSQuillstoneApp::MakeRTFFromScrap(scrap);
    }
};
