// The process-wide spelling engine, as the core calls it.
#pragma once

#include <cstdint>
#include <string>

// Installed by the platform layer at start-up; the core makes none of its own. A spell tag
// names the document whose ignored words the engine keeps apart; 0 is no particular document.
class QSSpellCheckEngineImp {
public:
    virtual ~QSSpellCheckEngineImp() = default;

    // Has the installed engine ignore the word as given, upper-cased, title-cased by words and
    // lower-cased, always all four; the word is left lower-cased. True when any request
    // succeeded. Without an engine nothing is ignored and the answer is false.
    static bool IgnoreInAllCases(std::string& word, int32_t spellTag);

    // Callers leave the engine alone until it has finished starting.
    virtual bool IsEngineInitialized() const = 0;

    // Has the engine ignore the word in the document with that tag; true on success.
    virtual bool IgnoreWordInDocument(const std::string& word, int32_t spellTag) = 0;
    // Drops every word ignored under the tag.
    virtual void ClearIgnoredWords(int32_t spellTag) = 0;
    virtual bool LearnWord(const std::string& word) = 0;
    virtual bool UnlearnWord(const std::string& word) = 0;

    // The two capitalisation checks: a lower-case sentence start, and a lower-case start
    // after an opening parenthesis.
    virtual bool IsSentenceCapCheckOn() const = 0;
    virtual bool IsParenthesisCapCheckOn() const = 0;
};
