// The track-changes popover's platform-neutral half: what it finds under a point or in a
// range, what it shows, the order of previous and next, and the pointer's funnel.
#include "script/trackchanges/QSTrackChangesPopoverController.h"

#include "core/base/QSAnalytics.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Range = QSGenericRange<int>;

// Shows at once whatever it is asked to, and remembers it.
class FakePopover : public QSTrackChangesPopoverController {
public:
    void HidePopover() override {
        mShown = false;
        SetHoverBlocked(false);
    }
    bool IsPopoverShown() override { return mShown; }
    void ScrollPositionChanged(const QSGenericPoint<int>&) override {}
    bool ShowPopoverView(const QSTrackChangesPopoverData& data, bool delayed) override {
        mData = data;
        mDelayed = delayed;
        mShown = true;
        ++mShows;
        return true;
    }

    bool mShown = false;
    bool mDelayed = false;
    int mShows = 0;
    QSTrackChangesPopoverData mData;
};

class EventRecorder : public QSAnalyticsTracker {
public:
    explicit EventRecorder(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string&, const std::string&) override {
        mEvents.push_back(event);
    }

private:
    std::vector<std::string>& mEvents;
};

void MarkAdded(QSRozavText& text, const Range& range, int writer, int time = 100) {
    text.SetFontSpec(QSFontDesc::MakeTrackedAddition(writer, time), QSRangeSpec(range), false);
}

void MarkDeleted(QSRozavText& text, const Range& range, int writer) {
    QSFontDesc deletion = QSFontDesc::MakeTrackedDeletionNumber(writer);
    deletion.SetTrackedDeletionTimestamp(200);
    text.SetFontSpec(deletion, QSRangeSpec(range), false);
}

std::string RangeText(const Range& range) {
    return range.IsValid() ? std::to_string(range.start) + "-" + std::to_string(range.end) : "none";
}

class QSTrackChangesPopoverControllerTest : public qs::test::ScriptTextTest {
protected:
    void TearDown() override { mText->Changes().SetChangeTracker(nullptr); }

    void Track() { mText->Changes().SetChangeTracker(&mTracker); }

    // Steps through the changes from a caret, each step "N" (next) or "P" (previous), and
    // answers each change shown: its range, and its inner range when it has one.
    std::vector<std::string> Walk(int caret, const std::string& steps) {
        mText->Selection().SetSelection(QSRangeSpec(caret, caret), false);
        mPopover.SetTrackedRange(Range::Invalid());
        mPopover.SetInnerTrackedRange(Range::Invalid());
        std::vector<std::string> shown;
        for (const char step : steps) {
            mPopover.PerformNavigation(*mText, step == 'P');
            std::string entry = RangeText(mPopover.GetTrackedRange());
            if (mPopover.GetInnerTrackedRange().IsValid())
                entry += " " + RangeText(mPopover.GetInnerTrackedRange());
            shown.push_back(entry);
        }
        return shown;
    }

    // The fixture's speeches of BOB and MARY made one dual dialogue; answers its offset.
    int MakeDualDialogue() {
        const int at =
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), true, 0, false);
        EXPECT_GE(at, 0);
        return at;
    }

    template <typename Change> void EditColumns(int at, const Change& change) {
        QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(at));
        change(*dualDialogue.GetLeftText(), *dualDialogue.GetRightText());
        dualDialogue.WriteToEmbed();
    }

    qs::test::TwoWriterTracker mTracker;
    FakePopover mPopover;
};

