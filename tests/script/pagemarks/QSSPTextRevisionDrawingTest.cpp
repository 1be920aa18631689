// What drawing shows of revised text: the display mode picks the sets, a shown set's runs take
// its colour and style bits as they are drawn, each line notes the newest shown set of its runs
// and places for its mark, and the pages know the set that applies to them.
#include "core/prefs/QSPrintingPrefs.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "support/core/FakePreferences.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace qs::test;

namespace {

const QSColor kOwn(1000, 2000, 3000);
const QSColor kGreen(0, 40000, 0);
const QSColor kBlue(0, 0, 50000);

// The sets 2, 5 and 7, oldest first: 2 green and bold, 5 black and a full draft, 7 blue,
// underlined and struck through.
void SetThreeRevisions(QSRevisionMgr& manager) {
    manager.GetRevisions()->clear();
    const struct {
        int id;
        const char* name;
        QSColor color;
        int32_t style;
        bool full;
    } sets[] = {{2, "Green", kGreen, 0x1, false},
                {5, "Black", QSColor(0, 0, 0), 0, true},
                {7, "Blue", kBlue, 0x4 | 0x800, false}};
    for (const auto& set : sets) {
        QSRevisionObject revision;
        revision.SetID(set.id);
        revision.SetName(set.name);
        revision.SetTextColor(set.color);
        revision.SetStyle(set.style);
        revision.SetFullRevision(set.full);
        manager.GetRevisions()->push_back(revision);
    }
}

class QSSPTextRevisionDrawingTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        SetThreeRevisions(Revisions());
        Revisions().SetActiveRevisionIndex(1);
    }
    void TearDown() override {
        QSPrintingPrefs::The().mPrintColoredRevisions = mColoredRevisions;
        mText->HookState().SetOutputFlags(false, false);
        ScriptTextTest::TearDown();
    }

    QSRevisionMgr& Revisions() { return mText->GetTextData().GetRevisionMgr(); }

    // The style a run of the set is drawn in at the offset.
    style_info Drawn(int id, int offset) {
        style_info style{};
        style.fg_color = ToRozavColor(kOwn);
        style.styles[QSStyleEntries::kCustomStyle] = static_cast<int16_t>(id);
        mText->AdjustDrawnRun(style, offset);
        return style;
    }
    bool Shown(int id, int offset) { return FromRozavColor(Drawn(id, offset).fg_color) != kOwn; }

    // Ends the line being drawn, as the line hook does, and answers the set its mark shows.
    int EndLine(int start, int end) {
        mText->RevisionMarks().DrawLineMark(nullptr, nullptr, start, end);
        return mText->RevisionMarks().GetRevisionToDraw();
    }

    FakePreferences mPreferences;
    bool mColoredRevisions = QSPrintingPrefs::The().mPrintColoredRevisions;
};

TEST_F(QSSPTextRevisionDrawingTest, TheDisplayModePicksTheSetsThatShow) {
    // Set 7 marks the first page, so it is the page's collated set.
    mText->RevisionMarks().SetRevisionId(7, QSRangeSpec(mStarts[1], mStarts[2] - 1));
    const struct Case {
        const char* name;
        int32_t mode;
        std::vector<int> shown;
    } cases[] = {{"active", QSRevisionMgr::kActive, {5}},
                 {"collated", QSRevisionMgr::kLast, {7}},
                 {"all", QSRevisionMgr::kAll, {2, 5, 7}},
                 {"from the latest full draft", QSRevisionMgr::kLastFull, {5, 7}},
                 {"none", QSRevisionMgr::kNone, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Revisions().SetRevisionsShown(c.mode);
        for (const int id : {2, 5, 7}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            // A black set keeps the run's own colour, so its style bits tell: it has none, and
            // its note for the line does.
            if (id == 5) {
                Drawn(id, mStarts[1]);
                EXPECT_EQ(EndLine(mStarts[1], mStarts[2]), expected ? 5 : -1);
            } else {
                EXPECT_EQ(Shown(id, mStarts[1]), expected) << id;
                EndLine(mStarts[1], mStarts[2]);
            }
        }
    }
    EXPECT_FALSE(Shown(9, mStarts[1])) << "a set the list does not have";
    EXPECT_FALSE(Shown(0, mStarts[1])) << "unmarked text";
}

TEST_F(QSSPTextRevisionDrawingTest, AShownSetsRunTakesItsColourAndStyleBitsAddedWhenDrawn) {
    Revisions().SetRevisionsShown(QSRevisionMgr::kAll);
    const style_info green = Drawn(2, 0);
    EXPECT_EQ(FromRozavColor(green.fg_color), kGreen);
    EXPECT_TRUE(green.styles[kPgStyleBold]);
    EXPECT_FALSE(green.styles[kPgStyleUnderline]);
    const style_info blue = Drawn(7, 0);
    EXPECT_EQ(FromRozavColor(blue.fg_color), kBlue);
    EXPECT_TRUE(blue.styles[kPgStyleUnderline]);
    EXPECT_TRUE(blue.styles[kPgStyleStrikeout]);
    EXPECT_FALSE(blue.styles[kPgStyleBold]);
    EXPECT_EQ(FromRozavColor(Drawn(5, 0).fg_color), kOwn) << "black stands for the text's own";
    // The engine underlines no words alone: a word underline draws as an underline.
    (*Revisions().GetRevisions())[0].SetStyle(0x100 | 0x200);
    const style_info underlined = Drawn(2, 0);
    EXPECT_TRUE(underlined.styles[kPgStyleUnderline]);
    EXPECT_TRUE(underlined.styles[kPgStyleDottedUnderline]);
    EXPECT_FALSE(underlined.styles[kPgStyleBold]);

    // Printed without coloured revisions: the printing text colour, the style bits kept.
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF" : "print");
        mText->HookState().SetOutputFlags(pdf, !pdf);
        QSPrintingPrefs::The().mPrintColoredRevisions = false;
        const style_info printed = Drawn(7, 0);
        EXPECT_EQ(FromRozavColor(printed.fg_color), mText->GetForegroundColor());
        EXPECT_TRUE(printed.styles[kPgStyleUnderline]);
        QSPrintingPrefs::The().mPrintColoredRevisions = true;
        EXPECT_EQ(FromRozavColor(Drawn(7, 0).fg_color), kBlue);
    }
}

