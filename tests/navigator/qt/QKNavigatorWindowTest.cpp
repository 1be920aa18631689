#include "navigator/qt/QKNavigatorWindow.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "navigator/qt/QKFillColorPopup.h"
#include "navigator/qt/QKFloatingPaletteImp.h"
#include "navigator/qt/QKInstallNavigator.h"
#include "navigator/qt/QKNavScenePropertiesController.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/window/QSNavigator.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "../NavigatorFakes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

class QKNavigatorWindowTest : public EngineTextTest {
protected:
    FakePreferences mPreferences;
    ScopedPaneTimers mTimers;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
};

TEST_F(QKNavigatorWindowTest, TabsAreNamedByTheirPlace) {
    EXPECT_EQ(QKNavigatorWindow::TabName(0), "Scenes");
    EXPECT_EQ(QKNavigatorWindow::TabName(1), "ScriptNotes");
    EXPECT_EQ(QKNavigatorWindow::TabName(2), "Characters");
    EXPECT_EQ(QKNavigatorWindow::TabName(3), "Tags");
    EXPECT_EQ(QKNavigatorWindow::TabName(4), "Default");
    EXPECT_EQ(QKNavigatorWindow::TabName(-1), "Default");
}

TEST_F(QKNavigatorWindowTest, AFreshStoreFloatsOnScenesWithTheOnTopButtonOn) {
    QKNavigatorWindow window;
    EXPECT_EQ(window.GetOpenTab(), "Scenes");
    EXPECT_EQ(window.GetTabBar()->currentIndex(), 0);
    EXPECT_TRUE(window.GetOnTopButton()->isChecked());
    QWidget* palette = dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow();
    EXPECT_TRUE(palette->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.GetOnTopButton()->click();
    EXPECT_FALSE(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(std::get<bool>(mPreferences.mValues.at("NavigatorWindow.topmost")));
}

TEST_F(QKNavigatorWindowTest, SwitchingTabsAppliesTheSearchTextToTheNewTable) {
    QKNavigatorWindow window;
    window.Show();
    window.GetSearchField()->setText(QStringLiteral("Int"));
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetFilterText(), "int");
    window.GetTabBar()->setCurrentIndex(2);
    EXPECT_EQ(window.GetOpenTab(), "Characters");
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetName(), "Char");
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetFilterText(), "int");
    window.Hide();
    EXPECT_EQ(std::get<std::string>(mPreferences.mValues.at("Navigator Open Tab")), "Characters");
}

TEST_F(QKNavigatorWindowTest, ClosingTheWindowHidesTheNavigator) {
    QKNavigatorWindow window;
    window.Show();
    ASSERT_TRUE(window.IsVisible());
    dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow()->close();
    EXPECT_FALSE(window.IsVisible());
    EXPECT_FALSE(std::get<bool>(mPreferences.mValues.at("Navigator Visible")));
}

TEST_F(QKNavigatorWindowTest, TheScenesTabShowsTheScenePropertiesPane) {
    QKNavigatorWindow window;
    EXPECT_EQ(window.GetBottomPane(), window.GetSceneProperties());
    window.SelectTab("Tags");
    EXPECT_NE(window.GetBottomPane(), nullptr);
    EXPECT_NE(window.GetBottomPane(), window.GetSceneProperties());
}

TEST_F(QKNavigatorWindowTest, QuittingKeepsTheOpenWindowAndItsTabForTheNextStart) {
    ScopedService<QSNavigatorWindowFactory> factory;
    ScopedService<QSNavigator> navigator;
    QKInstallNavigator();
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsVisible());
    window->Show();
    window->SelectTab("Tags");
    QKRemoveNavigator();
    EXPECT_TRUE(std::get<bool>(mPreferences.mValues.at("Navigator Visible")));
    EXPECT_EQ(std::get<std::string>(mPreferences.mValues.at("Navigator Open Tab")), "Tags");

    QKInstallNavigator();
    EXPECT_TRUE(QSNavigator::The().GetNavigatorWindow()->IsVisible());
    EXPECT_EQ(QSNavigator::The().GetNavigatorWindow()->GetOpenTab(), "Tags");
    QKRemoveNavigator();
}

TEST(QKFillColorPopupTest, NamedColoursThenCustom) {
    QComboBox popup;
    QKFillColorPopup(popup);
    ASSERT_EQ(popup.count(), QSNamedColor::GetColorCount() + 1);
    EXPECT_EQ(popup.itemText(0).toStdString(), "None");
    EXPECT_EQ(popup.itemText(popup.count() - 1).toStdString(), "Custom...");
    EXPECT_FALSE(popup.itemIcon(popup.count() - 1).isNull());
}

} // namespace
} // namespace qs::test
