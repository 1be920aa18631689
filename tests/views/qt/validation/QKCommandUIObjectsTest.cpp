/*
 * Drives the toolbar, menu, segmented control and empty adapters through QSCommandUIObject, the
 * wrapper that command code talks to. A test builds Qt items on the stack, passes plain pointers
 * to an adapter, changes state through the wrapper and then reads the Qt items back. Where an
 * adapter also takes a bool, SetEnabled reports into it. The items and the bool are declared
 * before the command so that they outlive it.
 */
#include "views/qt/validation/QKEmptyCommandUIObject.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKSegmentedControlCommandUIObject.h"
#include "views/qt/validation/QKToolbarCommandUIObject.h"

#include "core/strings/QSStringResource.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QButtonGroup>
#include <QToolButton>

namespace {

// Overwrites both properties that identify an item, so leaving out the identifier also clears an
// earlier object name. Returns the address so that the call can stand inside an adapter's
// constructor arguments.
QAction* Tagged(QAction& action, int tag, const QString& identifier = QString()) {
    action.setProperty(QKNSWindow::kTagProperty, tag);
    action.setObjectName(identifier);
    return &action;
}

} // namespace

// Neither the tag nor the identifier settles the command alone. Tag 2901 becomes 1441 only under
// the Rozov Edo identifier, and -1 becomes 9 only under "Print"; tag 5 under "Print" stays 5.
TEST(ToolbarCommandUIObject, TagsOfTheRozovEdoAndPrintItemsStandForTheirCommands) {
    const QString rozovEdo = QString::fromStdString(
        QSStringResource(QKToolbarCommandUIObject::kRozovEdoItemIdentifier).GetString());
    // With an empty identifier the first case would no longer test a named item, so the test stops
    // before the table.
    ASSERT_FALSE(rozovEdo.isEmpty());
    struct Case {
        const char* name;
        int tag;
        QString identifier;
        int32_t command;
    } const cases[] = {
        {"the Rozov Edo's item", 2901, rozovEdo, 1441},
        {"another item tagged 2901", 2901, "Other", 2901},
        {"the print item", -1, "Print", 9},
        {"another untagged item", -1, "Share", -1},
        {"a tagged item", 5, "Print", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction item;
        bool result = false;
        const QSCommandUIObject command(
            std::make_shared<QKToolbarCommandUIObject>(Tagged(item, c.tag, c.identifier), &result));
        EXPECT_EQ(command.GetTag(), c.command);
        EXPECT_TRUE(command.IsToolbarItem());
    }
}

// The state shows as a "Selected" suffix on the image name. Checking "Split" gives
// "SplitSelected", and checking again must not add a second suffix. A disabled item keeps its name
// in both directions.
TEST(ToolbarCommandUIObject, TheImageFollowsTheStateOfAnEnabledItem) {
    struct Case {
        const char* name;
        QString image;
        bool enabled;
        bool checked;
        QString shown;
    } const cases[] = {
        {"checked gets the selected image", "Split", true, true, "SplitSelected"},
        {"unchecked goes back", "SplitSelected", true, false, "Split"},
        {"already checked", "SplitSelected", true, true, "SplitSelected"},
        {"already unchecked", "Split", true, false, "Split"},
        {"a disabled item keeps its image", "SplitSelected", false, false, "SplitSelected"},
        {"nor turns selected", "Split", false, true, "Split"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction item;
        QKToolbarCommandUIObject::SetImageNamed(item, c.image);
        bool result = false;
        QSCommandUIObject command(std::make_shared<QKToolbarCommandUIObject>(&item, &result));
        // Enabling comes first because the check state changes the image only of an item that is
        // enabled.
        command.SetEnabled(c.enabled);
        command.SetChecked(c.checked);
        // The bool starts false, so the disabled rows show only that nothing set it to true.
        EXPECT_EQ(result, c.enabled);
        EXPECT_EQ(item.property(QKToolbarCommandUIObject::kImageNameProperty).toString(), c.shown);
    }
}

TEST(ToolbarCommandUIObject, AToggleButtonShowsTheStateAndTheTitleIsOnlyKept) {
    QAction item("Ruler");
    item.setCheckable(true);
    bool result = false;
    QSCommandUIObject command(std::make_shared<QKToolbarCommandUIObject>(&item, &result));
    // No SetEnabled comes before this: a checkable action takes the check state even though the
    // bool is still false.
    command.SetChecked(true);
    EXPECT_TRUE(item.isChecked());
    // The new title can be read back from the command, while the action's own text, its toolbar
    // label, stays "Ruler".
    command.SetTitle("Hide Ruler");
    EXPECT_EQ(command.GetTitle(), "Hide Ruler");
    EXPECT_EQ(item.text(), "Ruler");
}

// In a QAction's text a single & marks the key and && shows an ampersand. So "Undo Find & Replace"
// set on "&Undo" is stored as "&Undo Find && Replace", while GetTitle returns it without mark or
// doubling.
TEST(MenuCommandUIObject, TitlesMarkTheirKeyOrKeepTheItemsAndShowEveryOtherAmpersand) {
    // "first" is the item's text before the adapter exists, "titles" are set one after the other
    // on that same item, "shown" is the raw text with its marks, and "title" is what the command
    // reads back.
    struct Case {
        const char* first;
        std::vector<const char*> titles;
        const char* shown;
        const char* title;
    };
    // In the second case the key is R: "Can’t Redo" has a word starting with it, hence "Can’t
    // &Redo". In the third the key is n, which starts no word of "Turn On Tracking", so the n that
    // ends "Turn" is marked.
    const std::vector<Case> cases = {
        {"&Undo", {"Undo Find & Replace"}, "&Undo Find && Replace", "Undo Find & Replace"},
        {"&Redo", {"Redo Typing", "Can’t Redo"}, "Can’t &Redo", "Can’t Redo"},
        {"Tur&n On Tracking",
         {"Turn Off Tracking", "Turn On Tracking"},
         "Tur&n On Tracking",
         "Turn On Tracking"},
        // A core title's own mark is the key.
        {"Tur&n On Tracking", {"Tur&n Off Tracking"}, "Tur&n Off Tracking", "Turn Off Tracking"},
        {"Hide Outline &Editor",
         {"Show Outline &Editor"},
         "Show Outline &Editor",
         "Show Outline Editor"},
        {"Show &Ruler", {"Hide Ruler"}, "Hide &Ruler", "Hide Ruler"},
        // The letter is marked where a word starts with it, else where it first stands.
        {"Hide Outline &Editor", {"Show Outline Editor"}, "Show Outline &Editor",
         "Show Outline Editor"},
        {"Hide Tool&bar", {"Show Toolbar"}, "Show Tool&bar", "Show Toolbar"},
        {"Hide Script Notes", {"Show Script Notes"}, "Show Script Notes", "Show Script Notes"},
        // A title without the letter shows none, and the next title that has it marks it again.
        {"&Undo", {"Can’t Do", "Undo Cut"}, "&Undo Cut", "Undo Cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        QAction item(c.first);
        bool result = false;
        QSCommandUIObject command(std::make_shared<QKMenuCommandUIObject>(&item, &result));
        for (const char* title : c.titles)
            command.SetTitle(title);
        // The comparison is made on UTF-8 bytes, so the curly apostrophes match only if the
        // compiler encodes the literals as UTF-8 too.
        EXPECT_EQ(item.text().toStdString(), c.shown);
        EXPECT_EQ(command.GetTitle(), c.title);
    }
}

// Qt ignores setChecked(true) on an action that is not checkable, so the adapter has to make the
// item checkable when it is checked, and takes that back when it is unchecked.
TEST(MenuCommandUIObject, OnlyACheckedItemShowsAMark) {
    QAction item;
    Tagged(item, 11);
    bool result = false;
    QSCommandUIObject command(std::make_shared<QKMenuCommandUIObject>(&item, &result));
    EXPECT_EQ(command.GetTag(), 11);
    EXPECT_FALSE(command.IsToolbarItem());
    command.SetEnabled(true);
    EXPECT_TRUE(result);
    command.SetChecked(false);
    EXPECT_FALSE(item.isCheckable()) << "an item that is not a toggle shows no box";
    command.SetChecked(true);
    EXPECT_TRUE(item.isChecked());
    command.SetMenuChecked(false);
    EXPECT_FALSE(item.isChecked());
    EXPECT_FALSE(item.isCheckable());
    // A menu item without the tag property counts as tag 0, unlike the -1 that stands for an
    // untagged toolbar item above.
    QAction untagged;
    EXPECT_EQ(QKMenuCommandUIObject::TagOf(untagged), 0);
}

// The three adapters work on the same two buttons, so the state one leaves behind is the starting
// point of the next.
TEST(SegmentedControlCommandUIObject, SegmentsAreCheckedByTagOrByIndex) {
    QButtonGroup control;
    QToolButton first, second;
    for (QToolButton* button : {&first, &second})
        button->setCheckable(true);
    control.addButton(&first, 2300);
    control.addButton(&second, 2301);
    // A QButtonGroup is exclusive by default and would then refuse to uncheck its checked button,
    // which the adapter by index has to do below.
    control.setExclusive(false);

    QSCommandUIObject byTag(std::make_shared<QKSegmentedControlCommandUIObject>(
        &control, 2301, QKSegmentedControlCommandUIObject::kByTag));
    EXPECT_EQ(byTag.GetTag(), 2301);
    EXPECT_EQ(byTag.GetTitle(), "Segmented Control from a toolbar");
    byTag.SetChecked(true);
    EXPECT_TRUE(second.isChecked());
    byTag.SetChecked(false);
    EXPECT_TRUE(second.isChecked()) << "by tag only selects";

    QSCommandUIObject byIndex(
        std::make_shared<QKSegmentedControlCommandUIObject>(&control, 2301, 1));
    byIndex.SetChecked(false);
    EXPECT_FALSE(second.isChecked());
    // The adapter addresses index 1, yet enabling works on the whole control: the first button is
    // disabled as well.
    byIndex.SetEnabled(false);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_FALSE(second.isEnabled());
    // Index 7 lies beyond the two buttons. The second button was unchecked above, so a check that
    // wrongly landed on it would show.
    QSCommandUIObject outside(
        std::make_shared<QKSegmentedControlCommandUIObject>(&control, 2301, 7));
    outside.SetChecked(true);
    EXPECT_FALSE(second.isChecked());
}

// There is no item behind this adapter: the title is dropped, the tag is 0, and the bool is the
// only thing a caller gets back.
TEST(EmptyCommandUIObject, OnlyRecordsTheEnabledState) {
    bool result = false;
    QSCommandUIObject command(std::make_shared<QKEmptyCommandUIObject>(&result));
    command.SetTitle("Anything");
    command.SetChecked(true);
    EXPECT_EQ(command.GetTitle(), "");
    EXPECT_EQ(command.GetTag(), 0);
    command.SetEnabled(true);
    EXPECT_TRUE(result);
}
