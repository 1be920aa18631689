/*
 * Carries out the writer's choices to ignore, learn or unlearn words, and decides which spelling
 * findings are held back. Ignored words and ranges are kept in the document data, and the words
 * are also handed to the shared engine, which may not have started yet. After a change of words
 * the document is invalidated, except in IgnoreWords. ShouldIgnore judges a finding by the
 * engine's options, the ignored ranges and the characters before it, with an optional policy as
 * the last word on capitals after parentheses.
 */
#include "text/spelling/QSSpellCheck.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSSpellCheckEngineImp.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/spelling/QSIgnoreUncapPolicy.h"
#include "text/spelling/QSSpellCheckDocData.h"
#include "text/spelling/QSSpellResult.h"

#include <cctype>

const char* const kQSUpdateSpellingCacheNotification = "Update Spelling Cache";

namespace {

// The engine when it has finished starting; its word lists are left alone until then.
QSSpellCheckEngineImp* ReadyEngine() {
    QSSpellCheckEngineImp* engine = QSAbstractSingleton<QSSpellCheckEngineImp>::Instance();
    return engine != nullptr && engine->IsEngineInitialized() ? engine : nullptr;
}

// The cast matters for bytes above 127, which may be negative as char and are then outside what
// isspace and isalnum accept.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsLetterOrDigit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// Both arguments may be null: without document data nothing is remembered and no range counts as
// ignored, and without a policy nothing is ignored on its account.
QSSpellCheck::QSSpellCheck(QSSpellCheckDocData* docData,
                           std::unique_ptr<QSIgnoreUncapPolicy> policy)
    : mDocData(docData), mPolicy(std::move(policy)) {}

// Defined here because deleting the policy through its unique_ptr needs the complete type.
QSSpellCheck::~QSSpellCheck() = default;

// Hands every word stored with the document to the engine again, under the document's tag. Does
// nothing until the engine is ready.
void QSSpellCheck::RefreshIgnoredWords() {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (engine == nullptr || mDocData == nullptr)
        return;
    mNotifications.PostNotification(kQSUpdateSpellingCacheNotification, nullptr);
    for (const std::string& word : mDocData->mIgnoredWords)
        engine->IgnoreWordInDocument(word, mDocData->mSpellTag);
    InvalidateRange(qs::textinterface::range::DOCUMENT, false);
}

// Needs no engine, since ignored ranges are looked up in the document data by ShouldIgnore.
void QSSpellCheck::IgnoreRange(const QSGenericRange<int>& range) {
    if (mDocData != nullptr)
        mDocData->mIgnoredRanges.Add(range);
}

void QSSpellCheck::IgnoreAll(const std::string& word) {
    if (word.empty())
        return;
    std::string straight = word;
    QSStringUtils::StraightenQuotes(straight);
    // Tested before the word is recorded, so a call made while the engine is still starting leaves
    // no trace in the document.
    if (ReadyEngine() == nullptr)
        return;
    const int32_t tag = mDocData != nullptr ? mDocData->mSpellTag : 0;
    // Recorded before the engine is asked, so that the refresh below, which goes through this set,
    // includes the new word.
    if (mDocData != nullptr)
        mDocData->mIgnoredWords.insert(straight);
    if (!QSSpellCheckEngineImp::IgnoreInAllCases(straight, tag))
        RefreshIgnoredWords();
    InvalidateRange(qs::textinterface::range::DOCUMENT, false);
}

void QSSpellCheck::IgnoreWord(const std::string& word) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (word.empty() || engine == nullptr)
        return;
    if (mDocData != nullptr)
        mDocData->mIgnoredWords.insert(word);
    if (!engine->IgnoreWordInDocument(word, 0))
        RefreshIgnoredWords();
    InvalidateRange(qs::textinterface::range::DOCUMENT, false);
}

void QSSpellCheck::LearnWord(const std::string& word) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (word.empty() || engine == nullptr)
        return;
    // The word goes to the engine alone; the document's ignored words are not touched.
    engine->LearnWord(word);
    InvalidateRange(qs::textinterface::range::DOCUMENT, false);
}

void QSSpellCheck::UnlearnWord(const std::string& word) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (word.empty() || engine == nullptr)
        return;
    engine->UnlearnWord(word);
    InvalidateRange(qs::textinterface::range::DOCUMENT, false);
}

void QSSpellCheck::IgnoreWords(const std::set<std::string>& words) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (engine == nullptr)
        return;
    engine->ClearIgnoredWords(0);
    const int32_t tag = mDocData != nullptr ? mDocData->mSpellTag : 0;
    for (const std::string& word : words) {
        // "well-known" is ignored as "well" and "known". Separators side by side can leave empty
        // pieces, which are skipped.
        for (std::string piece : QSStringUtils::Split(word, {" ", "\\", "-"})) {
            if (!piece.empty())
                QSSpellCheckEngineImp::IgnoreInAllCases(piece, tag);
        }
    }
}

