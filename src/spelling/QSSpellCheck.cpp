/*
 * Checks a text through the shared engine and filters what the engine reports. CheckRange goes
 * sentence by sentence through CheckGrammarAtWordOffset, and FindNextProblem goes word by word;
 * both shift or build ranges in the text's own offsets and pass them to ShouldDropFinding. Ignored
 * words and ranges are kept in the document data, and the words are also given to the engine under
 * a tag. The methods that change a word list for the user then ask for the whole document to be
 * checked again, since the word may stand anywhere.
 */
#include "spelling/QSSpellCheck.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "spelling/QSIgnoreUncapPolicy.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <unicode/uchar.h>

#include <climits>
#include <string_view>

const char* const kQSUpdateSpellingCacheNotification = "Update Spelling Cache";

namespace {

// Larger than the offsets of real findings, so a caller can tell "none" by position as well as by
// kind.
constexpr int32_t kNoFinding = INT32_MAX;

// The engine when it has finished starting; its word lists are left alone until then.
QSSpellCheckEngineImp* ReadyEngine() {
    QSSpellCheckEngineImp* engine = QSSpellCheckEngine::GetEngine();
    return engine != nullptr && engine->IsEngineInitialized() ? engine : nullptr;
}

bool IsWhiteSpace(uint16_t c) {
    return u_isUWhiteSpace(c) != 0;
}

// Judges one 16-bit unit at a time, so half of a surrogate pair counts as neither letter nor
// digit.
bool IsLetterOrDigit(uint16_t c) {
    return u_isalnum(c) != 0;
}

// The text without the blanks at either end; `leading` is how many units went from its start.
std::string Trimmed(const std::string& text, int& leading) {
    // For "  The cat. " the result is "The cat." and leading is 2. A text of blanks alone gives an
    // empty string and 0.
    const char* blanks = "\t\r\n ";
    const size_t first = text.find_first_not_of(blanks);
    leading = first == std::string::npos ? 0 : static_cast<int>(first);
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

QSSpellResult NoFinding() {
    QSSpellResult none;
    none.mKind = kQSSpellCorrect;
    none.mRange = QSGenericRange<int>(kNoFinding, kNoFinding);
    return none;
}

} // namespace

QSSpellCheck::QSSpellCheck(QSSpellCheckDocData* docData,
                           std::shared_ptr<QSIgnoreUncapPolicy> policy)
    : mDocData(docData), mPolicy(std::move(policy)) {}

QSSpellCheck::~QSSpellCheck() = default;

int64_t QSSpellCheck::GetDocumentTag() const {
    return mDocData != nullptr ? mDocData->mDocumentTag : 0;
}

std::vector<QSSpellResult> QSSpellCheck::CheckRange(const QSRangeSpec& range,
                                                    QSSpellCheckContextType context) {
    std::vector<QSSpellResult> findings;
    const QSGenericRange<int> resolved = ResolveRange(range);
    // Each step must return an offset beyond the last one or a negative number, or the loop would
    // not end. When the text is gone the range resolves to (2147483647, 0) and the loop does not
    // start.
    for (int32_t offset = resolved.start; offset < resolved.end;) {
        offset = CheckGrammarAtWordOffset(offset, resolved.end, context, findings);
        if (offset < 0)
            break;
    }
    return findings;
}

int32_t QSSpellCheck::CheckGrammarAtWordOffset(int32_t offset, int32_t limit,
                                               QSSpellCheckContextType context,
                                               std::vector<QSSpellResult>& findings) {
    QSGenericRange<int> sentenceRange;
    std::string sentence = GetSentenceAt(offset, sentenceRange);
    // A sentence that does not move the walk on would hold it where it is.
    if (sentenceRange.end <= sentenceRange.start || sentenceRange.end <= offset)
        return offset + 1;
    QSStringUtils::StraightenQuotes(sentence);
    // The engine counts from the first word; blanks before it are one unit each.
    int leading = 0;
    sentence = Trimmed(sentence, leading);
    // With a sentence from 100 to 120 and two blanks in front, origin is 102, and an engine
    // finding of 4 to 7 becomes 106 to 109 in the text.
    const int origin = sentenceRange.start + leading;
    for (QSSpellResult finding :
         QSSpellCheckEngine::CheckText(sentence, context, GetDocumentTag())) {
        finding.mRange.start += origin;
        finding.mRange.end += origin;
        const std::vector<QSGenericRange<int>> pieces =
            GetRangesForWord(sentence, sentenceRange, finding.mRange);
        // No pieces means that the shifted range already fits; a single piece replaces it; two or
        // more are handled below.
        if (pieces.size() == 1)
            finding.mRange = pieces.front();
        // A finding that ends exactly at the limit stays: with a limit of 109, 106 to 109 is kept
        // and 107 to 110 is left out.
        if (finding.mRange.start > limit || finding.mRange.end > limit)
            continue;
        if (ShouldDropFinding(finding))
            continue;
        if (pieces.size() < 2) {
            findings.push_back(finding);
            continue;
        }
        // Ignored ranges match by exact ends, so the span from the first piece to the last is put
        // to the filter as well as the engine's range. The word is then dropped or kept as a
        // whole, not piece by piece.
        QSSpellResult joined = finding;
        joined.mRange = QSGenericRange<int>(pieces.front().start, pieces.back().end);
        if (ShouldDropFinding(joined))
            continue;
        for (size_t i = 0; i < pieces.size(); ++i) {
            QSSpellResult piece;
            piece.mKind = finding.mKind;
            piece.mRange = pieces[i];
            // Three pieces are marked first, neither and last; JoinSplitResults depends on these
            // marks and on the pieces standing next to each other.
            piece.mFirst = i == 0;
            piece.mLast = i + 1 == pieces.size();
            findings.push_back(piece);
        }
    }
    return sentenceRange.end;
}

void QSSpellCheck::RefreshIgnoredWords() {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (engine == nullptr || mDocData == nullptr)
        return;
    // Observers are told first, so that they can supply words the document data does not hold,
    // such as the script's list names. The re-check is asked for last, when the words have been
    // given back.
    mNotifications.PostNotification(kQSUpdateSpellingCacheNotification, nullptr);
    for (const std::string& word : mDocData->mIgnoredWords)
        engine->IgnoreWord(word, mDocData->mDocumentTag);
    InvalidateRange(qs::textinterface::range::DOCUMENT, 0);
}

// Records the range but asks for no re-check; that is left to the caller.
void QSSpellCheck::AddIgnoredRange(const QSGenericRange<int>& range) {
    if (mDocData != nullptr)
        mDocData->mIgnoredRanges.Add(range);
}

void QSSpellCheck::IgnoreAll(const std::string& word) {
    if (word.empty() || ReadyEngine() == nullptr)
        return;
    // Sentences reach the engine with straight quotes, so a word kept with curly ones would not
    // match.
    std::string straight = word;
    QSStringUtils::StraightenQuotes(straight);
    if (mDocData != nullptr)
        mDocData->mIgnoredWords.insert(straight);
    // The word is stored before the engine is asked, so if the engine refuses it, the refresh
    // hands it over again with the rest of the document's words.
    if (!QSSpellCheckEngineImp::IgnoreWordInAllCases(straight, GetDocumentTag()))
        RefreshIgnoredWords();
    InvalidateRange(qs::textinterface::range::DOCUMENT, 0);
}

void QSSpellCheck::IgnoreWord(const std::string& word) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (word.empty() || engine == nullptr)
        return;
    if (mDocData != nullptr)
        mDocData->mIgnoredWords.insert(word);
    if (!engine->IgnoreWord(word, 0))
        RefreshIgnoredWords();
    InvalidateRange(qs::textinterface::range::DOCUMENT, 0);
}

