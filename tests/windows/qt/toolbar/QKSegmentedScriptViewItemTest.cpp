// The toolbar's view-mode control of a script window: the focused script text selects its mode,
// a segment switches it, and with the focus elsewhere no segment is selected.
#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/qt/controllers/ScriptDocumentWindow.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

namespace {

using qs::test::ScriptDocumentWindow;

// Opens an active script window with the focus in its text, since the control takes its selection
// from the focused script view.
class QKSegmentedScriptViewItemTest : public ::testing::Test {
protected:
    QKSegmentedScriptViewItemTest() {
        static_cast<QKDisplayMgr&>(QSAbstractSingleton<QSDisplayMgr>::The())
            .RegisterObservers(QSNotificationCenter::The());
        mWindow.Text().InsertText("INT. HALL - DAY\rShe waits.", QSRangeSpec(0), false, false);
        mWindow.Activate();
        mWindow.Pane().rozavTextView()->setFocus();
    }
    // Looks the item up again on each call; the tests hold on to its button group, not to a copy
    // of its state.
    QKSegmentedControlScriptViewItem& Item() {
        auto* item = mWindow.Controller().toolbar().findChild<QKSegmentedControlScriptViewItem*>();
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // The command of the selected segment; 0 for none.
    int32_t Selected() {
        // The group gives -1 when no button is checked, and this turns it into 0. A test can then
        // compare with 0 whatever the id for none is.
        const int id = Item().segmentedControl().checkedId();
        return id > 0 ? id : 0;
    }

    ScopedFake<QSDisplayMgr, QKDisplayMgr> mDisplays;
    ScopedFake<QSApp, ValidationApp> mApplication;
    ScriptDocumentWindow mWindow;
};

TEST_F(QKSegmentedScriptViewItemTest, TheFocusedScriptSelectsItsModeAndASegmentSwitchesIt) {
    QButtonGroup& control = Item().segmentedControl();
    // The size is asserted first because the next three lines index the buttons. The segments
    // stand in the order normal, page, speed, and each has its command number as id.
    ASSERT_EQ(control.buttons().size(), 3);
    EXPECT_EQ(control.id(control.buttons()[0]), kQSNormalViewCommand);
    EXPECT_EQ(control.id(control.buttons()[1]), kQSPageViewCommand);
    EXPECT_EQ(control.id(control.buttons()[2]), kQSSpeedViewCommand);

    Item().validate();
    const int32_t before = Selected();
    EXPECT_NE(before, 0) << "one mode is always the text's";
    // Picks a mode the text is not in, so the click has to change something: speed view, or normal
    // view if the text is already in speed view.
    const int32_t other =
        before == kQSSpeedViewCommand ? kQSNormalViewCommand : kQSSpeedViewCommand;
    control.button(other)->click();
    // Takes the selection from the text again, so a click that checked the button but left the
    // mode alone would not pass.
    Item().validate();
    EXPECT_EQ(Selected(), other);
}

TEST_F(QKSegmentedScriptViewItemTest, WithTheFocusOutsideTheScriptNoSegmentIsSelected) {
    // Validates once with the focus in the script, so that a mode is selected and the later 0
    // shows it being cleared.
    Item().validate();
    auto* field = new QLineEdit(&mWindow.Window());
    field->show();
    field->setFocus();
    // The field must really hold the focus, or the script would still be the one asked.
    ASSERT_EQ(QKResponderChain::FirstResponder(&mWindow.Window()), field);
    Item().validate();
    EXPECT_EQ(Selected(), 0);
    delete field;
}

} // namespace
