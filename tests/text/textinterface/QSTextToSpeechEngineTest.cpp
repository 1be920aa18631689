/*
 * Exercises the text-to-speech engine over a fake platform layer, first its lifetime and then its
 * speaking. The engine is a single shared object made through an installed factory, so a factory
 * has to be in place before creation and the old engine gone before a new one. Speaking picks an
 * installed voice, puts the text in sentence case, turns rate and pitch into platform numbers and
 * hands over the utterance. Its end is told to the callback only when the finished report is
 * delivered, while an empty text is reported at once.
 */
#include "text/textinterface/QSTextToSpeechEngine.h"

#include "text/textinterface/QSSpeechAvailability.h"
#include "text/textinterface/QSSpeechCallbackObject.h"

#include "support/core/ScopedFake.h"
#include "support/text/FakeSpeechEngine.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps a count of living platform objects in an integer owned by the test, which must outlive
// them because the destructor writes to it.
class CountedSpeech : public FakeSpeechImp {
public:
    CountedSpeech(FakeSpeechRecord& record, int& alive) : FakeSpeechImp(record), mAlive(alive) {
        ++mAlive;
    }
    ~CountedSpeech() override { --mAlive; }

private:
    int& mAlive;
};

class CountedSpeechFactory : public QSTextToSpeechEngineImpFactory {
public:
    CountedSpeechFactory(bool fails, int& alive) : mFails(fails), mAlive(alive) {}
    std::unique_ptr<QSTextToSpeechEngineImp> CreateEngineImp() override {
        // Failure is an exception thrown before anything is built, so the count of living objects
        // stays untouched.
        if (mFails)
            throw QSTextToSpeechException();
        return std::make_unique<CountedSpeech>(mRecord, mAlive);
    }

private:
    FakeSpeechRecord mRecord;
    bool mFails;
    int& mAlive;
};

class QSTextToSpeechEngineTest : public ::testing::Test {
protected:
    void Install(bool fails) {
        // The earlier fake ends before its replacement is built, so the two scopes never overlap.
        mFactory.reset();
        mFactory.emplace(fails, mAlive);
    }
    using Holder = QSAbstractSingleton<QSTextToSpeechEngine>;

    // Declared before the engine holder and so destroyed after it: platform objects that go with
    // the engine still decrement this count.
    int mAlive = 0;
    // Each test starts as a process in which no engine was made.
    ScopedService<QSSpeechAvailability> mAvailability;
    std::optional<ScopedFake<QSTextToSpeechEngineImpFactory, CountedSpeechFactory>> mFactory;
    // Whatever engine a test makes goes with it.
    ScopedService<QSTextToSpeechEngine> mEngine;
};

} // namespace

TEST_F(QSTextToSpeechEngineTest, CreateDestroyAndCreateAgain) {
    Install(false);
    // The second round shows that the reset freed the single place: creation works again and the
    // count returns to 1, not 2.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QSTextToSpeechEngine& engine = QSTextToSpeechEngine::Create();
        EXPECT_EQ(&QSTextToSpeechEngine::Instance(), &engine);
        EXPECT_TRUE(QSTextToSpeechEngine::IsAvailable());
        EXPECT_EQ(mAlive, 1);

        Holder::Reset();
        EXPECT_EQ(mAlive, 0);
        EXPECT_THROW(QSTextToSpeechEngine::Instance(), QSAssert);
        // Destroying the engine does not take speech away.
        EXPECT_TRUE(QSTextToSpeechEngine::IsAvailable());
    }
}

TEST_F(QSTextToSpeechEngineTest, SpeechIsUnavailableUntilAnEngineIsMade) {
    Install(false);
    EXPECT_FALSE(QSTextToSpeechEngine::IsAvailable());
    QSTextToSpeechEngine::Create();
    EXPECT_TRUE(QSTextToSpeechEngine::IsAvailable());
}

TEST_F(QSTextToSpeechEngineTest, SecondEngineFailsAndLeavesTheFirst) {
    Install(false);
    QSTextToSpeechEngine& first = QSTextToSpeechEngine::Create();
    // The failed attempt must neither replace the living engine nor leave a second platform object
    // behind, hence the checks on the address and on a count of 1.
    try {
        QSTextToSpeechEngine::Create();
        FAIL() << "a second engine was made";
    } catch (const QSException& e) {
        EXPECT_EQ(e.GetMessage(), "More than one text-to-speech object cannot be created.");
    }
    EXPECT_EQ(&QSTextToSpeechEngine::Instance(), &first);
    EXPECT_EQ(mAlive, 1);
}

