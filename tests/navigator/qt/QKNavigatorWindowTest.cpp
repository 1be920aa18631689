/*
 * Runs the navigator's real Qt window against fake preferences, displays and documents, covering
 * its tabs, search, keys, closing, saved state and geometry. Most tests build the window as a
 * local, drive it by SelectTab or by Qt events and compare the tables, the panes and the stored
 * preferences. Two go through QKInstallNavigator and QKRemoveNavigator instead, to follow the
 * window's life as the navigator's own. The preference store links one window to the next, so a
 * test can leave a state there and see it taken up again.
 */
#include "navigator/qt/QKNavigatorWindow.h"
#include "navigator/qt/QKNavigatorWindowFactory.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "navigator/qt/QKFillColorPopup.h"
#include "navigator/qt/QKFloatingPaletteImp.h"
#include "navigator/qt/QKInstallNavigator.h"
#include "navigator/qt/QKNavScenePropertiesController.h"
#include "navigator/qt/QKNavTableControllers.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/window/QSNavigator.h"
#include "platform/graphics/QKGraphicsFactory.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "support/core/FakeCollabController.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/views/FakeTextDisplay.h"
#include "support/views/qt/view/CommandApp.h"
#include "windows/modes/QSNavigatorPalette.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// The factory keeps the Scene Properties pane it made last.
class KeepingWindowFactory : public QKNavigatorWindowFactory {
public:
    std::unique_ptr<QSNavScenePropertiesController> CreateScenePropertiesController() override {
        std::unique_ptr<QSNavScenePropertiesController> made =
            QKNavigatorWindowFactory::CreateScenePropertiesController();
        // Noted before ownership passes to the caller. The pointer owns nothing and holds good for
        // as long as the window keeps the pane.
        mMade = made.get();
        return made;
    }
    QSNavScenePropertiesController* mMade = nullptr;
};

class QKNavigatorWindowTest : public EngineTextTest {
protected:
    // The palette is placed on the screens the platform reports.
    ScopedFake<QSGraphicsFactory, QKGraphicsFactory> mGraphics;
    // Starts empty, so a window made without further set-up behaves as on a first run.
    FakePreferences mPreferences;
    ScopedPaneTimers mTimers;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSNavigatorWindowFactory, KeepingWindowFactory> mWindows;
};

TEST_F(QKNavigatorWindowTest, TabsAreNamedByTheirPlace) {
    EXPECT_EQ(QKNavigatorWindow::TabName(0), "Scenes");
    EXPECT_EQ(QKNavigatorWindow::TabName(1), "ScriptNotes");
    EXPECT_EQ(QKNavigatorWindow::TabName(2), "Characters");
    EXPECT_EQ(QKNavigatorWindow::TabName(3), "Tags");
    // A place outside 0 to 3, on either side, gives "Default" and not an error.
    EXPECT_EQ(QKNavigatorWindow::TabName(4), "Default");
    EXPECT_EQ(QKNavigatorWindow::TabName(-1), "Default");
}

TEST_F(QKNavigatorWindowTest, AFreshStoreFloatsOnScenesWithTheOnTopButtonOn) {
    QKNavigatorWindow window;
    EXPECT_EQ(window.GetOpenTab(), "Scenes");
    EXPECT_EQ(window.GetTabBar()->currentIndex(), 0);
    EXPECT_TRUE(window.GetOnTopButton()->isChecked());
    // The window reaches its widget through a platform part; the cast gets at the Qt one, whose
    // flags and geometry can be checked.
    QWidget* palette = dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow();
    EXPECT_TRUE(palette->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The button starts checked, so one click turns it off. The flag and the stored preference
    // both change at once, without waiting for the window to close.
    window.GetOnTopButton()->click();
    EXPECT_FALSE(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(std::get<bool>(mPreferences.mValues.at("NavigatorWindow.topmost")));
}

TEST_F(QKNavigatorWindowTest, SwitchingTabsAppliesTheSearchTextToTheNewTable) {
    QKNavigatorWindow window;
    window.Show();
    window.GetSearchField()->setText(QStringLiteral("Int"));
    // The filter text is kept in lower case, so "Int" becomes "int".
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetFilterText(), "int");
    // Index 2 is Characters. Its table must take over the text still standing in the search field,
    // though nothing is typed again.
    window.GetTabBar()->setCurrentIndex(2);
    EXPECT_EQ(window.GetOpenTab(), "Characters");
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetName(), "Char");
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetFilterText(), "int");
    window.Hide();
    // The open tab is in the store once the window is hidden.
    EXPECT_EQ(std::get<std::string>(mPreferences.mValues.at("Navigator Open Tab")), "Characters");
}

