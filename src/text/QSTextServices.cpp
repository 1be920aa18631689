#include "text/QSTextServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSStoredSettings.h"
#include "text/formats/QSFontMappingMgr.h"

#include <memory>

namespace {

// The font mapping is held by its own holder, where the rest of the text layer finds it; the
// application reaches it through this.
class FontMappingSettings : public QSStoredSettings {
public:
    void LoadFromPreferences() override {
        if (QSFontMappingMgr* fontMapping = QSAbstractSingleton<QSFontMappingMgr>::Instance())
            fontMapping->LoadFromPreferences();
    }
    void SaveToPreferences() override {
        if (QSFontMappingMgr* fontMapping = QSAbstractSingleton<QSFontMappingMgr>::Instance())
            fontMapping->SaveToPreferences();
    }
};

} // namespace

void QSInstallTextServices() {
    QSAbstractSingleton<QSStoredSettings>::Install(std::make_unique<FontMappingSettings>());
}
