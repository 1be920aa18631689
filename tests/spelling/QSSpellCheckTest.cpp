/*
 * Tests the spelling rules that do not depend on a real document, through a small checker over a
 * text in memory and a fake engine that records what it is asked. One group follows ignored and
 * learned words from the checker to the engine, the document data and the count of re-checks.
 * Another feeds single findings to ShouldDropFinding to see which are dropped. The last runs whole
 * checks, where the engine's findings are moved onto the text, filtered, cut into pieces and
 * joined again.
 */
#include "spelling/QSSpellCheck.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSObserver.h"
#include "core/spelling/QSSpellCheckEngineImp.h"
#include "core/spelling/QSSpellResult.h"
#include "spelling/QSIgnoreUncapPolicy.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/text/MemoryTextInterface.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

using qs::test::MemoryTextInterface;

namespace {

// Gives one fixed answer and counts the questions in an int of the caller's. The policy is owned
// by the checker and dies with it, so the count has to live outside and must outlive the policy.
class FixedPolicy : public QSIgnoreUncapPolicy {
public:
    FixedPolicy(bool answer, int& asked) : mAnswer(answer), mAsked(asked) {}
    bool ShouldIgnore(const QSGenericRange<int>&) override {
        ++mAsked;
        return mAnswer;
    }

private:
    bool mAnswer;
    int& mAsked;
};

// The checker of a text in memory: reads words with the word scanner, takes the whole text
// as one sentence, and counts re-checks.
class TextChecker : public QSSpellCheck {
public:
    TextChecker(QSSpellCheckDocData* data, std::unique_ptr<QSIgnoreUncapPolicy> policy,
                std::u16string text = u"")
        : QSSpellCheck(data, std::move(policy)), mText(std::move(text)), mScanner(&mText) {}

    void InvalidateRange(const QSRangeSpec&, int32_t) override { ++mInvalidations; }
    QSScannedWord GetWordAt(int32_t position) override { return mScanner.GetNextWord(position); }
    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override {
        return mText.ResolveRange(range);
    }
    // An empty answer means the finding is not cut, and it is then reported whole. Only findings
    // whose start is a key of mSplits come back in pieces.
    std::vector<QSGenericRange<int>> GetRangesForWord(const std::string&,
                                                      const QSGenericRange<int>&,
                                                      const QSGenericRange<int>& finding) override {
        const auto split = mSplits.find(finding.start);
        return split != mSplits.end() ? split->second : std::vector<QSGenericRange<int>>();
    }
    // The position is not looked at: the sentence starts at 0 whatever is asked, so offsets in the
    // engine's findings are also offsets in the text unless blanks are trimmed from its front.
    std::string GetSentenceAt(int32_t, QSGenericRange<int>& range) override {
        range = QSGenericRange<int>(0, mText.GetTextLength());
        return mText.GetText(QSRangeSpec(range), 0);
    }
    // Only the start is compared, so an entry of 17 exempts 17..20 and also a longer finding from
    // 17.
    bool IsRangeExempt(const QSGenericRange<int>& range) override {
        return mExempt.count(range.start) != 0;
    }

    int mInvalidations = 0;
    // The pieces of the finding that starts at the key.
    std::map<int, std::vector<QSGenericRange<int>>> mSplits;
    std::set<int> mExempt;

protected:
    QSTextInterface* GetTextInterface() override { return &mText; }

private:
    // Must stay before mScanner, which is given its address in the constructor. Copying a checker
    // would leave the copy's scanner on the first one's text.
    MemoryTextInterface mText;
    QSWordScanner mScanner;
};

class CacheWatcher : public QSObserver {
public:
    void Notify(const QSNotification& notification) override {
        EXPECT_EQ(notification.GetName(), "Update Spelling Cache");
        ++mUpdates;
    }
    int mUpdates = 0;
};

class QSSpellCheckTest : public ::testing::Test {
protected:
    // A tag other than 0 lets the tests tell words ignored for this document from words ignored
    // under tag 0.
    QSSpellCheckTest() { mData.mDocumentTag = 42; }

    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    QSSpellCheckDocData mData;
    int mPolicyAsked = 0;
    // Comes after mData because it takes its address. With no text given it reads an empty one,
    // and with a null policy it has nobody to ask about capitals.
    TextChecker mChecker{&mData, nullptr};
};

// The end is left out of the range, so 0, 3 covers the units 0, 1 and 2.
QSSpellResult Finding(int32_t kind, int start, int end) {
    QSSpellResult result;
    result.mKind = kind;
    result.mRange = {start, end};
    return result;
}

} // namespace

