/*
 * Runs the alternate commands of a paragraph run on a script and checks the speech, the run's
 * identifiers, the manager's stored texts and undo. The shown text lives in the paragraph and the
 * other versions in the QSAltManager, so the run lists identifiers only for versions not shown,
 * plus the position of the shown one. Do() issues a command and hands back a Snapshot taken
 * afterwards. ExpectUndoAndRedo() compares one step back and one forward with the snapshots from
 * either side, so the command must still be on top of the undo stack.
 */
#include "script/runs/QSSPParagraphRun.h"

#include "core/prefs/QSAppPrefs.h"
#include "script/text/QSAltManager.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/script/undo/ScriptUndoFixture.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

// The speech "Eggs again." with a run of its own, the caret in it, and the commands as the
// controls and keys run them.
class SPParagraphRunAltsTest : public ScriptUndoTest {
protected:
    void SetUp() override {
        ScriptUndoTest::SetUp();
        QSSPParagraphRun run;
        run.SetLabel("speech");
        mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(run, Start());
        Caret(Start() + 4);
    }
    // A test's delegate can be a local of its body, which is already gone here, so the pointer is
    // dropped before the fixture takes the text down.
    void TearDown() override { mText->SetCommandDelegate(nullptr); }

    int Start() const { return mStarts[4]; }
    // A run must cover Start(), since the result of the look-up is dereferenced at once.
    QSSPParagraphRun& Run() {
        return *mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(Start()));
    }
    QSAltManager& Alts() { return mText->GetTextData().GetAltManager(); }
    std::string Speech() {
        return mText->GetText(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                                   QSRangeSpec(Start(), Start())),
                              0);
    }
    // An identifier the manager does not know reads as "(none)", so a stale one in the run fails a
    // comparison instead of dereferencing null.
    std::string AltText(int id) {
        QSRozavText* text = Alts().FindAlt(id);
        return text ? text->GetText(qs::textinterface::range::DOCUMENT, 0) : "(none)";
    }
    // The texts of the run's alternates in its order.
    std::vector<std::string> Cycle() {
        std::vector<std::string> texts;
        for (int32_t id : Run().GetAlts())
            texts.push_back(AltText(id));
        return texts;
    }
    void TypeIntoSpeech(const std::string& words) {
        Caret(Start());
        mText->InsertText(words, QSRangeSpec(Start(), Start()), false, false);
    }
    // What an undo and a redo must give back: the script and the manager's texts by id.
    struct Snapshot {
        ScriptState state;
        std::map<int, std::string> alts;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        // An empty selection is put in place of the real one, so caret moves do not count as
        // differences.
        Snapshot snapshot{WithSelection(State(), {}), {}};
        for (int id : Alts().GetAltIds())
            snapshot.alts[id] = AltText(id);
        return snapshot;
    }
    // Undoes the command on top and redoes it, each to the snapshot taken around it.
    void ExpectUndoAndRedo(const Snapshot& before, const Snapshot& after) {
        // The texts are compared under their identifiers, so a redo that stored an alternate under
        // a new number would fail.
        mUndo->Undo();
        EXPECT_EQ(Take().state, before.state);
        EXPECT_EQ(Take().alts, before.alts);
        mUndo->Redo();
        EXPECT_EQ(Take().state, after.state);
        EXPECT_EQ(Take().alts, after.alts);
    }
    // The default 1 is a grant for the commands that need a positive value; ChooseAlt takes a
    // position instead, where 0 is valid.
    template <typename Command> Snapshot Do(Command command, int argument = 1) {
        (Run().*command)(*mText, argument);
        return Take();
    }

    ScopedService<QSAppPrefs> mPrefs;
};

TEST_F(SPParagraphRunAltsTest, AddingKeepsTheSpeechAsAnAlternateAndEmptiesTheParagraph) {
    const Snapshot before = Take();
    const Snapshot after = Do(&QSSPParagraphRun::AddAlt);

    EXPECT_EQ(Cycle(), (std::vector<std::string>{"Eggs again."}));
    // The alternate has position 0 and the shown text 1. The counter prints the position from 1
    // and counts the shown text in the total, so 2/2.
    EXPECT_EQ(Run().GetCurrentAlt(), 1);
    EXPECT_EQ(Speech(), "");
    EXPECT_EQ(Run().GetAltCounterText(), "2/2");
    EXPECT_TRUE(QSAppPrefs::The().GetShowAlts());
    EXPECT_EQ(mUndo->GetUndoTitle(), "Undo Add Alt");
    ExpectUndoAndRedo(before, after);
}

