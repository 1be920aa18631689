#include "QSFuzzEnvironment.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSApp.h"
#include "core/prefs/QSPrefsDataStore.h"

#include <memory>

namespace {

class FuzzApp : public QSApp {
public:
    std::string GetDefaultFontName() override { return "FreeMono"; }
    std::string GetVersionText() override { return "12.0"; }
    uint32_t GetDocumentSignature() override { return QSFuzzEnvironment::kDocumentSignature; }
    uint32_t GetTemplateSignature() override { return QSFuzzEnvironment::kTemplateSignature; }
    bool OpenFile(const QSFileSpec&) override { return false; }
};

class MemoryPrefsDataStore : public QSPrefsDataStore {
protected:
    std::string LoadBytes(const std::string& key) override {
        const auto& records = QSFuzzEnvironment::PreferenceRecords();
        const auto found = records.find(key);
        return found == records.end() ? std::string() : found->second;
    }
    void StoreBytes(const std::string& key, const std::string& bytes) override {
        QSFuzzEnvironment::PreferenceRecords()[key] = bytes;
    }
};

} // namespace

namespace QSFuzzEnvironment {

void Ensure() {
    static const bool installed = [] {
        QSAbstractSingleton<QSApp>::Install(std::make_unique<FuzzApp>());
        QSAbstractSingleton<QSPrefsDataStore>::Install(std::make_unique<MemoryPrefsDataStore>());
        return true;
    }();
    (void)installed;
}

std::map<std::string, std::string>& PreferenceRecords() {
    static std::map<std::string, std::string> records;
    return records;
}

} // namespace QSFuzzEnvironment
