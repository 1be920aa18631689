/*
 * Runs the spell checker against a fake engine and a text in memory, and checks what reaches the
 * engine, what the document's data remembers and how often a re-check is asked for. Words take one
 * path, from the checker into the data and the engine; findings take another, through
 * ShouldIgnore, which weighs ignored ranges, the text before the finding, the engine's switches
 * and an optional policy. The fixture's checker shares mData with the tests, so both sides of a
 * call can be inspected.
 */
#include "text/spelling/QSSpellCheck.h"

#include "core/base/QSSpellCheckEngineImp.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSObserver.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/text/MemoryTextInterface.h"
#include "text/spelling/QSIgnoreUncapPolicy.h"
#include "text/spelling/QSSpellCheckDocData.h"
#include "text/spelling/QSSpellResult.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using qs::test::MemoryTextInterface;

namespace {

// Gives one preset answer and counts the questions. The counter is a reference to the caller's
// variable because the policy itself is moved into the checker; that variable has to outlive the
// checker.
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

// The checker of a text in memory: reads words with the word scanner, counts re-checks.
class TextChecker : public QSSpellCheck {
public:
    // The scanner holds the address of this object's own mText, so the text must stay where it is
    // while the checker is in use. Both data and policy may be null.
    TextChecker(QSSpellCheckDocData* data, std::unique_ptr<QSIgnoreUncapPolicy> policy,
                std::u16string text = u"")
        : QSSpellCheck(data, std::move(policy)), mText(std::move(text)), mScanner(&mText) {}

    // Only counts the request; no text is scanned again.
    void InvalidateRange(const QSRangeSpec&, bool) override { ++mInvalidations; }
    QSScannedWord GetWordAt(int32_t position) override { return mScanner.GetNextWord(position); }
    // Answers false for every range, so when ShouldIgnore returns true some other rule must have
    // decided it.
    bool IsIgnoredMisspelling(const QSGenericRange<int>&) override { return false; }

    int mInvalidations = 0;

private:
    MemoryTextInterface mText;
    QSWordScanner mScanner;
};

class CacheWatcher : public QSObserver {
public:
    void Notify(const QSNotification& notification) override {
        // Fails the test on any other notification, so mUpdates counts cache updates alone.
        EXPECT_EQ(notification.GetName(), "Update Spelling Cache");
        ++mUpdates;
    }
    int mUpdates = 0;
};

class QSSpellCheckTest : public ::testing::Test {
protected:
    // This body runs after mChecker has been built, so the tests that expect tag 42 also need the
    // checker to read the tag when it is used, not when it is constructed.
    QSSpellCheckTest() { mData.mSpellTag = 42; }

    // Declared first so that the fake engine is in place before the checker is built and is still
    // there when the checker is destroyed. mData likewise has to come before mChecker, which keeps
    // its address.
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    QSSpellCheckDocData mData;
    int mPolicyAsked = 0;
    TextChecker mChecker{&mData, nullptr};
};

QSSpellResult Finding(int32_t kind, int start, int end) {
    QSSpellResult result;
    result.mKind = kind;
    result.mRange = {start, end};
    return result;
}

} // namespace

TEST_F(QSSpellCheckTest, IgnoreAllStraightensAndIgnoresEveryCaseFormUnderTheDocumentsTag) {
    EXPECT_EQ(mChecker.GetSharingMark(), -1);
    // The curly apostrophe is stored as a straight one. The word scanner straightens it too, so
    // the stored word matches what a later scan of the text yields.
    mChecker.IgnoreAll("o\u2019neill");
    EXPECT_EQ(mData.mIgnoredWords, (std::set<std::string>{"o'neill"}));
    // The forms are the word as given, in capitals, capitalised and in lower case. They are sent
    // without removing duplicates, so a word already in lower case still makes four calls.
    ASSERT_EQ(mEngine->mIgnored.size(), 4u);
    EXPECT_EQ(mEngine->mIgnored[0], std::make_pair(std::string("o'neill"), 42));
    EXPECT_EQ(mEngine->mIgnored[1].first, "O'NEILL");
    // One re-check covers all four engine calls.
    EXPECT_EQ(mChecker.mInvalidations, 1);
}

