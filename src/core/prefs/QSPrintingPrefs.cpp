/*
 * Copies the print choices between the record and the preferences. Load and Save both walk
 * VisitStoredFields, and overload resolution on the field's type picks the Read or Write helper,
 * so one key list serves both directions. The format-assistant options and the feature switches
 * bypass the record and go to the preferences at each call.
 */
#include "core/prefs/QSPrintingPrefs.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"

#include <cstdint>

namespace Keys = QSPrintingPrefsKeys;

namespace {
void Read(QSPreference& preferences, const char* key, bool& field) {
    preferences.GetBool(key, field);
}
void Read(QSPreference& preferences, const char* key, int32_t& field) {
    preferences.GetInt(key, field);
}
void Read(QSPreference& preferences, const char* key, std::string& field) {
    preferences.GetString(key, field);
}
// A string literal passed as the field would land here, because pointer to bool outranks the
// conversion to std::string. The visitor passes the typed members, so text reaches the std::string
// overload.
void Write(QSPreference& preferences, const char* key, bool field) {
    preferences.SetBool(key, field);
}
void Write(QSPreference& preferences, const char* key, int32_t field) {
    preferences.SetInt(key, field);
}
void Write(QSPreference& preferences, const char* key, const std::string& field) {
    preferences.SetString(key, field);
}

bool ReadFlag(const char* key, bool fallback) {
    // The fallback goes in first, so an absent key leaves it as the answer.
    bool value = fallback;
    QSPreference().GetBool(key, value);
    return value;
}
} // namespace

QSPrintingPrefs& QSPrintingPrefs::The() {
    return QSAbstractSingleton<QSPrintingPrefs>::The();
}

QSPrintingPrefs::QSPrintingPrefs() {
    Load();
}

// Load starts here too, so reloading a live record also drops the selected revision, the
// top-of-page flag and the scene range, which no stored key brings back.
void QSPrintingPrefs::Reset() {
    mPrintBackwards = false;
    mPrintColoredRevisions = false;
    mWhichPages = kAllPages;
    mRevisionSet = 0;
    mSelectedRevision.clear();
    mPrintTitlePage = false;
    mPrintColoredText = false;
    mCharacterSides.clear();
    mTopOfPage = false;
    mSceneRange = false;
}

void QSPrintingPrefs::Load() {
    Reset();
    QSPreference preferences;
    // The field is passed by reference and already holds its reset value, which is what remains
    // when its key is absent.
    VisitStoredFields(*this, [&](const char* key, auto& field) { Read(preferences, key, field); });
}

void QSPrintingPrefs::Save() const {
    QSPreference preferences;
    VisitStoredFields(*this,
                      [&](const char* key, const auto& field) { Write(preferences, key, field); });
}

int QSPrintingPrefs::ToWhichPages(int index) {
    // For example, 2 gives 2, while 3 and -1 both give 0.
    return index == 1 || index == 2 ? index : kAllPages;
}

bool QSPrintingPrefs::GetRunFormatAssistant() {
    return ReadFlag(Keys::kPrintRunFormatAssistant, true);
}

void QSPrintingPrefs::SetRunFormatAssistant(bool run) {
    QSPreference().SetBool(Keys::kPrintRunFormatAssistant, run);
}

bool QSPrintingPrefs::GetAskRunFormatAssistant() {
    return ReadFlag(Keys::kPrintRunFormatAssistantAsk, true);
}

void QSPrintingPrefs::SetAskRunFormatAssistant(bool ask) {
    QSPreference().SetBool(Keys::kPrintRunFormatAssistantAsk, ask);
}

bool QSPrintingPrefs::HasFeatureSwitch(const std::string& word) {
    std::string switches;
    QSPreference().GetString(Keys::kFeatureSwitches, switches);
    // An absent preference leaves the text empty, so a non-empty word is then not found. The
    // search is case-sensitive.
    return switches.find(word) != std::string::npos;
}
