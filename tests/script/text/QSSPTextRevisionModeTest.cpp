// Revision mode in the script text: typed, pasted and restyled text takes the active set's ID,
// deleted text leaves a place of it, and a dual dialogue takes the mark its columns hold.
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSInputActivity.h"
#include "core/events/QSKeyMap.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/StSuspendRevisionMarking.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPTextRevisionMarks.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "support/core/FakeClock.h"
#include "support/script/typing/TypingFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace qs::test;

namespace {

using Range = QSGenericRange<int>;

// The sets of the IDs, oldest first, the one of the active ID active.
void SetRevisions(QSRevisionMgr& revisions, const std::vector<int>& ids, int active) {
    revisions.GetRevisions()->clear();
    for (const int id : ids) {
        QSRevisionObject revision;
        revision.SetID(id);
        revisions.GetRevisions()->push_back(revision);
    }
    revisions.SetActiveRevisionIndex(revisions.FindRevisionIndex(active));
}

// Each character's ID, in text order.
std::vector<int> MarksOf(QSRozavText& text, const Range& range) {
    std::vector<int> marks;
    for (int at = range.start; at < range.end; ++at)
        marks.push_back(
            QSSPTextRevisionMarks::GetRevisionIdAt(text, QSRangeSpec(at, at + 1)).first);
    return marks;
}

std::vector<std::pair<int, int>> Places(QSScript& script) {
    std::vector<std::pair<int, int>> places;
    for (const QSDeletionRun& run : script.GetDeletionMgr().GetRuns())
        places.emplace_back(run.GetLocation(), run.GetRevisionID());
    return places;
}

class QSSPTextRevisionModeTest : public TypingTest {
protected:
    void SetUp() override {
        TypingTest::SetUp();
        StartRevisionMode();
    }
    // Sets 2 and 4, 2 active, in revision mode, the undo history empty.
    void StartRevisionMode() {
        SetRevisions(mText->GetTextData().GetRevisionMgr(), {2, 4}, 2);
        mText->GetTextData().GetRevisionMgr().SetRevisionMode(true);
        mScript->GetUndoMgr().ClearUndo();
    }
};

TEST_F(QSSPTextRevisionModeTest, TypedTextTakesTheActiveSetAndUndoAndRedoKeepIt) {
    Type("Bob");
    EXPECT_EQ(MarksOf(*mText, {0, 3}), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(MarksOf(*mText, {4, 7}), (std::vector<int>{0, 0, 0})) << "the text after it";

    // Another set active: the next key is of that set, however the character before it is marked.
    mText->GetTextData().GetRevisionMgr().SetActiveRevisionIndex(1);
    Type("s");
    EXPECT_EQ(MarksOf(*mText, {0, 4}), (std::vector<int>{2, 2, 2, 4}));

    // The keys are one step of typing, as they are outside revision mode.
    QSUndoMgr& undo = mScript->GetUndoMgr();
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, 8), 0), "\rTHE END");
    undo.Redo();
    EXPECT_EQ(MarksOf(*mText, {0, 4}), (std::vector<int>{2, 2, 2, 4}));
}

