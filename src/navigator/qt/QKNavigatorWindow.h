// The navigator's window on Qt: a row of tabs (Scenes, Script Notes, Characters, Tags), a
// search field that filters the current table, the export, context-menu and stay-on-top
// buttons, and a vertical split between the tab's table and its bottom pane. The window follows
// night mode, and remembers its tab, divider and whether it stays on top.
#pragma once

#include "navigator/window/QSNavigatorWindow.h"
#include "views/qt/widgets/QKThemeObserver.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QKFloatingPaletteImp;
class QKNavCharactersController;
class QKNavScenePropertiesController;
class QKNavTagsController;
class QKNavTableController;
class QSDynamicTable;
class QLineEdit;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QToolButton;

class QKNavigatorWindow : public QObject, public QSNavigatorWindow, public QKThemeObserverHandler {
    Q_OBJECT
public:
    static constexpr const char* kTopmostKey = "NavigatorWindow.topmost";
    static constexpr int kMinimumWidth = 350;
    static constexpr int kMinimumHeight = 358;
    // The bottom pane is never squeezed below this.
    static constexpr int kBottomPaneMinimum = 130;
    // Tabs 0 to 3 by name; "Default" for any other index.
    static std::string TabName(int index);

    // The table of tab 0 to 3; null for the tab's own.
    using TableMaker = std::function<std::shared_ptr<QSDynamicTable>(int tab)>;

    explicit QKNavigatorWindow(const TableMaker& makeTable = nullptr);
    ~QKNavigatorWindow() override;

    QSFloatingPaletteImp* GetImp() const override;
    int GetSplitterPosition() const override;
    void TabKeyPressed(bool) override {}
    QSDynamic* GetCurrentDynamic() const override;
    QSNavBottomPaneController* GetBottomPane() const override;
    void SelectTab(const std::string& tab) override;
    void SetSplitterPosition(int position) override;
    void DidShow() override;
    void RefreshPanels() override;
    void refreshTheme() override;

    // Without a saved frame the window takes the screen's usable height, its divider a third of
    // the window above the bottom; a saved frame was restored when the window was made.
    void PlaceWindow();
    // Shows the export button on the tabs whose tables export, the tags-mode switch on Tags,
    // nothing on the others.
    void UpdateAuxiliaryButton(const std::string& tab);
    void UpdateAuxiliaryButtonState();

    // Reads "NavigatorWindow.topmost" into the window and its button.
    void UpdateFromPrefs();
    void SetAlwaysOnTop(bool onTop);
    // Posts the search field's text for the current table.
    void PostFilterText();
    // Delete and Backspace go to the bottom pane while the current table has a selected row;
    // false for any other key, or without a selected row.
    bool HandleDeleteKey(int key);
    // Cancels the edit of a table cell that has the keyboard, the table taking it back; false
    // when no cell is edited.
    bool CancelCellEdit();

    QTabBar* GetTabBar() const { return mTabs; }
    QLineEdit* GetSearchField() const { return mSearch; }
    QToolButton* GetOnTopButton() const { return mOnTop; }
    QToolButton* GetAuxiliaryButton() const { return mExport; }
    QToolButton* GetContextMenuButton() const { return mMenu; }
    QSplitter* GetSplitter() const { return mSplitter; }
    // The view in the upper and the lower half now.
    QWidget* GetTopView() const;
    QWidget* GetBottomView() const;
    QKNavScenePropertiesController* GetSceneProperties() const { return mSceneProperties.get(); }
    QKNavCharactersController* GetCharactersPane() const { return mCharacters.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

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
    std::array<std::unique_ptr<QKNavTableController>, 4> mTableControllers;
    std::unique_ptr<QKNavScenePropertiesController> mSceneProperties;
    std::unique_ptr<QKNavCharactersController> mCharacters;
    std::unique_ptr<QKNavTagsController> mTagsPane;
    std::array<std::unique_ptr<QSNavBottomPaneController>, 4> mEmptyPanes;
    // The notes area's pane, when it installed the tab's maker.
    std::unique_ptr<QSNavBottomPaneController> mNotesPane;
    std::unique_ptr<QKThemeObserver> mThemeObserver;
    // The tabs whose table and bottom pane are shown; -1 while a placeholder stands there.
    int mTopIndex = -1;
    int mBottomIndex = -1;
};