void QSSpellCheck::LoadIgnoredWords(const std::set<std::string>& words) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (engine == nullptr)
        return;
    engine->ClearIgnoredWords(0);
    for (const std::string& word : words) {
        // "twenty-one" is handed over as "twenty" and "one", each then ignored on its own as well.
        // Separators side by side give empty pieces, which are skipped.
        for (std::string piece : QSStringUtils::Split(word, {" ", "\\", "-"})) {
            if (!piece.empty())
                QSSpellCheckEngineImp::IgnoreWordInAllCases(piece, GetDocumentTag());
        }
    }
}

void QSSpellCheck::LearnWordAndRecheck(const std::string& word) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (word.empty() || engine == nullptr)
        return;
    // The dictionary belongs to the engine, so nothing is written to the document data here.
    engine->LearnWord(word);
    InvalidateRange(qs::textinterface::range::DOCUMENT, 0);
}

void QSSpellCheck::UnlearnWordAndRecheck(const std::string& word) {
    QSSpellCheckEngineImp* engine = ReadyEngine();
    if (word.empty() || engine == nullptr)
        return;
    engine->UnlearnWord(word);
    InvalidateRange(qs::textinterface::range::DOCUMENT, 0);
}

// The engine's switches for repeated words and capitals are read for each finding, so a change
// shows at the next check. Exempt ranges excuse misspellings alone, and kinds not named here are
// kept.
bool QSSpellCheck::ShouldDropFinding(const QSSpellResult& finding) {
    const QSGenericRange<int>& range = finding.mRange;
    switch (finding.mKind) {
    case kQSSpellMisspelling:
        return IsRangeIgnored(range) || IsRangeExempt(range);
    case kQSSpellDoubledWord:
        return !QSSpellCheckEngine::GetCheckRepeat() || IsRangeIgnored(range) ||
               IsDoubledWordAllowed(range);
    case kQSSpellCapitalization:
        return !QSSpellCheckEngine::GetCheckCap() || IsRangeIgnored(range) ||
               IsUncapitalizedAllowed(range);
    default:
        return false;
    }
}