TEST_F(QSSPTextRevisionModeTest, AKeyTypedOverASelectionIsMarkedAndLeavesAPlace) {
    mText->InsertText("Old", QSRangeSpec(0), false, false);
    mScript->GetDeletionMgr().SetRuns({});
    mText->Selection().SetSelection(QSRangeSpec(0, 3), false);
    Type("N");
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, 2), 0), "N\r");
    EXPECT_EQ(MarksOf(*mText, {0, 1}), (std::vector<int>{2}));
    EXPECT_EQ(Places(*mScript), (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(QSSPTextRevisionModeTest, DeletedTextLeavesOnePlaceOfTheActiveSet) {
    Build(TenParagraphs());
    StartRevisionMode();
    EXPECT_EQ(mText->DeleteText(QSRangeSpec(10, 13), 0), 3);
    EXPECT_EQ(Places(*mScript), (std::vector<std::pair<int, int>>{{10, 2}}));
    mText->DeleteText(QSRangeSpec(10, 12), 0);
    EXPECT_EQ(Places(*mScript), (std::vector<std::pair<int, int>>{{10, 2}}))
        << "the same place of the same set is kept once";

    // A later deletion before it moves it.
    mText->DeleteText(QSRangeSpec(2, 4), 0);
    EXPECT_EQ(Places(*mScript), (std::vector<std::pair<int, int>>{{2, 2}, {8, 2}}));
}

TEST_F(QSSPTextRevisionModeTest, NothingIsMarkedOutsideRevisionModeOrWhileItIsSuspended) {
    {
        const StSuspendRevisionMarking suspended(*mText);
        EXPECT_FALSE(mText->GetTextData().GetRevisionMgr().GetRevisionMode());
        Type("Al");
        mText->DeleteText(QSRangeSpec(0, 1), 0);
    }
    EXPECT_TRUE(mText->GetTextData().GetRevisionMgr().GetRevisionMode())
        << "on again after the scope";
    EXPECT_EQ(MarksOf(*mText, {0, 1}), (std::vector<int>{0}));
    EXPECT_TRUE(Places(*mScript).empty());

    mText->GetTextData().GetRevisionMgr().SetRevisionMode(false);
    { const StSuspendRevisionMarking suspended(*mText); }
    EXPECT_FALSE(mText->GetTextData().GetRevisionMgr().GetRevisionMode())
        << "a scope turns on only what it turned off";
    Type("x");
    EXPECT_EQ(MarksOf(*mText, {0, 2}), (std::vector<int>{0, 0}));
}

TEST_F(QSSPTextRevisionModeTest, NestedScopesOfTheScriptLeaveTheModeAsTheOutermostFoundIt) {
    {
        const StSuspendRevisionMode outer(*mScript);
        {
            const StSuspendRevisionMode inner(*mScript);
            EXPECT_FALSE(mText->GetTextData().GetRevisionMgr().GetRevisionMode());
        }
        EXPECT_FALSE(mText->GetTextData().GetRevisionMgr().GetRevisionMode())
            << "the inner scope found it off";
    }
    EXPECT_TRUE(mText->GetTextData().GetRevisionMgr().GetRevisionMode());
}

TEST_F(QSSPTextRevisionModeTest, ALinkedCopyShowsTheMarksOfTheScriptText) {
    mText->CreateLinkedText();
    auto& linked = dynamic_cast<QSSPText&>(*mText->GetLinkedText());
    EXPECT_FALSE(linked.RevisionMode().IsMarkingRevisions());
    Type("Jo");
    EXPECT_EQ(MarksOf(linked, {0, 2}), (std::vector<int>{2, 2}));
    mText->ClearLinkedText();
}

TEST_F(QSSPTextRevisionModeTest, PastedTextIsMarkedAndTheSourceStaysAsItWas) {
    Build(TenParagraphs());
    StartRevisionMode();
    const Range copied(mStarts[1], mStarts[2]);
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(copied), false);
    const int at = mStarts[9];
    const QSGenericRange<int> pasted = mText->ScrapPaste(*scrap, QSRangeSpec(at), false, false);
    ASSERT_GT(pasted.end, pasted.start);
    EXPECT_EQ(MarksOf(*mText, pasted), std::vector<int>(pasted.end - pasted.start, 2));
    EXPECT_EQ(MarksOf(*mText, copied), std::vector<int>(copied.end - copied.start, 0));
    EXPECT_EQ(MarksOf(*scrap->GetText(), {0, 3}), (std::vector<int>{0, 0, 0}))
        << "the clipboard's copy is not marked";
}

// A script text that counts the redraws of its paint surface.
class RedrawCountingText : public QSSPText {
public:
    RedrawCountingText() : QSSPText(nullptr, false) {}
    void InvalidatePaintSurface() override { ++mRedraws; }
    int mRedraws = 0;
};

class QSSPTextRevisionBoundaryTest : public ScriptTextTest {
protected:
    ScopedFake<QSInputActivity, QSInputActivity> mNoRecentInput;
    FakeClock mClock{1000000};
};

// "Old new": "Old" of set 2. A mark that now begins or ends elsewhere is drawn again a moment
// after the key, not inside it.
TEST_F(QSSPTextRevisionBoundaryTest, AnEditWhereAMarkEndsRedrawsTheLineSoonAfter) {
    struct Case {
        const char* name;
        Range deleted;
        int redraws;
    };
    const Case cases[] = {
        {"the last character of the revised word", {2, 3}, 1},
        {"inside the revised word", {1, 2}, 0},
        {"inside the unrevised word", {5, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RedrawCountingText text;
        text.InsertText("Old new", QSRangeSpec(0), false, false);
        SetRevisions(text.GetTextData().GetRevisionMgr(), {2}, 2);
        text.RevisionMarks().SetRevisionId(2, QSRangeSpec(0, 3));
        text.GetTextData().GetRevisionMgr().SetRevisionMode(true);
        text.DeleteText(QSRangeSpec(c.deleted), 0);
        mClock.Set(1002500);
        QSTimeHandler::RunTimeHandlers();
        EXPECT_EQ(text.mRedraws, c.redraws);
    }
}

// BOB's speech (set 2) and MARY's (set 4) as one dual dialogue.
class QSSPTextRevisionModeDualDialogueTest : public ScriptTextTest {
protected:
    static constexpr int kBob = 2;
    static constexpr int kMary = 5;
    static constexpr int kCutTo = 7;

    void SetUp() override {
        ScriptTextTest::SetUp();
        SetRevisions(mText->GetTextData().GetRevisionMgr(), {2, 3, 4}, 2);
        mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(mStarts[kBob], mStarts[kMary]));
        mText->RevisionMarks().SetRevisionId(4, QSRangeSpec(mStarts[kMary], mStarts[kCutTo] - 1));
        mAt = mStarts[kBob];
        ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mAt), false, 0, false),
                  mAt);
    }
    int ObjectMark() {
        return QSSPTextRevisionMarks::GetRevisionIdAt(*mText, QSRangeSpec(mAt, mAt + 2)).first;
    }
    std::vector<int> ColumnMarks(int column) {
        const QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(mAt));
        QSRozavText& text = column == QSEmbeddedDualDialogue::kLeft ? *object.GetLeftText()
                                                                    : *object.GetRightText();
        std::vector<int> marks;
        QSSPTextRevisionMarks::VisitRuns(text, qs::textinterface::range::DOCUMENT,
                                         [&marks](const Range&, int id) {
                                             if (marks.empty() || marks.back() != id)
                                                 marks.push_back(id);
                                             return false;
                                         });
        return marks;
    }

    int mAt = 0;
};

