// Whole settings objects kept in the user's preferences, each under a four-character key
// ("AutO", "FmaP").
#pragma once

#include <string>

class QSStreamObject;

// The platform layer installs the store at start-up; there is no default. The core frames the
// objects, so that every store only keeps bytes.
class QSPrefsDataStore {
public:
    virtual ~QSPrefsDataStore() = default;

    // Reads the object from what is stored under the key. False, with the object untouched,
    // when nothing is stored; false too when the stored record is damaged, and then the fields
    // read before the damage keep what they read.
    bool ReadObject(QSStreamObject& object, const std::string& key);
    // Stores the object's framed bytes under the key at once.
    void WriteObject(const QSStreamObject& object, const std::string& key);

protected:
    // The bytes stored under the key; empty when there are none.
    virtual std::string LoadBytes(const std::string& key) = 0;
    virtual void StoreBytes(const std::string& key, const std::string& bytes) = 0;
};

// The keys of the settings objects that the application and the reports keep; features that
// own one key define it with themselves ("AutO", "FmaP").
namespace QSPrefsDataKeys {
inline constexpr const char* kAppPrefs = "AppP";
inline constexpr const char* kCharacterReport = "ChrT";
inline constexpr const char* kStatisticsReport = "StrT";
inline constexpr const char* kScriptReport = "SprT";
inline constexpr const char* kScriptNoteReport = "SnrT";
inline constexpr const char* kLocationReport = "LorT";
inline constexpr const char* kSceneReport = "ScrT";
inline constexpr const char* kCastReport = "CarT";
inline constexpr const char* kTagsReport = "TarT";
} // namespace QSPrefsDataKeys
