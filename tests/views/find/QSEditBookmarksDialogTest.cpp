#include "views/find/QSEditBookmarksDialog.h"

#include "script/scenes/QSSceneNumberMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qs::test;

namespace {

// Bookmarks on the second, fifth and ninth of the ten paragraphs.
class QSEditBookmarksDialogTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        Bookmark(1, "Act");
        Bookmark(4, "Middle");
        Bookmark(8, "Garden");
    }
    void Bookmark(int paragraph, const std::string& name) {
        mText->GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark, name,
                                              QSPositionSpec(Start(paragraph)));
    }
    int Start(int paragraph) const { return mStarts[static_cast<size_t>(paragraph)]; }
    // The script's bookmarks as a fresh dialog lists them.
    std::vector<std::string> ScriptBookmarks(FakeTextDisplay& display) const {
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
    for (const int32_t index : {-1, 3, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(dialog.GetBookmarkName(index), "");
        dialog.SetBookmarkName(index, "Nowhere");
        dialog.DeleteBookmark(index);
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
    EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(Start(4), Start(5)));
}

TEST_F(QSEditBookmarksDialogTest, OnlyApplyWritesTheEditedListBack) {
    FakeTextDisplay display(mText);
    {
        QSEditBookmarksDialog cancelled(display);
        cancelled.SetBookmarkName(0, "Opening");
        cancelled.DeleteBookmark(2);
    }
    EXPECT_EQ(ScriptBookmarks(display), (std::vector<std::string>{"Act", "Middle", "Garden"}));

    QSEditBookmarksDialog dialog(display);
    dialog.SetBookmarkName(0, "Opening");
    // A bookmark renamed to nothing goes as a deleted one does.
    dialog.SetBookmarkName(1, "");
    dialog.DeleteBookmark(2);
    dialog.ApplyBookmarks();
    EXPECT_EQ(ScriptBookmarks(display), std::vector<std::string>{"Opening"});
}

TEST_F(QSEditBookmarksDialogTest, DeletingEveryBookmarkClearsTheScript) {
    FakeTextDisplay display(mText);
    QSEditBookmarksDialog dialog(display);
    while (dialog.GetCount() > 0)
        dialog.DeleteBookmark(0);
    dialog.ApplyBookmarks();
    EXPECT_TRUE(ScriptBookmarks(display).empty());
}