TEST_F(QSTextToSpeechEngineTest, FailingPlatformLeavesNoEngineAndNoSpeech) {
    Install(true);
    EXPECT_THROW(QSTextToSpeechEngine::Create(), QSTextToSpeechException);
    EXPECT_FALSE(QSTextToSpeechEngine::IsAvailable());
    EXPECT_THROW(QSTextToSpeechEngine::Instance(), QSAssert);

    // A platform layer that installed nothing cannot speak either.
    mFactory.reset();
    EXPECT_THROW(QSTextToSpeechEngine::Create(), QSTextToSpeechException);

    // A failure leaves no lasting mark: with a working factory installed, creation succeeds and
    // speech becomes available.
    Install(false);
    QSTextToSpeechEngine::Create();
    EXPECT_TRUE(QSTextToSpeechEngine::IsAvailable());
}

namespace {

class CountingCallback : public QSSpeechCallbackObject {
public:
    bool SpeechDone() override {
        ++mReports;
        return false;
    }
    // A count rather than a flag, so that a doubled report shows up as well as a missing one.
    int mReports = 0;
};

class QSTextToSpeechSpeakTest : public ::testing::Test {
protected:
    QSTextToSpeechEngine& Engine() { return mSpeech.Engine(); }
    FakeSpeechRecord& Record() { return mSpeech.Record(); }
    // Rate and pitch default to 2, the middle of the scale from 0 to 4, for tests that are not
    // about them.
    QSVoiceSpec Voice(const std::string& id, int32_t rate = 2, int32_t pitch = 2) {
        return QSVoiceSpec(id, rate, pitch, 0, 2);
    }

    ScopedFakeSpeechEngine mSpeech;
    // Two callbacks let a test tell which utterance a report belonged to.
    std::shared_ptr<CountingCallback> mFirst = std::make_shared<CountingCallback>();
    std::shared_ptr<CountingCallback> mSecond = std::make_shared<CountingCallback>();
};

} // namespace

TEST_F(QSTextToSpeechSpeakTest, VoicesAreSortedByNameAndNamesConvertBothWays) {
    // The order follows the names, not the ids: "English (America)" puts en-us first, where
    // sorting by id would start with en-gb.
    EXPECT_EQ(Engine().GetVoices(QSVoiceSpec::kAllGenders, QSVoiceSpec::kAllAges),
              (std::vector<std::string>{"en-us", "en-gb", "en-rp", "en-sc", "en-wm"}));
    // The two lookups differ only when nothing matches: one gives an empty string, the other hands
    // its input back. Matching is exact, so a name in another case counts as unknown.
    struct Case {
        const char* name;
        std::string given;
        std::string id;       // GetVoiceID
        std::string idOrName; // VoiceIDFromName
    } names[] = {
        {"installed", "English (Scotland)", "en-sc", "en-sc"},
        {"unknown", "Fred", "", "Fred"},
        {"other case", "english (scotland)", "", "english (scotland)"},
        {"empty", "", "", ""},
    };
    for (const Case& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine().GetVoiceID(c.given), c.id);
        EXPECT_EQ(Engine().VoiceIDFromName(c.given), c.idOrName);
    }
    // The unknown id holds NUL characters and is built with an explicit length of 8, since a plain
    // literal would stop at the first one. It must come back whole.
    struct IdCase {
        const char* name;
        std::string given;
        std::string voiceName; // GetVoiceName
        std::string nameOrId;  // VoiceNameFromID
    } ids[] = {
        {"installed", "en-gb", "English (Great Britain)", "English (Great Britain)"},
        {"unknown", std::string("ab\0\0cd\0e", 8), "", std::string("ab\0\0cd\0e", 8)},
        {"empty", "", "", ""},
    };
    for (const IdCase& c : ids) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine().GetVoiceName(c.given), c.voiceName);
        EXPECT_EQ(Engine().VoiceNameFromID(c.given), c.nameOrId);
    }
}