// "Bob cooks." with "cooks" added by Ann; "Eggs again." with the space added by Ann and
// "again" deleted by Bob: a one-unit change right before another.
TEST_F(QSTrackChangesPopoverControllerTest, NextAndPreviousWrapAndFindTheOneUnitNeighbour) {
    const int cooks = mStarts[1] + 4;
    const int space = mStarts[4] + 4;
    MarkAdded(*mText, {cooks, cooks + 5}, 1);
    MarkAdded(*mText, {space, space + 1}, 1);
    MarkDeleted(*mText, {space + 1, space + 6}, 2);
    Track();
    const std::string a = RangeText({cooks, cooks + 5});
    const std::string n = RangeText({space, space + 1});
    const std::string b = RangeText({space + 1, space + 6});
    struct Case {
        const char* name;
        int caret;
        const char* steps;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"next in text order, wrapping to the first", 0, "NNNN", {a, n, b, a}},
        {"previous wraps to the last, then finds the neighbour", 0, "NPPP", {a, b, n, a}},
        {"previous from a caret at the text's end", mText->GetTextLength(), "PP", {b, n}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk(c.caret, c.steps), c.shown);
    }
    // What a change shows, selected and shown at once.
    Walk(0, "N");
    EXPECT_EQ(mPopover.mData.changeText.CStr(), std::string("cooks"));
    EXPECT_EQ(mPopover.mData.writer.GetName(), "Ann");
    EXPECT_FALSE(mPopover.mDelayed);
    EXPECT_EQ(mText->GetSelection(), Range(cooks, cooks + 5));
}

TEST_F(QSTrackChangesPopoverControllerTest, ASingleChangeIsShownAgainBothWays) {
    const int cooks = mStarts[1] + 4;
    MarkDeleted(*mText, {cooks, cooks + 5}, 2);
    Track();
    const std::string only = RangeText({cooks, cooks + 5});
    EXPECT_EQ(Walk(0, "NNPP"), (std::vector<std::string>{only, only, only, only}));
    EXPECT_EQ(mPopover.mData.writer.GetName(), "Bob");
    EXPECT_EQ(mPopover.mData.style.styles[QSStyleEntries::kTrackedDeletion], 2);
}

TEST_F(QSTrackChangesPopoverControllerTest, NoChangeLeavesTheSelectionAndShowsNothing) {
    Track();
    mText->Selection().SetSelection(QSRangeSpec(3, 3), false);
    mPopover.PerformNavigation(*mText, false);
    mPopover.PerformNavigation(*mText, true);
    EXPECT_EQ(mPopover.mShows, 0);
    EXPECT_EQ(mText->GetSelection(), Range(3, 3));
    style_info style{};
    EXPECT_FALSE(mPopover.GetNextTrackedRange(nullptr, style).outer.IsValid());
}

// The left column "BOB\r(quietly)\rEggs again.\r" holds "BOB" and "Eggs", the right column
// "MARY (V.O.)\rAlways eggs." holds "MARY"; "cooks" comes before the dual dialogue.
TEST_F(QSTrackChangesPopoverControllerTest, ColumnsAreVisitedLeftFirstForwardAndRightFirstBack) {
    const int cooks = mStarts[1] + 4;
    MarkAdded(*mText, {cooks, cooks + 5}, 1);
    const int at = MakeDualDialogue();
    int leftLength = 0;
    EditColumns(at, [&](QSRozavText& left, QSRozavText& right) {
        leftLength = left.GetTextLength();
        MarkAdded(left, {0, 3}, 1);
        MarkDeleted(left, {14, 18}, 2);
        MarkAdded(right, {0, 4}, 2);
    });
    Track();
    const std::string a = RangeText({cooks, cooks + 5});
    const std::string object = RangeText({at, at + 2}) + " ";
    const std::string l1 = object + "0-3";
    const std::string l2 = object + "14-18";
    const std::string r1 = object + RangeText({leftLength, leftLength + 4});
    EXPECT_EQ(Walk(0, "NNNNN"), (std::vector<std::string>{a, l1, l2, r1, a}));
    EXPECT_EQ(Walk(0, "NPPPP"), (std::vector<std::string>{a, r1, l2, l1, a}));
    // A change in the columns leaves a caret at the object and shows the column's text.
    Walk(0, "NN");
    EXPECT_EQ(mText->GetSelection(), Range(at, at));
    EXPECT_EQ(mPopover.mData.changeText.CStr(), std::string("BOB"));
}

