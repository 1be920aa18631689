// The tracking switch: on at once, off at once without changes, else after asking whether to
// accept or reject them all; titled, checked and enabled by the state.
#include "revisions/QSTrackChangesCommand.h"
#include "revisions/QSTrackedChangeCommandFactory.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "script/text/QSAltManager.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/revisions/TrackedScriptFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using qs::test::TrackedScriptTest;

// Turns down each request for a token, which lets a test see a command whose change the text does
// not accept.
class RefusingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return false; }
};

// Builds the command anew for each call, as it acts on the document's state at that moment. State
// 0 is tracking off and 1 is on; a suspended document has a value of its own.
class QSTrackChangesCommandTest : public TrackedScriptTest {
protected:
    // The second argument lets Update set the title and the third marks the toolbar item. The
    // result tells that the command was handled, not that tracking changed: it is true on a cancel
    // as well.
    bool Toggle() { return QSTrackChangesCommand(&Document(), true, false).Execute(); }
    // What Update did to a fresh item of the tag, built as the updater builds it.
    FakeCommandUIObject Updated(int32_t tag) {
        auto item = std::make_shared<FakeCommandUIObject>(tag);
        QSCommandUIObject element(item);
        // The toolbar item shows the state by its check and the menu item by its title, so the
        // flag has to agree with the tag.
        const bool toolbar = tag == kQSTrackChangesToolbarCommand;
        EXPECT_TRUE(QSTrackChangesCommand(&Document(), true, toolbar).Update(element));
        return *item;
    }
    // The whole line the fake dialog logs for the question: title, message, then the buttons in
    // order. Comparing it as one string catches a change to any of them.
    static constexpr const char* kQuestion =
        "ask : Turn Off Change Tracking [To turn off change tracking, you must accept or reject "
        "all changes.] [Reject All Changes|Accept All Changes|Cancel] owned";
};

TEST_F(QSTrackChangesCommandTest, TurningOnIsImmediateReportedAndMarksTheDocument) {
    // Inserted while tracking is still off, so this text is not a tracked change; the later
    // insertion is.
    Text().InsertText("Plain.", QSRangeSpec(0, 0), false, false);
    EXPECT_EQ(Updated(kQSTrackChangesMenuCommand).mTitle, "Tur&n On Tracking");

    EXPECT_TRUE(Toggle());
    EXPECT_EQ(Document().GetTrackingState(), 1);
    EXPECT_TRUE(mPlatform.IsModified());
    EXPECT_EQ(mEvents, std::vector<std::string>{"TrackChangesON"});
    EXPECT_TRUE(mLog.empty());
    const FakeCommandUIObject menu = Updated(kQSTrackChangesMenuCommand);
    EXPECT_EQ(menu.mTitle, "Tur&n Off Tracking");
    EXPECT_TRUE(menu.mEnabled);
    // Typing is tracked now.
    Text().InsertText("New ", QSRangeSpec(0, 0), false, false);
    EXPECT_TRUE(Document().HasTrackedChanges());
}

TEST_F(QSTrackChangesCommandTest, TurningOffWithoutChangesAsksNothing) {
    // The given script has tracking on, so this toggle turns it off. With no changes to settle
    // there is no question, and unlike turning on, it reports no event.
    Given("Plain.", {});
    EXPECT_TRUE(Toggle());
    EXPECT_EQ(Document().GetTrackingState(), 0);
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(mPlatform.IsModified());
    EXPECT_TRUE(mEvents.empty());
}

