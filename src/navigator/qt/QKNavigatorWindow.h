// The navigator's window on Qt: a row of tabs (Scenes, Script Notes, Characters, Tags), a
// search field that filters the current table, the export, context-menu and stay-on-top
// buttons, and a vertical split between the tab's table and its bottom pane. The window follows
// night mode, and remembers its tab, divider and whether it stays on top.
#pragma once

#include "navigator/window/QSNavigatorWindow.h"
#include "windows/qt/controllers/QKThemeObserver.h"

#include <QObject>

#include <array>
#include <memory>

class QKFloatingPaletteImp;
class QKNavScenePropertiesController;
class QLineEdit;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QToolButton;

class QKNavigatorWindow : public QObject, public QSNavigatorWindow, public QKThemeObserverHandler {
    Q_OBJECT
public:
    static constexpr const char* kTopmostKey = "NavigatorWindow.topmost";
    // Tabs 0 to 3 by name; "Default" for any other index.
    static std::string TabName(int index);

    QKNavigatorWindow();
    ~QKNavigatorWindow() override;

    QSFloatingPaletteImp* GetImp() const override;
    int GetSplitterPosition() const override;
    void TabKeyPressed(bool) override {}
    QSDynamic* GetCurrentDynamic() const override;
    QSNavBottomPaneController* GetBottomPane() const override;
    void SelectTab(const std::string& tab) override;
    void SetSplitterPosition(int position) override;
    void DidShow() override;
    void refreshTheme() override;

    // Reads "NavigatorWindow.topmost" into the window and its button.
    void UpdateFromPrefs();
    void SetAlwaysOnTop(bool onTop);
    // Posts the search field's text for the current table.
    void PostFilterText();

    QTabBar* GetTabBar() const { return mTabs; }
    QLineEdit* GetSearchField() const { return mSearch; }
    QToolButton* GetOnTopButton() const { return mOnTop; }
    QKNavScenePropertiesController* GetSceneProperties() const { return mSceneProperties.get(); }

private:
    int CurrentIndex() const;

    std::unique_ptr<QKFloatingPaletteImp> mPalette;
    QTabBar* mTabs = nullptr;
    QLineEdit* mSearch = nullptr;
    QToolButton* mExport = nullptr;
    QToolButton* mMenu = nullptr;
    QToolButton* mOnTop = nullptr;
    QSplitter* mSplitter = nullptr;
    QStackedWidget* mTables = nullptr;
    QStackedWidget* mPanes = nullptr;
    // One table and one bottom pane for each tab, destroyed before the window.
    std::array<std::unique_ptr<QSDynamic>, 4> mDynamics;
    std::unique_ptr<QKNavScenePropertiesController> mSceneProperties;
    std::array<std::unique_ptr<QSNavBottomPaneController>, 4> mEmptyPanes;
    std::unique_ptr<QKThemeObserver> mThemeObserver;
};
