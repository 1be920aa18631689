#include "script/undo/QSQuillstoneRozavUndo.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/pages/QSLockedPageMgr.h"
#include "support/script/undo/ScriptUndoFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

class QSQuillstoneRozavUndoTest : public ScriptUndoTest {
protected:
    void Press(int32_t code) {
        QSKeyEvent event{QSKey(code)};
        mText->KeyDown(event);
    }
    void Select(int start, int end) {
        mText->Selection().SetSelection(QSRangeSpec(start, end), false);
    }
};

// Each kind of edit, made on the script as it starts, is undone to the state before it and
// redone to the state after it, twice, so that the objects the redo makes put back as much.
TEST_F(QSQuillstoneRozavUndoTest, EachKindOfEditUndoesAndRedoesToTheStatesAroundIt) {
    struct Edit {
        const char* what;
        // What the script needs beyond the fixture, made before the state is taken.
        std::function<void()> prepare;
        std::function<void()> edit;
    };
    const std::vector<Edit> edits = {
        {"typing inside a speech",
         {},
         [&] {
             Caret(mStarts[4] + 5);
             mText->TypeText("very ");
         }},
        {"Return at the end of a cue that has a run",
         {},
         [&] {
             Caret(mStarts[3] - 1);
             Press(QSKeyMap::kEnter);
         }},
        {"Return inside an action above a run",
         {},
         [&] {
             Caret(mStarts[1] + 3);
             Press(QSKeyMap::kEnter);
         }},
        {"Backspace inside a word",
         {},
         [&] {
             Caret(mStarts[1] + 3);
             Press(QSKeyMap::kDelete);
         }},
        {"Backspace joining an action that has a run to the action before",
         [&] {
             const int end = mText->GetTextLength();
             mText->InsertText("\rLater.", QSRangeSpec(end, end), false, false);
             mStarts.push_back(end + 1);
             Label(10, "p10");
             mUndo->Clear();
         },
         [&] {
             Caret(mText->GetTextLength() - 6);
             Press(QSKeyMap::kDelete);
         }},
        {"deleting a selection across three paragraphs with runs",
         {},
         [&] {
             Select(mStarts[1] + 4, mStarts[3] + 3);
             Press(QSKeyMap::kDelete);
         }},
        {"deleting a selection that ends the script",
         {},
         [&] {
             Select(mStarts[7] + 2, mText->GetTextLength());
             Press(QSKeyMap::kDelete);
         }},
        {"pasting three paragraphs with their runs before a heading with a run",
         {},
         [&] {
             const std::shared_ptr<QSSPScrapText> scrap = Copy(Start(1), Start(4));
             const QSUndoRecordingScope recording(*mText, 1005);
             mText->ScrapPaste(*scrap, QSRangeSpec(Start(8)), false, false);
         }},
        {"pasting two paragraphs over a selection",
         {},
         [&] {
             const std::shared_ptr<QSSPScrapText> scrap = Copy(Start(5), Start(7));
             const QSUndoRecordingScope recording(*mText, 1005);
             mText->ScrapPaste(*scrap, QSRangeSpec(Start(1) + 2, Start(2) + 1), false, false);
         }},
        {"an element change of a paragraph with a run",
         {},
         [&] {
             const QSUndoRecordingScope recording(*mText, 1010);
             mText->Elements().ApplyElementType(QSElement::kTransition,
                                                QSRangeSpec(Start(1), Start(1)));
         }},
        {"bold over parts of four paragraphs",
         {},
         [&] {
             const QSUndoRecordingScope recording(*mText, 6);
             mText->SetFontSpec(QSFontDesc::MakeAddStyle(int32_t(QSFontSpec::kBold)),
                                QSRangeSpec(Start(1) + 2, Start(4) + 3), true);
         }},
        {"a paragraph format over two paragraphs",
         {},
         [&] {
             const QSUndoRecordingScope recording(*mText, 10);
             mText->SetParagraphSpec(QSParagraphDesc::MakeAlignment(QSParagraphSpec::kAlignCenter),
                                     QSRangeSpec(Start(4), Start(5) + 1));
         }},
        {"a cue retyped with its run's label",
         {},
         [&] {
             const QSUndoRecordingScope recording(*mText, 1000);
             mText->InsertText("BOBBY", QSRangeSpec(Start(2), End(2)), false, false);
             mText->GetTextData()
                 .GetParagraphDataMgr()
                 .FindRunAt(QSPositionSpec(Start(2)))
                 ->SetLabel("BOBBY");
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        SetUp();
        if (edit.prepare)
            edit.prepare();
        const ScriptState before = State();
        edit.edit();
        const ScriptState after = State();
        ASSERT_NE(WithSelection(after, before.selection), before);
        ASSERT_EQ(mUndo->GetUndoCount(), 1u);
        for (int round = 0; round < 2; ++round) {
            mUndo->Undo();
            EXPECT_EQ(WithSelection(State(), before.selection), before) << "round " << round;
            mUndo->Redo();
            // The redo leaves the selection the undo found, the one the edit left.
            EXPECT_EQ(State(), after) << "round " << round;
        }
    }
}

// Each step of a short session is undone back to the start and redone to the end, and every
// state on the way equals the one the session passed through.
TEST_F(QSQuillstoneRozavUndoTest, EveryStepUndoesAndRedoesToTheStateItLeft) {
    struct Step {
        const char* what;
        // Where the writer puts the caret first, which is no part of the step.
        std::function<void()> place;
        std::function<void()> edit;
    };
    const std::vector<Step> steps = {
        {"typing above the runs", [&] { Caret(mStarts[1]); }, [&] { mText->TypeText("Hot "); }},
        {"a deletion over a cue and its run", {},
         [&] {
             const QSUndoRecordingScope recording(*mText, 4);
             mText->DeleteText(QSRangeSpec(mStarts[2] + 4, mStarts[3] + 4), 0);
         }},
        {"an element change", {},
         [&] {
             const QSUndoRecordingScope recording(*mText, 1010);
             const int at = mText->GetTextLength();
             mText->Elements().ApplyElementType(QSElement::kTransition, QSRangeSpec(at, at));
         }},
        {"an insertion of a paragraph", {},
         [&] {
             const QSUndoRecordingScope recording(*mText, 7);
             mText->InsertText("NEW LINE\r", QSRangeSpec(mStarts[1], mStarts[1]), false, false);
         }},
        {"typing at the end", [&] { Caret(mText->GetTextLength()); },
         [&] { mText->TypeText(" Again."); }},
    };
    // The state before each step, with the selection it began at, and the state it left.
    std::vector<ScriptState> before;
    std::vector<ScriptState> after;
    for (const Step& step : steps) {
        if (step.place)
            step.place();
        before.push_back(State());
        step.edit();
        after.push_back(State());
        ASSERT_NE(after.back(), before.back()) << step.what;
    }
    ASSERT_EQ(mUndo->GetUndoCount(), steps.size());

    for (size_t n = steps.size(); n-- > 0;) {
        SCOPED_TRACE(steps[n].what);
        mUndo->Undo();
        EXPECT_EQ(State(), before[n]);
    }
    EXPECT_FALSE(mUndo->CanUndo());
    for (size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE(steps[n].what);
        mUndo->Redo();
        // Each redo leaves the selection its undo found: where the next step had begun.
        const ScriptState& left = after[n];
        EXPECT_EQ(State(), n + 1 < steps.size() ? WithSelection(left, before[n + 1].selection)
                                                : left);
    }
    EXPECT_FALSE(mUndo->CanRedo());
}

// While an object records, the runs follow the typing; only its undo puts them back itself.
TEST_F(QSQuillstoneRozavUndoTest, RunsStayOnTheirParagraphsWhileTypingAboveThem) {
    Caret(mStarts[0]);
    for (const char* key : {"A", "B", "C"})
        mText->TypeText(key);
    ASSERT_EQ(mUndo->GetUndoCount(), 1u);
    ASSERT_NE(dynamic_cast<QSQuillstoneRozavUndo*>(mUndo->GetTopUndo()), nullptr);
    const std::vector<QSSPParagraphRun>& runs =
        mText->GetTextData().GetParagraphDataMgr().GetRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].GetRange().start, mStarts[1] + 3);
    EXPECT_EQ(runs[2].GetRange().start, mStarts[8] + 3);
    EXPECT_EQ(mScript->GetDeletionMgr().GetRuns().at(0).GetLocation(), mStarts[9] + 5);

    mUndo->Undo();
    EXPECT_EQ(runs[0].GetRange().start, mStarts[1]);
    EXPECT_EQ(runs[2].GetRange().start, mStarts[8]);
    EXPECT_EQ(mScript->GetDeletionMgr().GetRuns().at(0).GetLocation(), mStarts[9] + 2);
}

