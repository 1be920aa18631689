/*
 * Drives the script command handler over a small two-scene script and checks text, marks, page
 * runs, numbers and undo steps afterwards. Handler supplies the text to work on, and Item records
 * what Update decides about a menu item. The base fixture sets up script and handler, and three
 * more build on it with locked pages, numbered scenes or revision sets. Fakes for the dialogs, the
 * beep and the event tracker answer for the user and record what was asked and reported. Tests
 * place the caret or selection first, because most of the commands act there.
 */
#include "document/QSSPCommandHndlr.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/pages/QSRelockPageDialog.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPTextRevisionMarks.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/EventRecorder.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/script/undo/ScriptUndoFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qs::test;
namespace range = qs::textinterface::range;

// Passing null gives a handler without a script text, the state in which commands must do nothing
// and known items must be disabled.
class Handler : public QSSPCommandHndlr {
public:
    explicit Handler(QSSPText* text) : mText(text) {}
    QSSPText* GetSPText() const override { return mText; }

private:
    QSSPText* mText;
};

// An item that keeps what the handler sets.
class Item : public QSCommandUIObjectImp {
public:
    explicit Item(int32_t tag) : mTag(tag) {}
    void SetTitle(const std::string&) override {}
    std::string GetTitle() const override { return {}; }
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool checked) override { mChecked = checked; }
    void SetMenuChecked(bool) override {}
    int32_t GetTag() const override { return mTag; }

    int32_t mTag;
    bool mEnabled = false;
    bool mChecked = false;
};

// The tests address paragraphs through mStarts, the offset at which each one begins. Paragraph 1
// is the first action, 2 is BOB's cue, 4 is the speech "Eggs again." and 8 is the heading of the
// second scene.
class QSSPCommandHndlrTest : public ScriptUndoTest {
protected:
    // The empty range at the paragraph's start is widened to the paragraph's text. The offsets in
    // mStarts do not follow edits, so after a change in length this holds only up to the edited
    // paragraph.
    std::string Paragraph(int index) {
        return mText->GetText(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                                   QSRangeSpec(mStarts[index], mStarts[index])),
                              0);
    }
    // Whether the handler enables the command's item, or -1 when it leaves it alone.
    int Enabled(int32_t command) {
        // A new item is disabled, so 0 means the handler knows the command but did not enable it,
        // which differs from -1, where Update returned false.
        auto item = std::make_shared<Item>(command);
        QSCommandUIObject object(item);
        if (!mHandler.Update(object))
            return -1;
        return item->mEnabled ? 1 : 0;
    }

    // Begins with null because the text exists only once the base SetUp has run; the handler is
    // then replaced by one that holds it.
    Handler mHandler{nullptr};
    void SetUp() override {
        ScriptUndoTest::SetUp();
        mHandler = Handler(mText);
    }
};

} // namespace

TEST_F(QSSPCommandHndlrTest, ExtensionsTakeThePlaceOfAnotherAfterTheNameInOneUndoStep) {
    const struct Case {
        const char* cue;
        const char* extension; // null: CONT'D
        const char* expected;
    } cases[] = {
        {"BOB", "V.O.", "BOB (V.O.)"},
        {"MARY (V.O.)", "O.S.", "MARY (O.S.)"},
        {"MARY (v.o.)", "o.s.", "MARY (o.s.)"},
        {"MARY (V.O.)", "V.O.", "MARY (V.O.)"},
        {"BOB (CONT'D)", "V.O.", "BOB (V.O.) (CONT'D)"},
        {"BOB (ON TV)", "O.S.", "BOB (O.S.) (ON TV)"},
        {"BOB", nullptr, "BOB (CONT'D)"},
        {"BOB (V.O.)", nullptr, "BOB (V.O.) (CONT'D)"},
        {"BOB (cont'd)", nullptr, "BOB (cont'd)"},
    };
    // V.O. and O.S. replace one another whatever their case, while other parentheses stay and move
    // behind the new one: BOB (ON TV) becomes BOB (O.S.) (ON TV). CONT'D goes to the end instead,
    // and is not added twice even when the one present is in lower case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        // Replaces the cue's text up to, but not including, the paragraph break at mStarts[3] - 1,
        // so that the next paragraph stays separate.
        mText->InsertText(c.cue, QSRangeSpec(mStarts[2], mStarts[3] - 1), true, false);
        // Drops the step made by preparing the cue, so that anything left to undo comes from the
        // command.
        mUndo->Clear();
        Caret(mStarts[2] + 1);
        const std::string before = mText->GetText(range::DOCUMENT, 0);
        if (c.extension != nullptr)
            mHandler.AddExtension(c.extension);
        else
            mHandler.AddContinuedExtension();
        EXPECT_EQ(Paragraph(2), c.expected);
        // A command that leaves the cue as it was must not leave an empty undo step either.
        // Otherwise one Undo has to be enough.
        if (Paragraph(2) != c.cue) {
            ASSERT_TRUE(mUndo->CanUndo());
            mUndo->Undo();
        }
        EXPECT_FALSE(mUndo->CanUndo());
        EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), before);
        // The next case replaces this cue, so the end of its range must be right. After "BOB"
        // paragraph 3 begins 3 + 1 units past the cue's start, after "MARY (V.O.)" 11 + 1.
        mStarts[3] = mStarts[2] + static_cast<int>(std::string(c.cue).size()) + 1;
    }
}