// Answers true when the finding should not be shown. Kinds other than the three handled here are
// always shown.
bool QSSpellCheck::ShouldIgnore(const QSSpellResult& result) {
    const QSGenericRange<int>& range = result.mRange;
    switch (result.mKind) {
    case kQSSpellMisspelling:
        return IsRangeIgnored(range) || IsIgnoredMisspelling(range);
    case kQSSpellSentenceCap: {
        // Asked for directly rather than through ReadyEngine, so the option counts even while the
        // engine is starting; with no engine at all the check is taken to be on.
        QSSpellCheckEngineImp* engine = QSAbstractSingleton<QSSpellCheckEngineImp>::Instance();
        if (engine != nullptr && !engine->IsSentenceCapCheckOn())
            return true;
        return IsRangeIgnored(range) || StartsSentence(range.start);
    }
    case kQSSpellParenthesisCap: {
        QSSpellCheckEngineImp* engine = QSAbstractSingleton<QSSpellCheckEngineImp>::Instance();
        if (engine != nullptr && !engine->IsParenthesisCapCheckOn())
            return true;
        return IsRangeIgnored(range) || FollowsParenthesisOrEllipsis(range);
    }
    default:
        return false;
    }
}

void QSSpellCheck::AddCacheObserver(QSObserver& observer) {
    mNotifications.AddObserver(&observer, kQSUpdateSpellingCacheNotification, nullptr);
}

void QSSpellCheck::RemoveCacheObserver(QSObserver& observer) {
    mNotifications.RemoveObserver(&observer, kQSUpdateSpellingCacheNotification);
}

bool QSSpellCheck::IsRangeIgnored(const QSGenericRange<int>& range) const {
    if (mDocData == nullptr)
        return false;
    for (const QSGenericRange<int>& ignored : mDocData->mIgnoredRanges.GetRanges()) {
        // Only an exact match counts: ignoring 5 to 10 does not cover a finding from 5 to 8.
        if (ignored.start == range.start && ignored.end == range.end)
            return true;
    }
    return false;
}

// Yields the first byte of the word found there, or '\0' when there is none, a value that ends the
// backward scans of both callers.
char QSSpellCheck::CharacterAt(int32_t position) {
    const QSScannedWord word = GetWordAt(position);
    return word.mWord.empty() ? '\0' : word.mWord.front();
}

// A lower-case word right after a line break, or after up to two spaces that follow
// something other than a letter or digit, starts a sentence of its own kind (a list
// item, a quotation) and is not reported.
bool QSSpellCheck::StartsSentence(int32_t start) {
    // Nothing precedes the start of the text, so a finding there stays unless its range is
    // ignored.
    if (start <= 0)
        return false;
    char c = CharacterAt(start - 1);
    if (c == '\n' || c == '\r')
        return true;
    // In "- item" the word starts at 2: the space at 1 is stepped over and the dash at 0 makes the
    // answer true, while "a item" stops at a letter and is reported. A third space, or running out
    // of text, ends with false.
    for (int32_t back = 2; IsSpace(c); ++back) {
        if (back > 3 || start - back < 0)
            return false;
        c = CharacterAt(start - back);
    }
    // No word at the position: nothing to judge by, so the finding stays.
    if (c == '\0')
        return false;
    return !IsLetterOrDigit(c);
}

bool QSSpellCheck::FollowsParenthesisOrEllipsis(const QSGenericRange<int>& range) {
    const int32_t start = range.start;
    if (start <= 0)
        return PolicyIgnores(range);
    char c = CharacterAt(start - 1);
    // Only a parenthesis directly before the word counts; one found further back just stops the
    // loop below.
    if (c == '(')
        return true;
    int dots = 0;
    // For "so... then" the scan passes the space and three dots and stops at the "o", giving 3
    // dots and true. A single full stop, as in "so. then", leaves the decision to the policy.
    // Blanks between dots do not reset the count.
    for (int32_t back = 2; c == '.' || c == '\t' || c == '\r' || c == ' '; ++back) {
        if (c == '.')
            ++dots;
        // At most ten characters before the word are looked at; the test comes after the counting
        // so that the last one read is still included.
        if (back > 10 || start - back < 0)
            break;
        c = CharacterAt(start - back);
    }
    return dots > 1 || PolicyIgnores(range);
}

bool QSSpellCheck::PolicyIgnores(const QSGenericRange<int>& range) {
    return mPolicy != nullptr && mPolicy->ShouldIgnore(range);
}
