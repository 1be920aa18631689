// Automatic CONT'D marks decided over small scripts: which cues continue the cue before them,
// the cue that holds the caret, a script without cues, and typed marks that give way to the
// automatic ones when a script is loaded.
#include "continueds/QSAutoContinuedsProcessor.h"
#include "core/notify/QSNotificationNames.h"
#include "script/continueds/QSContinuedsParts.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

class AutoContinuedsTest : public ScriptTextTest {
protected:
    void SetUp() override {}

    // The automatic flag of every cue, in text order.
    std::vector<bool> CueFlags() {
        std::vector<bool> flags;
        for (int at = 0; at < mText->GetTextLength(); at = mText->GetParagraphRange(at).end) {
            if (mText->Elements().GetElementTypeInRange(QSRangeSpec(at)) != QSElement::kCharacter)
                continue;
            const QSSPParagraphRun* run =
                mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
            flags.push_back(run != nullptr && run->IsAutoContinued());
        }
        return flags;
    }
    QSAutoContinuedsProcessor& Processor() {
        return dynamic_cast<QSAutoContinuedsProcessor&>(*mScript->GetAutoContinueds());
    }
    void ProcessAwayFromTheCues() {
        mText->SetSelectionRange(QSRangeSpec(0), false);
        Processor().ProcessWholeText();
    }
    std::string ParagraphText(size_t n) {
        const int end = n + 1 < mStarts.size() ? mStarts[n + 1] - 1 : mText->GetTextLength();
        return mText->GetText(QSRangeSpec(mStarts[n], end), 0);
    }

    static constexpr int32_t kHeading = QSElement::kSceneHeading;
    static constexpr int32_t kCue = QSElement::kCharacter;
    static constexpr int32_t kLine = QSElement::kDialogue;
    static constexpr int32_t kAction = QSElement::kAction;
};

TEST_F(AutoContinuedsTest, ADualDialogueIsOneCueWithBothItsSpeakers) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN"}, {kLine, "Hi."}, {kCue, "JOHN"},
           {kLine, "Again."}, {kCue, "MARY"}, {kLine, "Hello."}, {kCue, "MARY"},
           {kLine, "Still here."}});
    const int object = mStarts[3];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(object), true, 0, false),
              object);

    ProcessAwayFromTheCues();

    // The left cue continues JOHN; the MARY cue after the object continues its right column.
    const QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(object));
    EXPECT_TRUE(dualDialogue.IsAutoContinued(QSEmbeddedDualDialogue::kLeft));
    EXPECT_FALSE(dualDialogue.IsAutoContinued(QSEmbeddedDualDialogue::kRight));
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(Processor().HaveContinuedsChanged());
}