TEST_F(QSSPCommandHndlrTest, OutsideTheirElementTheScriptCommandsChangeNothing) {
    // The caret is in the action, which is neither a cue that takes extensions nor a speech that
    // takes alternates.
    Caret(mStarts[1] + 2);
    const ScriptState before = State();
    mHandler.AddExtension("V.O.");
    mHandler.AddContinuedExtension();
    mHandler.AddAlternate();
    mHandler.RemoveAlternate();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(mUndo->CanUndo());
    // Without a script text nothing happens at all.
    Handler none(nullptr);
    none.AddExtension("V.O.");
    none.OmitScene();
    none.LockPages();
    none.AddAlternate();
    EXPECT_EQ(State(), before);
}

TEST_F(QSSPCommandHndlrTest, AnAlternateIsAddedAndRemovedAtTheSpeechEachAsOneStep) {
    Caret(mStarts[4] + 3);
    EXPECT_EQ(Enabled(kQSDialogueAlternatesCommand), 1);
    EXPECT_EQ(Enabled(kQSCycleAlternatesCommand), 0);
    const ScriptState before = State();

    // A speech without a run of its own gets one.
    mHandler.AddAlternate();
    // The new alternate is shown at once and is empty; the old speech is set aside rather than
    // lost, as the removal further down shows.
    EXPECT_EQ(Paragraph(4), "");
    // Cycling needs a second text to go to, so its item comes on with the first added alternate
    // and goes off again when that is removed.
    EXPECT_EQ(Enabled(kQSCycleAlternatesCommand), 1);
    mUndo->Undo();
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), before.text);
    mUndo->Redo();
    EXPECT_EQ(Paragraph(4), "");

    // Removing the text shown brings the alternate back.
    mText->InsertText("Toast.", QSRangeSpec(mStarts[4], mStarts[4]), true, false);
    Caret(mStarts[4]);
    mHandler.RemoveAlternate();
    EXPECT_EQ(Paragraph(4), "Eggs again.");
    EXPECT_EQ(Enabled(kQSCycleAlternatesCommand), 0);
    mUndo->Undo();
    EXPECT_EQ(Paragraph(4), "Toast.");

    // Undone, the alternates leave the next edit its own step.
    mUndo->Undo();
    // The cue lies before the speech, so its offset is still right whatever text the speech holds
    // now.
    Caret(mStarts[2] + 1);
    mHandler.AddExtension("V.O.");
    EXPECT_EQ(Paragraph(2), "BOB (V.O.)");
    EXPECT_TRUE(mUndo->CanUndo());
}

