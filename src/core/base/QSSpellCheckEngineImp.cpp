/*
 * Submits one word to the spelling engine in four letter cases, rewriting the caller's string
 * between requests.
 */
#include "core/base/QSSpellCheckEngineImp.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtils.h"

bool QSSpellCheckEngineImp::IgnoreInAllCases(std::string& word, int32_t spellTag) {
    QSSpellCheckEngineImp* engine = QSAbstractSingleton<QSSpellCheckEngineImp>::Instance();
    if (engine == nullptr)
        return false;
    // The original spelling goes first because the conversions overwrite it. The |= operator does
    // not short-circuit, so later forms are submitted even after a success.
    bool ignored = engine->IgnoreWordInDocument(word, spellTag);
    QSStringUtils::ToUpper(word);
    ignored |= engine->IgnoreWordInDocument(word, spellTag);
    QSStringUtils::ToTitle(word, QSStringUtils::kWordBreak);
    ignored |= engine->IgnoreWordInDocument(word, spellTag);
    QSStringUtils::ToLower(word);
    ignored |= engine->IgnoreWordInDocument(word, spellTag);
    return ignored;
}