// The speaker is the cue's name before its first "(", its case folded: extensions do not count,
// a voice-over speaks for no one, and a typed mark is no second one.
TEST_F(AutoContinuedsTest, ACueContinuesTheNearestCueBeforeItInItsScene) {
    struct Case {
        const char* what;
        std::vector<Paragraph> script;
        std::vector<bool> flags;
        // The paragraph whose speech and the next are made one dual dialogue, when not 0.
        size_t dualDialogue = 0;
    };
    const std::vector<Case> cases = {
        {"the same name",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kAction, "He sits."},
          {kCue, "JOE"}, {kLine, "Well."}},
         {false, true}},
        {"names ignore case",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kCue, "joe"},
          {kLine, "Well."}},
         {false, true}},
        {"a voice-over before, which speaks for no one",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE (V.O.)"}, {kLine, "Hi."},
          {kAction, "He sits."}, {kCue, "JOE"}, {kLine, "Well."}},
         {false, false}},
        {"a voice-over after, which never continues",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kCue, "joe (v.o.)"},
          {kLine, "Well."}, {kCue, "JOE"}, {kLine, "So."}},
         {false, false, false}},
        {"an extension after",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kCue, "JOE (O.S.)"},
          {kLine, "Well."}},
         {false, true}},
        {"a voice-over twice",
         {{kHeading, "INT. BOOTH - NIGHT"}, {kCue, "DONNA (V.O.)"}, {kLine, "Evening."},
          {kAction, "A fader goes up."}, {kCue, "DONNA (V.O.)"}, {kLine, "Music."}},
         {false, false}},
        {"an off-screen cue before",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE (O.S.)"}, {kLine, "Hi."}, {kCue, "JOE"},
          {kLine, "Well."}},
         {false, true}},
        {"a longer name",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kCue, "JOEY"},
          {kLine, "Well."}},
         {false, false}},
        {"a scene heading between",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."},
          {kHeading, "EXT. YARD - DAY"}, {kCue, "JOE"}, {kLine, "Well."}},
         {false, false}},
        {"a dual dialogue of others between",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kCue, "MARY"},
          {kLine, "Hey."}, {kCue, "BOB"}, {kLine, "Yo."}, {kCue, "JOE"}, {kLine, "Well."}},
         {false, false},
         3},
        {"another speaker between",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kCue, "MARY"},
          {kLine, "Hey."}, {kCue, "JOE"}, {kLine, "Well."}},
         {false, false, false}},
        {"a cue typed with the mark already, which still speaks",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kCue, "JOE (CONT'D)"},
          {kLine, "Well."}, {kCue, "JOE (O.S.)"}, {kLine, "So."}},
         {false, false, true}},
        {"cues before the first heading belong to no scene",
         {{kCue, "JOE"}, {kLine, "Hi."}, {kCue, "JOE"}, {kLine, "Well."}},
         {false, false}},
        {"many cues that continue, in more than one scene",
         {{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "One."}, {kCue, "JOE"},
          {kLine, "Two."}, {kCue, "JOE"}, {kLine, "Three."}, {kHeading, "EXT. YARD - DAY"},
          {kCue, "ANN"}, {kLine, "Four."}, {kCue, "ANN (V.O.)"}, {kLine, "Five."}, {kCue, "BOB"},
          {kLine, "Six."}, {kCue, "BOB"}, {kLine, "Seven."}},
         {false, true, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.script);
        mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        if (c.dualDialogue != 0) {
            const int object = mStarts[c.dualDialogue];
            ASSERT_EQ(
                mText->DualDialogues().InsertDualDialogue(QSPositionSpec(object), true, 0, false),
                object);
        }
        ProcessAwayFromTheCues();
        EXPECT_EQ(CueFlags(), c.flags);
        // Every run lies on a whole paragraph, those the pass gave cues among them.
        for (const QSSPParagraphRun& run : mText->GetTextData().GetParagraphDataMgr().GetRuns()) {
            const auto paragraph = mText->GetParagraphRange(run.GetRange().start);
            EXPECT_EQ(run.GetRange().start, paragraph.start);
            EXPECT_EQ(run.GetRange().end, paragraph.end);
        }
    }
}

// The script's own idle turn keeps its marks: the window draws them when told they changed.
TEST_F(AutoContinuedsTest, TheScriptsIdleTurnMarksItsCuesAndSaysSo) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOE"}, {kLine, "Hi."}, {kAction, "He sits."},
           {kCue, "JOE"}, {kLine, "Well."}});
    mScript->SetLoaded(true);
    mText->SetSelectionRange(QSRangeSpec(0), false);
    const NotificationRecorder told({QSNotificationNames::kCharacterContinuedChanged});
    Processor().Perform();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, true}));
    EXPECT_EQ(told.mSubjects, std::vector<QSSubject*>{mText});
}

TEST_F(AutoContinuedsTest, AVoiceOverColumnOfADualDialogueSpeaksForNoOne) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN"}, {kLine, "Hi."}, {kCue, "JOHN (V.O.)"},
           {kLine, "Again."}, {kCue, "MARY"}, {kLine, "Hello."}, {kCue, "JOHN"},
           {kLine, "Still here."}, {kCue, "MARY"}, {kLine, "Me too."}});
    const int object = mStarts[3];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(object), true, 0, false),
              object);

    ProcessAwayFromTheCues();

    // Neither column continues JOHN; the JOHN after the object continues nobody, as its
    // voice-over column spoke for no one, and the MARY after that continues nobody either.
    const QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(object));
    EXPECT_FALSE(dualDialogue.IsAutoContinued(QSEmbeddedDualDialogue::kLeft));
    EXPECT_FALSE(dualDialogue.IsAutoContinued(QSEmbeddedDualDialogue::kRight));
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false, false}));
}

