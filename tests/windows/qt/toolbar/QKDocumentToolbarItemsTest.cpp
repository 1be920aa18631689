/*
 * Checks the document toolbar's bookmark, highlighter, split, alignment and style items in a real
 * script window. The items take their state from the window when validated: the bookmarks from the
 * script text, the split items from the split view, the segmented ones from the focused text view.
 * Each also asks the application whether its command is barred, which the tests steer through
 * mBarred. A change in the text, the panes or mBarred therefore shows after the next validate() or
 * menu update, not at once.
 */
#include "windows/qt/toolbar/QKBookmarkToolbarItem.h"
#include "windows/qt/toolbar/QKBookmarksToolbarItemMenuDelegate.h"
#include "windows/qt/toolbar/QKHighlighterToolbarItem.h"
#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"
#include "windows/qt/toolbar/QKSplitToolbarItem.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSNamedColor.h"
#include "core/ui/QSColorMenuMgr.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/qt/controllers/ScriptDocumentWindow.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

using qs::test::ScriptDocumentWindow;

// A script of three paragraphs in its window, shown and active.
class QKDocumentToolbarItemsTest : public ::testing::Test {
protected:
    QKDocumentToolbarItemsTest() {
        // The cast holds because mDisplays has put a QKDisplayMgr in place as the shared display
        // manager. It is registered for notifications before the window is activated.
        static_cast<QKDisplayMgr&>(QSAbstractSingleton<QSDisplayMgr>::The())
            .RegisterObservers(QSNotificationCenter::The());
        // The paragraphs start at offsets 0, 16 and 27: the heading has 15 characters and "She
        // waits." has 10, each followed by a return. The bookmark tests depend on these offsets.
        mWindow.Text().InsertText("INT. HALL - DAY\rShe waits.\rHe runs.", QSRangeSpec(0), false,
                                  false);
        mWindow.Activate();
        // The segmented items look for a focused text view, so without this they would validate as
        // disabled.
        mWindow.Pane().rozavTextView()->setFocus();
    }

    // Finds an item by its type among the toolbar's children, so the test depends on neither
    // position nor label.
    template <typename Item> Item& ToolbarItem() {
        Item* item = mWindow.Controller().toolbar().findChild<Item*>();
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // The titles of the bookmarks menu, "-" for a separator, "(off)" after a disabled entry.
    std::vector<std::string> OpenBookmarks() {
        QKBookmarkToolbarItem& item = ToolbarItem<QKBookmarkToolbarItem>();
        // Fills the menu through its delegate without popping it up, which would wait for the
        // user.
        item.menuDelegate().updateMenu(*item.menu());
        std::vector<std::string> titles;
        for (const QAction* entry : item.menu()->actions()) {
            std::string title = entry->isSeparator() ? "-" : entry->text().toStdString();
            titles.push_back(entry->isEnabled() ? title : title + " (off)");
        }
        return titles;
    }
    // Attaches a bookmark to the paragraph at the offset; the menu reads it from the same scene
    // number manager data.
    void Bookmark(int offset, const std::string& name) {
        mWindow.Text().GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark,
                                                                    name, QSPositionSpec(offset));
    }

    // Both fakes are declared before the window, so they are in place while it is built and are
    // removed after it is destroyed.
    ScopedFake<QSDisplayMgr, QKDisplayMgr> mDisplays;
    ScopedFake<QSApp, ValidationApp> mApplication;
    ScriptDocumentWindow mWindow;
};