TEST_F(QSSPCommandHndlrTest, OmitSceneOmitsTheSceneAtTheSelectionAndBringsItBack) {
    const std::string whole = mText->GetText(range::DOCUMENT, 0);
    // Any place in the scene will do: the caret is in the action, not in the heading.
    Caret(mStarts[1] + 2);
    mHandler.OmitScene();
    ASSERT_TRUE(mScript->GetScene(0).IsOmitted());
    const std::string omitted = mText->GetText(range::DOCUMENT, 0);
    // The first scene's action leaves the text, while the second scene's heading must remain.
    EXPECT_EQ(omitted.find("Bob cooks."), std::string::npos);
    EXPECT_NE(omitted.find("EXT. GARDEN - NIGHT"), std::string::npos);

    // The same item on the omitted scene gives its text back; each is one undo step.
    Caret(1);
    // The offsets in mStarts belong to the full text, so the caret goes near the start of the
    // document, where the omitted scene now stands.
    mHandler.OmitScene();
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), whole);
    // Undoing the return omits the scene again, and undoing the omission restores the whole text,
    // after which nothing may be left to undo.
    mUndo->Undo();
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), omitted);
    mUndo->Undo();
    EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), whole);
    EXPECT_FALSE(mUndo->CanUndo());

    // The steps undone leave the next edit its own step.
    Caret(mStarts[2] + 1);
    mHandler.AddExtension("V.O.");
    EXPECT_EQ(Paragraph(2), "BOB (V.O.)");
    EXPECT_TRUE(mUndo->CanUndo());
}

TEST_F(QSSPCommandHndlrTest, TheLockedPageItemsFollowTheLock) {
    // With nothing locked only locking is offered. Once pages are locked, the items that need a
    // lock come on.
    EXPECT_EQ(Enabled(kQSLockPagesCommand), 1);
    EXPECT_EQ(Enabled(kQSUnlockAllPagesCommand), 0);
    EXPECT_EQ(Enabled(kQSUnlockAPagesCommand), 0);
    mHandler.LockPages();
    EXPECT_TRUE(mText->PageNumbers().GetLockedPageMgr().ArePagesLocked());
    for (const int32_t command : {kQSUnlockAllPagesCommand, kQSRelockPagesCommand,
                                  kQSAddLockedPageCommand, kQSUnlockPageCommand})
        EXPECT_EQ(Enabled(command), 1) << command;
    mHandler.UnlockAllPages();
    EXPECT_FALSE(mText->PageNumbers().GetLockedPageMgr().ArePagesLocked());
    // Items the handler does not know are left to others.
    EXPECT_EQ(Enabled(kQSSaveCommand), -1);
}

TEST_F(QSSPCommandHndlrTest, RevertParagraphGivesTheParagraphsTheLookOfTheirElementsAgain) {
    const ScriptState plain = State();
    // Looks at the second character of the paragraph only, which is enough here because the bold
    // is applied to whole paragraphs.
    const auto bold = [this](size_t paragraph) {
        const int at = mStarts[paragraph] + 1;
        return (mText->GetFontSpec(QSRangeSpec(at, at + 1)).GetStyle() & QSFontSpec::kBold) != 0;
    };
    // The action and the cue after it made bold by hand.
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kBold)),
                         QSRangeSpec(mStarts[1], mStarts[3] - 1), false);
    // Without this, the formatting by hand would count as a step of its own and the check for
    // exactly one undo step would fail.
    mUndo->Clear();
    ASSERT_TRUE(bold(1) && bold(2));
    // Both ends lie inside their paragraphs, so the command has to widen the selection to whole
    // paragraphs itself.
    const QSRangeSpec bothSelected(mStarts[1] + 2, mStarts[2] + 1);

    mText->Selection().SetSelection(bothSelected, false);
    // With false only the first selected paragraph is reverted and the cue stays bold; with true,
    // further down, both are.
    mHandler.RevertParagraph(false);
    EXPECT_FALSE(bold(1));
    EXPECT_TRUE(bold(2));
    mUndo->Undo();
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(mUndo->CanUndo());

    // Each paragraph of the selection keeps its own element.
    mText->Selection().SetSelection(bothSelected, false);
    mHandler.RevertParagraph(true);
    const ScriptState reverted = State();
    // Compared with the state before the bold was applied, so reverting must restore the look
    // without touching the text or turning the cue into an action.
    EXPECT_EQ(reverted.text, plain.text);
    EXPECT_EQ(reverted.types, plain.types);
    EXPECT_EQ(reverted.formats, plain.formats);
    EXPECT_EQ(reverted.styles, plain.styles);
    mUndo->Undo();
    EXPECT_TRUE(bold(1) && bold(2));
    EXPECT_EQ(Enabled(kQSRevertParagraphCommand), 1);
}