TEST_F(AutoContinuedsTest, ADualDialogueColumnTypedWithTheMarkGetsNoSecondOne) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN"}, {kLine, "Hi."},
           {kCue, "JOHN (CONT'D)"}, {kLine, "Again."}, {kCue, "MARY"}, {kLine, "Hello."}});
    mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    const int object = mStarts[3];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(object), true, 0, false),
              object);

    ProcessAwayFromTheCues();

    const QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(object));
    EXPECT_FALSE(dualDialogue.IsAutoContinued(QSEmbeddedDualDialogue::kLeft));
    EXPECT_FALSE(dualDialogue.IsAutoContinued(QSEmbeddedDualDialogue::kRight));
}

TEST_F(AutoContinuedsTest, TheCueHoldingTheCaretKeepsItsFlagUntilTheCaretLeaves) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN"}, {kLine, "Hi."}, {kCue, "JOHN"},
           {kLine, "Well."}});
    mText->SetSelectionRange(QSRangeSpec(mStarts[3] + 2), false);
    Processor().ProcessWholeText();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false}));
    ProcessAwayFromTheCues();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(Processor().HaveContinuedsChanged());
}

TEST_F(AutoContinuedsTest, TurningTheSettingOffClearsEveryFlagAndLaterPassesKeepThemCleared) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN"}, {kLine, "Hi."}, {kCue, "JOHN"},
           {kLine, "Well."}});
    ProcessAwayFromTheCues();
    ASSERT_EQ(CueFlags(), (std::vector<bool>{false, true}));
    QSMoreContinued off = mScript->GetMoreContinued();
    off.mAutomaticCharacterContinueds = false;
    mScript->SetMoreContinued(off);
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false}));
    ProcessAwayFromTheCues();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false}));
    // An undo of typing from before the setting changed puts the flag back: the next pass
    // takes it away again.
    mText->GetTextData()
        .GetParagraphDataMgr()
        .FindRunAt(QSPositionSpec(mStarts[3]))
        ->SetAutoContinued(true);
    ProcessAwayFromTheCues();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false}));
}

TEST_F(AutoContinuedsTest, QueuedTextLosesItsFlagsUntilTheNextPassDecidesThemAgain) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN"}, {kLine, "Hi."}, {kCue, "JOHN"},
           {kLine, "Well."}});
    ProcessAwayFromTheCues();
    // The run that ends where the range's paragraph starts keeps its flag.
    Processor().AddRange(QSGenericRange<int>(mStarts[3] + 1, mStarts[3] + 2), true);
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false}));
    ProcessAwayFromTheCues();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, true}));

    mText->InsertText("N", QSRangeSpec(mStarts[3] + 4), false, false);
    ProcessAwayFromTheCues();
    // JOHNN does not continue JOHN.
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false}));
}

TEST_F(AutoContinuedsTest, AScriptWithoutACharacterElementGetsNoMarks) {
    QSScript bare;
    bare.GetSPText()->InsertText("JOHN\rHi.\rJOHN", QSRangeSpec(0), false, false);
    bare.GetAutoContinueds()->ProcessWholeText();
    EXPECT_EQ(bare.GetSPText()->GetTextData().GetParagraphDataMgr().GetRunAt(0), nullptr);
}

TEST_F(AutoContinuedsTest, TypedMarksGiveWayToAutomaticOnesWhenTheScriptIsLoaded) {
    for (const bool automatic : {true, false}) {
        Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN"}, {kLine, "Hi."},
               {kCue, "JOHN (CONT'D)"}, {kLine, "Well."}, {kCue, "JOHN (CONT\u2019D)"},
               {kLine, "So."}});
        QSMoreContinued settings = QSMoreContinued::MakeDocumentDefaults();
        settings.mAutomaticCharacterContinueds = automatic;
        mScript->SetMoreContinued(settings);
        const int end = mText->GetTextLength();
        mText->SetSelectionRange(QSRangeSpec(end), false);
        // Nothing happens before the script is loaded.
        mScript->RemoveTypedContinueds();
        EXPECT_EQ(mText->GetTextLength(), end);

        mScript->SetLoaded(true);
        NotificationRecorder recorder({QSNotificationNames::kSelectionChanged,
                                       QSNotificationNames::kTextChanged,
                                       QSNotificationNames::kCharacterContinuedChanged});
        mScript->RemoveTypedContinueds();
        if (automatic) {
            EXPECT_EQ(mText->GetText(QSRangeSpec(0, mText->GetTextLength()), 0),
                      "INT. ROOM - DAY\rJOHN\rHi.\rJOHN\rWell.\rJOHN\rSo.");
            EXPECT_EQ(mText->GetSelection().start, end - 18);
            EXPECT_EQ(recorder.mSeen,
                      (std::vector<std::string>{QSNotificationNames::kSelectionChanged,
                                                QSNotificationNames::kTextChanged,
                                                QSNotificationNames::kCharacterContinuedChanged}));
        } else {
            EXPECT_EQ(ParagraphText(3), "JOHN (CONT'D)");
            EXPECT_EQ(ParagraphText(5), "JOHN (CONT\u2019D)");
            EXPECT_TRUE(recorder.mSeen.empty());
        }
    }
}

