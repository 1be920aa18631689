#include "speech/QSTextToSpeechPlayer.h"

#include "core/notify/QSNotificationCenter.h"
#include "script/elements/QSElement.h"
#include "script/speech/QSActor.h"
#include "script/text/QSSPText.h"
#include "speech/QSSpeechPlayerListener.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "windows/display/QSDisplayMgr.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/text/FakeSpeechEngine.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The active text display is the test's.
class OneDisplay : public QSDisplayMgr {
public:
    explicit OneDisplay(QSTextDisplay* display) : mDisplay(display) {}
    QSDisplayPane* GetActivePane() const override { return mDisplay; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mDisplay; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

    QSTextDisplay* mDisplay;
};

class RecordingListener : public QSSpeechPlayerListener {
public:
    void WillSpeak(int32_t type, const QSCharacter& character, const QSActor& actor,
                   const std::string& text) override {
        mSpoken.push_back({type, character.GetName(), actor.GetName(), text});
    }
    void SpokeNothing() override { ++mNothing; }

    struct Spoken {
        int32_t type;
        std::string character;
        std::string actor;
        std::string text;
    };
    std::vector<Spoken> mSpoken;
    int mNothing = 0;
};

class QSTextToSpeechPlayerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        Start();
    }
    // The player over the fixture's script, made again after Build.
    void Start() {
        mDisplay = std::make_unique<FakeTextDisplay>(mText);
        mDisplays.reset();
        mDisplays.emplace(mDisplay.get());
        mPlayer = std::make_shared<QSTextToSpeechPlayer>();
        mText->GetTextData().GetActors() = {
            QSActor("Narrator Voice", QSVoiceSpec("en-gb", 2, 2, 0, 2)),
            QSActor("Bob Voice", QSVoiceSpec("en-sc", 3, 2, 0, 2))};
        QSVoicePrefs prefs;
        prefs.SetNarrator(QSCharacter("Narrator", "Narrator Voice"));
        mText->GetTextData().GetVoicePrefs() = prefs;
        mText->GetTextData().GetRavuzArazLists().mCharacters = {
            QSCharacter("bob", "Bob Voice"), QSCharacter("BOB", "Narrator Voice")};
    }
    void Skip(std::set<std::string> names) {
        QSVoicePrefs prefs = mText->GetTextData().GetVoicePrefs();
        prefs.SetSkippedElements(names);
        mText->GetTextData().GetVoicePrefs() = prefs;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& spoken : mListener.mSpoken)
            texts.push_back(spoken.text);
        return texts;
    }
    bool SpeakFrom(int paragraph) {
        return mPlayer->Speak(QSRangeSpec(mStarts[paragraph], mStarts[paragraph]), &mListener);
    }

    ScopedFakeSpeechEngine mSpeech;
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    ScopedPaneTimers mTimers;
    std::unique_ptr<FakeTextDisplay> mDisplay;
    std::optional<ScopedFake<QSDisplayMgr, OneDisplay>> mDisplays;
    RecordingListener mListener;
    std::shared_ptr<QSTextToSpeechPlayer> mPlayer;
};

} // namespace