TEST_F(QSSPTextRevisionModeDualDialogueTest, TheObjectTakesTheMarkItsColumnsHoldInTheModeShown) {
    ASSERT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kLeft), (std::vector<int>{2}));
    ASSERT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kRight), (std::vector<int>{4}));
    struct Case {
        const char* name;
        int32_t shown;
        int active;
        int expected;
    };
    const Case cases[] = {
        {"active set 2 shown alone", QSRevisionMgr::kActive, 2, 2},
        {"all sets shown", QSRevisionMgr::kAll, 2, 4},
        {"the last set shown", QSRevisionMgr::kLast, 3, 4},
        {"active set 3, which no column holds", QSRevisionMgr::kActive, 3, 0},
    };
    QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText->QSMultiPageText::SetFontSpec(QSFontDesc::MakeCustomStyle(0),
                                            QSRangeSpec(mAt, mAt + 2), false);
        revisions.SetRevisionsShown(c.shown);
        // A change of the active set brings every dual dialogue in line.
        revisions.SetActiveRevisionIndex(revisions.FindRevisionIndex(c.active));
        EXPECT_EQ(ObjectMark(), c.expected);
    }
}

TEST_F(QSSPTextRevisionModeDualDialogueTest, MarkingAndClearingARangeReachesBothColumns) {
    mScript->GetDeletionMgr().SetRuns({});
    mScript->GetDeletionMgr().AddDeletion(3, mAt + 1);
    mScript->GetDeletionMgr().AddDeletion(3, mStarts[0] + 4);
    mText->GetTextData().GetRevisionMgr().SetActiveRevisionIndex(1);
    mText->RevisionMode().MarkRevision(QSRangeSpec(mAt, mAt + 3));
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kLeft), (std::vector<int>{3}));
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kRight), (std::vector<int>{3}));
    EXPECT_EQ(ObjectMark(), 3);

    mText->RevisionMode().ClearRevision(QSRangeSpec(mAt, mAt + 3));
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kLeft), (std::vector<int>{0}));
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kRight), (std::vector<int>{0}));
    EXPECT_EQ(ObjectMark(), 0);
    EXPECT_EQ(Places(*mScript), (std::vector<std::pair<int, int>>{{mStarts[0] + 4, 3}}))
        << "only the places inside the range go";
}

TEST_F(QSSPTextRevisionModeDualDialogueTest, AnElementChangeInRevisionModeMarksTheColumnsToo) {
    mText->GetTextData().GetRevisionMgr().SetActiveRevisionIndex(1);
    mText->GetTextData().GetRevisionMgr().SetRevisionMode(true);
    // From the action before the dual dialogue into the paragraph after it.
    const int action = mStarts[1];
    mText->Selection().SetSelection(QSRangeSpec(action, mAt + 4), false);
    QSChangeCurrentElementCommand(mScript.get(), "Action").Execute();
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kLeft), (std::vector<int>{3}));
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kRight), (std::vector<int>{3}));
    EXPECT_EQ(MarksOf(*mText, {action, action + 3}), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(MarksOf(*mText, {0, 3}), (std::vector<int>{0, 0, 0})) << "the heading before";
}

TEST_F(QSSPTextRevisionModeDualDialogueTest,
       APastedDualDialogueIsMarkedInItsColumnsInRevisionMode) {
    mText->GetTextData().GetRevisionMgr().SetActiveRevisionIndex(1);
    mText->GetTextData().GetRevisionMgr().SetRevisionMode(true);
    const std::unique_ptr<QSRozavScrapText> scrap =
        mText->GetScrapper().MakeScrap(QSRangeSpec(mAt, mAt + 3), false);
    const int end = mText->GetTextLength();
    mText->InsertText("\r", QSRangeSpec(end), false, false);
    const QSGenericRange<int> pasted =
        mText->ScrapPaste(*scrap, QSRangeSpec(mText->GetTextLength()), false, false);
    int object = pasted.start;
    ASSERT_EQ(mText->Embedded()
                  .FindEmbeddedRef(QSDirection::kForward, object, QSEmbeddedRef::kDualDialogue)
                  .GetKind(),
              QSEmbeddedRef::kDualDialogue);
    mAt = object;
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kLeft), (std::vector<int>{3}));
    EXPECT_EQ(ColumnMarks(QSEmbeddedDualDialogue::kRight), (std::vector<int>{3}));
    EXPECT_EQ(ObjectMark(), 3);
}

} // namespace