// A run without this area (a tool that installs only the script) keeps every cue as typed, the
// mark a processor would delete on loading too: the script takes new settings and is loaded
// without a processor to ask.
TEST_F(AutoContinuedsTest, WithoutThePartsAScriptKeepsItsCuesAsTyped) {
    const ScopedService<QSContinuedsParts> none;
    Build({{kHeading, "INT. ROOM - DAY"},
           {kCue, "JOHN"},
           {kLine, "Hi."},
           {kCue, "JOHN (CONT'D)"},
           {kLine, "Well."},
           {kCue, "JOHN"},
           {kLine, "So."}});
    EXPECT_EQ(mScript->GetAutoContinueds(), nullptr);
    // A new CONT'D text would clear the marks of a processor.
    QSMoreContinued settings = QSMoreContinued::MakeDocumentDefaults();
    settings.SetDialogueContinuedText("(CONT)");
    mScript->SetMoreContinued(settings);
    EXPECT_EQ(mScript->GetMoreContinued().GetDialogueContinuedText(), "(CONT)");
    mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    mScript->SetLoaded(true);

    mScript->RemoveTypedContinueds();

    EXPECT_EQ(ParagraphText(3), "JOHN (CONT'D)");
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false, false}));
}

// Only the cues that the automatic rule marks again lose what the writer typed: the others would
// print without any mark.
TEST_F(AutoContinuedsTest, ATypedMarkThatWouldNotBeDrawnAgainIsKept) {
    Build({{kCue, "JOHN (CONT'D)"}, {kLine, "Before any scene."},
           {kHeading, "INT. HALL - CONTINUOUS"}, {kCue, "JOHN (CONT'D)"}, {kLine, "As I said."},
           {kAction, "He turns."}, {kCue, "JOHN (CONT'D)"}, {kLine, "Where was I?"},
           {kCue, "MARY"}, {kLine, "Nowhere."}, {kCue, "JOHN (CONT\u2019D)"},
           {kLine, "Ah."}});
    mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    const int end = mText->GetTextLength();
    mText->SetSelectionRange(QSRangeSpec(end), false);
    mScript->SetLoaded(true);

    mScript->RemoveTypedContinueds();

    EXPECT_EQ(mText->GetText(QSRangeSpec(0, mText->GetTextLength()), 0),
              "JOHN (CONT'D)\rBefore any scene.\rINT. HALL - CONTINUOUS\rJOHN (CONT'D)\r"
              "As I said.\rHe turns.\rJOHN\rWhere was I?\rMARY\rNowhere.\r"
              "JOHN (CONT\u2019D)\rAh.");
    EXPECT_EQ(mText->GetSelection().start, end - 9);
    ProcessAwayFromTheCues();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false, true, false, false}));
}

// A voice-over the writer marked as continuing keeps the mark: the automatic rule draws none.
TEST_F(AutoContinuedsTest, AVoiceOverTypedWithTheMarkKeepsIt) {
    Build({{kHeading, "INT. BOOTH - NIGHT"}, {kCue, "DONNA"}, {kLine, "Evening."},
           {kCue, "DONNA (V.O.) (CONT'D)"}, {kLine, "Music."}, {kCue, "DONNA (CONT'D)"},
           {kLine, "Later."}});
    mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    mText->SetSelectionRange(QSRangeSpec(0), false);
    mScript->SetLoaded(true);

    mScript->RemoveTypedContinueds();

    EXPECT_EQ(ParagraphText(3), "DONNA (V.O.) (CONT'D)");
    EXPECT_EQ(ParagraphText(5), "DONNA (CONT'D)");
    ProcessAwayFromTheCues();
    EXPECT_EQ(CueFlags(), (std::vector<bool>{false, false, false}));
}

