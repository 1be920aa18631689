// Typed user preferences under text keys, read and written through the platform's store.
#pragma once

#include "core/prefs/QSPreferenceImp.h"

#include <memory>
#include <string>

// A handle made on the stack for each access; nothing is cached. Getters leave their output
// unchanged when the key is absent, so the caller sets the default first:
//     bool log = false;
//     QSPreference().GetBool(QSPreferenceKeys::kQSLog, log);
class QSPreference {
public:
    // Asks the installed preferences factory for an implementation; throws when none is
    // installed.
    QSPreference();

    void GetDirectory(const std::string& key, QSDirectory& value) {
        mImp->GetDirectory(key, value);
    }
    void GetFileSpec(const std::string& key, QSFileSpec& value) { mImp->GetFileSpec(key, value); }
    void GetBool(const std::string& key, bool& value) { mImp->GetBool(key, value); }
    void GetColor(const std::string& key, QSColor& value) { mImp->GetColor(key, value); }
    void GetRect(const std::string& key, QSGenericRect<int>& value) { mImp->GetRect(key, value); }
    void GetSpareValue(const std::string& key, uint64_t& value) { mImp->GetSpareValue(key, value); }
    void GetInt(const std::string& key, int32_t& value) { mImp->GetInt(key, value); }
    void GetString(const std::string& key, std::string& value) { mImp->GetString(key, value); }
    void GetStringMap(const std::string& key, QSStringMap& value) {
        mImp->GetStringMap(key, value);
    }
    void GetValue64(const std::string& key, uint64_t& value) { mImp->GetValue64(key, value); }
    bool HasKey(const std::string& key) { return mImp->HasKey(key); }

    void SetString(const std::string& key, const std::string& value) {
        mImp->SetString(key, value);
    }
    void SetDirectory(const std::string& key, const QSDirectory& value) {
        mImp->SetDirectory(key, value);
    }
    void SetFileSpec(const std::string& key, const QSFileSpec& value) {
        mImp->SetFileSpec(key, value);
    }
    void SetBool(const std::string& key, bool value) { mImp->SetBool(key, value); }
    void SetColor(const std::string& key, const QSColor& value) { mImp->SetColor(key, value); }
    void SetRect(const std::string& key, const QSGenericRect<int>& value) {
        mImp->SetRect(key, value);
    }
    void SetSpareValue(const std::string& key, uint64_t value) { mImp->SetSpareValue(key, value); }
    void SetInt(const std::string& key, int32_t value) { mImp->SetInt(key, value); }
    void SetStringMap(const std::string& key, const QSStringMap& value) {
        mImp->SetStringMap(key, value);
    }
    void SetValue64(const std::string& key, uint64_t value) { mImp->SetValue64(key, value); }

    void GetWindowFrame(const std::string& key, QSGenericRect<int>& value) {
        mImp->GetWindowFrame(key, value);
    }
    void SetWindowFrame(const std::string& key, const QSGenericRect<int>& value) {
        mImp->SetWindowFrame(key, value);
    }

    void Remove(const std::string& key) { mImp->Remove(key); }

private:
    std::shared_ptr<QSPreferenceImp> mImp;
};

// The keys of preferences that several parts of the program share. Keys that belong to one
// feature are defined with it.
namespace QSPreferenceKeys {
inline constexpr const char* kDefaultTemplate = "Default Template";
inline constexpr const char* kAltsShown = "Alts Shown";
inline constexpr const char* kBackupActive = "Backup Active";
inline constexpr const char* kBackupDirectory = "Backup Directory";
inline constexpr const char* kBackupMaximumFiles = "Backup Maximum Files";
inline constexpr const char* kCapitalizeSentences = "Capitalize Sentences";
inline constexpr const char* kUpdaterAutomaticChecks = "Updater Automatic Checks";
inline constexpr const char* kAutomaticallyCheckForUpdates = "Automatically check for updates";
inline constexpr const char* kTrackpadMagnificationDisabled = "Trackpad Magnification Disabled";
inline constexpr const char* kRulerShown = "Ruler Shown";
inline constexpr const char* kRozovEdoShown = "Rozov Edo Shown";
inline constexpr const char* kDisplayMode = "Display Mode";
inline constexpr const char* kWorkspace = "Workspace";
// The documents remembered at quitting, under "WorkspaceFile1", "WorkspaceFile2", ...
inline constexpr const char* kWorkspaceFilePrefix = "WorkspaceFile";
inline constexpr const char* kDoNotShowWhatsNewDialog = "DoNotShowWhatsNewDialog";
inline constexpr const char* kShowTwoPagesPreview = "Show Two Pages Preview";
inline constexpr const char* kSnapToGrid = "Snap To Grid";
inline constexpr const char* kScenesTabHideCastList = "ScenesTabHideCastList";
inline constexpr const char* kSprintTimerTwitterMsg = "Sprint Timer Twitter Msg";
inline constexpr const char* kNavigationKeysMimicWord = "Navigation Keys Mimic Word";
inline constexpr const char* kUseSpeechCommands = "Use Speech Commands";
inline constexpr const char* kTrackerBirdLoggingEnable = "TrackerBird logging enable";
inline constexpr const char* kQSLog = "QSLOG";
inline constexpr const char* kWriterName = "Writer Name";
inline constexpr const char* kWriterColor = "Writer Color";
inline constexpr const char* kWriterID = "Writer ID";
// Defined for the features that keep them; nothing reads them through these names yet.
inline constexpr const char* kDocumentsFolder = "Documents Folder";
inline constexpr const char* kQuartzAntiAliasing = "Quartz AntiAliasing";
inline constexpr const char* kDontShowDeprecatedFileWarning = "Dont Show Deprecated File Warning";
inline constexpr const char* kSaveWarningShown = "Save Warning Shown";
inline constexpr const char* kVersionOfShownWhatsNew = "Version of Shown Whats New";
inline constexpr const char* kTheS = "TheS";
} // namespace QSPreferenceKeys