// A step that no longer fits the text costs the history, never the script.
TEST_F(QSQuillstoneRozavUndoTest, AFailingUndoClearsTheHistory) {
    Caret(mText->GetTextLength());
    mText->TypeText(" More.");
    const std::string typed = State().text;
    mText->Editing().RemoveText(QSRangeSpec(0, mText->GetTextLength()));
    mUndo->Undo();
    EXPECT_FALSE(mUndo->CanUndo());
    EXPECT_FALSE(mUndo->CanRedo());
    EXPECT_EQ(State().text, "");
}

TEST_F(QSQuillstoneRozavUndoTest, EachRecordUndoAndRedoPostsDocModifiedAboutTheText) {
    NotificationRecorder recorder({QSNotificationNames::kDocModified});
    Caret(0);
    mText->TypeText("A");
    mText->TypeText("B"); // continues the same step: no new record
    mUndo->Undo();
    mUndo->Redo();
    EXPECT_EQ(recorder.mSeen.size(), 3u);
    for (QSSubject* subject : recorder.mSubjects)
        EXPECT_EQ(subject, mText->AsSubject());
}

// The script's edits are recorded under the kinds their callers name, each in a script undo
// object of that kind.
TEST_F(QSQuillstoneRozavUndoTest, EditsAreRecordedUnderTheirKinds) {
    Caret(0);
    mText->TypeText("A");
    {
        const QSUndoRecordingScope recording(*mText, 1010);
        mText->Elements().ApplyElementType(QSElement::kAction, QSRangeSpec(0, 0));
    }
    {
        const QSUndoRecordingScope recording(*mText, 13);
        mText->DeleteText(QSRangeSpec(0, 3), 0);
    }
    std::vector<int32_t> kinds;
    while (mUndo->CanUndo()) {
        auto* top = dynamic_cast<QSQuillstoneRozavUndo*>(mUndo->GetTopUndo());
        ASSERT_NE(top, nullptr);
        kinds.push_back(top->GetActionId());
        mUndo->PopUndo();
    }
    EXPECT_EQ(kinds, (std::vector<int32_t>{13, 1010, 1}));
}