TEST_F(AutoContinuedsTest, WithoutACONTDTextNoTypedMarkIsLookedFor) {
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, "JOHN (CONT'D)"}, {kLine, "Hi there."}});
    ASSERT_EQ(mScript->GetMoreContinued().GetDialogueContinuedText(), "");
    mScript->SetLoaded(true);
    mScript->RemoveTypedContinueds();
    EXPECT_EQ(ParagraphText(1), "JOHN (CONT'D)");
}

// The typed marks go while drawing is held back, the last first: every cue's line must come out
// as a fresh layout of the same text lays it out, or the automatic mark is drawn after the width
// of the deleted one.
TEST_F(AutoContinuedsTest, CuesWhoseTypedMarksGoAreLaidOutAsAFreshLayoutLaysThemOut) {
    Build({{kHeading, "INT. LAB - NIGHT"}, {kCue, "DR. WELLS"}, {kLine, "The dials."},
           {kAction, "He reads them."}, {kCue, "DR. WELLS (CONT'D)"}, {kLine, "Again."},
           {kAction, "He waits."}, {kCue, "DR. WELLS (CONT'D)"}, {kLine, "Once more."}});
    mText->SetPaperName("US Letter");
    mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    mText->SetSelectionRange(QSRangeSpec(0), false);
    mScript->SetLoaded(true);
    const auto lineRects = [this] {
        std::vector<QSGenericRect<int>> rects;
        for (int at = 0; at < mText->GetTextLength(); at = mText->GetParagraphRange(at).end)
            rects.push_back(mText->GetLineRect(true, false, QSPositionSpec(at)));
        return rects;
    };
    lineRects();

    mScript->RemoveTypedContinueds();
    ASSERT_EQ(mText->GetTextLength(), mStarts.back() + 10 - 18);
    const std::vector<QSGenericRect<int>> afterThePass = lineRects();
    const std::vector<QSGenericRect<int>> viewed = afterThePass;
    mText->RecomputeRange(QSRangeSpec(0, mText->GetTextLength()));
    EXPECT_EQ(afterThePass, lineRects());
    auto keep = std::move(mScript);
    Build({{kHeading, "INT. LAB - NIGHT"}, {kCue, "DR. WELLS"}, {kLine, "The dials."},
           {kAction, "He reads them."}, {kCue, "DR. WELLS"}, {kLine, "Again."},
           {kAction, "He waits."}, {kCue, "DR. WELLS"}, {kLine, "Once more."}});
    mText->SetPaperName("US Letter");
    EXPECT_EQ(viewed, lineRects());
}

// A column's automatic mark is laid out with its cue: a dual dialogue whose marks the pass
// changes is measured again, and stands as tall as a fresh layout of the text makes it.
TEST_F(AutoContinuedsTest, ADualDialogueWhoseMarkChangesIsMeasuredAgain) {
    const ScopedFixedWidthLayout fixedWidths;
    const std::string name = "JOHN JACOB JINGLEHEIMER SCHMIDT";
    Build({{kHeading, "INT. ROOM - DAY"}, {kCue, name}, {kLine, "Hi."}, {kCue, name},
           {kLine, "Again."}, {kCue, "MARY"}, {kLine, "Hello."}});
    mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    mText->SetPaperName("US Letter");
    const int object = mStarts[3];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(object), true, 0, false),
              object);
    mText->SetSelectionRange(QSRangeSpec(0), false);
    const auto objectLine = [this, object] {
        mText->Pages().GetPageCount(true);
        return mText->GetLineRect(true, false, QSPositionSpec(object));
    };
    const QSGenericRect<int> unmarked = objectLine();

    Processor().ProcessWholeText();
    const QSGenericRect<int> marked = objectLine();
    mText->RecomputeRange(QSRangeSpec(0, mText->GetTextLength()));
    EXPECT_EQ(marked, objectLine());
    // The fixture shows the fault only where the mark takes the cue onto another line.
    EXPECT_GT(marked.height, unmarked.height);
}

} // namespace
} // namespace qs::test
