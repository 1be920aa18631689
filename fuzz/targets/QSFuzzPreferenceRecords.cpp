// The settings objects that the preferences store keeps under four-character keys, read through
// the store as the program reads them at start-up and written back as it writes them when it
// stops: the auto-save settings ("AutO") and the font substitutions ("FmaP").

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/documents/QSAutoSaveMgr.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontTable.h"

#include <vector>

namespace {

std::string& Record(const char* key) {
    return QSFuzzEnvironment::PreferenceRecords()[key];
}

// The fonts that the substitutions are looked up in.
const QSFontTable& InstalledFonts() {
    static const QSFontTable table({"FreeMono", "FreeSans", "Courier Quillstone", "DejaVu Sans"});
    return table;
}

// The auto-save manager loads its settings when it is made and stores them when it goes.
std::string ReadAutoSaveSettings(const std::string& stored) {
    Record(QSAutoSaveMgr::kSettingsKey) = stored;
    { const QSAutoSaveMgr manager; }
    return Record(QSAutoSaveMgr::kSettingsKey);
}

std::string ReadFontMapping(const std::string& stored) {
    Record(QSFontMappingMgr::kPreferenceKey) = stored;
    QSFontMappingMgr manager(InstalledFonts());
    manager.LoadFromPreferences();
    manager.SaveToPreferences();
    const std::string written = Record(QSFontMappingMgr::kPreferenceKey);
    // Looking the names up drops substitutions by fonts that are not installed.
    for (const QSFontMapObject& substitution : std::vector(manager.GetSubstitutions()))
        manager.GetMappedFontName(substitution.GetFontName());
    return written;
}

// A list of substitutions in the form the manager stores it, to hand the manager a list of
// one's own through the store.
class StoredSubstitutions : public QSStreamObject {
public:
    void Read(QSIStream&) override {}
    void Write(QSOStream& stream) const override {
        std::vector<QSFontMapObject> list = {{"Courier Final Draft", "FreeMono"},
                                             {"Helvetica-BoldOblique", "FreeSans"},
                                             {"Missing Font", "Not Installed Either"}};
        stream.WriteObject(QSStreamObjectVector<QSFontMapObject>(&list));
    }
};

} // namespace

int QSFuzzAutoSaveRecord(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip("AutoSaveRecord", data, size, ReadAutoSaveSettings);
}

int QSFuzzFontMapping(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip("FontMapping", data, size, ReadFontMapping);
}

std::vector<QSFuzzSeed> QSFuzzAutoSaveRecordSeeds() {
    QSFuzzEnvironment::Ensure();
    std::vector<QSFuzzSeed> seeds;
    const auto add = [&seeds](const char* name, bool enabled, int32_t minutes, bool askBefore) {
        {
            QSAutoSaveMgr manager;
            manager.SetEnabled(enabled);
            manager.SetIntervalMinutes(minutes);
            manager.SetAskBefore(askBefore);
        }
        seeds.push_back({name, Record(QSAutoSaveMgr::kSettingsKey)});
    };
    add("defaults", true, QSAutoSaveMgr::kDefaultIntervalMinutes, true);
    add("off-every-3-minutes", false, 3, false);
    add("every-hour", true, 60, true);
    return seeds;
}

std::vector<QSFuzzSeed> QSFuzzFontMappingSeeds() {
    QSFuzzEnvironment::Ensure();
    QSFontMappingMgr manager(InstalledFonts());
    manager.SaveToPreferences();
    std::vector<QSFuzzSeed> seeds = {{"built-in", Record(QSFontMappingMgr::kPreferenceKey)}};
    manager.Clear(false);
    manager.SaveToPreferences();
    seeds.push_back({"empty", Record(QSFontMappingMgr::kPreferenceKey)});
    Record(QSFontMappingMgr::kPreferenceKey) = QSFuzzWriteFramed(StoredSubstitutions());
    manager.LoadFromPreferences();
    manager.SaveToPreferences();
    seeds.push_back({"custom", Record(QSFontMappingMgr::kPreferenceKey)});
    return seeds;
}
