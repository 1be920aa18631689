#include "app/QSHeadlessApp.h"

#include "text/formats/QSFontMappingMgr.h"

std::string QSHeadlessApp::GetDefaultFontName() {
    return QSFontMappingMgr::kScriptFontName;
}

std::string QSHeadlessApp::GetVersionText() {
    return QS_VERSION;
}

bool QSHeadlessApp::OpenFile(const QSFileSpec& /*spec*/) {
    return false;
}