TEST_F(QSSpellCheckTest, IgnoreAllStraightensAndIgnoresEveryCaseFormUnderTheDocumentsTag) {
    EXPECT_EQ(mChecker.GetSharingMark(), -1);
    mChecker.IgnoreAll("o\u2019neill");
    EXPECT_EQ(mData.mIgnoredWords, (std::set<std::string>{"o'neill"}));
    // Four requests go out in a fixed order: the straightened word, upper case, capitalised, lower
    // case. Forms that come out equal are not merged, so "o'neill" is asked for both first and
    // last.
    ASSERT_EQ(mEngine->mIgnored.size(), 4u);
    EXPECT_EQ(mEngine->mIgnored[0], std::make_pair(std::string("o'neill"), int64_t(42)));
    EXPECT_EQ(mEngine->mIgnored[1].first, "O'NEILL");
    EXPECT_EQ(mChecker.mInvalidations, 1);
}

TEST_F(QSSpellCheckTest, AnEngineThatRefusesGetsTheDocumentsWordsAgain) {
    CacheWatcher watcher;
    mChecker.AddCacheObserver(watcher);
    mData.mIgnoredWords = {"alpha"};
    // The fake still writes down requests it refuses, which is how the test can count them.
    mEngine->mIgnoreSucceeds = false;
    mChecker.IgnoreAll("beta");
    EXPECT_EQ(watcher.mUpdates, 1);
    // Four case forms of the new word, then the document's words again.
    ASSERT_EQ(mEngine->mIgnored.size(), 6u);
    // The document's words are repeated from a sorted set, one request each and without case
    // forms. The new word is already among them, so 4 + 2 makes six.
    EXPECT_EQ(mEngine->mIgnored[4], std::make_pair(std::string("alpha"), int64_t(42)));
    EXPECT_EQ(mEngine->mIgnored[5], std::make_pair(std::string("beta"), int64_t(42)));
    // A refused word costs two re-checks, an accepted one only one.
    EXPECT_EQ(mChecker.mInvalidations, 2);

    // The watcher is a local and the checker a fixture member that outlives it, so it has to be
    // taken off the list before the test ends.
    mChecker.RemoveCacheObserver(watcher);
    mChecker.RefreshIgnoredWords();
    EXPECT_EQ(watcher.mUpdates, 1);
}

// Ignoring a word as typed keeps its case and its curly quote, and asks for no other form.
TEST_F(QSSpellCheckTest, IgnoreWordIgnoresTheWordAsTypedUnderTagZero) {
    mData.mIgnoredWords = {"alpha"};
    mChecker.IgnoreWord("O\u2019Neill");
    EXPECT_EQ(mData.mIgnoredWords, (std::set<std::string>{"O\u2019Neill", "alpha"}));
    EXPECT_EQ(mEngine->mIgnored,
              (std::vector<std::pair<std::string, int64_t>>{{"O\u2019Neill", 0}}));
    EXPECT_EQ(mChecker.mInvalidations, 1);

    // An engine that refuses gets the document's words again, under the document's tag.
    CacheWatcher watcher;
    mChecker.AddCacheObserver(watcher);
    mEngine->mIgnored.clear();
    mEngine->mIgnoreSucceeds = false;
    mChecker.IgnoreWord("Zed");
    EXPECT_EQ(watcher.mUpdates, 1);
    // The first request carries tag 0; the repeated ones carry 42 and follow the set's byte order,
    // where "O" and "Z" come before "a".
    const std::vector<std::pair<std::string, int64_t>> asked = {
        {"Zed", 0}, {"O\u2019Neill", 42}, {"Zed", 42}, {"alpha", 42}};
    EXPECT_EQ(mEngine->mIgnored, asked);
    // One re-check from the accepted word above and two from the refused one.
    EXPECT_EQ(mChecker.mInvalidations, 3);
    mChecker.RemoveCacheObserver(watcher);
}

