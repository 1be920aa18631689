// The process-wide spelling engine: the words, guesses and thesaurus of the platform's
// checker, and the three spelling options the writer sets.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/spelling/QSSpellResult.h"
#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <string>
#include <vector>

// What a check is for: 0 the marks made while typing and the script's context menu, 1 the
// spelling window's walk and the small editors' context menu.
enum QSSpellCheckContextType : int32_t {
    kQSSpellContextTyping = 0,
    kQSSpellContextWalk = 1,
};

extern const char* const kQSSpellingOptionsChangedNotification; // "Spelling Options Changed"
extern const char* const kQSSpellingLanguagePreference;         // "Spelling Language"
extern const char* const kQSSpellOptionsPrefsKey;               // "SpeL"

// The platform layer installs one in QSAbstractSingleton<QSSpellCheckEngineImp> at start-up;
// callers reach it through QSSpellCheckEngine, which starts it on first use. A document tag
// names the document whose ignored words the engine keeps apart; 0 is no particular document.
// The options are a stream object kept under "SpeL": read when the engine is made, written
// when it goes.
class QSSpellCheckEngineImp : public QSStreamObject {
public:
    QSSpellCheckEngineImp();
    ~QSSpellCheckEngineImp() override;

    QSSpellCheckEngineImp(const QSSpellCheckEngineImp&) = delete;
    QSSpellCheckEngineImp& operator=(const QSSpellCheckEngineImp&) = delete;

    // Has the installed engine ignore the word as given, upper-cased, title-cased by words and
    // lower-cased, always all four; the word is left lower-cased. True when any request
    // succeeded. Without an engine nothing is ignored and the answer is false.
    static bool IgnoreWordInAllCases(std::string& word, int64_t tag);

    virtual void CloseDocument(int64_t tag);
    virtual bool IgnoreWord(const std::string& word, int64_t tag) = 0;
    virtual bool IsWordIgnored(const std::string& word, int64_t tag) = 0;
    // Without a dictionary of its own an engine ignores the word everywhere.
    virtual bool LearnWord(const std::string& word);
    virtual bool UnlearnWord(const std::string& word) = 0;
    virtual void UnignoreWord(const std::string& word, int64_t tag) = 0;
    // Also forgets the one ignored occurrence over the range in the active text.
    virtual bool UnignoreWordInRange(const std::string& word, const QSGenericRange<int>& range,
                                     int64_t tag) = 0;
    virtual void ClearIgnoredWords(int64_t tag) = 0;
    virtual void Initialize();
    virtual void Shutdown();
    virtual bool IsEngineInitialized() const = 0;
    virtual bool HasThesaurus() const = 0;
    virtual void StartCheck(bool fromStart, QSSpellCheckContextType context) = 0;
    virtual std::vector<std::string> GetLanguages() = 0;
    virtual std::vector<std::string> GetGuesses(const std::string& word, int64_t tag) = 0;
    virtual void SetCheckContext(QSSpellCheckContextType context) = 0;
    // One of the finding kinds: kQSSpellMisspelling or kQSSpellCorrect.
    virtual int32_t CheckWord(const std::string& word, QSSpellCheckContextType context,
                              int64_t tag) = 0;
    virtual std::vector<QSThesaurusEntry> GetThesaurusEntries(const std::string& word) = 0;
    // The findings of one sentence, by start; offsets count UTF-16 units of the text.
    virtual std::vector<QSSpellResult> CheckText(const std::string& text,
                                                 QSSpellCheckContextType context,
                                                 int64_t tag) = 0;

    // An empty string, then the capitalisation, doubled-word and automatic options as 16-bit
    // values. A damaged record changes nothing.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Each setter posts "Spelling Options Changed", also when the value stays.
    bool GetAutoCheck() const { return mAutoCheck; }
    void SetAutoCheck(bool on);
    bool GetCheckRepeat() const { return mCheckRepeat; }
    void SetCheckRepeat(bool on);
    bool GetCheckCap() const { return mCheckCap; }
    void SetCheckCap(bool on);

    // The "Spelling Language" preference, else the default language's code.
    std::string GetSpellingLanguage() const;
    // A new code restarts the engine in that language and posts "Spelling Options Changed".
    void SetSpellingLanguage(const std::string& language);
    static std::string GetThesaurusLanguage();

    // Initialize, the first time only.
    void StartOnce();

private:
    bool mAutoCheck = true;
    bool mCheckRepeat = true;
    bool mCheckCap = true;
    bool mStarted = false;
};