TEST_F(QSTextToSpeechPlayerTest, ReadsParagraphAfterParagraphAndAsksAtTheEnd) {
    EXPECT_TRUE(SpeakFrom(0));
    for (int n = 0; n < 9; ++n)
        mSpeech.FinishAndReport();
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Interior KITCHEN - DAY", "Bob cooks.", "BOB", "(quietly)",
                           "Eggs again.", "MARY (V.O.)", "Always eggs.", "CUT TO:",
                           "Exterior GARDEN - NIGHT", "Silence."}));
    // Dialogue speaks with the first cast entry of its speaker, ignoring case; the rest with
    // the narrator's actor.
    EXPECT_EQ(mListener.mSpoken[4].character, "BOB");
    EXPECT_EQ(mListener.mSpoken[4].actor, "Bob Voice");
    EXPECT_EQ(mSpeech.Record().mSpoken[4].mVoice, "en-sc");
    EXPECT_EQ(mListener.mSpoken[6].character, "MARY");
    EXPECT_EQ(mListener.mSpoken[6].actor, "");
    EXPECT_EQ(mListener.mSpoken[1].actor, "Narrator Voice");
    EXPECT_EQ(mSpeech.Record().mSpoken[0].mText, "Interior kitchen - day");
    // Read along: the paragraph read is selected.
    EXPECT_EQ(mDisplay->GetSelectionRange().start, mStarts[9]);

    // At the end the player asks; No stops it.
    mDialogs->mAlertAnswer = 3;
    mSpeech.FinishAndReport();
    EXPECT_EQ(AlertsOf(mLog).size(), 1u);
    EXPECT_EQ(mPlayer->GetState(), QSTextToSpeechPlayer::kStopped);

    // Yes reads on from the top.
    SpeakFrom(9);
    mDialogs->mAlertAnswer = 2;
    mSpeech.FinishAndReport();
    EXPECT_EQ(Texts().back(), "Interior KITCHEN - DAY");
    EXPECT_EQ(mPlayer->GetState(), QSTextToSpeechPlayer::kPlaying);
}

TEST_F(QSTextToSpeechPlayerTest, ASelectionIsReadToItsEndWithoutTheQuestion) {
    // From inside the second paragraph into the third: both are read whole.
    mPlayer->Speak(QSRangeSpec(mStarts[1] + 3, mStarts[2] + 1), &mListener);
    mSpeech.FinishAndReport();
    mSpeech.FinishAndReport();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Bob cooks.", "BOB"}));
    EXPECT_EQ(mPlayer->GetState(), QSTextToSpeechPlayer::kStopped);
    EXPECT_TRUE(AlertsOf(mLog).empty());
}

TEST_F(QSTextToSpeechPlayerTest, SkippedElementsArePassedOverButDialogueIsAlwaysRead) {
    Skip({"ACTION", "CHARACTER", "PARENTHETICAL", "DIALOGUE", "SCENE HEADING"});
    EXPECT_TRUE(SpeakFrom(0));
    mSpeech.FinishAndReport();
    mSpeech.FinishAndReport();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Eggs again.", "Always eggs.", "CUT TO:"}));

    // Previous steps back over the paragraphs not read, to the dialogue before.
    mPlayer->PreviousParagraph();
    EXPECT_EQ(Texts().back(), "Always eggs.");
    mPlayer->PreviousParagraph();
    EXPECT_EQ(Texts().back(), "Eggs again.");

    // Nothing read after the start: false, nothing spoken, still playing.
    Skip({"ACTION", "SCENE HEADING", "TRANSITION"});
    const size_t spoken = Texts().size();
    EXPECT_FALSE(SpeakFrom(7));
    EXPECT_EQ(Texts().size(), spoken);
    EXPECT_EQ(mListener.mNothing, 1);
    EXPECT_EQ(mPlayer->GetState(), QSTextToSpeechPlayer::kPlaying);
}

TEST_F(QSTextToSpeechPlayerTest, SkipPauseContinueStopAndEditingVoices) {
    SpeakFrom(0);
    mPlayer->SkipParagraph();
    EXPECT_EQ(Texts().back(), "Bob cooks.");
    mPlayer->Pause();
    EXPECT_EQ(mPlayer->GetState(), QSTextToSpeechPlayer::kPaused);
    EXPECT_TRUE(mPlayer->IsPaused());
    mPlayer->Continue();
    EXPECT_EQ(mPlayer->GetState(), QSTextToSpeechPlayer::kPlaying);
    QSNotificationCenter::The().PostNotification("Editing Voices", nullptr);
    EXPECT_EQ(mPlayer->GetState(), QSTextToSpeechPlayer::kStopped);
    // The end of a stopped utterance is never told, so nothing more is read.
    const size_t spoken = Texts().size();
    mSpeech.FinishAndReport();
    EXPECT_EQ(Texts().size(), spoken);
    mPlayer->MoveToEnd();
}