// From position 1 of two, Next wraps to 0. "B" is stored and the alternate found there moves into
// the paragraph, so the list still has one entry.
TEST_F(SPParagraphRunAltsTest, NextSavesTheNewTextAndWrapsToTheFirstAlternate) {
    Do(&QSSPParagraphRun::AddAlt);
    TypeIntoSpeech("B");
    const Snapshot before = Take();
    const Snapshot after = Do(&QSSPParagraphRun::NextAlt);

    EXPECT_EQ(Speech(), "Eggs again.");
    EXPECT_EQ(Cycle(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Run().GetCurrentAlt(), 0);
    EXPECT_EQ(Run().GetAltCounterText(), "1/2");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(Start(), Start())),
              QSElement::kDialogue);
    ExpectUndoAndRedo(before, after);
}

// The two copied ranges become alternates 5, "INT", and 8, "KIT". The shown speech has position 0,
// so Previous wraps to 2, the place of "KIT"; the speech goes into the list at 0 and "INT" stays
// after it.
TEST_F(SPParagraphRunAltsTest, PreviousFromTheFirstPositionBringsInTheLastAlternate) {
    Alts().SetAlt(5, std::shared_ptr<QSRozavText>(
                         mText->GetScrapper().CopyRangeToNewText(QSRangeSpec(0, 3), true)));
    Alts().SetAlt(8, std::shared_ptr<QSRozavText>(
                         mText->GetScrapper().CopyRangeToNewText(QSRangeSpec(5, 8), true)));
    std::vector<int32_t> ids{5, 8};
    Run().SetAlts(ids);
    Run().SetCurrentAlt(0);
    const Snapshot before = Take();
    const Snapshot after = Do(&QSSPParagraphRun::PrevAlt);

    EXPECT_EQ(Speech(), "KIT");
    EXPECT_EQ(Cycle(), (std::vector<std::string>{"Eggs again.", "INT"}));
    EXPECT_EQ(Run().GetAltCounterText(), "3/3");
    ExpectUndoAndRedo(before, after);
}

// The shown "B" is thrown away rather than stored. The remaining alternate becomes the text and
// leaves the manager too, so both the list and the store end up empty.
TEST_F(SPParagraphRunAltsTest, RemovingTheOnlyAlternateBringsItInAndLeavesNone) {
    Do(&QSSPParagraphRun::AddAlt);
    TypeIntoSpeech("B");
    const Snapshot before = Take();
    const Snapshot after = Do(&QSSPParagraphRun::RemoveAlt);

    EXPECT_EQ(Speech(), "Eggs again.");
    EXPECT_TRUE(Run().GetAlts().empty());
    EXPECT_EQ(Alts().GetAltCount(), 0);
    ExpectUndoAndRedo(before, after);
}

// Choosing the position already shown still makes an undo step, although text, list and position
// come out as before.
TEST_F(SPParagraphRunAltsTest, ChoosingTheShownPositionRestoresTheShownText) {
    Do(&QSSPParagraphRun::AddAlt);
    TypeIntoSpeech("B");
    const int shown = Run().GetCurrentAlt();
    const Snapshot before = Take();
    const Snapshot after = Do(&QSSPParagraphRun::ChooseAlt, shown);

    EXPECT_EQ(Speech(), "B");
    EXPECT_EQ(Cycle(), (std::vector<std::string>{"Eggs again."}));
    EXPECT_EQ(Run().GetCurrentAlt(), shown);
    ExpectUndoAndRedo(before, after);

    // ExpectUndoAndRedo ended with a redo, so one more undo is needed to return to the state of
    // `before`.
    mUndo->Undo();
    const Snapshot chooseFirst = Do(&QSSPParagraphRun::ChooseAlt, 0);
    EXPECT_EQ(Speech(), "Eggs again.");
    EXPECT_EQ(Cycle(), (std::vector<std::string>{"B"}));
    ExpectUndoAndRedo(before, chooseFirst);
}