TEST_F(QSTrackChangesPopoverControllerTest, ADualDialogueTrackedWholeIsOneChange) {
    const int at = MakeDualDialogue();
    std::string leftText;
    EditColumns(at, [&](QSRozavText& left, QSRozavText& right) {
        leftText = left.GetText(QSRangeSpec(0, left.GetTextLength()), 0);
        MarkAdded(left, {0, left.GetTextLength()}, 2);
        MarkAdded(right, {0, right.GetTextLength()}, 2);
    });
    Track();
    // Asked at the return before it, the popover shows the object with its left column.
    EXPECT_TRUE(mPopover.ShowPopover(*mText, std::nullopt, Range(at - 1, at), std::nullopt, true));
    EXPECT_EQ(mPopover.GetTrackedRange(), Range(at, at + 2));
    EXPECT_FALSE(mPopover.GetInnerTrackedRange().IsValid());
    EXPECT_EQ(mPopover.mData.changeText.CStr(), leftText);
    EXPECT_EQ(mPopover.mData.writer.GetName(), "Bob");
    EXPECT_EQ(mPopover.mData.style.styles[QSStyleEntries::kTrackedAddition], 2);
    EXPECT_TRUE(mPopover.mDelayed);
    // Previous meets it as one change.
    EXPECT_EQ(Walk(mText->GetTextLength(), "P"),
              (std::vector<std::string>{RangeText({at, at + 2})}));
}

TEST_F(QSTrackChangesPopoverControllerTest, TheChangeTextLosesLeadingBlanks) {
    Build({{QSElement::kAction, "\t  lead"}, {QSElement::kAction, "a   b"}});
    struct Case {
        const char* name;
        Range marked;
        const char* shown;
    };
    const Case cases[] = {
        {"tabs and spaces before text", {0, 7}, "lead"},
        {"only spaces", {mStarts[1] + 1, mStarts[1] + 4}, ""},
        {"blanks inside stay", {mStarts[1], mStarts[1] + 5}, "a   b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkAdded(*mText, {0, mText->GetTextLength()}, 0);
        MarkAdded(*mText, c.marked, 1);
        ASSERT_TRUE(mPopover.ShowPopover(*mText, std::nullopt, c.marked, std::nullopt, false));
        EXPECT_EQ(mPopover.mData.changeText.CStr(), std::string(c.shown));
    }
}

TEST_F(QSTrackChangesPopoverControllerTest, TheButtonsResolveTheChangeShown) {
    const int cooks = mStarts[1] + 4;
    MarkAdded(*mText, {cooks, cooks + 5}, 1);
    MarkDeleted(*mText, {mStarts[4], mStarts[4] + 5}, 2);
    Track();
    std::vector<std::string> events;
    const ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    // Nothing shown yet: nothing to resolve.
    mPopover.AcceptChange(*mText);
    EXPECT_TRUE(events.empty());
    const int length = mText->GetTextLength();
    ASSERT_TRUE(mPopover.ShowPopover(*mText, std::nullopt, Range(mStarts[4], mStarts[4] + 1),
                                     std::nullopt, false));
    mPopover.AcceptChange(*mText);
    EXPECT_EQ(mText->GetTextLength(), length - 5);
    ASSERT_TRUE(
        mPopover.ShowPopover(*mText, std::nullopt, Range(cooks, cooks + 1), std::nullopt, false));
    mPopover.RejectChange(*mText);
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[1], mStarts[1] + 5), 0), "Bob .");
    EXPECT_FALSE(mText->Tracking().HasTrackedChanges());
    EXPECT_EQ(events, (std::vector<std::string>{"TCAccept", "TCReject"}));
}

TEST_F(QSTrackChangesPopoverControllerTest, ASelectionLeavingTheChangeHidesThePopover) {
    const int cooks = mStarts[1] + 4;
    MarkAdded(*mText, {cooks, cooks + 5}, 1);
    Track();
    ASSERT_TRUE(
        mPopover.ShowPopover(*mText, std::nullopt, Range(cooks, cooks + 5), std::nullopt, false));
    mPopover.SelectionChanged({cooks + 1, cooks + 5});
    EXPECT_TRUE(mPopover.IsPopoverShown());
    mPopover.SelectionChanged({cooks - 1, cooks + 2});
    EXPECT_FALSE(mPopover.IsPopoverShown());
}

