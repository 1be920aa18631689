/*
 * Checks that the bookmarks dialog edits a list of its own, read from the script when the dialog
 * is made, and that the script changes when ApplyBookmarks is called. Tests edit through one
 * dialog and read the outcome through a second, fresh one. The last test goes through the script
 * pane's command instead, with a factory whose dialogs note their bookmark count.
 */
#include "views/find/QSEditBookmarksDialog.h"

#include "script/text/QSSceneNumberMgr.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "views/script/QSScriptPaneCommandHandler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qs::test;

namespace {

// Keeps the names of the bookmarks each dialog it made listed when it ran.
class ListingFactory : public QSEditBookmarksDialogFactory {
public:
    // Run returns at once after noting the count, so the pane's command can be tested without
    // anything being shown. The counts live in the test and are held by reference, because the
    // test reads them after the command has finished.
    class Dialog : public QSEditBookmarksDialog {
    public:
        Dialog(QSTextDisplay& display, std::vector<int32_t>& counts)
            : QSEditBookmarksDialog(display), mCounts(counts) {}
        void Run() override { mCounts.push_back(GetCount()); }

    private:
        std::vector<int32_t>& mCounts;
    };

    explicit ListingFactory(std::vector<int32_t>& counts) : mCounts(counts) {}
    std::unique_ptr<QSEditBookmarksDialog> CreateDialog(QSTextDisplay& display) override {
        return std::make_unique<Dialog>(display, mCounts);
    }

private:
    std::vector<int32_t>& mCounts;
};

// Bookmarks on the second, fifth and ninth of the ten paragraphs.
class QSEditBookmarksDialogTest : public ScriptTextTest {
protected:
    // The base class goes first: Bookmark needs the inherited text and paragraph starts.
    void SetUp() override {
        ScriptTextTest::SetUp();
        Bookmark(1, "Act");
        Bookmark(4, "Middle");
        Bookmark(8, "Garden");
    }
    void Bookmark(int paragraph, const std::string& name) {
        mText->GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark, name,
                                                            QSPositionSpec(Start(paragraph)));
    }
    // The index is not checked, so the paragraph must be one that mStarts holds; a negative one
    // would turn into a huge index.
    int Start(int paragraph) const { return mStarts[static_cast<size_t>(paragraph)]; }
    // The script's bookmarks as a fresh dialog lists them.
    std::vector<std::string> ScriptBookmarks(FakeTextDisplay& display) const {
        // A new dialog reads the script again, so unsaved edits in another dialog over the same
        // display don't show up here.
        QSEditBookmarksDialog fresh(display);
        std::vector<std::string> names;
        for (int32_t index = 0; index < fresh.GetCount(); ++index)
            names.push_back(fresh.GetBookmarkName(index));
        return names;
    }

    ScopedPaneTimers mTimers;
};

} // namespace

TEST_F(QSEditBookmarksDialogTest, IndexesOutsideTheListChangeNothing) {
    FakeTextDisplay display(mText);
    QSEditBookmarksDialog dialog(display);
    ASSERT_EQ(dialog.GetCount(), 3);
    // With three bookmarks, 3 is the first index past the end; -1 tests the other side.
    for (const int32_t index : {-1, 3, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(dialog.GetBookmarkName(index), "");
        dialog.SetBookmarkName(index, "Nowhere");
        dialog.DeleteBookmark(index);
        // Set anew in each pass, so a jump made for a bad index would show as a moved selection.
        display.SetSelection(QSRangeSpec(2), false);
        dialog.GoToBookmark(index);
        EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(2, 2));
    }
    EXPECT_EQ(dialog.GetCount(), 3);
    EXPECT_EQ(dialog.GetBookmarkName(2), "Garden");
}

TEST_F(QSEditBookmarksDialogTest, GoingToABookmarkSelectsItsParagraph) {
    FakeTextDisplay display(mText);
    QSEditBookmarksDialog dialog(display);
    dialog.GoToBookmark(1);
    // Index 1 is the bookmark on paragraph 4. The selection runs to the start of paragraph 5 and
    // so takes in the paragraph break.
    EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(Start(4), Start(5)));
}

TEST_F(QSEditBookmarksDialogTest, OnlyApplyWritesTheEditedListBack) {
    FakeTextDisplay display(mText);
    {
        // Destroyed at the end of the scope without being applied, which must leave the script as
        // it was.
        QSEditBookmarksDialog cancelled(display);
        cancelled.SetBookmarkName(0, "Opening");
        cancelled.DeleteBookmark(2);
    }
    EXPECT_EQ(ScriptBookmarks(display), (std::vector<std::string>{"Act", "Middle", "Garden"}));

    QSEditBookmarksDialog dialog(display);
    dialog.SetBookmarkName(0, "Opening");
    // A bookmark renamed to nothing goes as a deleted one does.
    dialog.SetBookmarkName(1, "");
    // Index 2 is still "Garden" here, because the bookmark renamed to nothing keeps its place in
    // the list until the list is applied. Were it removed at once, 2 would lie outside the list
    // and "Garden" would survive.
    dialog.DeleteBookmark(2);
    dialog.ApplyBookmarks();
    EXPECT_EQ(ScriptBookmarks(display), std::vector<std::string>{"Opening"});
}

TEST_F(QSEditBookmarksDialogTest, DeletingEveryBookmarkClearsTheScript) {
    FakeTextDisplay display(mText);
    QSEditBookmarksDialog dialog(display);
    // Deleting index 0 moves the others down, so three passes empty the list.
    while (dialog.GetCount() > 0)
        dialog.DeleteBookmark(0);
    dialog.ApplyBookmarks();
    EXPECT_TRUE(ScriptBookmarks(display).empty());
}

TEST_F(QSEditBookmarksDialogTest, ThePaneRunsTheFactorysDialogOverAScriptOnly) {
    std::vector<int32_t> counts;
    std::vector<std::string> events;
    ScopedFake<QSEditBookmarksDialogFactory, ListingFactory> factory(counts);
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    FakeTextDisplay display(mText);
    QSScriptPaneCommandHandler(display).EditBookmarks();
    // One dialog ran and listed all three bookmarks, and the command was tracked once.
    EXPECT_EQ(counts, std::vector<int32_t>{3});
    EXPECT_EQ(events, std::vector<std::string>{"Bookmarks"});

    const std::shared_ptr<QSRozavText> plain = NewText();
    FakeTextDisplay plainDisplay(plain.get());
    QSScriptPaneCommandHandler(plainDisplay).EditBookmarks();
    // Still the one run from before: over a plain text the command makes no dialog run.
    EXPECT_EQ(counts.size(), 1u);
}
