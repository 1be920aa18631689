// The tags of one script window as everything that shows them reads them: the tag numbers of
// the current scene, the categories in display order and four sorted lists of definitions (all,
// of the current category, of the current scene, of both). It follows the window's selection,
// scrolling and tag mode, opening and closing the tag popover through its edit controller, and
// redraws the window when tag mode changes, since tagged text looks different then.
#pragma once

#include "core/base/QSUUID.h"
#include "core/notify/QSObserver.h"
#include "tags/QSTagDefSortable.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/wrappers/QSTagDisplayMgrCreator.h"

#include <array>
#include <list>
#include <cstdint>
#include <set>
#include <memory>
#include <string>

class QSFontDesc;
class QSScript;
class QSScriptDisplay;
class QSSPWindow;
class QSTagCategory;
class QSTagEditController;
class QSTagManager;
class QSTagsPaneLink;

class QSTagDisplayMgr : public QSObserver, public QSWindowTagDisplay {
public:
    using PaneSettings = QSScriptPaneInterface::TagSelection;

    // Bit 0 of a list type filters by the current category, bit 1 keeps the current scene's.
    static constexpr int kAllTags = 0;
    static constexpr int kCategoryTags = 1;
    static constexpr int kSceneTags = 2;
    static constexpr int kSceneCategoryTags = 3;
    static constexpr int kListTypeCount = 4;
    static constexpr const char* kListModeKey = "NavTags.DefListType";
    static constexpr int kDefaultListMode = 2;
    // The collaboration's command that blocks tagging.
    static constexpr int kTaggingCommand = 1440;

    explicit QSTagDisplayMgr(QSSPWindow& window);
    ~QSTagDisplayMgr() override;
    QSTagDisplayMgr(const QSTagDisplayMgr&) = delete;
    QSTagDisplayMgr& operator=(const QSTagDisplayMgr&) = delete;

    void Notify(const QSNotification& notification) override;
    virtual bool IsTaggingBlocked() const;
    void RebuildAll();
    virtual bool IsTagsPaneVisible() const;
    QSTagEditController* GetTagEditController() const { return mEditController.get(); }
    // The navigator's Tags pane while it shows, else null.
    QSTagsPaneLink* GetNavTagsController() const;

    int GetScriptTagRow() const;
    int GetSceneTagRow() const;
    int GetCategoryRow() const;
    PaneSettings GetPaneSettings() const;
    void SetPaneSettings(const PaneSettings& settings);
    void StopObserving();
    void StartObserving();

    // The manager of the active document's window when it is a script window.
    static QSTagDisplayMgr* GetActive();
    QSSPWindow& GetWindow() const { return mWindow; }
    QSScript* GetScript() const;
    QSTagManager* GetTagManager() const;
    QSScriptDisplay* GetScriptDisplay() const;

    // The pane, else the active one, gives the current scene; -1 without a script.
    void SetCurrentScene(QSScriptPaneInterface* pane);
    int GetCurrentScene() const { return mCurrentScene; }
    void RebuildSceneTags();
    void RebuildCategories();
    void RebuildList(int type);
    void RebuildLists();
    // After the tag data changed: every list, then the popover's tables.
    void RefreshTagDisplay();
    // The active manager refreshed, then the navigator's Tags pane reloaded.
    static void RefreshActive();

    const QSTagDefList* GetList(int type) const;
    int GetListCount(int type) const;
    const QSTagDefinition* GetDefinitionAt(int row, int type) const;
    static const QSTagDefinition* GetDefinitionAt(int row, const QSTagDefList& list);
    const QSTagDefList& GetScriptTagList() const;
    int GetScriptTagCount() const;
    const QSTagDefinition* GetScriptTagAt(int row) const;
    const QSTagDefinition* GetSelectedSceneTag() const;
    const QSTagDefinition* GetSelectedScriptTag() const;
    const std::set<uint16_t>& GetSceneTags() const { return mSceneTags; }

    const std::list<QSUUID>& GetCategoryList() const { return mCategories; }
    int GetCategoryCount() const { return static_cast<int>(mCategories.size()); }
    const QSTagCategory* GetCategoryAt(int index) const;
    QSUUID GetCategoryIDAt(int index) const;
    const QSTagCategory* GetCurrentCategory() const;
    QSUUID GetCurrentCategoryID() const;
    const QSTagCategory* GetCategoryOfDefinition(const QSTagDefinition& definition) const;
    const QSFontDesc* GetDefinitionFontDesc(const QSTagDefinition& definition) const;
    // The names of the current category's tags, for the question deleting it asks.
    std::string ListCategoryTags() const;

    // The active script pane's settings when they are valid, else {0, -1, -1}.
    static PaneSettings GetActivePaneSettings();
    // A stored mode outside 0 to 3, or none, reads as the default.
    static int GetScriptListMode(int defaultMode = kDefaultListMode);
    // Refuses a mode outside 0 to 3.
    static bool SetScriptListMode(int mode);
    static void ResetScriptListMode();
    // -1 resets; any other mode is set.
    static bool SetOrResetScriptListMode(int mode);
    void ChangeScriptListMode(int mode, bool rebuild);

protected:
    void SetTagEditController(std::unique_ptr<QSTagEditController> controller);

private:
    void RedrawWindow();

    std::set<uint16_t> mSceneTags;
    std::list<QSUUID> mCategories;
    std::array<QSTagDefList, kListTypeCount> mLists;
    QSSPWindow& mWindow;
    std::unique_ptr<QSTagEditController> mEditController;
    int mCurrentScene = 0;
};