TEST_F(QKNavigatorWindowTest, TheSearchFieldTellsTheWindowWhileItHoldsTheKeyboard) {
    QKNavigatorWindow window;
    window.Show();
    QLineEdit& search = *window.GetSearchField();
    QWidget& table = *window.GetTopView();
    // The keyboard starts on the table, so the first check shows that an unfocused search field
    // doesn't count. The later moves give different focus reasons, mouse and Tab, and the window's
    // answer must follow the focus in both.
    table.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.ControlHasFocus());
    search.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(search.hasFocus());
    EXPECT_TRUE(window.ControlHasFocus());
    table.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_FALSE(search.hasFocus());
    EXPECT_FALSE(window.ControlHasFocus());
    window.Hide();
}

// The navigator has no menus: Undo and Redo pressed in it go to the front document window's,
// unless a field that undoes its own typing holds the keyboard.
TEST_F(QKNavigatorWindowTest, UndoAndRedoKeysReachTheFrontDocumentUnlessAFieldTakesThem) {
    std::vector<int32_t> performed;
    const ScopedFake<QSApp, CommandApp> app(performed);
    QKNavigatorWindow window;
    window.Show();
    QWidget* palette = dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow();
    palette->activateWindow();
    // Key sequences reach shortcuts just in an active window, and activation may come late from
    // the platform, so the test waits for it and stops if it never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette));
    QWidget* table = window.GetTopView();
    table->setFocus(Qt::OtherFocusReason);
    QTest::keySequence(table, QKeySequence::Undo);
    QTest::keySequence(table, QKeySequence::Redo);
    // With the table focused, both keys become commands for the application, in the order pressed.
    EXPECT_EQ(performed, (std::vector<int32_t>{kQSUndoCommand, kQSRedoCommand}));

    performed.clear();
    QLineEdit* search = window.GetSearchField();
    search->setFocus(Qt::MouseFocusReason);
    // QLineEdit joins letters typed in a row into one undo step, so a single Undo takes "INT" back
    // to the empty text. The command list stays empty because the field used the key itself.
    QTest::keyClicks(search, "INT");
    QTest::keySequence(search, QKeySequence::Undo);
    EXPECT_TRUE(performed.empty());
    EXPECT_EQ(search->text(), "");
    window.Hide();
}

TEST_F(QKNavigatorWindowTest, ClosingTheWindowHidesTheNavigator) {
    QKNavigatorWindow window;
    window.Show();
    ASSERT_TRUE(window.IsVisible());
    dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow()->close();
    EXPECT_FALSE(window.IsVisible());
    // Closing by hand stores the navigator as hidden, unlike quitting with the window open, which
    // stores it as visible.
    EXPECT_FALSE(std::get<bool>(mPreferences.mValues.at("Navigator Visible")));
}