// A doubled word at the start of a paragraph, or with punctuation between the two ("the,
// the"), is meant.
bool QSSpellCheck::IsDoubledWordAllowed(const QSGenericRange<int>& range) {
    // The range is that of the second word. At offset 0 nothing stands before it, and the finding
    // is kept.
    const int32_t before = range.start - 1;
    if (before < 0)
        return false;
    uint16_t c = GetTextCharAt(before);
    if (c == '\r' || c == '\n')
        return true;
    // Looks back over at most three units for the first that is not blank. In "the, the" the
    // second word starts at 5: unit 4 is blank and unit 3 is the comma, so it is allowed. In "the
    // the" the letter at unit 2 keeps the finding, and so do three blanks in a row.
    for (int32_t at = before; at >= 0 && at >= before - 2; --at) {
        c = GetTextCharAt(at);
        if (!IsWhiteSpace(c))
            return !IsLetterOrDigit(c);
    }
    return false;
}

// A lower-case word after "(" or after an ellipsis continues what came before.
bool QSSpellCheck::IsUncapitalizedAllowed(const QSGenericRange<int>& range) {
    const int32_t start = range.start;
    if (start > 0) {
        if (GetTextCharAt(start - 1) == '(')
            return true;
        int stops = 0;
        // Counts full stops over at most ten units, passing blanks. In "Well... then" the word
        // starts at 8 and three stops are counted before the "l" ends the search, so it is
        // allowed. "Stop. then" has just one stop and is left to the policy.
        for (int32_t at = start - 1; at >= 0 && at >= start - 10; --at) {
            const uint16_t c = GetTextCharAt(at);
            if (c == '.')
                ++stops;
            else if (c != '\t' && c != '\r' && c != ' ')
                break;
        }
        if (stops >= 2)
            return true;
    }
    return mPolicy != nullptr && mPolicy->ShouldIgnore(range);
}