TEST(QSTextToSpeechPlayerTextTest, TextIsPreparedForTheVoice) {
    struct Case {
        const char* given;
        int32_t type;
        const char* prepared;
    } cases[] = {
        {"INT. KITCHEN - DAY", QSElement::kSceneHeading, "Interior KITCHEN - DAY"},
        {"int. kitchen", QSElement::kSceneHeading, "Interior kitchen"},
        {"EXT. ROAD", QSElement::kSceneHeading, "Exterior ROAD"},
        {"I/E. KITCHEN", QSElement::kSceneHeading, "I/E. KITCHEN"},
        {"INT", QSElement::kSceneHeading, "INT"},
        {"INT. HOUSE", QSElement::kAction, "INT. HOUSE"},
        // Each "..." becomes " ... " as it stands, spaces beside it included.
        {"Wait... what", QSElement::kDialogue, "Wait ...  what"},
        {"......", QSElement::kDialogue, " ...  ... "},
        {"\xE2\x80\x9CHi\xE2\x80\x9D", QSElement::kDialogue, "\"Hi\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(QSTextToSpeechPlayer::PrepareText(c.given, c.type), c.prepared);
    }
}

TEST_F(QSTextToSpeechPlayerTest, ALongRunOfEmptyParagraphsIsReadWithoutNesting) {
    // 2,000 empty Action paragraphs in one insertion and one change of element, then a speech.
    Build({{QSElement::kAction, ""}});
    const std::string empties(2000, '\r');
    mText->InsertText(empties + "At last.", QSRangeSpec(0, 0), false, false);
    mScript->ApplyElementOfType(QSElement::kAction, QSRangeSpec(0, 2000));
    mScript->ApplyElementOfType(QSElement::kDialogue, QSRangeSpec(2000, 2000));
    mStarts = {0};
    Start();
    EXPECT_TRUE(SpeakFrom(0));
    // Every empty paragraph was reported at once and read through in one call.
    EXPECT_EQ(mListener.mSpoken.size(), 2001u);
    EXPECT_EQ(mSpeech.Record().LastText(), "At last.");
}

TEST_F(QSTextToSpeechPlayerTest, ADualDialogueIsReadColumnByColumnInTheNarratorsVoice) {
    // BOB's speech beside MARY's: one paragraph holding both columns.
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), false, 0, false),
        mStarts[2]);
    const int dual = mStarts[2];
    const int after = mText->GetParagraphRange(dual).end;
    EXPECT_TRUE(SpeakFrom(0));
    for (int n = 0; n < 4; ++n)
        mSpeech.FinishAndReport();
    ASSERT_GE(Texts().size(), 5u);
    EXPECT_EQ(Texts()[0], "Interior KITCHEN - DAY");
    EXPECT_EQ(Texts()[1], "Bob cooks.");
    EXPECT_EQ(Texts()[2], "BOB\r(quietly)\rEggs again.\r");
    EXPECT_EQ(Texts()[3], "MARY (V.O.)\rAlways eggs.");
    EXPECT_EQ(Texts()[4], "CUT TO:");
    // Each column as it stands; both speak as the narrator and select the dual dialogue while they
    // are read.
    for (int column : {2, 3}) {
        EXPECT_EQ(mListener.mSpoken[column].actor, "Narrator Voice");
        EXPECT_EQ(mSpeech.Record().mSpoken[column].mVoice, "en-gb");
    }
    EXPECT_EQ(mDisplay->GetSelectionRange().start, after);

    // Previous from the paragraph after goes back to the dual dialogue's left column.
    mPlayer->PreviousParagraph();
    EXPECT_EQ(Texts().back(), "BOB\r(quietly)\rEggs again.\r");
    EXPECT_EQ(mDisplay->GetSelectionRange().start, dual);
    mSpeech.FinishAndReport();
    EXPECT_EQ(Texts().back(), "MARY (V.O.)\rAlways eggs.");
}