// A page chooser that keeps the labels it was offered and gives the answer it was told.
class AnsweringPageChooser : public QSRelockPageDialog {
public:
    // Answers at once instead of waiting for a user. The labels are replaced with each call, so a
    // test sees those of the latest question; they stay empty if nothing was asked.
    Choice ChoosePage(const std::vector<std::string>& labels) override {
        mOffered = labels;
        return mAnswer;
    }
    std::vector<std::string> mOffered;
    Choice mAnswer;
};

// The script's pages locked as "1" from its start and "2" from its sixth paragraph.
class QSSPCommandHndlrAdjustPageTest : public QSSPCommandHndlrTest {
protected:
    void SetUp() override {
        QSSPCommandHndlrTest::SetUp();
        Lock();
    }
    // Sets both runs anew, which also undoes whatever an earlier case in the same test did to
    // them.
    void Lock() {
        mText->PageNumbers().GetLockedPageMgr().SetPageRuns(
            {QSPageRun(0, 0, 0, "1"), QSPageRun(mStarts[5], 1, 0, "2")});
    }
    std::vector<int> RunStarts() {
        std::vector<int> starts;
        for (const QSPageRun& run : mText->PageNumbers().GetLockedPageMgr().GetPageRuns())
            starts.push_back(run.mStart);
        return starts;
    }

    // Must be declared before mTracker, which is handed this vector when it is constructed and
    // records into it.
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
    ScopedFake<QSRelockPageDialog, AnsweringPageChooser> mChooser;
};

