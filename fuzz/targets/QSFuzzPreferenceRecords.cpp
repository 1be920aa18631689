// The settings objects that the preferences store keeps under four-character keys, read through
// the store as the program reads them at start-up and written back as it writes them when it
// stops: the auto-save settings ("AutO"), the font substitutions ("FmaP") and the settings of
// the eight reports, which load when made and store when they go.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/app/QSAutoSaveMgr.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "reports/prefs/QSCastReportPrefs.h"
#include "reports/prefs/QSCharacterReportPrefs.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "reports/prefs/QSSceneReportPrefs.h"
#include "reports/prefs/QSScriptNoteReportPrefs.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "reports/prefs/QSStatisticsReportPrefs.h"
#include "reports/prefs/QSTagsReportPrefs.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontTable.h"

#include <functional>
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

// The report settings by the input's first byte, each made and dropped as a report dialog does.
struct ReportSettingsKind {
    const char* mKey;
    const char* mSeedName;
    std::function<void()> mMakeAndDrop;
};

const std::vector<ReportSettingsKind>& ReportSettingsKinds() {
    static const std::vector<ReportSettingsKind> kinds = {
        {"ChrT", "character", [] { QSCharacterReportPrefs prefs; }},
        {"StrT", "statistics", [] { QSStatisticsReportPrefs prefs; }},
        {"SprT", "script", [] { QSScriptReportPrefs prefs; }},
        {"SnrT", "script-note", [] { QSScriptNoteReportPrefs prefs; }},
        {"LorT", "location", [] { QSLocationReportPrefs prefs; }},
        {"ScrT", "scene", [] { QSSceneReportPrefs prefs; }},
        {"CarT", "cast", [] { QSCastReportPrefs prefs; }},
        {"TarT", "tags", [] { QSTagsReportPrefs prefs; }},
    };
    return kinds;
}

// The first byte names the kind, the rest is its stored record; the answer has the same form.
std::string ReadReportSettings(const std::string& input) {
    if (input.empty())
        return input;
    const std::vector<ReportSettingsKind>& kinds = ReportSettingsKinds();
    const ReportSettingsKind& kind = kinds[static_cast<unsigned char>(input[0]) % kinds.size()];
    Record(kind.mKey) = input.substr(1);
    kind.mMakeAndDrop();
    return input.substr(0, 1) + Record(kind.mKey);
}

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

int QSFuzzReportSettings(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip("ReportSettings", data, size, ReadReportSettings);
}

std::vector<QSFuzzSeed> QSFuzzReportSettingsSeeds() {
    QSFuzzEnvironment::Ensure();
    std::vector<QSFuzzSeed> seeds;
    const std::vector<ReportSettingsKind>& kinds = ReportSettingsKinds();
    for (size_t n = 0; n < kinds.size(); ++n) {
        QSFuzzEnvironment::PreferenceRecords().erase(kinds[n].mKey);
        kinds[n].mMakeAndDrop();
        seeds.push_back({kinds[n].mSeedName, std::string(1, static_cast<char>(n)) +
                                                 Record(kinds[n].mKey)});
    }
    {
        QSScriptNoteReportPrefs prefs;
        prefs.SetNoteTypes({"None", "Research"});
        prefs.SetFields({"Title", "Writer"});
        prefs.SetSortBy("Page");
        prefs.SetFontName("FreeMono");
    }
    seeds.push_back({"script-note-chosen", std::string(1, '\x03') + Record("SnrT")});
    return seeds;
}