QSSpellResult QSSpellCheck::FindNextProblem(const QSRangeSpec& range,
                                            QSSpellCheckContextType context) {
    if (ReadyEngine() == nullptr)
        return NoFinding();
    const QSGenericRange<int> resolved = ResolveRange(range);
    // The engine's check is started anew when the search begins at the top of the text; a search
    // resumed further on continues the one under way.
    if (resolved.start == 0)
        QSSpellCheckEngine::StartCheck(true, context);
    for (int32_t offset = resolved.start; offset < resolved.end;) {
        const QSScannedWord word = GetWordAt(offset);
        // A word that does not end beyond the offset would hold the loop in place, so the search
        // stops there.
        if (!word.mFound || word.mEnd <= offset)
            break;
        offset = word.mEnd;
        if (word.mWord.empty())
            continue;
        const int32_t kind = QSSpellCheckEngine::CheckWord(word.mWord, context, GetDocumentTag());
        if (kind == kQSSpellCorrect)
            continue;
        // Text offsets count 16-bit units, so the word is measured in that form. "teh.," at 10
        // loses its last two units and gives 10 to 13. One unit is kept in any case, so the range
        // is not empty.
        std::u16string units = QSStringUtils::ToU16String(word.mWord);
        while (units.size() >= 2 && std::u16string_view(u"!.?\r,;").find(units.back()) !=
                                        std::u16string_view::npos)
            units.pop_back();
        QSSpellResult finding;
        finding.mKind = kind;
        finding.mRange =
            QSGenericRange<int>(word.mStart, word.mStart + static_cast<int>(units.size()));
        if (!ShouldDropFinding(finding))
            return finding;
    }
    return NoFinding();
}

void QSSpellCheck::JoinSplitResults(std::vector<QSSpellResult>& findings) {
    for (size_t i = 0; i < findings.size(); ++i) {
        // Passes over findings that are whole already and pieces that do not begin a word.
        if (!findings[i].mFirst || findings[i].mLast)
            continue;
        size_t last = i + 1;
        while (last < findings.size() && !findings[last].mLast)
            ++last;
        // A first piece without a last one cannot be joined, and the list is left as it stands
        // from here on.
        if (last == findings.size())
            return;
        // Pieces at 10 to 12, 15 to 18 and 20 to 21 become one finding of 10 to 21. The end must
        // be copied before the erase removes the piece it is read from.
        findings[i].mRange.end = findings[last].mRange.end;
        findings[i].mLast = true;
        findings.erase(findings.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       findings.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
}

// The centre belongs to this manager, so an observer must register with each manager it wants to
// hear from.
void QSSpellCheck::AddCacheObserver(QSObserver& observer) {
    mNotifications.AddObserver(&observer, kQSUpdateSpellingCacheNotification, nullptr);
}

void QSSpellCheck::RemoveCacheObserver(QSObserver& observer) {
    mNotifications.RemoveObserver(&observer, kQSUpdateSpellingCacheNotification);
}

// Both ends must agree: an ignored range of 10 to 14 does not cover a finding of 10 to 13.
bool QSSpellCheck::IsRangeIgnored(const QSGenericRange<int>& range) const {
    if (mDocData == nullptr)
        return false;
    for (const QSGenericRange<int>& ignored : mDocData->mIgnoredRanges.GetRanges()) {
        if (ignored.start == range.start && ignored.end == range.end)
            return true;
    }
    return false;
}

// The blank returned without a text matches neither "(" nor a full stop, a return or punctuation,
// so no finding is excused by a character that is not there.
uint16_t QSSpellCheck::GetTextCharAt(int32_t position) {
    QSTextInterface* text = GetTextInterface();
    return text != nullptr ? GetCharacterAtOffset(*text, position) : uint16_t(' ');
}