// The change's rectangle (100, 100) 50 by 20.
TEST_F(QSTrackChangesPopoverControllerTest, ThePointerClosesOutsideTheRectangleAndTheFunnel) {
    const QSGenericRect<int> rect(100, 100, 50, 20);
    struct Case {
        const char* name;
        QSGenericPoint<int> apex;
        QSGenericPoint<int> point;
        bool close;
    };
    const Case cases[] = {
        {"inside the rectangle", {164, 110}, {149, 119}, false},
        {"right: in the funnel", {164, 110}, {155, 110}, false},
        {"right: above the rectangle's band", {164, 110}, {155, 99}, true},
        {"right: the funnel narrows toward a low apex", {164, 110}, {160, 103}, true},
        {"right: beyond the apex", {164, 110}, {165, 110}, true},
        {"right: left of the rectangle", {164, 110}, {99, 110}, true},
        {"right, apex above: the funnel widens", {164, 80}, {155, 90}, false},
        {"right, apex above: above the funnel", {164, 80}, {155, 80}, true},
        {"left: in the funnel", {86, 110}, {95, 110}, false},
        {"left: outside the funnel", {86, 110}, {90, 101}, true},
        {"left: right of the rectangle", {86, 110}, {151, 110}, true},
        {"left, apex level with the top", {86, 100}, {95, 104}, false},
    };
    mPopover.mShown = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mPopover.ShouldCloseForPointer(c.point, rect, c.apex), c.close);
    }
    mPopover.mShown = false;
    EXPECT_TRUE(mPopover.ShouldCloseForPointer({120, 110}, rect, {164, 110}));
}

} // namespace

// The columns as they are drawn on the fixed-width device (6 units a character): a change under
// the pointer in either column is found where it is drawn, past a cue's CONT'D mark, and the
// popover points at the change, not the whole dual dialogue.
class QSTrackChangesPopoverColumnsTest : public QSTrackChangesPopoverControllerTest {
protected:
    void SetUp() override {
        QSTrackChangesPopoverControllerTest::SetUp();
        mText->SetPaperName("US Letter");
        mText->BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    }

    // The first page drawn; the first run drawn whose text starts with the given one.
    std::optional<FakeDevice::DrawnRun> DrawnRunOf(const std::u16string& text) {
        mLayout.Device().ClearDrawing();
        const mem_reference record = mText->GetRozavRef();
        const auto pass = QSRozavDrawingGuard::Make(record);
        pg_port port;
        PgEngineGetPort(record, &port);
        port.context = &mLayout.Device();
        const rectangle page = ToRozavRect({0, 0, 612, 792});
        PgEngineDrawPage(record, &port, 0, &page, 1);
        for (const FakeDevice::DrawnRun& run : mLayout.Device().mRuns)
            if (run.text.rfind(text, 0) == 0)
                return run;
        return std::nullopt;
    }

    // Where the view shows what the page drawing drew at (h, v): "Bob cooks." tells, its
    // baseline 3 above its line's foot.
    QSGenericPoint<int> InView(double h, double v) {
        const std::optional<FakeDevice::DrawnRun> bob = DrawnRunOf(u"Bob cooks.");
        EXPECT_TRUE(bob);
        const QSGenericRect<int> line =
            mText->GetCharRect(true, true, QSPositionSpec(mStarts[1]));
        return {static_cast<int>(h - bob->h) + line.x,
                static_cast<int>(v - bob->v) + line.GetBottom() - 3};
    }
    // A point in the view on the run's second character (or another), above its baseline.
    QSGenericPoint<int> On(const FakeDevice::DrawnRun& run, int characters = 1) {
        const QSGenericPoint<int> start = InView(run.h, run.v);
        return {start.x + 6 * characters + 2, start.y - 3};
    }

    qs::test::ScopedFixedWidthLayout mLayout;
};

