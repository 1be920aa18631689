// The one way callers reach the spelling engine: each call forwards to the installed engine,
// started on first use, and answers "nothing" when none is installed.
#pragma once

#include "core/spelling/QSSpellCheckEngineImp.h"

#include <cstdint>
#include <string>
#include <vector>

class QSSpellCheckEngine {
public:
    using QSSpellCheckContextType = ::QSSpellCheckContextType;

    // The installed engine, started; null when there is none.
    static QSSpellCheckEngineImp* GetEngine();

    static void Initialize();
    static void CloseDocument(int64_t tag);
    static bool IgnoreWord(const std::string& word, int64_t tag);
    static bool LearnWord(const std::string& word);
    static bool UnlearnWord(const std::string& word);
    static void ClearIgnoredWords(int64_t tag);
    // Callers check this before anything else and leave the engine alone while it is false.
    static bool IsEngineInitialized();
    static bool HasThesaurus();
    static void StartCheck(bool fromStart, QSSpellCheckContextType context);
    static std::vector<std::string> GetLanguages();
    static std::vector<std::string> GetGuesses(const std::string& word, int64_t tag);
    static void SetCheckContext(QSSpellCheckContextType context);
    static int32_t CheckWord(const std::string& word, QSSpellCheckContextType context,
                             int64_t tag);
    static std::vector<QSThesaurusEntry> GetThesaurusEntries(const std::string& word);
    static std::vector<QSSpellResult> CheckText(const std::string& text,
                                                QSSpellCheckContextType context, int64_t tag);

    // Without an engine every option reads as on and setting one does nothing.
    static bool GetAutoCheck();
    static void SetAutoCheck(bool on);
    static bool GetCheckRepeat();
    static void SetCheckRepeat(bool on);
    static bool GetCheckCap();
    static void SetCheckCap(bool on);
    static std::string GetSpellingLanguage();
    static void SetSpellingLanguage(const std::string& language);
    static std::string GetThesaurusLanguage();
};