TEST_F(QKNavigatorWindowTest, AClosingWhileACellIsEditedOnlyCancelsTheEdit) {
    QKNavigatorWindow window;
    window.Show();
    QWidget* palette = dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow();
    // The table is given to the top view's layout to have a cell that can be edited inside the
    // window. Qt's parents own the table, and the table owns its item.
    auto* table = new QTableWidget(1, 1, window.GetTopView());
    window.GetTopView()->layout()->addWidget(table);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("OLD")));
    table->show();
    palette->activateWindow();
    table->editItem(table->item(0, 0));
    // The widget that has the focus within the window is now the cell's editor. It is asked of the
    // window, so the answer doesn't depend on the window being active.
    QWidget* editor = palette->focusWidget();
    ASSERT_TRUE(table->isVisible());
    ASSERT_NE(editor, table);
    QTest::keyClicks(editor, QStringLiteral("NEW"));

    // The first close is used up by the edit: the window stays, the cell keeps "OLD" instead of
    // the typed "NEW", and the focus goes back to the table. With no edit left, the second close
    // hides the window.
    palette->close();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(table->item(0, 0)->text(), "OLD");
    EXPECT_EQ(palette->focusWidget(), table);
    palette->close();
    EXPECT_FALSE(window.IsVisible());
}

TEST_F(QKNavigatorWindowTest, TheScenesTabShowsTheScenePropertiesPaneOfTheFactory) {
    QKNavigatorWindow window;
    // The window's constructor already asks the factory for the pane.
    ASSERT_NE(mWindows->mMade, nullptr);
    EXPECT_EQ(static_cast<QSNavScenePropertiesController*>(window.GetSceneProperties()),
              mWindows->mMade);
    EXPECT_EQ(window.GetBottomPane(), window.GetSceneProperties());
    EXPECT_EQ(window.GetBottomView(), window.GetSceneProperties()->GetView());
    // Another tab must have a bottom pane too, and a different one.
    window.SelectTab("Tags");
    EXPECT_NE(window.GetBottomPane(), nullptr);
    EXPECT_NE(window.GetBottomPane(), window.GetSceneProperties());
}

TEST_F(QKNavigatorWindowTest, QuittingKeepsTheOpenWindowAndItsTabForTheNextStart) {
    // These scopes let the test install and remove the navigator and its factory itself, in place
    // of the fixture's.
    ScopedService<QSNavigatorWindowFactory> factory;
    ScopedService<QSNavigator> navigator;
    QKInstallNavigator();
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsVisible());
    window->Show();
    window->SelectTab("Tags");
    // Removed while the window is open, as at the end of a run. The store must say visible, since
    // the next start reads it to decide whether to open the window.
    QKRemoveNavigator();
    EXPECT_TRUE(std::get<bool>(mPreferences.mValues.at("Navigator Visible")));
    EXPECT_EQ(std::get<std::string>(mPreferences.mValues.at("Navigator Open Tab")), "Tags");

    // A second start in the same test: the new window has just the preferences to go by, and it
    // comes back open on Tags.
    QKInstallNavigator();
    EXPECT_TRUE(QSNavigator::The().GetNavigatorWindow()->IsVisible());
    EXPECT_EQ(QSNavigator::The().GetNavigatorWindow()->GetOpenTab(), "Tags");
    QKRemoveNavigator();
}

// Distraction-free mode, below the navigator, hides the navigator's window through the palette
// the navigator installs, and shows it again at the end of the mode.
TEST_F(QKNavigatorWindowTest, TheNavigatorInstallsThePaletteDistractionFreeModeHides) {
    ScopedService<QSNavigatorWindowFactory> factory;
    ScopedService<QSNavigator> navigator;
    QKInstallNavigator();
    // Instance returns the palette that has been installed and makes none, which is why it can be
    // null again after the navigator is removed.
    QSNavigatorPalette* palette = QSAbstractSingleton<QSNavigatorPalette>::Instance();
    ASSERT_NE(palette, nullptr);
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(palette->IsShown());
    window->Show();
    EXPECT_TRUE(palette->IsShown());
    // One call works both ways: the window is shown, so this hides it, and the next call brings it
    // back.
    palette->ShowOrHide();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(palette->IsShown());
    palette->ShowOrHide();
    EXPECT_TRUE(window->IsVisible());
    QKRemoveNavigator();
    EXPECT_EQ(QSAbstractSingleton<QSNavigatorPalette>::Instance(), nullptr);
}