TEST_F(QKDocumentToolbarItemsTest, TheBookmarksMenuListsTheBookmarksBetweenItsFixedEntries) {
    const std::vector<std::string> none = {"Add Bookmark", "No Bookmarks (off)", "-",
                                           "Edit Bookmarks…"};
    EXPECT_EQ(OpenBookmarks(), none);
    // Opening it again does not add entries.
    EXPECT_EQ(OpenBookmarks(), none);

    // Added in reverse on purpose: the menu lists bookmarks by their place in the script, so
    // "Start" at 0 comes before "Chase" at 27.
    Bookmark(27, "Chase");
    Bookmark(0, "Start");
    const std::vector<std::string> two = {"Add Bookmark", "Start", "Chase", "-",
                                          "Edit Bookmarks…"};
    EXPECT_EQ(OpenBookmarks(), two);
    EXPECT_EQ(OpenBookmarks(), two);

    // Choosing one selects its paragraph.
    QKBookmarkToolbarItem& item = ToolbarItem<QKBookmarkToolbarItem>();
    // Entry 2 is "Chase", after "Add Bookmark" and "Start", so the selection must move to the
    // third paragraph at 27.
    item.menuDelegate().menuItemSelected(item.menu()->actions().at(2));
    EXPECT_EQ(mWindow.Text().GetSelection().start, 27);

    // A read-only text or a barred command disables the bookmarks and the last entry.
    const std::vector<std::string> off = {"Add Bookmark", "Start (off)", "Chase (off)", "-",
                                          "Edit Bookmarks… (off)"};
    mApplication->mBarred = {QKBookmarkToolbarItem::kBookmarksCommand};
    EXPECT_EQ(OpenBookmarks(), off);
    // The bar is lifted first, so the read-only text alone has to account for the disabled
    // entries.
    mApplication->mBarred.clear();
    mWindow.Text().SetReadOnly(true);
    EXPECT_EQ(OpenBookmarks(), off);
}

TEST_F(QKDocumentToolbarItemsTest, TheBookmarkAndHighlightButtonsFollowTheGateAndTheScriptPane) {
    QKBookmarkToolbarItem& bookmarks = ToolbarItem<QKBookmarkToolbarItem>();
    QKHighlighterToolbarItem& highlighter = ToolbarItem<QKHighlighterToolbarItem>();
    // Validates the toolbar as a whole; the later calls go to the single item.
    mWindow.Controller().toolbar().validateItems();
    EXPECT_TRUE(bookmarks.isEnabled());
    EXPECT_TRUE(highlighter.highlightAction().isEnabled());

    mApplication->mBarred = {QKBookmarkToolbarItem::kBookmarksCommand};
    bookmarks.validate();
    EXPECT_FALSE(bookmarks.isEnabled());

    // A hidden window's items are left as they are.
    mApplication->mBarred.clear();
    // The bar is gone by now, so a validation that ran would enable the item. Its staying disabled
    // shows that validate() leaves items of a hidden window alone.
    mWindow.Window().hide();
    bookmarks.validate();
    EXPECT_FALSE(bookmarks.isEnabled());
}

TEST_F(QKDocumentToolbarItemsTest, TheHighlighterShowsItsColourAndHighlightsTheSelection) {
    // Gives the test its own highlighter colour, so one picked elsewhere in the run cannot replace
    // the default.
    ScopedService<QSHighlighterColor> freshColour;
    QKHighlighterToolbarItem& highlighter = ToolbarItem<QKHighlighterToolbarItem>();
    highlighter.updateHighlightButtonColor();
    // Draws the icon anew on each call and samples one pixel inside the colour patch. A change in
    // the icon's layout could move the patch away from (20, 15).
    auto swatch = [&highlighter] {
        return highlighter.highlightAction().icon().pixmap(44, 32).toImage().pixelColor(20, 15);
    };
    EXPECT_EQ(swatch(), QKToQColor(QSColor::kPink)) << "Pink until the writer picks another";
    // The colour menu offers the named colours and a custom one.
    EXPECT_EQ(highlighter.highlighterMenu().actions().size(),
              static_cast<qsizetype>(QSNamedColor::GetColorList().size() + 1));

    // Unlike above, the button is not told to repaint directly; the new colour reaches it through
    // the posted notification.
    QSColorMenuMgr::SetHighlighterColor(QSColor::kYellow);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kHighlighterColorChanged,
                                                 nullptr);
    EXPECT_EQ(swatch(), QKToQColor(QSColor::kYellow));

    // Offsets 0 to 4 cover "INT.", and the same range is read back after the click.
    mWindow.Text().Selection().SetSelection(QSRangeSpec(0, 4), false);
    highlighter.highlightAction().click();
    EXPECT_EQ(mWindow.Text().GetFontSpec(QSRangeSpec(0, 4)).GetBackgroundColor(), QSColor::kYellow);
}

