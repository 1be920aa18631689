/*
 * Forwards static calls to the one installed engine and keeps no state of its own. Every call goes
 * through GetEngine, which looks the engine up afresh and starts it if it has not been started, so
 * callers need no set-up step. When there is no engine, actions do nothing and queries give a
 * neutral value that leaves the text unmarked.
 */
#include "core/spelling/QSSpellCheckEngine.h"

#include "core/base/QSAbstractSingleton.h"

// Uses Instance and tests for null, because an engine is optional. StartOnce is called on each
// lookup but acts the first time alone, so any forwarding method may be the one that starts the
// engine.
QSSpellCheckEngineImp* QSSpellCheckEngine::GetEngine() {
    QSSpellCheckEngineImp* engine = QSAbstractSingleton<QSSpellCheckEngineImp>::Instance();
    if (engine != nullptr)
        engine->StartOnce();
    return engine;
}

// Reaches the engine's Initialize on every call, not just the first, so an override has to accept
// being run again.
void QSSpellCheckEngine::Initialize() {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->Initialize();
}

void QSSpellCheckEngine::CloseDocument(int64_t tag) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->CloseDocument(tag);
}

// False means either that the engine refused or that there is none; a caller cannot tell the two
// apart.
bool QSSpellCheckEngine::IgnoreWord(const std::string& word, int64_t tag) {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr && engine->IgnoreWord(word, tag);
}

bool QSSpellCheckEngine::LearnWord(const std::string& word) {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr && engine->LearnWord(word);
}

bool QSSpellCheckEngine::UnlearnWord(const std::string& word) {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr && engine->UnlearnWord(word);
}

void QSSpellCheckEngine::ClearIgnoredWords(int64_t tag) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->ClearIgnoredWords(tag);
}

// GetEngine has started the engine before the question is put, so the answer reflects the state
// after its first Initialize.
bool QSSpellCheckEngine::IsEngineInitialized() {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr && engine->IsEngineInitialized();
}

bool QSSpellCheckEngine::HasThesaurus() {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr && engine->HasThesaurus();
}

void QSSpellCheckEngine::StartCheck(bool fromStart, QSSpellCheckContextType context) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->StartCheck(fromStart, context);
}

std::vector<std::string> QSSpellCheckEngine::GetLanguages() {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr ? engine->GetLanguages() : std::vector<std::string>();
}

// An empty list stands for no engine as well as for no guesses.
std::vector<std::string> QSSpellCheckEngine::GetGuesses(const std::string& word, int64_t tag) {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr ? engine->GetGuesses(word, tag) : std::vector<std::string>();
}

void QSSpellCheckEngine::SetCheckContext(QSSpellCheckContextType context) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->SetCheckContext(context);
}

// Without an engine each word counts as correct, so nothing is reported as misspelled.
int32_t QSSpellCheckEngine::CheckWord(const std::string& word, QSSpellCheckContextType context,
                                      int64_t tag) {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr ? engine->CheckWord(word, context, tag) : kQSSpellCorrect;
}

std::vector<QSThesaurusEntry> QSSpellCheckEngine::GetThesaurusEntries(const std::string& word) {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr ? engine->GetThesaurusEntries(word) : std::vector<QSThesaurusEntry>();
}

// No engine gives no findings, in line with CheckWord answering kQSSpellCorrect.
std::vector<QSSpellResult> QSSpellCheckEngine::CheckText(const std::string& text,
                                                         QSSpellCheckContextType context,
                                                         int64_t tag) {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr ? engine->CheckText(text, context, tag) : std::vector<QSSpellResult>();
}

bool QSSpellCheckEngine::GetAutoCheck() {
    QSSpellCheckEngineImp* engine = GetEngine();
    // The test is turned round compared with the other queries: a missing engine makes this true,
    // the same value an engine's options start with. The null test must come first, since it
    // guards the call on its right.
    return engine == nullptr || engine->GetAutoCheck();
}

void QSSpellCheckEngine::SetAutoCheck(bool on) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->SetAutoCheck(on);
}

bool QSSpellCheckEngine::GetCheckRepeat() {
    QSSpellCheckEngineImp* engine = GetEngine();
    // On without an engine, like the automatic option.
    return engine == nullptr || engine->GetCheckRepeat();
}

void QSSpellCheckEngine::SetCheckRepeat(bool on) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->SetCheckRepeat(on);
}

bool QSSpellCheckEngine::GetCheckCap() {
    QSSpellCheckEngineImp* engine = GetEngine();
    // On without an engine, like the other two options.
    return engine == nullptr || engine->GetCheckCap();
}

void QSSpellCheckEngine::SetCheckCap(bool on) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->SetCheckCap(on);
}

// Empty when there is no engine. An installed engine's own version falls back to the default
// language when no preference is stored, so that fallback is lost here.
std::string QSSpellCheckEngine::GetSpellingLanguage() {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr ? engine->GetSpellingLanguage() : std::string();
}

// An engine not yet started is first started in the old language by GetEngine, then restarted by
// its setter if the code differs.
void QSSpellCheckEngine::SetSpellingLanguage(const std::string& language) {
    if (QSSpellCheckEngineImp* engine = GetEngine())
        engine->SetSpellingLanguage(language);
}

// The engine's function is static and uses no engine state, yet the answer is still empty when no
// engine is installed.
std::string QSSpellCheckEngine::GetThesaurusLanguage() {
    QSSpellCheckEngineImp* engine = GetEngine();
    return engine != nullptr ? engine->GetThesaurusLanguage() : std::string();
}