// Tells which of the two delete keys reached it.
class LoggingCastList : public QSNavCastListController {
public:
    explicit LoggingCastList(std::vector<std::string>& log) : mLog(log) {}
    void StartObserving() override {}
    void StopObserving() override {}
    void SyncWithSelection() override {}
    void RefreshData() override {}
    void ApplyChanges() override {}
    void ActivatePane(QSScriptPaneInterface*) override {}
    // The other overrides are empty, so from this class just the deletes reach the log.
    void DeleteSelection(bool backspace) override {
        mLog.push_back(backspace ? "backspace" : "forward delete");
    }

private:
    std::vector<std::string>& mLog;
};

// Begins with no selected row; a test sets mSelectedRow to stand for the writer's selection.
class SelectingTable : public LoggingTable {
public:
    using LoggingTable::LoggingTable;
    int GetSelectedRow() const override { return mSelectedRow; }
    int mSelectedRow = kNoRow;
};

TEST_F(QKNavigatorWindowTest, DeleteKeysReachTheBottomPaneOnlyWithASelectedRow) {
    std::vector<std::string> log;
    std::shared_ptr<SelectingTable> scenes;
    // Supplies a table for tab 0 and none for the others. The shared pointer is kept outside, so
    // the test can change the selection in the table the window is using.
    QKNavigatorWindow window([&](int tab) -> std::shared_ptr<QSDynamicTable> {
        if (tab != 0)
            return nullptr;
        scenes = std::make_shared<SelectingTable>(log);
        return scenes;
    });
    std::unique_ptr<QSNavCastListController> castList = std::make_unique<LoggingCastList>(log);
    window.GetSceneProperties()->SetCastListController(castList);
    QWidget* palette = dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow();
    // The table and the cast list write to the same log, so what the window caused while it was
    // being set up is cleared away before the keys are pressed.
    log.clear();

    const auto press = [&](Qt::Key key) {
        // Sent to the palette's own widget, so the key doesn't depend on which child has the
        // focus.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(palette, &event);
        return event.isAccepted();
    };
    // Without a selected row the key is refused and nothing gets as far as the cast list.
    EXPECT_FALSE(window.HandleDeleteKey(Qt::Key_Backspace));
    press(Qt::Key_Backspace);
    EXPECT_TRUE(log.empty());

    scenes->mSelectedRow = 0;
    press(Qt::Key_Delete);
    press(Qt::Key_Backspace);
    // A selected row isn't enough: a key other than the two delete keys is still refused. Delete
    // arrives as a forward delete and Backspace as a backspace, in that order.
    EXPECT_FALSE(window.HandleDeleteKey(Qt::Key_A));
    EXPECT_EQ(log, (std::vector<std::string>{"forward delete", "backspace"}));
}

TEST_F(QKNavigatorWindowTest, EachTabHasItsNamedTableAndOnlyTagsIgnoresTheFilter) {
    struct Case {
        std::unique_ptr<QKNavTableController> controller;
        const char* name;
        const char* filter;
    };
    // "Int" is set on all four controllers below. Three tables hold it in lower case, while the
    // one for tags keeps an empty filter. The cases own their controllers, so the loop takes them
    // by reference.
    Case cases[] = {{std::make_unique<QKNavSceneDynamicController>(), "Sc", "int"},
                    {std::make_unique<QKNavScriptNoteNavigatorController>(), "SN", "int"},
                    {std::make_unique<QKNavCharactersNavigatorController>(), "Char", "int"},
                    {std::make_unique<QKNavTagsDynamicController>(), "Tags", ""}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSDynamicTable* table = c.controller->GetDynamic()->GetTable();
        EXPECT_EQ(table->GetName(), c.name);
        ASSERT_NE(c.controller->GetView(), nullptr);
        c.controller->SetFilterText("Int");
        EXPECT_EQ(table->GetFilterText(), c.filter);
    }
    // The window's tabs hold the same tables.
    QKNavigatorWindow window;
    window.SelectTab("ScriptNotes");
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetName(), "SN");
    window.SelectTab("Tags");
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetName(), "Tags");
}

