/*
 * Installs the application object and a preferences store over an in-memory map once per process,
 * and adds headless graphics for targets that make engine texts.
 */
#include "QSFuzzEnvironment.h"

#include "support/core/FakePrefsDataStore.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/enginetext/HeadlessGraphics.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPrefsDataStore.h"

#include <memory>

namespace QSFuzzEnvironment {

void Ensure() {
    // The initialiser of a local static runs once, so later calls install nothing; if it throws,
    // the next call tries again.
    static const bool installed = [] {
        QSAbstractSingleton<QSApp>::Install(std::make_unique<QSSignatureApp>());
        QSAbstractSingleton<QSPrefsDataStore>::Install(
            std::make_unique<FakePrefsDataStoreImp>(PreferenceRecords()));
        return true;
    }();
    (void)installed;
}

void EnsureEngineText() {
    Ensure();
    QSInstallHeadlessGraphics();
}

std::map<std::string, std::string>& PreferenceRecords() {
    static std::map<std::string, std::string> records;
    return records;
}

} // namespace QSFuzzEnvironment
