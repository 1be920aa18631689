// Accepting and rejecting one tracked change at the caret, and all of them: which change the
// caret names, what each command leaves of the text and its marks, its undo step and when its
// item is enabled.
#include "revisions/QSAcceptTrackedChangeCommand.h"
#include "revisions/QSAllTrackedChangesCommands.h"
#include "revisions/QSRejectTrackedChangeCommand.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "script/trackchanges/QSTrackChangesPopoverController.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/revisions/TrackedScriptFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using qs::test::TrackedScriptTest;

// "Keep new old more.": "new " (5-9) and "more" (13-17) added by writer 1, "old" (9-12) deleted
// by writer 2.
const std::vector<TrackedScriptTest::Mark> kChanges = {
    {5, 9, 1, false}, {9, 12, 2, true}, {13, 17, 1, false}};
// The form Marked() gives the text in: brackets hold one tracked run, + for added and - for
// deleted, then the writer's number, a space and the run's characters. "[+1 new ]" is "new " with
// its own trailing space, while the space between "old" and "more" is tracked by nobody.
constexpr const char* kGiven = "Keep [+1 new ][-2 old] [+1 more].";

// A popover that shows the change it is given, until it is hidden.
class ShownPopover : public QSTrackChangesPopoverController {
public:
    // The range set here is what GetCommandRange is expected to hand back while the popover is
    // shown.
    explicit ShownPopover(QSGenericRange<int> change) { SetTrackedRange(change); }
    void HidePopover() override { mShown = false; }
    bool IsPopoverShown() override { return mShown; }
    void ScrollPositionChanged(const QSGenericPoint<int>&) override {}
    bool ShowPopoverView(const QSTrackChangesPopoverData&, bool) override { return true; }

    // Starts true, so a test need not go through ShowPopoverView, which leaves this as it is.
    bool mShown = true;
};

class QSTrackedChangeCommandsTest : public TrackedScriptTest {
protected:
    // Each test starts from the three changes, with no undo step counted yet; a test that needs
    // other text calls Given again.
    QSTrackedChangeCommandsTest() { Given("Keep new old more.", kChanges); }

    // No popover is passed, so the change has to come from the caret in Text(). The answer is
    // Execute's own: false when the caret names no change.
    bool Accept() {
        return QSAcceptTrackedChangeCommand(&Document(), false, nullptr, &Text()).Execute();
    }
    bool Reject() {
        return QSRejectTrackedChangeCommand(&Document(), false, nullptr, &Text()).Execute();
    }
    // Builds the command from the given arguments, runs its Update on a fake item and returns the
    // enabled state left there. Update itself must answer true and must leave the title alone.
    template <typename Command, typename... Args> bool Enabled(int32_t tag, Args... args) {
        auto item = std::make_shared<FakeCommandUIObject>(tag);
        QSCommandUIObject element(item);
        // Starts from the opposite of the fake's default state, so an Update that sets nothing
        // hands back the flipped value and not the default.
        item->mEnabled = !item->mEnabled;
        EXPECT_TRUE(Command(args...).Update(element));
        EXPECT_EQ(item->mTitle, "untouched");
        return item->mEnabled;
    }
    // Popover and text are both null, so the state follows from the document, the flag and the
    // active display; the caret is still honoured, as the cases below show.
    bool OneEnabled(bool popoverShown = false) {
        return Enabled<QSAcceptTrackedChangeCommand>(kQSAcceptChangeCommand, &Document(),
                                                     popoverShown, nullptr, nullptr);
    }
    size_t Steps() { return Text().GetUndoMgr()->GetUndoCount(); }
};