TEST_F(QKNavigatorWindowTest, EachTabShowsItsPanesAndItsAuxiliaryButton) {
    struct Case {
        const char* tab;
        const char* table; // "" for the placeholder
        bool pane;
        const char* toolTip; // "" for a hidden button
        int tabButton;
    };
    // "Notes" shares tab button 1 with "ScriptNotes" and has a pane but no table. An unknown name
    // is kept as the open tab, shows neither table nor pane, and falls back to button 0; coming
    // after "Tags", that means a move from button 3.
    const Case cases[] = {
        {"Scenes", "Sc", true, "Export scenes table to CSV", 0},
        {"ScriptNotes", "SN", true, "", 1},
        {"Notes", "", true, "", 1},
        {"Characters", "Char", true, "Export character table to CSV", 2},
        {"Tags", "Tags", true, "Turn tags mode on/off", 3},
        {"Bogus", "", false, "", 0},
    };
    QKNavigatorWindow window;
    window.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        window.SelectTab(c.tab);
        EXPECT_EQ(window.GetOpenTab(), c.tab);
        EXPECT_EQ(window.GetTabBar()->currentIndex(), c.tabButton);
        QSDynamic* dynamic = window.GetCurrentDynamic();
        EXPECT_EQ(dynamic != nullptr ? dynamic->GetTable()->GetName() : "", c.table);
        EXPECT_EQ(window.GetTopView()->objectName().toStdString(), c.table);
        EXPECT_EQ(window.GetBottomPane() != nullptr, c.pane);
        QToolButton* button = window.GetAuxiliaryButton();
        // Asks whether the button would be seen with its window shown, so it tests the button's
        // own state and not the window's.
        EXPECT_EQ(button->isVisibleTo(button->window()), *c.toolTip != '\0');
        if (*c.toolTip != '\0') {
            EXPECT_EQ(button->toolTip().toStdString(), c.toolTip);
        }
    }
    // The tags-mode switch shows whether tag mode is on.
    window.SelectTab("Tags");
    // The same button serves several tabs, so its checkable state has to be set for Tags and taken
    // away again for Scenes.
    EXPECT_TRUE(window.GetAuxiliaryButton()->isCheckable());
    EXPECT_TRUE(window.GetAuxiliaryButton()->isEnabled());
    EXPECT_EQ(window.GetAuxiliaryButton()->isChecked(), QSTagManager::IsTagModeOn());
    window.SelectTab("Scenes");
    EXPECT_FALSE(window.GetAuxiliaryButton()->isCheckable());
    EXPECT_TRUE(window.GetAuxiliaryButton()->isEnabled());
    window.Hide();
}

// The script another writer shares keeps its tables and their menu to the session; the tags
// switch follows whether tagging is allowed, not the session.
TEST_F(QKNavigatorWindowTest, TheSharedScriptsTablesAreNeitherExportedNorOfferedTheirMenu) {
    ScopedCollabController session;
    // The document is given the platform's address while the platform is still being built; the
    // platform then owns the document.
    QSNullPlatformDocument platform(new QSDocument(&platform));
    // Not owned by the pointer: the platform document owns it.
    const std::shared_ptr<QSDocument> shared(platform.GetDocument(), [](QSDocument*) {});
    mDisplays->mDocument = shared.get();
    QKNavigatorWindow window;
    window.Show();
    // The first round, before sharing, shows that the buttons are enabled without a session, so
    // the second round's disabled state comes from sharing. Sharing starts before the tabs are
    // selected, and it is at the selection that the buttons are checked.
    for (const bool sharing : {false, true}) {
        SCOPED_TRACE(sharing);
        if (sharing)
            session->ShareMainDocument(shared, 1);
        for (const char* tab : {"Scenes", "Characters"}) {
            window.SelectTab(tab);
            EXPECT_EQ(window.GetAuxiliaryButton()->isEnabled(), !sharing) << tab;
            EXPECT_EQ(window.GetContextMenuButton()->isEnabled(), !sharing) << tab;
        }
        window.SelectTab("Tags");
        // Compared with the tag manager's own answer in both rounds, so sharing by itself must not
        // change this button.
        EXPECT_EQ(window.GetAuxiliaryButton()->isEnabled(), QSTagManager::IsTaggingAvailable());
    }
    window.Hide();
    mDisplays->mDocument = nullptr;
}