TEST_F(QSSpellCheckTest, LearnAndForgetCheckEverythingAgain) {
    mChecker.LearnWordAndRecheck("Zorro");
    mChecker.UnlearnWordAndRecheck("Zorro");
    // The fake keeps learned and forgotten words in separate lists, so forgetting "Zorro" does not
    // take it out of the first.
    EXPECT_EQ(mEngine->mLearned, std::vector<std::string>{"Zorro"});
    EXPECT_EQ(mEngine->mForgotten, std::vector<std::string>{"Zorro"});
    EXPECT_EQ(mChecker.mInvalidations, 2);
}

TEST_F(QSSpellCheckTest, EmptyWordsAndAnEngineStillStartingChangeNothing) {
    for (bool initialized : {true, false}) {
        SCOPED_TRACE(initialized);
        mEngine->mInitialized = initialized;
        // Each round breaks one condition only: an empty word with a ready engine, then a real
        // word with an engine that is not ready. Failing both at once would not show which check
        // stopped the call.
        const std::string word = initialized ? "" : "word";
        mChecker.IgnoreAll(word);
        mChecker.IgnoreWord(word);
        mChecker.LearnWordAndRecheck(word);
        mChecker.UnlearnWordAndRecheck(word);
    }
    // The loop ends with mInitialized false, so these two calls also meet an engine that is still
    // starting.
    mChecker.LoadIgnoredWords({"a b"});
    mChecker.RefreshIgnoredWords();
    EXPECT_TRUE(mEngine->mIgnored.empty());
    EXPECT_TRUE(mEngine->mLearned.empty());
    EXPECT_TRUE(mEngine->mForgotten.empty());
    EXPECT_TRUE(mEngine->mCleared.empty());
    // A word turned away must not stay in the document data either, or a later refresh would send
    // it to the engine.
    EXPECT_TRUE(mData.mIgnoredWords.empty());
    EXPECT_EQ(mChecker.mInvalidations, 0);
}

TEST_F(QSSpellCheckTest, IgnoreWordsSplitsAtSpacesBackslashesAndHyphens) {
    // The literal holds one backslash and two spaces. It gives the pieces Jean, Luc, x and Picard,
    // and the double space gives no empty piece.
    mChecker.LoadIgnoredWords({"Jean-Luc\\x  Picard"});
    // Loading clears tag 0 once, while the new words go in under the document's own tag.
    EXPECT_EQ(mEngine->mCleared, std::vector<int64_t>{0});
    std::vector<std::string> asked;
    for (const auto& [word, tag] : mEngine->mIgnored) {
        EXPECT_EQ(tag, 42);
        asked.push_back(word);
    }
    // Four pieces in four forms each make 16 requests. For "x" the forms are x, X, X, x, because a
    // single letter capitalised equals its upper case.
    const std::vector<std::string> expected = {"Jean",   "JEAN",   "Jean",   "jean",  "Luc", "LUC",
                                               "Luc",    "luc",    "x",      "X",     "X",   "x",
                                               "Picard", "PICARD", "Picard", "picard"};
    EXPECT_EQ(asked, expected);
    // Loading asks for no re-check by itself, unlike IgnoreAll and IgnoreWord.
    EXPECT_EQ(mChecker.mInvalidations, 0);
}

TEST_F(QSSpellCheckTest, OnlyTheExactIgnoredRangeIsIgnored) {
    mChecker.AddIgnoredRange({10, 15});
    EXPECT_TRUE(mChecker.ShouldDropFinding(Finding(kQSSpellMisspelling, 10, 15)));
    EXPECT_FALSE(mChecker.ShouldDropFinding(Finding(kQSSpellMisspelling, 11, 15)));
    EXPECT_FALSE(mChecker.ShouldDropFinding(Finding(kQSSpellMisspelling, 10, 16)));
    // The range matches here, but a result of the correct kind is not a finding to drop.
    EXPECT_FALSE(mChecker.ShouldDropFinding(Finding(kQSSpellCorrect, 10, 15)));

    // Without document data there is nowhere to keep the range: adding it has no effect and the
    // finding stays.
    TextChecker withoutData(nullptr, nullptr);
    withoutData.AddIgnoredRange({1, 2});
    EXPECT_FALSE(withoutData.ShouldDropFinding(Finding(kQSSpellMisspelling, 1, 2)));
}