TEST_F(QSTrackedChangeCommandsTest, TheCaretNamesTheWholeChangeAfterIt) {
    const struct Case {
        const char* name;
        int caret;
        // -1 marks a row in which the caret names no change.
        int start;
        int end;
    } cases[] = {
        {"before the first character of an insertion", 5, 5, 9},
        {"inside it", 7, 5, 9},
        // Two changes meet here: the caret names the one after it.
        {"between an insertion and a deletion", 9, 9, 12},
        {"after the last character, before plain text", 12, -1, -1},
        {"in plain text", 2, -1, -1},
        {"at the end", 18, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaretAt(c.caret);
        // Asked without building a command. With the caret at 9, the end of 5-9 and the start of
        // 9-12, the answer is 9-12: a change holds its start but not its end.
        const QSGenericRange<int> range =
            QSAcceptTrackedChangeCommand::GetCommandRange(nullptr, &Text());
        if (c.start < 0) {
            EXPECT_FALSE(range.IsValid());
            EXPECT_FALSE(OneEnabled());
            // Both commands really run in these rows and must refuse. The other rows only ask,
            // which is why the text is still as given after the loop.
            EXPECT_FALSE(Accept());
            EXPECT_FALSE(Reject());
        } else {
            EXPECT_EQ(range, QSGenericRange<int>(c.start, c.end));
            EXPECT_TRUE(OneEnabled());
        }
    }
    // The refused commands may leave neither a change to the marks, nor an undo step, nor an event
    // behind.
    EXPECT_EQ(Marked(), kGiven);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_TRUE(mEvents.empty());
    // Without a popover or a text there is nothing to look in, and the range is invalid.
    EXPECT_FALSE(QSAcceptTrackedChangeCommand::GetCommandRange(nullptr, nullptr).IsValid());
}

TEST_F(QSTrackedChangeCommandsTest, AShownPopoversChangeIsTheOneAcceptedWhereverTheCaretIs) {
    // The caret alone would name 5-9, so an answer of 13-17 can only come from the popover.
    CaretAt(5);
    ShownPopover popover({13, 17});
    EXPECT_EQ(QSAcceptTrackedChangeCommand::GetCommandRange(&popover, &Text()),
              QSGenericRange<int>(13, 17));
    // The flag is false although the popover is shown: Execute goes by the popover object it is
    // given.
    EXPECT_TRUE(QSAcceptTrackedChangeCommand(&Document(), false, &popover, &Text()).Execute());
    EXPECT_EQ(Marked(), "Keep [+1 new ][-2 old] more.");

    // Hidden, it names nothing: the caret's change is accepted again.
    popover.HidePopover();
    // Accepting an insertion removes no characters, so the first change still lies at 5-9.
    EXPECT_EQ(QSAcceptTrackedChangeCommand::GetCommandRange(&popover, &Text()),
              QSGenericRange<int>(5, 9));
}

// Accepting an insertion or rejecting a deletion drops the mark and keeps the characters; the
// other two pairings remove them. Rejecting "new " takes 5-9 out, so "old" then follows "Keep "
// directly.
TEST_F(QSTrackedChangeCommandsTest, OneChangeIsAcceptedOrRejectedAsOneUndoStep) {
    const struct Case {
        const char* name;
        int caret;
        bool accept;
        const char* marked;
        const char* event;
    } cases[] = {
        {"an insertion accepted keeps its text", 5, true, "Keep new [-2 old] [+1 more].",
         "TCAccept"},
        {"an insertion rejected goes", 6, false, "Keep [-2 old] [+1 more].", "TCReject"},
        {"a deletion accepted goes", 9, true, "Keep [+1 new ] [+1 more].", "TCAccept"},
        {"a deletion rejected keeps its text", 10, false, "Keep [+1 new ]old [+1 more].",
         "TCReject"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The events of the row before would otherwise be counted in this one.
        mEvents.clear();
        CaretAt(c.caret);
        EXPECT_TRUE(c.accept ? Accept() : Reject());
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_EQ(mEvents, std::vector<std::string>{c.event});
        // Resolving a change must not switch tracking off.
        EXPECT_EQ(Document().GetTrackingState(), 1);
        // Asserted, because the Undo below is meaningful only if the command left exactly one
        // step.
        ASSERT_EQ(Steps(), 1u);
        // One Undo has to bring back characters and marks together. Clearing the redo list
        // afterwards drops the undone step, so the next row starts without history.
        Text().GetUndoMgr()->Undo();
        EXPECT_EQ(Marked(), kGiven);
        Text().GetUndoMgr()->ClearRedo();
    }
}

TEST_F(QSTrackedChangeCommandsTest, AdjacentInsertionsOfTwoWritersAreTwoChanges) {
    // The two runs touch at 9 and differ only in their writer, which is what keeps them apart:
    // accepting at 5 must stop at 9 and leave writer 2's "more" marked.
    Given("Keep new more.", {{5, 9, 1, false}, {9, 13, 2, false}});
    CaretAt(5);
    EXPECT_TRUE(Accept());
    EXPECT_EQ(Marked(), "Keep new [+2 more].");
    // The offset still fits, since the accepted "new " kept its four characters. Rejecting then
    // removes 9-13 and leaves the full stop behind the space.
    CaretAt(9);
    EXPECT_TRUE(Reject());
    EXPECT_EQ(Marked(), "Keep new .");
}

TEST_F(QSTrackedChangeCommandsTest, AcceptingOrRejectingOneIsEnabledOnlyWhileTracking) {
    CaretAt(5);
    ASSERT_TRUE(OneEnabled());
    // A selection that is not a caret disables it, also over a change; the popover's own
    // change enables it wherever the selection is.
    Text().Selection().SetSelection(QSRangeSpec(5, 9), false);
    EXPECT_FALSE(OneEnabled());
    EXPECT_TRUE(OneEnabled(true));
    CaretAt(5);
    // Suspending and setting the state to 0 are separate switches, and either one disables the
    // item. Each is put back before the next is tried, so a result has a single cause.
    Document().SuspendTracking();
    EXPECT_FALSE(OneEnabled());
    EXPECT_FALSE(OneEnabled(true));
    Document().ResumeTracking();
    Document().SetTrackingState(0);
    EXPECT_FALSE(OneEnabled());
    Document().SetTrackingState(1);
    // With no active display there is no script text to work on, and even a shown popover does not
    // help.
    mDisplays->mDisplay = nullptr;
    EXPECT_FALSE(OneEnabled());
    EXPECT_FALSE(OneEnabled(true));
}

TEST_F(QSTrackedChangeCommandsTest, AllChangesAreResolvedInOneStepAndTrackingStaysOn) {
    // Text one writer added and another deleted goes either way.
    Given("Keep new old both.",
          {{5, 9, 1, false}, {9, 12, 2, true}, {13, 17, 1, false}, {13, 17, 2, true}});
    const std::string given = Marked();
    ASSERT_EQ(given, "Keep [+1 new ][-2 old] [+1-2 both].");
    // Accepting keeps "new " and drops "old" and "both", which leaves two spaces: the one in "new
    // " and the untracked one at 12. Rejecting drops "new " and "both" and keeps "old".
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept all" : "reject all");
        mEvents.clear();
        if (accept)
            EXPECT_TRUE(QSAcceptAllTrackedChangesCommand(&Document()).Execute());
        else
            EXPECT_TRUE(QSRejectAllTrackedChangesCommand(&Document()).Execute());
        EXPECT_EQ(Marked(), accept ? "Keep new  ." : "Keep old .");
        EXPECT_EQ(Document().GetTrackingState(), 1);
        // Unlike the commands for one change, these record no event.
        EXPECT_TRUE(mEvents.empty());
        ASSERT_EQ(Steps(), 1u);
        Text().GetUndoMgr()->Undo();
        EXPECT_EQ(Marked(), given);
        EXPECT_EQ(Document().GetTrackingState(), 1);
        Text().GetUndoMgr()->ClearRedo();
    }
    // Typing afterwards is tracked again.
    QSAcceptAllTrackedChangesCommand(&Document()).Execute();
    // Accepting all has just cleared the marks, so a tracked change found now can only be the
    // typed "x".
    Text().InsertText("x", QSRangeSpec(0, 0), false, false);
    EXPECT_TRUE(Document().HasTrackedChanges());
}

TEST_F(QSTrackedChangeCommandsTest, AllIsEnabledOnlyWhileTrackingWithAScriptTextActive) {
    // Asks both commands for all changes and expects them to agree, so one answer stands for the
    // pair.
    const auto enabled = [this] {
        const bool accept =
            Enabled<QSAcceptAllTrackedChangesCommand>(kQSAcceptAllChangesCommand, &Document());
        EXPECT_EQ(accept, Enabled<QSRejectAllTrackedChangesCommand>(kQSRejectAllChangesCommand,
                                                                    &Document()));
        return accept;
    };
    EXPECT_TRUE(enabled());
    Document().SuspendTracking();
    EXPECT_FALSE(enabled());
    Document().ResumeTracking();
    Document().SetTrackingState(0);
    EXPECT_FALSE(enabled());
    // The marks are still there: the items are disabled because tracking is off, not for want of
    // changes.
    EXPECT_TRUE(Document().HasTrackedChanges());
    Document().SetTrackingState(1);
    mDisplays->mDisplay = nullptr;
    EXPECT_FALSE(enabled());
}

TEST_F(QSTrackedChangeCommandsTest, ADocumentThatIsNoScriptResolvesNothing) {
    // The text passed is still the fixture's, with the caret on a change, so the refusal comes
    // from the document alone.
    QSFlagPlatformDocument other(new QSDocument(nullptr));
    CaretAt(5);
    EXPECT_FALSE(
        QSAcceptTrackedChangeCommand(other.GetDocument(), false, nullptr, &Text()).Execute());
    // The answers differ here: the command for one change returns false, while accepting all
    // returns true, also for a null document, and changes nothing.
    EXPECT_TRUE(QSAcceptAllTrackedChangesCommand(other.GetDocument()).Execute());
    EXPECT_TRUE(QSAcceptAllTrackedChangesCommand(nullptr).Execute());
    EXPECT_EQ(Marked(), kGiven);
    EXPECT_EQ(Steps(), 0u);
}

} // namespace