TEST_F(QKNavigatorWindowTest, SwitchingToScenesAnnouncesItAndSelectsTheCaretsScene) {
    ScriptPlatformDocument document;
    mDisplays->mDocument = document.GetDocument();
    QKNavigatorWindow window;
    window.SelectTab("Characters");
    // Set on the table directly and not through the search field, so the text carried over below
    // comes from the old table.
    window.GetCurrentDynamic()->GetTable()->SetFilterText("Bob");

    // Made after the switch to Characters, so that switch leaves nothing in the record.
    NotificationRecorder recorder({"Navigator Will Replace Panel", "Navigator Selected Scene",
                                   "Navigator Did Replace Panel"});
    window.SelectTab("Scenes");
    // The order matters to listeners: the scene is selected between the two messages, before the
    // replacement is reported as done.
    EXPECT_EQ(recorder.mSeen, (std::vector<std::string>{"Navigator Will Replace Panel",
                                             "Navigator Selected Scene",
                                             "Navigator Did Replace Panel"}));
    // The old table's filter goes with the writer to the new one.
    EXPECT_EQ(window.GetCurrentDynamic()->GetTable()->GetFilterText(), "bob");
    mDisplays->mDocument = nullptr;
}

// A closed navigator leaves its tables as they were, since each rebuild walks the whole script:
// showing it brings every table up to the script as it is then.
TEST_F(QKNavigatorWindowTest, ShowingTheNavigatorBringsItsTablesUpToTheScript) {
    ScriptPlatformDocument document;
    mDisplays->mDocument = document.GetDocument();
    QSScript& script = document.Script();
    // The script needs its elements and their styles before a scene heading can be applied to the
    // text.
    QSScriptUtils::MakeDefaultElements(script.GetElementList());
    script.RedefineElementStyles(true);
    QKNavigatorWindow window;
    window.SelectTab("Scenes");
    QSDynamicTable& scenes = *window.GetCurrentDynamic()->GetTable();
    const int before = scenes.GetRowCount();

    const std::string first = "INT. KITCHEN - DAY\r";
    QSSPText& text = *script.GetSPText();
    text.InsertText(first + "EXT. YARD - DAY", QSRangeSpec(0, 0), false, false);
    // The first line has 18 characters and a return, so its size is 19 and 19 is also where the
    // second line starts. An empty range at 0 and one at 19 thus turn both paragraphs into
    // headings, which makes two scenes.
    for (const int at : {0, int(first.size())})
        script.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(at, at));
    script.RebuildSceneList();
    // The script announces its change, yet the hidden navigator's table must keep its old number
    // of rows.
    QSNotificationCenter::The().PostNotification("Buffered Script Changed Message", &script);
    EXPECT_EQ(scenes.GetRowCount(), before);

    window.Show();
    // Showing the window is what rebuilds the table, and the two headings become two rows.
    EXPECT_EQ(scenes.GetRowCount(), 2);
    window.Hide();
    mDisplays->mDocument = nullptr;
}