TEST_F(QSSPCommandHndlrAdjustPageTest, TheChosenPageBeginsAtTheCaretsParagraph) {
    using Choice = QSRelockPageDialog::Choice;
    constexpr int kOK = QSRelockPageDialog::kConfirmed;
    constexpr int kCancel = QSRelockPageDialog::kCancelled;
    struct Case {
        const char* what;
        size_t caretParagraph;
        Choice answer;
        std::vector<std::string> offered;
        // The paragraph at which the second page begins afterwards.
        size_t secondPage;
        bool beeped;
    };
    // The answer's number counts within the labels offered, not within the pages of the script.
    // With the caret in paragraph 7 only "2" is offered, so 0 means page 2; with the caret in
    // paragraph 3 the same 0 means page 1, which cannot move and gives a beep.
    const std::vector<Case> cases = {
        {"the next page moves back", 3, {kOK, 1}, {"1", "2"}, 3, false},
        {"the page that holds the caret moves on", 7, {kOK, 0}, {"2"}, 7, false},
        {"the first page stays", 3, {kOK, 0}, {"1", "2"}, 5, true},
        {"a page may not begin where another does", 0, {kOK, 1}, {"1", "2"}, 5, true},
        {"cancelled", 3, {kCancel, -1}, {"1", "2"}, 5, false},
        {"confirmed without a choice", 3, {kOK, -1}, {"1", "2"}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lock();
        // The caret is two units into the paragraph, yet the chosen page must begin at the
        // paragraph's start.
        mText->Selection().SetSelection(
            QSRangeSpec(mStarts[c.caretParagraph] + 2, mStarts[c.caretParagraph] + 2), false);
        mChooser->mAnswer = c.answer;
        mLiaison->mBeeps.clear();
        mEvents.clear();
        mHandler.AdjustCurrentLockedPage();
        EXPECT_EQ(mChooser->mOffered, c.offered);
        // The first run stays at 0 in each case; only the second may move.
        EXPECT_EQ(RunStarts(), (std::vector<int>{0, mStarts[c.secondPage]}));
        EXPECT_EQ(mLiaison->mBeeps.size(), c.beeped ? 1U : 0U);
        // The command is reported once even when it is cancelled or refused.
        EXPECT_EQ(mEvents, (std::vector<std::string>{"Adjust locked page"}));
    }
}

TEST_F(QSSPCommandHndlrAdjustPageTest, ANewLockedPageBeginsAtTheCaretsParagraph) {
    Lock();
    // Inside a line of the eighth paragraph: a page cannot begin there.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[7] + 2, mStarts[7] + 2), false);
    mHandler.AddLockedPage();
    EXPECT_EQ(RunStarts(), (std::vector<int>{0, mStarts[5], mStarts[7]}));
    // Pages count from 0 here, so 2 is the third page, the one just added. The layout itself must
    // break there, not only the list of runs.
    EXPECT_EQ(mText->GetPageRange(2).start, mStarts[7]);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Lock New Page"}));
}

TEST_F(QSSPCommandHndlrAdjustPageTest, TheItemNeedsLockedPages) {
    EXPECT_EQ(Enabled(kQSAdjustLockedPageCommand), 1);
    mHandler.UnlockAllPages();
    EXPECT_EQ(Enabled(kQSAdjustLockedPageCommand), 0);
    // With nothing locked there is nothing to choose from.
    mHandler.AdjustCurrentLockedPage();
    EXPECT_TRUE(mChooser->mOffered.empty());
}

// The two scenes numbered 1 and 2, and a writer who types into the dialogs what the case says.
class QSSPCommandHndlrNumbersTest : public QSSPCommandHndlrTest {
protected:
    void SetUp() override {
        QSSPCommandHndlrTest::SetUp();
        Numbers().SetParData(QSSceneNumberMgr::kNumber, "1", QSPositionSpec(mStarts[0]));
        Numbers().SetParData(QSSceneNumberMgr::kNumber, "2", QSPositionSpec(mStarts[8]));
        // The numbers given here are preparation and must not be undoable in the tests.
        mUndo->Clear();
    }
    QSSceneNumberMgr& Numbers() { return mText->GetTextData().GetSceneNumberMgr(); }
    // Scene numbers and paragraph labels sit in the same manager, told apart by the kind.
    std::string DataAt(int kind, size_t paragraph) {
        return Numbers().GetSceneNumberAtParagraph(kind, QSPositionSpec(mStarts[paragraph]));
    }
    std::vector<std::string> SceneNumbers() {
        return {DataAt(QSSceneNumberMgr::kNumber, 0), DataAt(QSSceneNumberMgr::kNumber, 8)};
    }
    std::vector<std::string> PageLabels() {
        std::vector<std::string> labels;
        for (const QSPageRun& run : mText->PageNumbers().GetLockedPageMgr().GetPageRuns())
            labels.push_back(run.mLabel);
        return labels;
    }
    // Sets what the next string dialog returns, with nullopt for a cancelled one. Clearing the log
    // makes its first entry the question asked by the next command.
    void Answer(std::optional<std::string> typed) {
        mLog.clear();
        mDialogs->mStringAnswer = std::move(typed);
    }
    // What the dialogs showed: the questions asked and the refusals.
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
};

TEST_F(QSSPCommandHndlrNumbersTest, TheScenesNumberIsAskedForAndABadOneChangesNothing) {
    const char* const kOtherScene = "alert Another scene is numbered 2 already. [] 0 kind 0 [|]";
    const char* const kNotANumber =
        "alert A scene number is made of digits and letters, such as 12, 12A or A12. [] 0 kind "
        "0 [|]";
    struct Case {
        const char* what;
        size_t caretParagraph;
        std::optional<std::string> typed;
        std::vector<std::string> numbers;
        const char* refusal;
    };
    // Blanks around the answer are dropped, but one inside makes it invalid. An empty answer is
    // valid and removes the number, whereas a cancelled one changes nothing. Entering the scene's
    // present number is neither a duplicate nor a change.
    const std::vector<Case> cases = {
        {"a number with a letter", 3, "1A", {"1A", "2"}, nullptr},
        {"the blanks around it go", 1, " 7 ", {"7", "2"}, nullptr},
        {"the second scene", 9, "A2", {"1", "A2"}, nullptr},
        {"the heading itself", 8, "3.1", {"1", "3.1"}, nullptr},
        {"nothing takes the number away", 2, "", {"", "2"}, nullptr},
        {"the number of the other scene", 2, "2", {"1", "2"}, kOtherScene},
        {"letters without a digit", 2, "AB", {"1", "2"}, kNotANumber},
        {"a blank inside", 2, "1 2", {"1", "2"}, kNotANumber},
        {"a character of a margin's own", 2, "1/2", {"1", "2"}, kNotANumber},
        {"the number it has", 2, "1", {"1", "2"}, nullptr},
        {"cancelled", 2, std::nullopt, {"1", "2"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Caret(mStarts[c.caretParagraph] + 1);
        Answer(c.typed);
        mHandler.EditSceneNumber();
        EXPECT_EQ(SceneNumbers(), c.numbers);
        // Paragraphs 0 to 7 belong to scene 1 and the later ones to scene 2, so this is the number
        // the dialog must be filled with, wherever in the scene the caret is.
        const std::string shown = c.caretParagraph < 8 ? "1" : "2";
        ASSERT_FALSE(mLog.empty());
        EXPECT_EQ(mLog.front(),
                  "ask string 'Scene Number:' 'Edit Scene Number' '" + shown + "' [OK] filtered");
        EXPECT_EQ(AlertsOf(mLog),
                  c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
        // A change is one step, which undo takes back and redo makes again, each time telling
        // the views that show the numbers.
        const bool changed = c.numbers != std::vector<std::string>{"1", "2"};
        EXPECT_EQ(mUndo->CanUndo(), changed);
        if (changed) {
            // Made after the edit, so it counts only what follows: undo, redo and undo again give
            // the 3 expected below.
            NotificationRecorder told({QSNotificationNames::kSceneNumbersChanged});
            mUndo->Undo();
            EXPECT_EQ(SceneNumbers(), (std::vector<std::string>{"1", "2"}));
            mUndo->Redo();
            EXPECT_EQ(SceneNumbers(), c.numbers);
            mUndo->Undo();
            // The last undo restores 1 and 2 for the next case; this also drops the step that
            // could be redone.
            mUndo->Clear();
            EXPECT_EQ(told.mSeen.size(), 3U);
        }
    }
    EXPECT_TRUE(mLiaison->mBeeps.empty());
}

TEST_F(QSSPCommandHndlrNumbersTest, BeforeTheFirstSceneThereIsNoNumberToEdit) {
    // With its heading turned into an action, the first scene is gone and the caret in paragraph 1
    // has no scene heading above it.
    mScript->ApplyElementOfType(QSElement::kAction, QSRangeSpec(mStarts[0]));
    Caret(mStarts[1] + 1);
    EXPECT_EQ(Enabled(kQSEditSceneNumberCommand), 0);
    Answer("5");
    mHandler.EditSceneNumber();
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(mLiaison->mBeeps.size(), 1U);
    EXPECT_FALSE(mUndo->CanUndo());
    // In the scene that follows it there is.
    Caret(mStarts[9]);
    EXPECT_EQ(Enabled(kQSEditSceneNumberCommand), 1);
    // Without a script text it is off.
    Handler none(nullptr);
    auto item = std::make_shared<Item>(kQSEditSceneNumberCommand);
    // Switched on beforehand, so that finding it off proves that Update did it. The command still
    // counts as handled, as Update returns true.
    item->mEnabled = true;
    QSCommandUIObject object(item);
    EXPECT_TRUE(none.Update(object));
    EXPECT_FALSE(item->mEnabled);
}

TEST_F(QSSPCommandHndlrNumbersTest, TheLockedPagesNumberIsAskedForAndABadOneChangesNothing) {
    EXPECT_EQ(Enabled(kQSEditLockedPageNumberCommand), 0);
    // An answer is ready, but without locked pages the question must not even be asked.
    Answer("9");
    mHandler.EditLockedPageNumber();
    EXPECT_EQ(mLog, std::vector<std::string>{});

    const auto refused = [](const std::string& why) {
        return "alert " + why + " [] 0 kind 0 [|]";
    };
    const std::string kOtherPage = refused("Another locked page is numbered 1 already.");
    const std::string kNoDigits =
        refused("A page number begins with its digits, such as 12, 12A or 12-13.");
    struct Case {
        const char* what;
        size_t caretParagraph;
        std::optional<std::string> typed;
        std::vector<std::string> labels;
        std::string refusal;
    };
    // Page labels have rules of their own: A2 is refused because the digits must come first,
    // although a scene may be numbered so, and an empty answer is refused instead of removing the
    // label. A range such as 2-3 is accepted.
    const std::vector<Case> cases = {
        {"the second page", 7, "5", {"1", "5"}, ""},
        {"an A-page's number", 5, "1A", {"1", "1A"}, ""},
        {"a range", 6, " 2-3 ", {"1", "2-3"}, ""},
        {"the first page", 2, "10", {"10", "2"}, ""},
        {"the other page's number", 7, "1", {"1", "2"}, kOtherPage},
        {"letters first", 7, "A2", {"1", "2"}, kNoDigits},
        {"a blank inside", 7, "2 B", {"1", "2"}, kNoDigits},
        {"nothing", 7, "", {"1", "2"}, refused("A locked page needs a number.")},
        {"cancelled", 7, std::nullopt, {"1", "2"}, ""},
    };
    mText->PageNumbers().GetLockedPageMgr().SetPageRuns(
        {QSPageRun(0, 0, 0, "1"), QSPageRun(mStarts[5], 1, 0, "2")});
    EXPECT_EQ(Enabled(kQSEditLockedPageNumberCommand), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Caret(mStarts[c.caretParagraph] + 1);
        Answer(c.typed);
        mEvents.clear();
        mHandler.EditLockedPageNumber();
        EXPECT_EQ(PageLabels(), c.labels);
        // The second page begins at paragraph 5, so a caret there or later is asked about "2".
        const std::string shown = c.caretParagraph < 5 ? "1" : "2";
        ASSERT_FALSE(mLog.empty());
        EXPECT_EQ(mLog.front(), "ask string 'Page Number:' 'Edit Locked Page Number' '" + shown +
                                    "' [OK] filtered");
        EXPECT_EQ(AlertsOf(mLog), c.refusal.empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.refusal});
        // Reported for refused and cancelled answers too, since the event marks the command and
        // not its success.
        EXPECT_EQ(mEvents, std::vector<std::string>{"Edit Locked Page #"});
        const bool changed = c.labels != std::vector<std::string>{"1", "2"};
        EXPECT_EQ(mUndo->CanUndo(), changed);
        if (changed) {
            mUndo->Undo();
            EXPECT_EQ(PageLabels(), (std::vector<std::string>{"1", "2"}));
            mUndo->Redo();
            EXPECT_EQ(PageLabels(), c.labels);
            mUndo->Undo();
            mUndo->Clear();
        }
    }
}

TEST_F(QSSPCommandHndlrNumbersTest, AParagraphsLabelIsSetAndTakenAwayEachAsOneStep) {
    EXPECT_EQ(Enabled(kQSLabelCommand), 1);
    Caret(mStarts[4] + 2);
    Answer(" Breakfast ");
    mHandler.Label();
    EXPECT_EQ(mLog.front(), "ask string 'Paragraph Label:' 'Label' '' [OK] filtered");
    // The blanks around the answer are not stored.
    EXPECT_EQ(DataAt(QSSceneNumberMgr::kLabel, 4), "Breakfast");
    EXPECT_EQ(mEvents, std::vector<std::string>{"Label"});
    // The label asked for next is the paragraph's own.
    Answer("");
    mHandler.Label();
    EXPECT_EQ(mLog.front(), "ask string 'Paragraph Label:' 'Label' 'Breakfast' [OK] filtered");
    // An empty answer takes the label away, and that is a step of its own: the first undo brings
    // "Breakfast" back and the second removes it again.
    EXPECT_EQ(DataAt(QSSceneNumberMgr::kLabel, 4), "");
    mUndo->Undo();
    EXPECT_EQ(DataAt(QSSceneNumberMgr::kLabel, 4), "Breakfast");
    mUndo->Undo();
    EXPECT_EQ(DataAt(QSSceneNumberMgr::kLabel, 4), "");
    EXPECT_FALSE(mUndo->CanUndo());
    // The scene numbers stay as they were throughout.
    EXPECT_EQ(SceneNumbers(), (std::vector<std::string>{"1", "2"}));
}

// Sets 2 and 4 (4 active); BOB's cue marked with 2, a place of 2 in the first action and one in
// the second scene.
class QSSPCommandHndlrRevisionsTest : public QSSPCommandHndlrTest {
protected:
    void SetUp() override {
        QSSPCommandHndlrTest::SetUp();
        QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
        for (const int id : {2, 4}) {
            QSRevisionObject revision;
            revision.SetID(id);
            revisions.GetRevisions()->push_back(revision);
        }
        // An index into the list, not an id: 1 is the second set, whose id is 4.
        revisions.SetActiveRevisionIndex(1);
        mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(mStarts[2], mStarts[3] - 1));
        QSDeletionMgr& places = mScript->GetDeletionMgr();
        // Starts from an empty list, so that the offsets compared later are just the two added
        // here.
        places.SetRuns({});
        places.AddDeletion(2, mStarts[1] + 3);
        places.AddDeletion(2, mStarts[9] + 2);
        mUndo->Clear();
    }
    // Reads the mark of the single character at the offset; 0 means that it has none.
    int Mark(int at) {
        return QSSPTextRevisionMarks::GetRevisionIdAt(*mText, QSRangeSpec(at, at + 1)).first;
    }
    std::vector<int> PlaceOffsets() {
        std::vector<int> offsets;
        for (const QSDeletionRun& run : mScript->GetDeletionMgr().GetRuns())
            offsets.push_back(run.GetLocation());
        return offsets;
    }

    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

TEST_F(QSSPCommandHndlrRevisionsTest, RevisionModeIsCheckedWhileOnAndAScriptWithoutSetsGetsOne) {
    auto item = std::make_shared<Item>(kQSRevisionModeCommand);
    QSCommandUIObject object(item);
    ASSERT_TRUE(mHandler.Update(object));
    EXPECT_TRUE(item->mEnabled);
    EXPECT_FALSE(item->mChecked);
    EXPECT_EQ(Enabled(kQSMarkRevisedCommand), 1);
    EXPECT_EQ(Enabled(kQSClearRevisedCommand), 1);

    mHandler.ToggleRevisionMode();
    // The same item is updated again, so the check mark has to follow the mode in both directions.
    ASSERT_TRUE(mHandler.Update(object));
    EXPECT_TRUE(item->mChecked);
    mHandler.ToggleRevisionMode();
    EXPECT_FALSE(mText->GetTextData().GetRevisionMgr().GetRevisionMode());
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Revision Mode", "Revision Mode"}));

    // Revision mode needs a set to mark with. With the list emptied, switching it on creates one
    // named Red and makes it active.
    mText->GetTextData().GetRevisionMgr().GetRevisions()->clear();
    mHandler.ToggleRevisionMode();
    ASSERT_EQ(mText->GetTextData().GetRevisionMgr().GetRevisions()->size(), 1u);
    EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetActiveRevision().GetName(), "Red");

    Handler none(nullptr);
    for (const int32_t command :
         {kQSRevisionModeCommand, kQSMarkRevisedCommand, kQSClearRevisedCommand}) {
        auto disabled = std::make_shared<Item>(command);
        disabled->mEnabled = true;
        QSCommandUIObject without(disabled);
        EXPECT_TRUE(none.Update(without));
        EXPECT_FALSE(disabled->mEnabled) << command;
    }
}

TEST_F(QSSPCommandHndlrRevisionsTest, MarkAndClearRevisedChangeOnlyTheSelectionEachAsOneStep) {
    // The first scene's heading and action, and BOB's cue.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[3]), false);
    mHandler.MarkRevised();
    // The selection ends where paragraph 3 begins, so that paragraph stays unmarked, as does
    // paragraph 0 before it.
    EXPECT_EQ(Mark(mStarts[1]), 4);
    EXPECT_EQ(Mark(mStarts[2]), 4) << "the set active now, over the older mark";
    EXPECT_EQ(Mark(mStarts[0]), 0);
    EXPECT_EQ(Mark(mStarts[3]), 0);
    mUndo->Undo();
    // Undo must bring back the older mark 2 on the cue, not just remove the new one.
    EXPECT_EQ(Mark(mStarts[1]), 0);
    EXPECT_EQ(Mark(mStarts[2]), 2);

    const std::vector<int> before = PlaceOffsets();
    // Takes in the cue's mark and the place in the first action, but not the place in the second
    // scene. Clearing removes both kinds in one step, and a single undo restores them.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[4]), false);
    mHandler.ClearRevised();
    EXPECT_EQ(Mark(mStarts[2]), 0);
    EXPECT_EQ(PlaceOffsets(), (std::vector<int>{mStarts[9] + 2}))
        << "the place outside the selection stays";
    mUndo->Undo();
    EXPECT_EQ(Mark(mStarts[2]), 2);
    EXPECT_EQ(PlaceOffsets(), before);
    // Undo is reported to the same tracker, so its events appear between those of the commands.
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Mark Revised", "Undo", "Clear Revised", "Undo"}));
}
