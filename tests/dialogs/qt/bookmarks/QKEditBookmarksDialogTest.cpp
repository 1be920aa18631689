// The Edit Bookmarks window over the example script, offscreen: the controls an empty list
// disables, renaming at every keystroke, deleting, Go To keeping the window, and OK or Cancel.
#include "dialogs/qt/bookmarks/QKEditBookmarksDialog.h"

#include "script/text/QSSceneNumberMgr.h"
#include "support/dialogs/SampleScriptDocument.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace qs::test;

namespace {

// Each test puts its bookmarks into the script first and opens the dialog afterwards. It then
// compares what the window shows with what the script holds.
class QKEditBookmarksDialogTest : public ::testing::Test {
protected:
    // A bookmark on the paragraphs that start at the offsets.
    void Bookmark(int offset, const std::string& name) {
        // Bookmarks are kept as paragraph data of the scene number manager under their own kind;
        // the dialog finds them there.
        mScript.Text().GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark,
                                                                    name, QSPositionSpec(offset));
    }
    std::vector<std::string> ScriptBookmarks() {
        // A second dialog model reads the list from the script anew, so edits that are still held
        // by the dialog under test do not show up in the result.
        QSEditBookmarksDialog fresh(mDisplay);
        std::vector<std::string> names;
        for (int32_t index = 0; index < fresh.GetCount(); ++index)
            names.push_back(fresh.GetBookmarkName(index));
        return names;
    }
    // The start of the paragraph after the one that holds the offset.
    int NextParagraph(int offset) {
        // Paragraphs end with '\r', so the next one starts just after it: in "AB\rCD" offset 0
        // gives 3. A '\r' must follow the offset.
        const std::string text = mScript.Text().GetText(qs::textinterface::range::DOCUMENT, 0);
        return static_cast<int>(text.find('\r', static_cast<size_t>(offset))) + 1;
    }
    // Looks a widget up by its object name. A missing one is reported but still returned as null,
    // since the fatal assertions of gtest cannot be used in a function that returns a value.
    template <typename Widget>
    Widget* Find(QKEditBookmarksDialogController& controller, const char* name) {
        Widget* widget = controller.window()->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    SampleScriptDocument mScript;
    // Takes a pointer to the script's text, so it has to be declared after mScript: members are
    // built in the order of their declaration and destroyed in reverse.
    FakeTextDisplay mDisplay{&mScript.Text()};
};

} // namespace

TEST_F(QKEditBookmarksDialogTest, AScriptWithoutBookmarksDisablesEveryControl) {
    QKEditBookmarksDialog dialog(mDisplay, nullptr);
    QKEditBookmarksDialogController controller(dialog, nullptr);
    for (const char* name : {"titleField", "bookmarksTable", "gotoButton", "deleteButton"})
        EXPECT_FALSE(Find<QWidget>(controller, name)->isEnabled()) << name;
    // Confirming an empty list must work too and may not create a bookmark.
    controller.ok();
    EXPECT_TRUE(ScriptBookmarks().empty());
}

TEST_F(QKEditBookmarksDialogTest, TypingRenamesTheSelectedBookmarkAndOkWritesTheList) {
    // Each bookmark gets a paragraph of its own, so Go To can be checked by the offset it selects.
    const int second = NextParagraph(0);
    const int third = NextParagraph(second);
    Bookmark(0, "Opening");
    Bookmark(second, "Middle");
    Bookmark(third, "End");
    QKEditBookmarksDialog dialog(mDisplay, nullptr);
    QKEditBookmarksDialogController controller(dialog, nullptr);
    auto* table = Find<QListWidget>(controller, "bookmarksTable");
    auto* title = Find<QLineEdit>(controller, "titleField");
    ASSERT_EQ(table->count(), 3);
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(title->text(), "Opening");

    table->setCurrentRow(1);
    EXPECT_EQ(title->text(), "Middle");
    // With the old name selected, the first key replaces it; otherwise the typed text would be
    // added to "Middle".
    title->selectAll();
    QTest::keyClicks(title, "Act Two");
    // The list row and the dialog's model both follow the typing, without Return or a change of
    // focus.
    EXPECT_EQ(table->item(1)->text(), "Act Two");
    EXPECT_EQ(dialog.GetBookmarkName(1), "Act Two");

    // Go To selects the paragraph behind the window, which stays.
    controller.gotoBookmark();
    EXPECT_EQ(mDisplay.GetSelectionRange().start, second);

    // Delete acts on the selected row, here "End". The rename of row 1 must survive the change of
    // selection.
    table->setCurrentRow(2);
    Find<QPushButton>(controller, "deleteButton")->click();
    EXPECT_EQ(table->count(), 2);
    EXPECT_EQ(ScriptBookmarks(), (std::vector<std::string>{"Opening", "Middle", "End"}))
        << "nothing is written before OK";
    controller.ok();
    EXPECT_EQ(ScriptBookmarks(), (std::vector<std::string>{"Opening", "Act Two"}));
}

TEST_F(QKEditBookmarksDialogTest, CancelLeavesTheScriptsBookmarks) {
    Bookmark(0, "Opening");
    {
        // The block closes the dialog before the script is read, so the check also covers anything
        // its end might write.
        QKEditBookmarksDialog dialog(mDisplay, nullptr);
        QKEditBookmarksDialogController controller(dialog, nullptr);
        // The only bookmark is first renamed and then deleted. Both edits live in the dialog until
        // OK, so Cancel has nothing to take back in the script.
        QTest::keyClicks(Find<QLineEdit>(controller, "titleField"), " Scene");
        Find<QPushButton>(controller, "deleteButton")->click();
        EXPECT_FALSE(Find<QLineEdit>(controller, "titleField")->isEnabled())
            << "no row is left to rename";
        controller.cancel();
    }
    EXPECT_EQ(ScriptBookmarks(), std::vector<std::string>{"Opening"});
}