TEST_F(QSTrackChangesPopoverColumnsTest, AChangeUnderThePointerIsFoundAndPointedAtInEitherColumn) {
    const int at = MakeDualDialogue();
    int leftLength = 0;
    // Left "BOB\r(quietly)\rEggs again.\r", right "MARY (V.O.)\rAlways eggs.": "again" deleted
    // by Ann, "eggs" added by Bob, and the right cue continued, so its copy carries the mark.
    {
        QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(at));
        QSRozavText& left = *dualDialogue.GetLeftText();
        leftLength = left.GetTextLength();
        MarkDeleted(left, {19, 24}, 1);
        MarkAdded(*dualDialogue.GetRightText(), {19, 23}, 2);
        dualDialogue.SetAutoContinued(QSEmbeddedDualDialogue::kRight, true);
        dualDialogue.WriteToEmbed();
    }
    Track();
    const std::optional<FakeDevice::DrawnRun> again = DrawnRunOf(u"again");
    const std::optional<FakeDevice::DrawnRun> eggs = DrawnRunOf(u"eggs");
    const std::optional<FakeDevice::DrawnRun> cue = DrawnRunOf(u"MARY (V.O.) (CONT");
    ASSERT_TRUE(again && eggs && cue);
    const QSGenericRect<int> object =
        mText->Geometry().GetTextRect(QSRangeSpec(at, at + 3), true, true);

    const struct Case {
        const char* name;
        FakeDevice::DrawnRun run;
        Range inner;
        const char* text;
        const char* writer;
    } cases[] = {{"the left column", *again, {19, 24}, "again", "Ann"},
                 {"the right column, past its cue's mark", *eggs,
                  {leftLength + 19, leftLength + 23}, "eggs", "Bob"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mPopover.HidePopover();
        ASSERT_TRUE(mPopover.ShowPopover(*mText, On(c.run), std::nullopt, std::nullopt, true));
        EXPECT_EQ(mPopover.GetTrackedRange(), Range(at, at + 2));
        EXPECT_EQ(mPopover.GetInnerTrackedRange(), c.inner);
        EXPECT_EQ(mPopover.mData.changeText.CStr(), std::string(c.text));
        EXPECT_EQ(mPopover.mData.writer.GetName(), c.writer);
        // The word's own rectangle, inside the object's.
        const QSGenericRect<int>& rect = mPopover.mData.rect;
        EXPECT_EQ(rect.x, InView(c.run.h, c.run.v).x);
        EXPECT_EQ(rect.width, 6 * static_cast<int>(std::string(c.text).size()));
        EXPECT_TRUE(rect.ContainsPoint(On(c.run)));
        EXPECT_LT(rect.height, object.height);
        // Previous and Next show it at the same place.
        const QSGenericRect<int> hovered = rect;
        mPopover.HidePopover();
        ASSERT_TRUE(mPopover.ShowPopover(*mText, std::nullopt, Range(at, at + 2), c.inner, false));
        EXPECT_EQ(mPopover.mData.rect, hovered);
    }

    // Hovered, the right column's change is the one the buttons resolve: rejecting Bob's
    // insertion takes "eggs" out of the column and leaves the left column's change.
    mPopover.HidePopover();
    ASSERT_TRUE(mPopover.ShowPopover(*mText, On(*eggs), std::nullopt, std::nullopt, true));
    mPopover.RejectChange(*mText);
    {
        QSEmbeddedDualDialogue dualDialogue(mText, mText->Embedded().GetEmbedRecordAt(at));
        QSRozavText& right = *dualDialogue.GetRightText();
        EXPECT_EQ(right.GetText(QSRangeSpec(0, right.GetTextLength()), 0),
                  "MARY (V.O.)\rAlways .");
        QSRozavText& left = *dualDialogue.GetLeftText();
        EXPECT_EQ(left.GetText(QSRangeSpec(0, left.GetTextLength()), 0),
                  "BOB\r(quietly)\rEggs again.\r");
    }
    EXPECT_TRUE(mText->TrackedChanges().HasTrackedChangesAnywhere());
    // Drawn again without it, the cue's mark and the rest of the line stand where they were.
    const std::optional<FakeDevice::DrawnRun> cueAfter = DrawnRunOf(u"MARY (V.O.) (CONT");
    ASSERT_TRUE(cueAfter);
    EXPECT_EQ(cueAfter->v, cue->v);

    // The mark, unchanged column text and the room beside a short column show nothing.
    const QSGenericPoint<int> nothing[] = {On(*cue, 13), On(*eggs, -3),
                                           {InView(eggs->h, eggs->v).x, object.GetBottom() - 2}};
    for (const QSGenericPoint<int>& point : nothing) {
        SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
        mPopover.mShown = true;
        EXPECT_FALSE(mPopover.ShowPopover(*mText, point, std::nullopt, std::nullopt, true));
        EXPECT_FALSE(mPopover.IsPopoverShown());
    }
}
