// The tag lists of a script window: their order and filters, the categories' display order,
// the pane settings, the script list's stored mode, and the popover following the selection.
#include "support/tags/qt/TagWindowFixture.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "text/formats/QSFontDesc.h"

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Bob, the apple and the hat are all in the first scene, so tests can put several tags in one
// scene and leave the other without any.
const std::vector<TagWindowFixture::Paragraph> kTwoScenes = {
    {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
    {QSElement::kAction, "Bob eats an apple with a hat on."},
    {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
    {QSElement::kAction, "Mary waters the cherry tree."},
};

class QKTagDisplayMgrTest : public TagWindowFixture {
protected:
    // Tag mode is not turned on here. Most tests write to the tag manager directly, and the
    // popover test needs to start with the mode off.
    void SetUp() override { Open(kTwoScenes); }

    // Gives a list as "name/category" entries in display order, so two tags of the same name stay
    // distinguishable.
    std::vector<std::string> Names(int type) {
        std::vector<std::string> names;
        for (const QSTagDefSortable& entry : *Manager().GetList(type))
            names.push_back(entry.GetName() + "/" + entry.GetCategoryName());
        return names;
    }
    // Makes a definition without tagging any text. Tests call RebuildAll afterwards, before they
    // read the lists.
    QSUUID Define(const std::string& name, const std::string& category) {
        return Tags().CreateDefinition(name, CategoryNamed(category));
    }
};

} // namespace

TEST_F(QKTagDisplayMgrTest, ListsSortByNameThenCategoryIgnoringCase) {
    Define("cherry", "Props");
    Define("apple", "Props");
    Define("Banana", "Props");
    Define("Hat", "Wardrobe");
    Define("Hat", "Props");
    Manager().RebuildAll();
    // By byte value "Banana" would come before "apple"; ignoring case puts it between apple and
    // cherry. The two Hats tie on name, so the category decides and Props precedes Wardrobe.
    EXPECT_EQ(Names(QSTagDisplayMgr::kAllTags),
              (std::vector<std::string>{"apple/Props", "Banana/Props", "cherry/Props",
                                        "Hat/Props", "Hat/Wardrobe"}));
    // "All" as the category row: the category lists hold what the unfiltered ones hold.
    EXPECT_EQ(Manager().GetCategoryRow(), 0);
    EXPECT_EQ(Names(QSTagDisplayMgr::kCategoryTags), Names(QSTagDisplayMgr::kAllTags));
    EXPECT_EQ(Names(QSTagDisplayMgr::kSceneCategoryTags), Names(QSTagDisplayMgr::kSceneTags));
}

TEST_F(QKTagDisplayMgrTest, TheCurrentCategoryAndSceneFilterTheLists) {
    const QSUUID hat = Define("Hat", "Wardrobe");
    const QSUUID apple = Define("apple", "Props");
    Define("cherry", "Props");
    Tags().AddTag(hat, RangeOf("hat"), true);
    Tags().AddTag(apple, RangeOf("apple"), true);
    Manager().RebuildAll();
    int props = -1;
    for (int index = 0; index < Manager().GetCategoryCount(); ++index)
        if (Manager().GetCategoryAt(index)->GetName() == "Props")
            props = index;
    ASSERT_GE(props, 0);
    // The pane's row 0 is "All", so a category's row is its index plus one. The two -1 values
    // leave the tag lists without a selection.
    Manager().SetPaneSettings({props + 1, -1, -1});
    // Row and scene are both set before RebuildAll, which filters the lists by them.
    Manager().SetCurrentScene(&Display());
    Manager().RebuildAll();
    EXPECT_EQ(Manager().GetCurrentScene(), 0);
    // "cherry" marks no text but is listed all the same: this list filters by category, not by
    // use.
    EXPECT_EQ(Names(QSTagDisplayMgr::kCategoryTags),
              (std::vector<std::string>{"apple/Props", "cherry/Props"}));
    // The scene list ignores the chosen category, so the Wardrobe hat appears. The next list
    // applies both filters and keeps just the apple.
    EXPECT_EQ(Names(QSTagDisplayMgr::kSceneTags),
              (std::vector<std::string>{"apple/Props", "Hat/Wardrobe"}));
    EXPECT_EQ(Names(QSTagDisplayMgr::kSceneCategoryTags),
              (std::vector<std::string>{"apple/Props"}));
    EXPECT_EQ(Manager().ListCategoryTags(), "\n\napple,\r\ncherry\r\n");
    // A scene past the end shows no scene tags.
    Display().SetSelectedSceneIndex(7);
    Manager().SetCurrentScene(&Display());
    Manager().RebuildAll();
    EXPECT_TRUE(Names(QSTagDisplayMgr::kSceneTags).empty());
}

TEST_F(QKTagDisplayMgrTest, ADefinitionUnderSeveralNumbersOfTheSceneIsListedOnce) {
    const QSUUID hat = Define("Hat", "Wardrobe");
    // Three separate words get the same definition, each under a tag number of its own.
    for (const char* word : {"Bob", "apple", "hat"})
        Tags().AddTag(hat, RangeOf(word), true);
    Manager().SetCurrentScene(&Display());
    Manager().RebuildAll();
    // The scene holds at least these three numbers, yet the list names the definition once,
    // because it merges the numbers that share one.
    EXPECT_GE(Manager().GetSceneTags().size(), 3u);
    EXPECT_EQ(Names(QSTagDisplayMgr::kSceneTags), (std::vector<std::string>{"Hat/Wardrobe"}));
}

TEST_F(QKTagDisplayMgrTest, CategoriesFollowTheirScriptsSortOrderWhateverWindowIsActive) {
    // Clears the categories the script started with, so the expected order holds exactly the three
    // made here.
    Tags().RemoveAll();
    QSFontDesc look;
    const QSUUID first = Tags().CreateCategory("First", look);
    Tags().CreateCategory("Second", look);
    const QSUUID third = Tags().CreateCategory("Third", look);
    // Exchanges the sort positions of the outer two and leaves Second in the middle, which turns
    // First, Second, Third into Third, Second, First.
    ASSERT_TRUE(Tags().SwapCategorySortOrder(first, third));
    // Another window is active, or none: the window's own script still orders its categories.
    for (QSDocument* active :
         {static_cast<QSDocument*>(&Document()), static_cast<QSDocument*>(nullptr)}) {
        SCOPED_TRACE(active != nullptr ? "this window active" : "no window active");
        mDisplays->mDocument = active;
        Manager().RebuildCategories();
        std::vector<std::string> names;
        for (int index = 0; index < Manager().GetCategoryCount(); ++index)
            names.push_back(Manager().GetCategoryAt(index)->GetName());
        EXPECT_EQ(names, (std::vector<std::string>{"Third", "Second", "First"}));
    }
    mDisplays->mDocument = &Document();
    // With three categories the valid indexes are 0 to 2; one step outside on either side gives
    // null.
    EXPECT_EQ(Manager().GetCategoryAt(-1), nullptr);
    EXPECT_EQ(Manager().GetCategoryAt(3), nullptr);
}

TEST_F(QKTagDisplayMgrTest, TheStoredListModeReadsAsTwoUnlessItIsZeroToThree) {
    struct Case {
        const char* name;
        int stored; // -1: none
        int read;
    };
    const Case cases[] = {{"none", -1, 2}, {"seven", 7, 2}, {"zero", 0, 0}, {"three", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value left by the case before, so that "none" and the others start without a
        // stored mode.
        QSPreference().Remove(QSTagDisplayMgr::kListModeKey);
        if (c.stored >= 0)
            QSPreference().SetInt(QSTagDisplayMgr::kListModeKey, c.stored);
        EXPECT_EQ(QSTagDisplayMgr::GetScriptListMode(), c.read);
    }
    ASSERT_TRUE(QSTagDisplayMgr::SetScriptListMode(1));
    // A mode outside 0 to 3 is refused and leaves the stored 1 in place.
    EXPECT_FALSE(QSTagDisplayMgr::SetScriptListMode(4));
    EXPECT_EQ(QSTagDisplayMgr::GetScriptListMode(), 1);
    EXPECT_TRUE(QSTagDisplayMgr::SetOrResetScriptListMode(-1));
    // GetInt leaves its output alone when the key is absent, so a surviving -9, which is no valid
    // mode, shows that resetting with -1 removed the stored value.
    int32_t stored = -9;
    QSPreference().GetInt(QSTagDisplayMgr::kListModeKey, stored);
    EXPECT_EQ(stored, -9);
}

TEST_F(QKTagDisplayMgrTest, PaneSettingsLiveInTheScriptPane) {
    EXPECT_EQ(Manager().GetPaneSettings(), (QSTagDisplayMgr::PaneSettings{0, -1, -1}));
    Manager().SetPaneSettings({2, 1, 3});
    // The manager keeps the settings in the script pane, and the static getter reads them through
    // the active window, so all three views agree.
    EXPECT_EQ(Display().GetTagSelection(), (QSTagDisplayMgr::PaneSettings{2, 1, 3}));
    EXPECT_EQ(QSTagDisplayMgr::GetActivePaneSettings(), (QSTagDisplayMgr::PaneSettings{2, 1, 3}));
    // Settings that are no selection read as the defaults.
    Manager().SetPaneSettings({-1, -1, -1});
    EXPECT_EQ(QSTagDisplayMgr::GetActivePaneSettings(), (QSTagDisplayMgr::PaneSettings{0, -1, -1}));
}

TEST_F(QKTagDisplayMgrTest, OnlyASelectionInTagModeStartsThePopoverAndAnEmptyOneClosesIt) {
    // Moves the selection and then posts the notification by hand, since that is what the
    // popover's handling listens for.
    auto select = [this](int start, int end) {
        Text().Selection().SetSelection(QSRangeSpec(start, end), false);
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kUserChangedSelection,
                                                     nullptr);
    };
    const QSResolvedRange apple = RangeOf("apple");
    // Tag mode is still off, so even a real selection must not start the timer.
    select(apple.start, apple.end);
    EXPECT_FALSE(Popover().isTimerActive());

    QSTagManager::SetTagMode(true);
    select(apple.start, apple.end);
    EXPECT_TRUE(Popover().isTimerActive());
    EXPECT_EQ(Popover().selection(), apple);
    // Stops the timer and shows the popover directly, so the test needn't wait for the delay.
    Popover().clearTimer();
    Popover().show();
    ASSERT_TRUE(Popover().isShown());
    // Start and end are equal: a bare caret counts as an empty selection and closes the popover.
    select(apple.start, apple.start);
    EXPECT_FALSE(Popover().isShown());

    Popover().show();
    QSTagManager::SetTagMode(false);
    // Lets pending events run, so a close that is queued by the mode change has happened before
    // the check.
    QApplication::processEvents();
    EXPECT_FALSE(Popover().isShown());
}