TEST_F(QSSpellCheckTest, DoubledWordAndCapitalisationRulesReadTheTextsCharacters) {
    struct Case {
        const char* name;
        std::u16string text;
        int32_t kind;
        int start;
        // What the policy answers if it is asked; the next field is the expected result. Where the
        // two differ, the characters before the word decided and not the policy.
        bool policy;
        bool ignored;
    };
    // For a doubled word, punctuation up to two units back counts: in "the, the" the comma at 3 is
    // two before 5, while in "a.   the" the dot at 1 is four before it. For capitals, two dots
    // within the ten units before the word count as an ellipsis. With a start of 11 the dots at 1
    // and 10 both count; with a start of 12 the dot at 1 is out of reach, one is left, and the
    // policy's false keeps the finding.
    const Case cases[] = {
        {"doubled after a return", u"the\rthe", kQSSpellDoubledWord, 4, false, true},
        {"doubled after a comma and a space", u"the, the", kQSSpellDoubledWord, 5, false, true},
        {"doubled after a space", u"the the", kQSSpellDoubledWord, 4, false, false},
        {"doubled after two spaces", u"the  the", kQSSpellDoubledWord, 5, false, false},
        {"doubled after a dash", u"x -the", kQSSpellDoubledWord, 3, false, true},
        {"punctuation three back is too far", u"a.   the", kQSSpellDoubledWord, 5, false, false},
        {"at the start of the text", u"the", kQSSpellDoubledWord, 0, true, false},
        {"after a vertical tab and a digit", u"1\vthe", kQSSpellDoubledWord, 2, false, false},
        {"lower case after \"(\"", u"x (then", kQSSpellCapitalization, 3, false, true},
        {"lower case after an ellipsis", u"wait...then", kQSSpellCapitalization, 7, false, true},
        {"after an ellipsis and a space", u"wait... then", kQSSpellCapitalization, 8, false, true},
        {"dots ten back still count", u"X.        .then", kQSSpellCapitalization, 11, false, true},
        {"dots eleven back do not", u"X.         .then", kQSSpellCapitalization, 12, false, false},
        {"after one dot the policy decides", u"a.then", kQSSpellCapitalization, 2, true, true},
        {"the policy may refuse", u"a.then", kQSSpellCapitalization, 2, false, false},
        {"at the start the policy decides", u"then", kQSSpellCapitalization, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is set at construction, so each case needs its own checker. The finding is
        // three units long even for "then", since these rules look at what stands before its
        // start.
        TextChecker checker(&mData, std::make_unique<FixedPolicy>(c.policy, mPolicyAsked), c.text);
        EXPECT_EQ(checker.ShouldDropFinding(Finding(c.kind, c.start, c.start + 3)), c.ignored);
    }
}

TEST_F(QSSpellCheckTest, SwitchedOffCapitalisationChecksIgnoreTheirFindings) {
    TextChecker checker(&mData, nullptr, u"Hi the");
    EXPECT_FALSE(checker.ShouldDropFinding(Finding(kQSSpellDoubledWord, 4, 7)));
    mEngine->SetCheckRepeat(false);
    EXPECT_TRUE(checker.ShouldDropFinding(Finding(kQSSpellDoubledWord, 4, 7)));
    // Each switch governs its own kind: with repeats off, a capitalisation finding is still kept
    // until its own switch goes off too.
    EXPECT_FALSE(checker.ShouldDropFinding(Finding(kQSSpellCapitalization, 4, 7)));
    mEngine->SetCheckCap(false);
    EXPECT_TRUE(checker.ShouldDropFinding(Finding(kQSSpellCapitalization, 4, 7)));
}

namespace {

// mFirst and mLast tell where a piece stands in its word: a word cut in two gives (true, false)
// and (false, true), and an uncut or joined one has both true.
QSSpellResult Piece(int32_t kind, int start, int end, bool first, bool last) {
    QSSpellResult result = Finding(kind, start, end);
    result.mFirst = first;
    result.mLast = last;
    return result;
}

} // namespace

TEST_F(QSSpellCheckTest, CheckRangeMovesFindingsOntoTheTextAndFiltersThem) {
    // The sentence as the engine sees it is trimmed; findings count from the sentence start.
    TextChecker checker(&mData, nullptr, u"Teh the, the cat cta wrod.");
    // Of the four, 9..12 falls to the comma before the second "the" and 17..20 to the exemption
    // below. "Teh" at 0..3 and "wrod" at 21..25 are left.
    mEngine->mFindings["Teh the, the cat cta wrod."] = {
        Finding(kQSSpellMisspelling, 0, 3), Finding(kQSSpellDoubledWord, 9, 12),
        Finding(kQSSpellMisspelling, 17, 20), Finding(kQSSpellMisspelling, 21, 25)};
    checker.mExempt = {17};
    const std::vector<QSSpellResult> found =
        checker.CheckRange(qs::textinterface::range::DOCUMENT, kQSSpellContextTyping);
    EXPECT_EQ(found, (std::vector<QSSpellResult>{Finding(kQSSpellMisspelling, 0, 3),
                                                 Finding(kQSSpellMisspelling, 21, 25)}));

    // A limit before the end of a finding leaves it out.
    std::vector<QSSpellResult> limited;
    // The finding 21..25 ends after the limit of 24 and is left out. The answer is still 26, the
    // end of the sentence, so a caller goes on from there and not from the limit.
    EXPECT_EQ(checker.CheckGrammarAtWordOffset(0, 24, kQSSpellContextTyping, limited), 26);
    EXPECT_EQ(limited, (std::vector<QSSpellResult>{Finding(kQSSpellMisspelling, 0, 3)}));
}

TEST_F(QSSpellCheckTest, BlanksBeforeASentenceMoveItsFindingsOnTheText) {
    TextChecker checker(&mData, nullptr, u" \tTeh cat.");
    // The key has no leading blanks, so the finding turns up only if the sentence was trimmed
    // first. The two blanks are then added back: 0..3 becomes 2..5.
    mEngine->mFindings["Teh cat."] = {Finding(kQSSpellMisspelling, 0, 3)};
    EXPECT_EQ(checker.CheckRange(qs::textinterface::range::DOCUMENT, kQSSpellContextTyping),
              (std::vector<QSSpellResult>{Finding(kQSSpellMisspelling, 2, 5)}));
}

TEST_F(QSSpellCheckTest, AWordCutByDeletedTextIsReportedInPiecesThatJoinAgain) {
    TextChecker checker(&mData, nullptr, u"A misXXspelt word");
    mEngine->mFindings["A misXXspelt word"] = {Finding(kQSSpellMisspelling, 2, 12)};
    // The units 5 and 6 play the deleted text: the engine sees one word at 2..12, and the text
    // shows it as 2..5 and 7..12.
    checker.mSplits[2] = {{2, 5}, {7, 12}};
    std::vector<QSSpellResult> found =
        checker.CheckRange(qs::textinterface::range::DOCUMENT, kQSSpellContextTyping);
    EXPECT_EQ(found, (std::vector<QSSpellResult>{Piece(kQSSpellMisspelling, 2, 5, true, false),
                                                 Piece(kQSSpellMisspelling, 7, 12, false, true)}));
    // Joining works on the vector in place and covers the gap, so two entries become one with the
    // engine's range.
    QSSpellCheck::JoinSplitResults(found);
    EXPECT_EQ(found, (std::vector<QSSpellResult>{Piece(kQSSpellMisspelling, 2, 12, true, true)}));

    // Ignoring the joined word ignores both pieces.
    checker.AddIgnoredRange({2, 12});
    EXPECT_TRUE(checker.CheckRange(qs::textinterface::range::DOCUMENT, kQSSpellContextTyping)
                    .empty());
}

TEST_F(QSSpellCheckTest, FindNextProblemLeavesTrailingPunctuationOut) {
    TextChecker checker(&mData, nullptr, u"Hello wrold, cat");
    // The fake knows the word with its comma, as the scanner hands it over; the range reported
    // ends at 11, before the comma.
    mEngine->mMisspelt = {"wrold,"};
    const QSSpellResult found =
        checker.FindNextProblem(qs::textinterface::range::DOCUMENT, kQSSpellContextTyping);
    EXPECT_EQ(found, Finding(kQSSpellMisspelling, 6, 11));

    // The range to ignore is the reported one, without the comma, so a result can be passed
    // straight back.
    checker.AddIgnoredRange({6, 11});
    const QSSpellResult none =
        checker.FindNextProblem(qs::textinterface::range::DOCUMENT, kQSSpellContextTyping);
    EXPECT_EQ(none.mKind, kQSSpellCorrect);
    // When nothing is found, the range is no place in the text, so callers must look at the kind
    // first.
    EXPECT_EQ(none.mRange.start, 2147483647);
}
