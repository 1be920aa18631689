/*
 * Runs the spelling engine's shared logic against a fake engine that records the words it is told
 * to ignore and counts its starts and stops. The first group covers ignoring a word in several
 * letter cases through the static call, which finds the engine in its singleton slot. The later
 * tests build engines directly and follow the options: defaults, the notification sent by each
 * setter, and the stored record that is read on construction and written on destruction. The last
 * test goes through the static facade, once with an engine installed and once after the slot has
 * been emptied.
 */
#include "core/spelling/QSSpellCheckEngineImp.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/streams/QSOStream.h"
#include "support/core/FakePreferences.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {
class IgnoreWordInAllCasesTest : public ::testing::Test {
protected:
    // The fake turns down each word by default, so a true result in these tests has to come from
    // what a test puts in mAccepted.
    IgnoreWordInAllCasesTest() { mEngine->mIgnoreSucceeds = false; }

    // The static calls under test take no engine argument; they reach this fake because ScopedFake
    // installs it as the singleton.
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
};
} // namespace

// Pins the order of the requests: the word as given, all capitals, capitalised, lower case.
// McQueen is asked for as McQueen, MCQUEEN, Mcqueen and mcqueen, so the capitalised form loses the
// inner capital. Forms that coincide are still asked for twice, as with paris.
TEST_F(IgnoreWordInAllCasesTest, AsksForAllFourFormsAndLeavesTheWordLowerCased) {
    struct Case {
        const char* name;
        std::string word;
        std::vector<std::string> forms;
    } cases[] = {
        {"plain word", "paris", {"paris", "PARIS", "Paris", "paris"}},
        {"mixed case", "McQueen", {"McQueen", "MCQUEEN", "Mcqueen", "mcqueen"}},
        {"non-ASCII letters",
         "\xC3\xA9lan",
         {"\xC3\xA9lan", "\xC3\x89LAN", "\xC3\x89lan", "\xC3\xA9lan"}},
        {"two words", "new york", {"new york", "NEW YORK", "New York", "new york"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One engine serves all the rows, so requests left from the previous row would break the
        // count of four.
        mEngine->mIgnored.clear();
        // The call rewrites its argument, so it gets a copy and the table row stays intact.
        std::string word = c.word;
        QSSpellCheckEngineImp::IgnoreWordInAllCases(word, 12);
        ASSERT_EQ(mEngine->mIgnored.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mEngine->mIgnored[i].first, c.forms[i]);
            EXPECT_EQ(mEngine->mIgnored[i].second, 12);
        }
        // The caller's string ends as the last form asked for, the lower-case one.
        EXPECT_EQ(word, c.forms[3]);
    }
}

TEST_F(IgnoreWordInAllCasesTest, SucceedsWhenAnyFormIsAcceptedButAlwaysAsksForAll) {
    std::string word = "paris";
    EXPECT_FALSE(QSSpellCheckEngineImp::IgnoreWordInAllCases(word, 1));

    // Only the second of the four forms is accepted, so the count below shows that a success does
    // not cut the remaining requests short.
    mEngine->mAccepted = {"PARIS"};
    mEngine->mIgnored.clear();
    word = "paris";
    EXPECT_TRUE(QSSpellCheckEngineImp::IgnoreWordInAllCases(word, 1));
    EXPECT_EQ(mEngine->mIgnored.size(), 4u);
}

TEST_F(IgnoreWordInAllCasesTest, WithoutAnEngineNothingIsIgnored) {
    // Empties the singleton slot, which the static call must survive by returning false and
    // leaving the word alone.
    QSAbstractSingleton<QSSpellCheckEngineImp>::Reset();
    std::string word = "paris";
    EXPECT_FALSE(QSSpellCheckEngineImp::IgnoreWordInAllCases(word, 1));
    EXPECT_EQ(word, "paris");
}

namespace {

// Counts "Spelling Options Changed".
class OptionsChangedCounter : public QSObserver {
public:
    // Registration lasts exactly as long as the object. A counter declared after an engine is
    // destroyed before it, so it no longer listens while the engine shuts down.
    OptionsChangedCounter() {
        QSNotificationCenter::The().AddObserver(this, kQSSpellingOptionsChangedNotification,
                                                nullptr);
    }
    ~OptionsChangedCounter() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

// The record of options as stored: an empty string, then the capitalisation, doubled-word and
// automatic options.
std::string OptionsRecord(const std::string& unused, bool cap, bool repeat, bool autoCheck) {
    // The payload is built first because its length has to go in front of it. With an empty string
    // it takes 10 bytes: four for the string's length and two for each of the three flags.
    QSMemObject memory(0, 64);
    QSOStream output(&memory);
    output.WriteString(unused).WriteBool(cap).WriteBool(repeat).WriteBool(autoCheck);
    QSMemObject framed(0, 64);
    // The temporary stream puts the four length bytes into framed, and the raw write then
    // continues behind them.
    QSOStream(&framed).WriteInt32(memory.GetLength());
    framed.Write(memory.GetData(), memory.GetLength());
    // The explicit length matters, since the record is full of zero bytes that would end a C
    // string.
    return std::string(framed.GetData(), static_cast<size_t>(framed.GetLength()));
}

} // namespace

TEST(QSSpellCheckEngineImp, EverySetterPostsTheChangeEvenWhenTheValueStays) {
    struct Case {
        const char* name;
        void (QSSpellCheckEngineImp::*set)(bool);
        bool (QSSpellCheckEngineImp::*get)() const;
    } cases[] = {
        {"automatic", &QSSpellCheckEngineImp::SetAutoCheck, &QSSpellCheckEngineImp::GetAutoCheck},
        {"doubled words", &QSSpellCheckEngineImp::SetCheckRepeat,
         &QSSpellCheckEngineImp::GetCheckRepeat},
        {"capitals", &QSSpellCheckEngineImp::SetCheckCap, &QSSpellCheckEngineImp::GetCheckCap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each row starts with the option on, and a fresh counter starts at
        // zero. Setting true first therefore changes nothing, yet must be counted.
        FakeSpellEngine engine;
        OptionsChangedCounter changes;
        EXPECT_TRUE((engine.*c.get)());
        (engine.*c.set)(true);
        EXPECT_EQ(changes.mCount, 1);
        (engine.*c.set)(false);
        EXPECT_FALSE((engine.*c.get)());
        EXPECT_EQ(changes.mCount, 2);
    }
}

// Construction reads the record and destruction writes it, so the engine lives in an inner block
// and the store is inspected after that block closes.
TEST(QSSpellCheckEngineImp, OptionsAreReadWhenMadeAndWrittenWhenDestroyed) {
    struct Case {
        const char* name;
        // The raw rows use the s suffix to keep their embedded zeros. The damaged one frames 6
        // bytes but claims a string of 0x1000, or 4096, so all three options stay at their default
        // of true.
        std::string record;
        bool cap, repeat, autoCheck;
    } cases[] = {
        {"as written", OptionsRecord("", false, true, false), false, true, false},
        {"a first string that is not empty", OptionsRecord("old", true, false, false), true, false,
         false},
        {"any non-zero value is on", "\x00\x00\x00\x0A\x00\x00\x00\x00\x00\x02\x00\x00\xFF\xFF"s,
         true, false, true},
        {"damaged: a string longer than the record", "\x00\x00\x00\x06\x00\x00\x10\x00\x00\x00"s,
         true, true, true},
        {"nothing stored", "", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be declared outside the engine's block, because the engine's destructor still
        // writes to it.
        FakePrefsDataStore store;
        // An empty record stands for a missing key, which is a different case from a key holding
        // no bytes.
        if (!c.record.empty())
            store.mRecords[kQSSpellOptionsPrefsKey] = c.record;
        {
            FakeSpellEngine engine;
            EXPECT_EQ(engine.GetCheckCap(), c.cap);
            EXPECT_EQ(engine.GetCheckRepeat(), c.repeat);
            EXPECT_EQ(engine.GetAutoCheck(), c.autoCheck);
        }
        // What is written back is normalised: the leading string becomes empty even if it held
        // "old", and flags stored as 0x0002 or 0xFFFF come out as plain true.
        EXPECT_EQ(store.mRecords[kQSSpellOptionsPrefsKey],
                  OptionsRecord("", c.cap, c.repeat, c.autoCheck));
    }
}

TEST(QSSpellCheckEngineImp, ANewLanguageRestartsTheEngineAndTheSameOneDoesNothing) {
    FakePreferences preferences;
    FakeSpellEngine engine;
    OptionsChangedCounter changes;
    engine.SetSpellingLanguage("de");
    EXPECT_EQ(engine.GetSpellingLanguage(), "de");
    // The engine had not been started before, as the single start below shows, so a language
    // change calls shutdown without checking for that.
    EXPECT_EQ(engine.mShutdownCount, 1);
    EXPECT_EQ(engine.mInitializeCount, 1);
    EXPECT_EQ(changes.mCount, 1);

    engine.SetSpellingLanguage("de");
    EXPECT_EQ(engine.mShutdownCount, 1);
    EXPECT_EQ(engine.mInitializeCount, 1);
    EXPECT_EQ(changes.mCount, 1);
}

TEST(QSSpellCheckEngineImp, LearningWithoutADictionaryIgnoresTheWordEverywhere) {
    FakeSpellEngine engine;
    engine.mBaseLearns = true;
    // LearnWord must still return true although the fake refuses to ignore the word.
    engine.mIgnoreSucceeds = false;
    EXPECT_TRUE(engine.LearnWord("Zoë"));
    ASSERT_EQ(engine.mIgnored.size(), 1u);
    // The word is asked for in its given form alone, with 0 as the second value, unlike the four
    // forms of IgnoreWordInAllCases.
    EXPECT_EQ(engine.mIgnored[0], std::make_pair(std::string("Zoë"), int64_t(0)));
}

TEST(QSSpellCheckEngine, StartsTheInstalledEngineOnceAndAnswersNothingWithoutOne) {
    {
        ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
        engine->mMisspelt = {"teh"};
        // Nothing has started the engine yet; this first check does so, and the count of one below
        // proves it.
        EXPECT_EQ(QSSpellCheckEngine::CheckWord("teh", kQSSpellContextTyping, 0),
                  kQSSpellMisspelling);
        EXPECT_TRUE(QSSpellCheckEngine::IsEngineInitialized());
        EXPECT_EQ(engine->mInitializeCount, 1);
    }
    QSAbstractSingleton<QSSpellCheckEngineImp>::Reset();
    EXPECT_FALSE(QSSpellCheckEngine::IsEngineInitialized());
    // Without an engine the facade falls back to harmless answers: a misspelling counts as
    // correct, there are no guesses, and the capitals option reads as on.
    EXPECT_EQ(QSSpellCheckEngine::CheckWord("teh", kQSSpellContextTyping, 0), kQSSpellCorrect);
    EXPECT_TRUE(QSSpellCheckEngine::GetGuesses("teh", 0).empty());
    EXPECT_TRUE(QSSpellCheckEngine::GetCheckCap());
}