TEST_F(QKDocumentToolbarItemsTest, TheSplitItemsFollowTheSplitStateAndTheGate) {
    QKSplitToolbarItem& split = ToolbarItem<QKSplitToolbarItem>();
    // Collects the states in a fixed order: split horizontally, split vertically, unsplit, swap.
    auto enabled = [&split] {
        std::vector<bool> states;
        for (const int32_t command : {QKSplitToolbarItem::kSplitHorizontally,
                                      QKSplitToolbarItem::kSplitVertically,
                                      QKSplitToolbarItem::kUnsplitPanels,
                                      QKSplitToolbarItem::kSwapPanels})
            states.push_back(split.itemWithTag(command)->isEnabled());
        return states;
    };
    split.validate();
    // With a single pane there is nothing to unsplit or swap.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false}));

    QKSplitView& panes = *mWindow.Controller().splitViewModel();
    QKScriptPaneViewFactory factory(mWindow.Document());
    // Splits the view directly instead of through the toolbar, so validate() must read the state
    // from the split view and not from its own last choice.
    ASSERT_TRUE(panes.SplitVertically(factory.CreateView(QSPanelType::kScript, panes), 0));
    split.validate();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));

    // Barring one split command turns off that entry alone, unlike the segmented controls, where
    // barring the first command turns off the whole item.
    mApplication->mBarred = {QKSplitToolbarItem::kSplitVertically};
    split.validate();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, true}));
}

TEST_F(QKDocumentToolbarItemsTest, TheSplitItemsSplitAndUnsplitThePanesAndReportEachChoice) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    QKSplitToolbarItem& split = ToolbarItem<QKSplitToolbarItem>();
    const QSSplitView& panes = *mWindow.Controller().splitViewModel();

    split.itemWithTag(QKSplitToolbarItem::kSplitVertically)->trigger();
    EXPECT_TRUE(panes.IsSplit());
    split.itemWithTag(QKSplitToolbarItem::kUnsplitPanels)->trigger();
    EXPECT_FALSE(panes.IsSplit());
    // One event for each choice, in the order made and named after the entry.
    EXPECT_EQ(events, (std::vector<std::string>{"Split Vertically", "Unsplit Panels"}));
}

TEST_F(QKDocumentToolbarItemsTest, TheSegmentedItemsAskTheFocusedTextView) {
    auto& alignment = ToolbarItem<QKAlignmentToolbarItem>();
    auto& style = ToolbarItem<QKSegmentedControlStyleItem>();
    QKRozavTextView& view = *mWindow.Pane().rozavTextView();
    mWindow.Text().Selection().SetSelection(QSRangeSpec(0, 4), false);
    view.alignCenter();
    QAction bold;
    // setStyle() learns which style to apply from the tag on the action it is given; 402 is also
    // the id of the bold segment checked below.
    bold.setProperty(QKNSWindow::kTagProperty, 402);
    view.setStyle(&bold);

    alignment.validate();
    style.validate();
    // A segment's id in the button group is its command number, so the checked id names the
    // alignment: 413 after alignCenter().
    EXPECT_EQ(alignment.segmentedControl().checkedId(), 413);
    EXPECT_TRUE(alignment.segmentedControl().button(412)->isEnabled());
    EXPECT_TRUE(style.segmentedControl().button(402)->isChecked());
    EXPECT_FALSE(style.segmentedControl().button(403)->isChecked());

    // Clicking a segment performs its command on the text view.
    alignment.segmentedControl().button(414)->click();
    // The click checks the button by itself. Validating again reads the alignment back from the
    // text, which shows that the command was carried out.
    alignment.validate();
    EXPECT_EQ(alignment.segmentedControl().checkedId(), 414);

    // While the gate bars the first command the whole control is off and nothing selected.
    mApplication->mBarred = {412};
    alignment.validate();
    EXPECT_EQ(alignment.segmentedControl().checkedId(), -1);
    for (QAbstractButton* segment : alignment.segmentedControl().buttons())
        EXPECT_FALSE(segment->isEnabled());
}

TEST(QKSegmentedControlToolbarItemTest, WithoutATextViewTheControlIsOffAndUnselected) {
    // A plain widget with no script text in it. The item is its child and is deleted with it.
    QWidget window;
    auto* style = new QKSegmentedControlStyleItem(&window);
    // Checked beforehand, so that validate() has a selection to clear.
    style->segmentedControl().button(403)->setChecked(true);
    style->validate();
    for (QAbstractButton* segment : style->segmentedControl().buttons()) {
        EXPECT_FALSE(segment->isEnabled());
        EXPECT_FALSE(segment->isChecked());
    }
}

} // namespace
