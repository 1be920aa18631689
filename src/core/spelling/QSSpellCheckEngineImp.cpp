/*
 * Implements the parts of the spelling engine that do not depend on the platform: the three
 * options, the language choice and the one-time start. The options travel through the preferences
 * data store as a stream record, while the language is a separate preference read afresh at each
 * request. Changes to either are announced by one shared notification. Platform engines override
 * the word operations and may hook Initialize and Shutdown, which do nothing here.
 */
#include "core/spelling/QSSpellCheckEngineImp.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringUtils.h"

const char* const kQSSpellingOptionsChangedNotification = "Spelling Options Changed";
const char* const kQSSpellingLanguagePreference = "Spelling Language";
const char* const kQSSpellOptionsPrefsKey = "SpeL";

namespace {

constexpr unsigned kDefaultSpellingLanguageString = 65034;
constexpr unsigned kThesaurusLanguageString = 65009;

void PostOptionsChanged() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->PostNotification(kQSSpellingOptionsChangedNotification, nullptr);
}

bool HasPreferences() {
    return QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr;
}

} // namespace

QSSpellCheckEngineImp::QSSpellCheckEngineImp() {
    // During construction virtual calls stop at this class, so the store reaches the Read below
    // even if a derived engine overrides it. With no store the options stay on.
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
        store->ReadObject(*this, kQSSpellOptionsPrefsKey);
}

QSSpellCheckEngineImp::~QSSpellCheckEngineImp() {
    // The derived part is already destroyed, so this class's Write is the one used.
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
        store->WriteObject(*this, kQSSpellOptionsPrefsKey);
}

bool QSSpellCheckEngineImp::IgnoreWordInAllCases(std::string& word, int64_t tag) {
    QSSpellCheckEngineImp* engine = QSAbstractSingleton<QSSpellCheckEngineImp>::Instance();
    if (engine == nullptr)
        return false;
    // Must precede the conversions, which rewrite the word in place: the mixed case of "McKay" is
    // gone after ToUpper. The results are joined with |=, which does not short-circuit, so every
    // form is requested even after one succeeds.
    bool ignored = engine->IgnoreWord(word, tag);
    QSStringUtils::ToUpper(word);
    ignored |= engine->IgnoreWord(word, tag);
    QSStringUtils::ToTitle(word, QSStringUtils::kWordBreak);
    ignored |= engine->IgnoreWord(word, tag);
    QSStringUtils::ToLower(word);
    ignored |= engine->IgnoreWord(word, tag);
    return ignored;
}

void QSSpellCheckEngineImp::CloseDocument(int64_t) {}

bool QSSpellCheckEngineImp::LearnWord(const std::string& word) {
    // Tag 0 ties the word to no particular document. The result is dropped, so learning reports
    // true whatever the engine answers.
    IgnoreWord(word, 0);
    return true;
}

void QSSpellCheckEngineImp::Initialize() {}

void QSSpellCheckEngineImp::Shutdown() {}

void QSSpellCheckEngineImp::Read(QSIStream& stream) {
    // Read whole before anything changes, so a record cut short leaves the options as they were.
    std::string unused;
    bool checkCap = true;
    bool checkRepeat = true;
    bool autoCheck = true;
    stream.ReadString(unused).ReadBool(checkCap).ReadBool(checkRepeat).ReadBool(autoCheck);
    mCheckCap = checkCap;
    mCheckRepeat = checkRepeat;
    mAutoCheck = autoCheck;
}

void QSSpellCheckEngineImp::Write(QSOStream& stream) const {
    // The order must match Read. The leading empty string fills the slot that Read takes in and
    // discards.
    stream.WriteString(std::string()).WriteBool(mCheckCap).WriteBool(mCheckRepeat).WriteBool(
        mAutoCheck);
}

void QSSpellCheckEngineImp::SetAutoCheck(bool on) {
    mAutoCheck = on;
    PostOptionsChanged();
}

void QSSpellCheckEngineImp::SetCheckRepeat(bool on) {
    mCheckRepeat = on;
    PostOptionsChanged();
}

void QSSpellCheckEngineImp::SetCheckCap(bool on) {
    mCheckCap = on;
    PostOptionsChanged();
}

std::string QSSpellCheckEngineImp::GetSpellingLanguage() const {
    std::string language;
    if (HasPreferences())
        QSPreference().GetString(kQSSpellingLanguagePreference, language);
    // An absent preference and an empty one are treated alike.
    if (language.empty())
        language = QSStringResource(kDefaultSpellingLanguageString).GetString();
    return language;
}

void QSSpellCheckEngineImp::SetSpellingLanguage(const std::string& language) {
    // Compares with the effective language, so choosing the default code while none is stored
    // writes and posts nothing.
    if (language == GetSpellingLanguage())
        return;
    // The order matters: Shutdown runs while the old code is still stored, and the new one is
    // stored before Initialize, so an override that asks GetSpellingLanguage sees the matching
    // language each time. Observers are told last, after the restart.
    Shutdown();
    if (HasPreferences())
        QSPreference().SetString(kQSSpellingLanguagePreference, language);
    Initialize();
    PostOptionsChanged();
}

std::string QSSpellCheckEngineImp::GetThesaurusLanguage() {
    return QSStringResource(kThesaurusLanguageString).GetString();
}

void QSSpellCheckEngineImp::StartOnce() {
    if (mStarted)
        return;
    // Set before Initialize, so a call back through QSSpellCheckEngine during start-up does not
    // start the engine again. It also stays set if Initialize throws.
    mStarted = true;
    Initialize();
}