TEST_F(QSSpellCheckTest, AnEngineThatRefusesGetsTheDocumentsWordsAgain) {
    CacheWatcher watcher;
    mChecker.AddCacheObserver(watcher);
    mData.mIgnoredWords = {"alpha"};
    mEngine->mIgnoreSucceeds = false;
    // The new word is stored in the document before the engine's refusal is dealt with, which is
    // why the second round sends "beta" along with "alpha".
    mChecker.IgnoreAll("beta");
    EXPECT_EQ(watcher.mUpdates, 1);
    // Four case forms of the new word, then the document's words again.
    ASSERT_EQ(mEngine->mIgnored.size(), 6u);
    EXPECT_EQ(mEngine->mIgnored[4], std::make_pair(std::string("alpha"), 42));
    EXPECT_EQ(mEngine->mIgnored[5], std::make_pair(std::string("beta"), 42));
    // A refused word asks for two re-checks, where an accepted one asks for a single one.
    EXPECT_EQ(mChecker.mInvalidations, 2);

    mChecker.RemoveCacheObserver(watcher);
    mChecker.RefreshIgnoredWords();
    // The refresh would have notified the watcher again; the count stays at 1 because it was
    // removed first.
    EXPECT_EQ(watcher.mUpdates, 1);
}

TEST_F(QSSpellCheckTest, IgnoreLearnAndForgetSingleWords) {
    mChecker.IgnoreWord("Zorro");
    // Unlike IgnoreAll, this sends the word in its given form only, and under tag 0 instead of the
    // document's tag 42. The document still remembers it.
    EXPECT_EQ(mEngine->mIgnored, (std::vector<std::pair<std::string, int32_t>>{{"Zorro", 0}}));
    EXPECT_TRUE(mData.mIgnoredWords.count("Zorro"));
    mChecker.LearnWord("Zorro");
    mChecker.UnlearnWord("Zorro");
    EXPECT_EQ(mEngine->mLearned, std::vector<std::string>{"Zorro"});
    EXPECT_EQ(mEngine->mForgotten, std::vector<std::string>{"Zorro"});
    // One re-check each for ignoring, learning and forgetting.
    EXPECT_EQ(mChecker.mInvalidations, 3);
}

TEST_F(QSSpellCheckTest, EmptyWordsAndAnEngineStillStartingChangeNothing) {
    // The two passes separate the two reasons to do nothing: first an empty word with the engine
    // ready, then a usable word with the engine not yet ready.
    for (bool initialized : {true, false}) {
        SCOPED_TRACE(initialized);
        mEngine->mInitialized = initialized;
        const std::string word = initialized ? "" : "word";
        mChecker.IgnoreAll(word);
        mChecker.IgnoreWord(word);
        mChecker.LearnWord(word);
        mChecker.UnlearnWord(word);
    }
    // The loop leaves the engine uninitialised, so these two calls carry valid input and are held
    // back by the engine's state alone. Not even the clearing of old words may get through.
    mChecker.IgnoreWords({"a b"});
    mChecker.RefreshIgnoredWords();
    EXPECT_TRUE(mEngine->mIgnored.empty());
    EXPECT_TRUE(mEngine->mLearned.empty());
    EXPECT_TRUE(mEngine->mForgotten.empty());
    EXPECT_TRUE(mEngine->mCleared.empty());
    EXPECT_TRUE(mData.mIgnoredWords.empty());
    EXPECT_EQ(mChecker.mInvalidations, 0);
}

TEST_F(QSSpellCheckTest, IgnoreWordsSplitsAtSpacesBackslashesAndHyphens) {
    // The literal holds a single backslash before the x. The hyphen, the backslash and the double
    // space split it into Jean, Luc, x and Picard; the double space adds no empty word. Four words
    // in four case forms make 16 calls.
    mChecker.IgnoreWords({"Jean-Luc\\x  Picard"});
    // Clearing happens once and under tag 0, although the words are then added under tag 42.
    EXPECT_EQ(mEngine->mCleared, std::vector<int32_t>{0});
    std::vector<std::string> asked;
    for (const auto& [word, tag] : mEngine->mIgnored) {
        EXPECT_EQ(tag, 42);
        asked.push_back(word);
    }
    const std::vector<std::string> expected = {"Jean",   "JEAN",   "Jean",   "jean",  "Luc", "LUC",
                                               "Luc",    "luc",    "x",      "X",     "X",   "x",
                                               "Picard", "PICARD", "Picard", "picard"};
    EXPECT_EQ(asked, expected);
    // Unlike IgnoreAll, the bulk call asks for no re-check, so a caller that needs one must ask
    // for it.
    EXPECT_EQ(mChecker.mInvalidations, 0);
}