TEST_F(QSQuillstoneRozavUndoTest, TheLastParagraphGetsItsElementBack) {
    const int end = mText->GetTextLength();
    {
        const QSUndoRecordingScope recording(*mText, 1010);
        mText->Elements().ApplyElementType(QSElement::kCharacter, QSRangeSpec(end, end));
    }
    auto* top = dynamic_cast<QSQuillstoneRozavUndo*>(mUndo->GetTopUndo());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetLastElementType(), QSElement::kAction);
    mUndo->Undo();
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(end, end)), QSElement::kAction);
}

// Pages locked after an edit are the runs of a later moment: undoing the edit gives back the runs
// it began with and the one page, and redoing it the runs of the moment it was undone.
TEST_F(QSQuillstoneRozavUndoTest, UndoingABreakLockedSinceTakesItsLockAway) {
    QSLockedPageMgr& pages = mText->PageNumbers().GetLockedPageMgr();
    const auto starts = [&pages] {
        std::vector<int32_t> starts;
        for (const QSPageRun& run : pages.GetPageRuns())
            starts.push_back(run.mStart);
        return starts;
    };
    pages.LockPages();
    const std::vector<int32_t> before = starts();
    {
        const QSUndoRecordingScope recording(*mText, 1010);
        mText->SetParagraphSpec(QSParagraphDesc::MakeNewPage(true),
                                QSRangeSpec(mStarts[5], mStarts[5]));
    }
    pages.LockPages();
    const std::vector<int32_t> locked = starts();
    ASSERT_EQ(locked.size(), before.size() + 1);
    mUndo->Undo();
    EXPECT_EQ(starts(), before);
    EXPECT_EQ(mText->Pages().GetPageCount(true), 1);
    mUndo->Redo();
    EXPECT_EQ(starts(), locked);
    EXPECT_EQ(mText->Pages().GetPageCount(true), 2);
}

TEST_F(QSQuillstoneRozavUndoTest, NoDualDialogueOpenLeavesBothRecordsEmpty) {
    Caret(0);
    mText->TypeText("A");
    auto* top = dynamic_cast<QSQuillstoneRozavUndo*>(mUndo->GetTopUndo());
    ASSERT_NE(top, nullptr);
    top->RecordOpenDualDialogueOnce();
    EXPECT_FALSE(top->GetDualDialogueBefore().IsValid());
    EXPECT_FALSE(top->GetDualDialogueAfter().IsValid());
}

TEST_F(QSQuillstoneRozavUndoTest, LabelsComeFromTheScriptUndoTableThenTheEngineTexts) {
    // The kinds above 1000 are command numbers, stored and sent: they must not change.
    const std::vector<std::pair<std::int32_t, const char*>> labels = {
        {12, "Clear"},           {13, "Cut"},           {19, "Page Break"},
        {1003, "Script Change"}, {1005, "Paste"},       {1006, "Dual Dialogue"},
        {1010, "Element Change"}, {1103, "Reject All Changes"}, {1098, ""},
    };
    for (const auto& [kind, label] : labels)
        EXPECT_EQ(QSQuillstoneRozavUndo(kind, mText).GetName(), label) << kind;
    // The engine text's own kinds keep its labels.
    EXPECT_EQ(QSQuillstoneRozavUndo(1, mText).GetName(),
              QSStringResourceMgr::GetString(QSCoreStrings::kTyping));
    EXPECT_EQ(QSQuillstoneRozavUndo(16, mText).GetName(),
              QSStringResourceMgr::GetString(QSCoreStrings::kStyleChange));
}

} // namespace