// A deletion that leaves the text in place, as one kept as a tracked change does.
TEST_F(SPParagraphRunAltsTest, RemovingWhileTheDeletionIsKeptActsAsNext) {
    Do(&QSSPParagraphRun::AddAlt);
    TypeIntoSpeech("B");
    const auto keeping = std::make_shared<QSDeleteRangeAdjuster>();
    // Shrinks the range to nothing, so "B" stays in the paragraph. Remove then has to keep it as
    // an alternate, which gives Next's result.
    keeping->mHandler = [](QSRozavText&, QSGenericRange<int>& range) { range.end = range.start; };
    mText->Observers().SetDeleteRangeAdjuster(keeping);
    const Snapshot before = Take();
    const Snapshot after = Do(&QSSPParagraphRun::RemoveAlt);
    // Taken off before undo and redo, so it does not empty the ranges they delete.
    mText->Observers().SetDeleteRangeAdjuster({});

    EXPECT_EQ(Speech(), "Eggs again.");
    EXPECT_EQ(Cycle(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Run().GetCurrentAlt(), 0);
    ExpectUndoAndRedo(before, after);
}

TEST_F(SPParagraphRunAltsTest, CommandsWithoutAGrantOrAPositiveArgumentDoNothing) {
    Do(&QSSPParagraphRun::AddAlt);
    TypeIntoSpeech("B");
    const Snapshot before = Take();
    for (int argument : {0, -1}) {
        Do(&QSSPParagraphRun::AddAlt, argument);
        Do(&QSSPParagraphRun::NextAlt, argument);
        Do(&QSSPParagraphRun::PrevAlt, argument);
        Do(&QSSPParagraphRun::RemoveAlt, argument);
    }
    Do(&QSSPParagraphRun::ChooseAlt, -1);
    // One alternate and the shown text make positions 0 and 1, so -1 and 2 lie just outside.
    Do(&QSSPParagraphRun::ChooseAlt, 2);
    EXPECT_EQ(Take(), before);

    // Refuses each request and notes its token's name, so the list at the end shows that each
    // command asked once, in the order of the calls.
    class Refusing : public QSSPTextCommandDelegate {
    public:
        bool AllowTokenRequest(QSSPText*) override {
            mNames.push_back(GetCurrentToken()->GetName());
            return false;
        }
        std::vector<std::string> mNames;
    } refusing;
    mText->SetCommandDelegate(&refusing);
    Do(&QSSPParagraphRun::AddAlt);
    Do(&QSSPParagraphRun::NextAlt);
    Do(&QSSPParagraphRun::PrevAlt);
    Do(&QSSPParagraphRun::RemoveAlt);
    Do(&QSSPParagraphRun::ChooseAlt, 0);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(refusing.mNames,
              (std::vector<std::string>{"AddAlt", "NextAlt", "PrevAlt", "RemoveAlt", "ChooseAlt"}));
}

TEST_F(SPParagraphRunAltsTest, WithNoIdentifierLeftTheShownTextStaysAndNothingComesIn) {
    // One text shared by all the entries fills the manager up to kMaxCount. Its words differ from
    // the speech, so an alternate swapped in would show.
    const auto shared = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
    shared->InsertText("Toast.", qs::textinterface::range::DOCUMENT, false, false);
    for (int n = 0; n < QSAltManager::kMaxCount; ++n)
        Alts().AddAlt(shared);
    std::vector<int32_t> ids{5};
    Run().SetAlts(ids);
    Run().SetCurrentAlt(1);
    const Snapshot before = Take();
    // Bringing in another text means storing the shown one under a new identifier; with none to be
    // had, the command has to stop before the speech is touched.
    for (auto command : {&QSSPParagraphRun::AddAlt, &QSSPParagraphRun::NextAlt,
                         &QSSPParagraphRun::PrevAlt})
        EXPECT_EQ(Do(command).state, before.state);
    EXPECT_EQ(Do(&QSSPParagraphRun::ChooseAlt, 0).state, before.state);
    EXPECT_EQ(Speech(), "Eggs again.");
}

TEST_F(SPParagraphRunAltsTest, DialogueWithAlternatesRefusesAnotherElement) {
    std::vector<std::string> alerts;
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(alerts);
    Do(&QSSPParagraphRun::AddAlt);
    TypeIntoSpeech("B");

    EXPECT_FALSE(mText->Elements().ChangeElement(mScript->GetElementList().GetAction(),
                                                 QSRangeSpec(Start(), Start()), false));
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(Start(), Start())),
              QSElement::kDialogue);
    EXPECT_EQ(alerts.size(), 1u);
}

// The second 4 is dropped and the first keeps its place.
TEST_F(SPParagraphRunAltsTest, AnIdentifierIsAddedOnce) {
    for (int32_t id : {4, 7, 4})
        Run().AddAltId(id);
    EXPECT_EQ(Run().GetAlts(), (std::vector<int32_t>{4, 7}));
}

} // namespace