TEST_F(QSSPTextRevisionDrawingTest, EachLineMarksTheNewestShownSetOfItsRunsAndPlaces) {
    Revisions().SetRevisionsShown(QSRevisionMgr::kAll);
    // Runs of 7 and 2 on one line: the newer, 7, whichever is drawn first.
    Drawn(7, mStarts[1]);
    Drawn(2, mStarts[1] + 2);
    EXPECT_EQ(EndLine(mStarts[1], mStarts[2]), 7);
    // The next line starts afresh.
    Drawn(2, mStarts[2]);
    EXPECT_EQ(EndLine(mStarts[2], mStarts[3]), 2);
    EXPECT_EQ(EndLine(mStarts[3], mStarts[4]), -1) << "a line without revised runs";

    // A place of set 5 marks its line, and only its line.
    mText->GetTextData().GetDeletionMgr()->AddDeletion(5, mStarts[4] + 1);
    EXPECT_EQ(EndLine(mStarts[3], mStarts[4]), -1);
    EXPECT_EQ(EndLine(mStarts[4], mStarts[5]), 5);
    Drawn(7, mStarts[4]);
    EXPECT_EQ(EndLine(mStarts[4], mStarts[5]), 7) << "a newer run beside the place";
    Revisions().SetRevisionsShown(QSRevisionMgr::kActive);
    Revisions().SetActiveRevisionIndex(0);
    EXPECT_EQ(EndLine(mStarts[4], mStarts[5]), -1) << "the place's set is not shown";
}

TEST_F(QSSPTextRevisionDrawingTest, APagesCollatedSetIsTheNewestOfItsMarksPlacesAndFullDraft) {
    QSRevisionMgr& revisions = Revisions();
    (*revisions.GetRevisions())[1].SetFullRevision(false);
    EXPECT_EQ(mText->RevisionMarks().GetCollatedRevisionIndex(0), -1);
    EXPECT_FALSE(mText->RevisionMarks().IsPageRevised(0));
    (*revisions.GetRevisions())[1].SetFullRevision(true);
    EXPECT_EQ(mText->RevisionMarks().GetCollatedRevisionIndex(0), 1)
        << "the full draft applies to every page";
    EXPECT_FALSE(mText->RevisionMarks().IsPageRevised(0));
    mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(mStarts[1], mStarts[2] - 1));
    EXPECT_EQ(mText->RevisionMarks().GetCollatedRevisionIndex(0), 1);
    EXPECT_TRUE(mText->RevisionMarks().IsPageRevised(0));
    mText->GetTextData().GetDeletionMgr()->AddDeletion(7, mStarts[6]);
    EXPECT_EQ(mText->RevisionMarks().GetCollatedRevisionIndex(0), 2);
    mText->RevisionMarks().SetRevisionId(0, QSRangeSpec(mStarts[1], mStarts[2] - 1));
    EXPECT_TRUE(mText->RevisionMarks().IsPageRevised(0)) << "a place is revised text";
    mText->RevisionMarks().SetRevisionId(9, QSRangeSpec(mStarts[1], mStarts[2] - 1));
    mText->GetTextData().GetDeletionMgr()->RemoveDeletions(QSDeletionMgr::kAnyRevision, {0, 1000});
    EXPECT_FALSE(mText->RevisionMarks().IsPageRevised(0)) << "a mark of no set in the list";
}

TEST_F(QSSPTextRevisionDrawingTest, HeaderLabelsNameTheActiveAndTheCollatedSet) {
    const auto label = [this](int kind) {
        return mText->NewHeaderDisplayObject(kind)->GetLabelText(0);
    };
    EXPECT_EQ(label(QSHeaderDisplayObject::kActiveRevisionLabel), "Black");
    (*Revisions().GetRevisions())[1].SetFullRevision(false);
    EXPECT_EQ(label(QSHeaderDisplayObject::kCollatedRevisionsLabel), "");
    mText->RevisionMarks().SetRevisionId(7, QSRangeSpec(mStarts[1], mStarts[2] - 1));
    EXPECT_EQ(label(QSHeaderDisplayObject::kCollatedRevisionsLabel), "Blue");
}

TEST_F(QSSPTextRevisionDrawingTest, AScaleChangeMeasuresTheMarksAgainAndMakesNoSet) {
    for (QSRevisionObject& revision : *Revisions().GetRevisions()) {
        revision.SetMarkExtent({7, 12});
        revision.SetMarkMetrics({9, 3, 0, 0});
    }
    const int scale = mText->GetEffectiveScaling();
    mText->SetEffectiveScaling(scale);
    EXPECT_FALSE((*Revisions().GetRevisions())[2].NeedsMarkMeasuring()) << "the same scale";
    mText->SetEffectiveScaling(scale * 2);
    for (const QSRevisionObject& revision : *Revisions().GetRevisions())
        EXPECT_TRUE(revision.NeedsMarkMeasuring());

    Revisions().GetRevisions()->clear();
    mText->SetEffectiveScaling(scale);
    EXPECT_TRUE(Revisions().GetRevisions()->empty());
}

} // namespace
