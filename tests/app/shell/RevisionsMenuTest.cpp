// The Revisions menu's tracking items, chosen as the writer chooses them on a script: the
// switch's title follows the state, typing is tracked, a change is accepted at the caret or all
// at once, the switch asks before it drops the changes, and Edit ▸ Undo takes each step back.
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSSPDocument.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Opens a private copy of the sample script, so a test can change and save it without touching the
// example. copy_file is called without options and throws if the target exists, so the folder must
// not hold a sample.qsx yet. The helpers keep no state: they take the document and find its window
// again with WindowOf.
class RevisionsMenuTest : public DocumentWindowFixture {
protected:
    RevisionsMenuTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
    }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    // The cast is unchecked, so this may only be given a script. The text document test below
    // works through Enabled alone.
    static QSSPDocument& Script(QKRozavDocument& document) {
        return static_cast<QSSPDocument&>(*document.GetRozavDocument());
    }
    static void CaretAt(QKRozavDocument& document, size_t at) {
        document.GetRozavDocument()->GetRozavText()->Selection().SetSelection(
            QSRangeSpec(static_cast<int>(at)), false);
    }
    // The item is dereferenced without a check, so the tag must belong to an item of the window.
    static bool Enabled(QKRozavDocument& document, int32_t command) {
        QKQuillstoneDocumentWindow& window = WindowOf(document);
        return QKMenuValidation::ValidateItem(*window.itemWithTag(command), &window);
    }
    // The item's text, with the mark of its key.
    static std::string TrackingTitle(QKRozavDocument& document) {
        // Validation is run for its side effect and its result dropped: the title is read only
        // after it, so that it is the one for the present tracking state.
        Enabled(document, kQSTrackChangesMenuCommand);
        return WindowOf(document).itemWithTag(kQSTrackChangesMenuCommand)->text().toStdString();
    }
    static bool Undo(QKRozavDocument& document) {
        return Choose(document, WindowOf(document).itemWithTag(kQSUndoCommand));
    }
};

} // namespace

// One script goes through every step, and each Undo prepares the next one: the change that is
// accepted must come back before it can be rejected, and again before the switch can ask about it.
TEST_F(RevisionsMenuTest, TrackingAcceptingAndRejectingFromTheMenuAreEachUndone) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QSSPDocument& script = Script(*document);
    const std::string original = TextOf(*document);
    const size_t start = original.find("Wind rattles");
    ASSERT_NE(start, std::string::npos);

    // Nothing to accept while tracking is off.
    EXPECT_EQ(TrackingTitle(*document), "Tur&n On Tracking");
    EXPECT_FALSE(Enabled(*document, kQSAcceptAllChangesCommand));
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSTrackChangesMenuCommand)));
    EXPECT_EQ(script.GetTrackingState(), 1);
    EXPECT_EQ(TrackingTitle(*document), "Tur&n Off Tracking");
    // Turning tracking on counts as a change of the document even though no text was edited.
    EXPECT_TRUE(document->IsModified());

    CaretAt(*document, start);
    Type(*document, "Zed ");
    ASSERT_EQ(TextOf(*document).find("Zed Wind rattles"), start);
    ASSERT_TRUE(script.HasTrackedChanges());
    // Accepting keeps the text and rejecting removes it, so this copy is what the text must equal
    // after an accept and after a reject is undone.
    const std::string typed = TextOf(*document);

    // The caret after the insertion names no change; before it, the whole insertion.
    CaretAt(*document, start + 4);
    // "Zed " fills the offsets start to start + 3, so start + 4 is already the W of "Wind".
    EXPECT_FALSE(Enabled(*document, kQSAcceptChangeCommand));
    CaretAt(*document, start);
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSAcceptChangeCommand)));
    EXPECT_EQ(TextOf(*document), typed);
    // The text is the same before and after accepting, so only the tracked mark shows that the
    // command worked.
    EXPECT_FALSE(script.HasTrackedChanges());
    ASSERT_TRUE(Undo(*document));
    EXPECT_TRUE(script.HasTrackedChanges());

    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSRejectAllChangesCommand)));
    EXPECT_EQ(TextOf(*document), original);
    // Rejecting all changes takes out "Zed " but leaves tracking itself on.
    EXPECT_EQ(script.GetTrackingState(), 1);
    ASSERT_TRUE(Undo(*document));
    EXPECT_EQ(TextOf(*document), typed);
    EXPECT_TRUE(script.HasTrackedChanges());

    // Turning tracking off with the change left asks; cancelling keeps everything.
    mDialogs->mPress = "Cancel";
    // Choose is true here although the question is cancelled: it tells that the item was chosen,
    // not that tracking changed.
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSTrackChangesMenuCommand)));
    // The log is not cleared in this test, so a count of one also shows that switching on,
    // accepting and rejecting asked nothing.
    ASSERT_EQ(QuestionsOf(mLog).size(), 1u);
    EXPECT_EQ(QuestionsOf(mLog).back(),
              "ask : Turn Off Change Tracking [To turn off change tracking, you must accept or "
              "reject all changes.] [Reject All Changes|Accept All Changes|Cancel] owned");
    EXPECT_EQ(script.GetTrackingState(), 1);
    EXPECT_TRUE(script.HasTrackedChanges());

    mDialogs->mPress = "Accept All Changes";
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSTrackChangesMenuCommand)));
    EXPECT_EQ(TextOf(*document), typed);
    EXPECT_FALSE(script.HasTrackedChanges());
    EXPECT_EQ(script.GetTrackingState(), 0);
    EXPECT_EQ(TrackingTitle(*document), "Tur&n On Tracking");
    EXPECT_FALSE(Enabled(*document, kQSAcceptAllChangesCommand));

    // A single Undo brings back both the tracked change and the tracking state, so accepting and
    // switching off must stay one step.
    ASSERT_TRUE(Undo(*document));
    EXPECT_EQ(script.GetTrackingState(), 1);
    EXPECT_TRUE(script.HasTrackedChanges());
    EXPECT_EQ(TrackingTitle(*document), "Tur&n Off Tracking");
}

TEST_F(RevisionsMenuTest, ATextDocumentHasTheTrackingItemsDisabled) {
    const fs::path text = mFolder.Path() / "text.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "tests/app/data/text-document.qsx", text);
    QKRTDocument* document = Open<QKRTDocument>(text);
    ASSERT_NE(document, nullptr);
    for (const int32_t command :
         {kQSTrackChangesMenuCommand, kQSAcceptChangeCommand, kQSRejectChangeCommand,
          kQSAcceptAllChangesCommand, kQSRejectAllChangesCommand}) {
        EXPECT_FALSE(Enabled(*document, command)) << command;
    }
}