TEST_F(QSTrackChangesCommandTest, TheAnswerDecidesWhatBecomesOfTheChanges) {
    // "Keep new old." with "new " added and "old" deleted.
    const struct Case {
        const char* press;
        const char* marked;
        int state;
        bool modified;
    } cases[] = {
        {"Cancel", "Keep [+1 new ][-2 old].", 1, false},
        {"Accept All Changes", "Keep new .", 0, true},
        {"Reject All Changes", "Keep old.", 0, true},
        // Closing the question without a button is a cancel.
        {"", "Keep [+1 new ][-2 old].", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Each entry gives start, end, a number and whether the range is a deletion. In "Keep new
        // old." 5 to 9 is "new " and 9 to 12 is "old", so accepting keeps the first and drops the
        // second, giving "Keep new .", and rejecting does the opposite. The script is set up
        // afresh for each case because an answer may alter it.
        Given("Keep new old.", {{5, 9, 1, false}, {9, 12, 2, true}});
        mLog.clear();
        mDialogs->mPress = c.press;

        EXPECT_TRUE(Toggle());
        EXPECT_EQ(mLog, std::vector<std::string>{kQuestion});
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_EQ(Document().GetTrackingState(), c.state);
        EXPECT_EQ(mPlatform.IsModified(), c.modified);
    }
    // Turning off is one step, which brings the changes and tracking back.
    Text().GetUndoMgr()->Undo();
    EXPECT_EQ(Marked(), "Keep [+1 new ][-2 old].");
    EXPECT_EQ(Document().GetTrackingState(), 1);
}

TEST_F(QSTrackChangesCommandTest, AChangeLeftOnlyInAnAlternateIsAskedAboutToo) {
    Given("Plain.", {});
    auto alt = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
    alt->InsertText("Other take.", QSRangeSpec(0, 0), false, false);
    // The main text has no changes; only "Other ", characters 0 to 6 of the alternate, is a
    // tracked addition. The question must still come up, and rejecting must reach into the
    // alternate and leave "take.".
    alt->SetFontSpec(QSFontDesc::MakeTrackedAddition(1, 1000), QSRangeSpec(0, 6), false);
    Text().GetTextData().GetAltManager().AddAlt(alt);
    mDialogs->mPress = "Reject All Changes";

    EXPECT_TRUE(Toggle());
    EXPECT_EQ(mLog, std::vector<std::string>{kQuestion});
    EXPECT_EQ(alt->GetText(QSRangeSpec(0, alt->GetTextLength()), 0), "take.");
    EXPECT_EQ(Document().GetTrackingState(), 0);
}

TEST_F(QSTrackChangesCommandTest, WhileSuspendedTheItemIsUntitledCheckedAndDoesNothing) {
    Given("Keep new.", {{5, 8, 1, false}});
    // Suspended is neither on nor off, so the menu item gets an empty title. That differs from
    // "untouched", the title of an item Update has not set.
    Document().SuspendTracking();
    const FakeCommandUIObject menu = Updated(kQSTrackChangesMenuCommand);
    EXPECT_EQ(menu.mTitle, "");
    EXPECT_FALSE(menu.mChecked); // the menu item is titled, not checked
    EXPECT_TRUE(Updated(kQSTrackChangesToolbarCommand).mChecked);

    // The command returns true but asks nothing and changes nothing, even though the script has a
    // tracked change. Resuming then brings back state 1, as before the suspension.
    EXPECT_TRUE(Toggle());
    EXPECT_EQ(Document().GetTrackingState(), QSChangeTracker::kSuspended);
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(mPlatform.IsModified());
    Document().ResumeTracking();
    EXPECT_EQ(Document().GetTrackingState(), 1);
}

TEST_F(QSTrackChangesCommandTest, TheToolbarItemIsCheckedByTheStateAndTheItemNeedsAScriptText) {
    Given("Plain.", {});
    EXPECT_TRUE(Updated(kQSTrackChangesToolbarCommand).mChecked);
    Document().SetTrackingState(0);
    EXPECT_FALSE(Updated(kQSTrackChangesToolbarCommand).mChecked);
    // Without setting the title only the checked state is set.
    auto item = std::make_shared<FakeCommandUIObject>(kQSTrackChangesMenuCommand);
    QSCommandUIObject element(item);
    Document().SetTrackingState(1);
    // With both flags false even the menu item shows the state by its check, and its title stays
    // as it was.
    QSTrackChangesCommand(&Document(), false, false).Update(element);
    EXPECT_EQ(item->mTitle, "untouched");
    EXPECT_TRUE(item->mChecked);

    // With no display there is no script text to act on, so the item is disabled.
    mDisplays->mDisplay = nullptr;
    EXPECT_FALSE(Updated(kQSTrackChangesMenuCommand).mEnabled);
}

TEST_F(QSTrackChangesCommandTest, ASwitchTheTextsDelegateRefusesLeavesTheDocumentUnmodified) {
    RefusingDelegate refusing;
    Text().SetCommandDelegate(&refusing);
    // Tracking starts off here, so this tries to turn it on. The refused switch still returns
    // true, so the state and the modified flag are what show that nothing happened.
    EXPECT_TRUE(Toggle());
    EXPECT_EQ(Document().GetTrackingState(), 0);
    EXPECT_FALSE(mPlatform.IsModified());
}

// A null document must be accepted by both methods. Update then titles the item as if tracking
// were off, and Execute reports no event.
TEST_F(QSTrackChangesCommandTest, WithoutADocumentNothingHappens) {
    EXPECT_TRUE(QSTrackChangesCommand(nullptr, true, false).Execute());
    auto item = std::make_shared<FakeCommandUIObject>(kQSTrackChangesMenuCommand);
    QSCommandUIObject element(item);
    EXPECT_TRUE(QSTrackChangesCommand(nullptr, true, false).Update(element));
    EXPECT_EQ(item->mTitle, "Tur&n On Tracking");
    EXPECT_TRUE(mEvents.empty());
}

TEST_F(QSTrackChangesCommandTest, ValidationBuildsTheCommandOfEachTrackingTag) {
    Given("Keep new.", {{5, 8, 1, false}});
    // Puts the caret at the start of the tracked "new", characters 5 to 8, so that accepting or
    // rejecting a single change has something to act on and the item is enabled.
    CaretAt(5);
    const struct Case {
        int32_t tag;
        const char* title;
        bool checked;
    } cases[] = {
        {kQSTrackChangesMenuCommand, "Tur&n Off Tracking", false},
        {kQSTrackChangesToolbarCommand, "Tur&n Off Tracking", true},
        {kQSAcceptChangeCommand, "untouched", false},
        {kQSRejectChangeCommand, "untouched", false},
        {kQSAcceptAllChangesCommand, "untouched", false},
        {kQSRejectAllChangesCommand, "untouched", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto item = std::make_shared<FakeCommandUIObject>(c.tag);
        QSCommandUIObject element(item);
        ASSERT_TRUE(
            QSTrackedChangeCommandFactory::CreateCommand(&Document(), c.tag).Update(element));
        EXPECT_TRUE(item->mEnabled);
        EXPECT_EQ(item->mTitle, c.title);
        EXPECT_EQ(item->mChecked, c.checked);
    }
    // A tag that has nothing to do with tracking gives an empty command, which a caller can test
    // for with IsEmpty.
    EXPECT_TRUE(
        QSTrackedChangeCommandFactory::CreateCommand(&Document(), kQSUndoCommand).IsEmpty());
}

} // namespace