TEST_F(QKNavigatorWindowTest, WithoutASavedFrameTheWindowTakesTheUsableHeight) {
    QKNavigatorWindow window;
    QWidget* palette = dynamic_cast<QKNSWindow*>(window.GetImp())->GetWindow();
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen lower than the minimum height the minimum wins, so the window may then be taller
    // than the usable area.
    EXPECT_EQ(palette->height(), std::max(usable.height(), QKNavigatorWindow::kMinimumHeight));
    // At the right edge, off the script windows' menu bars at the left.
    EXPECT_EQ(palette->frameGeometry().right(), usable.right());
    EXPECT_EQ(palette->minimumSize(), QSize(QKNavigatorWindow::kMinimumWidth,
                                            QKNavigatorWindow::kMinimumHeight));
    const int splitter = window.GetSplitter()->height();
    // The bottom pane gets about a third of the window: with a window 900 high and a splitter of
    // 840, the divider stands at 840 - 300 = 540, give or take 2 pixels for rounding.
    EXPECT_NEAR(window.GetSplitterPosition(), splitter - palette->height() / 3, 2);

    // The bottom pane keeps its least height however far the divider goes.
    window.Show();
    // Far beyond the splitter's height, so the divider has to stop where the bottom pane still has
    // its minimum.
    window.SetSplitterPosition(10000);
    EXPECT_GE(window.GetBottomView()->height(), QKNavigatorWindow::kBottomPaneMinimum);
    window.Hide();
}

TEST_F(QKNavigatorWindowTest, OpenedAgainInItsSavedFrameTheWindowKeepsItsDivider) {
    // Reads the store anew at the call, so it sees what the window has written by then.
    const auto saved = [this] {
        return std::get<int32_t>(mPreferences.mValues.at("Navigator Splitter Position"));
    };
    // What an earlier run left: the window's frame and its divider.
    mPreferences.mValues["NSWindow Frame Navigator"] = std::string("frame");
    const int32_t divider = 300;
    mPreferences.mValues["Navigator Splitter Position"] = divider;
    // Made before it is shown, the window has no divider laid out to keep.
    QKNavigatorWindow again;
    // Building the window must not write its not yet laid out divider over the saved 300; Show
    // then applies that value.
    EXPECT_EQ(saved(), divider);
    again.Show();
    EXPECT_NEAR(again.GetSplitterPosition(), divider, 2);
    again.Hide();
}

TEST(QKFillColorPopupTest, NamedColoursThenCustom) {
    QComboBox popup;
    QKFillColorPopup(popup);
    // One item more than the named colours, for Custom at the end. "None" is itself a named
    // colour, at index 0.
    ASSERT_EQ(popup.count(), QSNamedColor::GetColorCount() + 1);
    EXPECT_EQ(popup.itemText(0).toStdString(), "None");
    EXPECT_EQ(popup.itemText(popup.count() - 1).toStdString(), "Custom...");
    EXPECT_FALSE(popup.itemIcon(popup.count() - 1).isNull());
}

TEST_F(QKNavigatorWindowTest, LeavingATabSavesItsTablesColumnsAndSort) {
    std::vector<std::string> log;
    std::shared_ptr<LoggingTable> scenes;
    QKNavigatorWindow window([&](int tab) -> std::shared_ptr<QSDynamicTable> {
        if (tab != 0)
            return nullptr;
        scenes = std::make_shared<LoggingTable>(log);
        return scenes;
    });
    window.SelectTab("Scenes");
    // The delegate counts how often the table's layout was saved. The cast relies on LoggingTable
    // using a FakeRowsDelegate.
    const auto& delegate = static_cast<const FakeRowsDelegate&>(*scenes->GetDelegate());
    // Setting up the window and its first tab may already have saved, so the count is taken here
    // and the test looks for exactly one more after leaving the tab.
    const int saves = delegate.mSaves;
    window.SelectTab("Characters");
    EXPECT_EQ(delegate.mSaves, saves + 1);
}

} // namespace
} // namespace qs::test