TEST_F(QSSpellCheckTest, OnlyTheExactIgnoredRangeIsIgnored) {
    mChecker.IgnoreRange({10, 15});
    EXPECT_TRUE(mChecker.ShouldIgnore(Finding(kQSSpellMisspelling, 10, 15)));
    EXPECT_FALSE(mChecker.ShouldIgnore(Finding(kQSSpellMisspelling, 11, 15)));
    EXPECT_FALSE(mChecker.ShouldIgnore(Finding(kQSSpellMisspelling, 10, 16)));
    // The range matches exactly, but the finding is not a misspelling, so the ignored range does
    // not apply.
    EXPECT_FALSE(mChecker.ShouldIgnore(Finding(kQSSpellCorrect, 10, 15)));

    // Without document data there is nowhere to keep the range: the call must do nothing and the
    // finding stands.
    TextChecker withoutData(nullptr, nullptr);
    withoutData.IgnoreRange({1, 2});
    EXPECT_FALSE(withoutData.ShouldIgnore(Finding(kQSSpellMisspelling, 1, 2)));
}

TEST_F(QSSpellCheckTest, CapitalisationFindings) {
    struct Case {
        const char* name;
        std::u16string text;
        int32_t kind;
        int start;
        bool policy;
        bool ignored;
    };
    // Several rows set the policy against the expected result to show who decides. For
    // "wait...then" the policy says no, yet the finding is ignored because three dots precede
    // position 7. For "the" at position 0 the policy says yes, yet the sentence finding stands.
    // With the single dot of "a.then" the result follows the policy.
    const Case cases[] = {
        {"after a return", u"end.\rthe", kQSSpellSentenceCap, 5, false, true},
        {"after a sentence and a space", u"Hi. the", kQSSpellSentenceCap, 4, false, false},
        {"after a dash", u"x -the", kQSSpellSentenceCap, 3, false, true},
        {"at the start of the text", u"the", kQSSpellSentenceCap, 0, true, false},
        {"after a vertical tab and a digit", u"1\vthe", kQSSpellSentenceCap, 2, false, false},
        {"after an ellipsis", u"wait...then", kQSSpellParenthesisCap, 7, false, true},
        {"after one dot the policy decides", u"a.then", kQSSpellParenthesisCap, 2, true, true},
        {"the policy may refuse", u"a.then", kQSSpellParenthesisCap, 2, false, false},
        {"at the start the policy decides", u"then", kQSSpellParenthesisCap, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Text and policy are fixed at construction, so each case needs a checker of its own.
        TextChecker checker(&mData, std::make_unique<FixedPolicy>(c.policy, mPolicyAsked), c.text);
        EXPECT_EQ(checker.ShouldIgnore(Finding(c.kind, c.start, c.start + 3)), c.ignored);
    }
}

TEST_F(QSSpellCheckTest, SwitchedOffCapitalisationChecksIgnoreTheirFindings) {
    TextChecker checker(&mData, nullptr, u"Hi. the");
    // The finding stands at first, so the later true can only come from the switch.
    EXPECT_FALSE(checker.ShouldIgnore(Finding(kQSSpellSentenceCap, 4, 7)));
    mEngine->mSentenceCheck = false;
    EXPECT_TRUE(checker.ShouldIgnore(Finding(kQSSpellSentenceCap, 4, 7)));
    // Turning off the sentence check must leave parenthesis findings alone; each kind has its own
    // switch.
    EXPECT_FALSE(checker.ShouldIgnore(Finding(kQSSpellParenthesisCap, 4, 7)));
    mEngine->mParenthesisCheck = false;
    EXPECT_TRUE(checker.ShouldIgnore(Finding(kQSSpellParenthesisCap, 4, 7)));
}