TEST_F(QSTextToSpeechSpeakTest, TextIsSpokenInSentenceCase) {
    // A full stop, question mark or exclamation mark opens a new sentence, but a hyphen does not,
    // so "NIGHT" turns into "night". Digits do not use up the capital: after "3" it still goes to
    // "Men". A leading "É" is lowered without using it up either, which leaves the capital to the
    // "C" behind it.
    struct Case {
        const char* given;
        const char* spoken;
    } cases[] = {
        {"INT. HOUSE - NIGHT", "Int. House - night"},
        {"WHO? ME.", "Who? Me."},
        {"  ... 3 MEN! go", "  ... 3 Men! Go"},
        // Only ASCII letters count as a sentence's first.
        {"ÉCOLE. ÉTÉ", "éCole. éTé"},
        {"...", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(QSTextToSpeechEngine::ToSentenceCase(c.given), c.spoken);
    }
    Engine().Speak("HELLO THERE. HOW ARE YOU", Voice("en-gb"), mFirst);
    EXPECT_EQ(Record().LastText(), "Hello there. How are you");
}

TEST_F(QSTextToSpeechSpeakTest, RateAndPitchFollowTheSetting) {
    // Words per minute are 50 plus 70 for each step of rate, so rate 3 gives 260. Pitch is the
    // base rounded to a whole number, plus 5 for each step above 2 or minus 5 for each below: 44.6
    // with pitch 4 gives 45 + 10 = 55. A base of 44.5 rounds up to 45, and the out-of-range pitch
    // 7 adds nothing.
    struct Case {
        int32_t rate;
        int32_t pitch;
        double base;
        int32_t wordsPerMinute;
        int32_t setPitch;
    } cases[] = {
        {0, 4, 44.6, 50, 55}, {4, 0, 44.6, 330, 35}, {2, 2, 44.5, 190, 45},
        {1, 1, 50.0, 120, 45}, {3, 3, 49.49, 260, 54}, {2, 7, 50.0, 190, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        Record().mBasePitch = c.base;
        Engine().Speak("Go.", Voice("en-gb", c.rate, c.pitch), mFirst);
        EXPECT_EQ(Record().mSpoken.back().mVoice, "en-gb");
        EXPECT_EQ(Record().mSpoken.back().mWordsPerMinute, c.wordsPerMinute);
        EXPECT_EQ(Record().mSpoken.back().mPitch, c.setPitch);
    }
}

TEST_F(QSTextToSpeechSpeakTest, VoiceNotInstalledFallsBackToTheFirstAtMediumAndNormal) {
    // The fallback drops the requested settings along with the voice: rate 4 would have given 330
    // words per minute, but 190 is spoken, the value for rate 2.
    Engine().Speak("Go.", Voice("xx-yy", 4, 4), mFirst);
    ASSERT_EQ(Record().mSpoken.size(), 1u);
    EXPECT_EQ(Record().mSpoken[0].mVoice, "en-us");
    EXPECT_EQ(Record().mSpoken[0].mWordsPerMinute, 190);
    EXPECT_EQ(Record().mSpoken[0].mPitch, 50);

    // An installed voice keeps its own rate and pitch.
    const QSVoiceSpec kept = Engine().ResolveVoiceSpec(Voice("en-sc", 4, 4));
    EXPECT_EQ(kept, Voice("en-sc", 4, 4));
}

TEST_F(QSTextToSpeechSpeakTest, EmptyTextIsReportedAtOnceAndLeavesTheRunningUtterance) {
    Engine().Speak("First.", Voice("en-gb"), mFirst);
    // Read after the first call, so cancels made by that call are not held against the empty text.
    const int cancels = Record().mCancels;
    Engine().Speak("", Voice("en-gb"), mSecond);
    EXPECT_EQ(mSecond->mReports, 1);
    EXPECT_EQ(Record().mCancels, cancels);
    EXPECT_EQ(Record().mSpoken.size(), 1u);
    // The running utterance still reports to its own callback.
    mSpeech.FinishAndReport();
    EXPECT_EQ(mFirst->mReports, 1);
    EXPECT_EQ(mSecond->mReports, 1);
    // An empty text with no callback does nothing at all.
    Engine().Speak("", Voice("en-gb"), nullptr);
}

TEST_F(QSTextToSpeechSpeakTest, EndIsReportedOnceOnTheTimersTurnAndOnlyForTheCurrentUtterance) {
    Engine().Speak("First.", Voice("en-gb"), mFirst);
    // The utterance is still running, so a delivery now has nothing to tell.
    Engine().DeliverFinishedReport();
    EXPECT_EQ(mFirst->mReports, 0);
    mSpeech.FinishAndReport();
    // The report was already given, so a further delivery must not repeat it.
    Engine().DeliverFinishedReport();
    EXPECT_EQ(mFirst->mReports, 1);

    // The end of the first utterance was seen but not yet told when the second replaced it.
    Engine().Speak("Second.", Voice("en-gb"), mFirst);
    Record().FinishLast();
    Engine().Speak("Third.", Voice("en-gb"), mSecond);
    // The pending end of "Second." was dropped when "Third." replaced it, and "Third." is still
    // running, so neither callback hears anything.
    Engine().DeliverFinishedReport();
    EXPECT_EQ(mFirst->mReports, 1);
    EXPECT_EQ(mSecond->mReports, 0);
    mSpeech.FinishAndReport();
    EXPECT_EQ(mSecond->mReports, 1);
}

TEST_F(QSTextToSpeechSpeakTest, StopDiscardsAReportNotYetGiven) {
    Engine().Speak("First.", Voice("en-gb"), mFirst);
    // This ends the utterance without telling the callback, which opens the gap between end and
    // delivery that the stop must close.
    Record().FinishLast();
    Engine().Stop();
    Engine().DeliverFinishedReport();
    EXPECT_EQ(mFirst->mReports, 0);
    // Nor does the next utterance inherit it.
    Engine().Speak("Second.", Voice("en-gb"), mSecond);
    Engine().DeliverFinishedReport();
    EXPECT_EQ(mSecond->mReports, 0);
}

TEST_F(QSTextToSpeechSpeakTest, PauseAndContinueForwardToThePlatform) {
    Engine().Speak("First.", Voice("en-gb"), mFirst);
    EXPECT_TRUE(Engine().IsSpeaking());
    Engine().Pause();
    EXPECT_TRUE(Engine().IsPaused());
    Engine().Continue();
    EXPECT_FALSE(Engine().IsPaused());
    // An utterance that was paused and continued still ends in exactly one report.
    mSpeech.FinishAndReport();
    EXPECT_FALSE(Engine().IsSpeaking());
    EXPECT_EQ(mFirst->mReports, 1);
}

TEST(QSTextToSpeechNoVoiceTest, WithoutVoicesOrAChannelNothingIsSpokenOrReported) {
    // Both halves share this callback, so the single check at the end covers them together.
    auto callback = std::make_shared<CountingCallback>();
    {
        ScopedFakeSpeechEngine speech(std::vector<FakeSpeechRecord::Voice>{});
        EXPECT_THROW(speech.Engine().ResolveVoiceSpec(QSVoiceSpec()), QSTextToSpeechException);
        // Resolving a voice throws when none is installed, but speaking must not let that
        // exception out; it just speaks nothing.
        speech.Engine().Speak("Hello.", QSVoiceSpec(), callback);
        EXPECT_TRUE(speech.Record().mSpoken.empty());
        speech.FinishAndReport();
    }
    {
        ScopedFakeSpeechEngine speech;
        // Voices exist this time, but selection fails, so the text must be dropped at a later step
        // than in the first half.
        speech.Record().mCanSelect = false;
        speech.Engine().Speak("Hello.", QSVoiceSpec(), callback);
        EXPECT_TRUE(speech.Record().mSpoken.empty());
        speech.Engine().DeliverFinishedReport();
    }
    EXPECT_EQ(callback->mReports, 0);
}

TEST(QSTextToSpeechSoundOutputTest, TheOutputIsTriedOnceWhenSpeechIsFirstWantedNeverAtTheStart) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "output opens" : "no output");
        auto callback = std::make_shared<CountingCallback>();
        ScopedFakeSpeechEngine speech;
        // Set before the first utterance, because the outcome of that one try is kept.
        speech.Record().mHasOutput = opens;
        QSTextToSpeechEngine& engine = speech.Engine();
        // Making the engine and reading its voices, as a new script's actors do, leave the
        // sound output alone.
        EXPECT_FALSE(engine.GetVoices(0, 0).empty());
        EXPECT_EQ(engine.GetVoiceName("en-us"), "English (America)");
        EXPECT_EQ(speech.Record().mOutputTries, 0);

        engine.Speak("Hello.", QSVoiceSpec("en-us", 2, 2, 0, 2), callback);
        EXPECT_EQ(speech.Record().mOutputTries, 1);
        EXPECT_EQ(speech.Record().mSpoken.size(), opens ? 1u : 0u);
        speech.FinishAndReport();
        EXPECT_EQ(callback->mReports, opens ? 1 : 0);

        // The second utterance relies on the kept outcome: the count of tries stays at 1 even when
        // the output did not open, so a failure is not retried.
        engine.Speak("Again.", QSVoiceSpec("en-us", 2, 2, 0, 2), callback);
        EXPECT_EQ(engine.HasSoundOutput(), opens);
        EXPECT_EQ(speech.Record().mOutputTries, 1);
        EXPECT_EQ(speech.Record().mSpoken.size(), opens ? 2u : 0u);
    }
}
