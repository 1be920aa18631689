// The navigator's Tags pane without its controls: the categories of the active script, the tags
// of the current scene and of the script, and the edits the pane starts (categories added,
// edited, reordered and deleted; tags edited, merged and deleted; tag mode switched), each one
// undo step. The state lives in the active window's tag display manager and script pane; the
// platform pane gives the controls through the pure operations.
#pragma once

#include "core/base/QSUUID.h"
#include "core/files/QSFileSpec.h"
#include "core/geometry/QSGenericPoint.h"
#include "navigator/panes/QSNavBottomPaneObserver.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagDefinition.h"
#include "tags/QSTagDisplayMgr.h"
#include "tags/QSTagsNavigatorLink.h"

#include <string>

class QSFontDesc;
class QSScript;
class QSTagCategory;

class QSNavTagsController : public QSNavBottomPaneController,
                            public QSNavBottomPaneObserver,
                            public QSTagsPaneLink {
public:
    using Settings = QSTagDisplayMgr::PaneSettings;
    enum class Direction { kUp, kDown };
    enum class TagList { kScene, kScript };
    static constexpr unsigned kSeveralScenesHeadingID = 42839;

    QSNavTagsController();
    ~QSNavTagsController() override;
    QSNavTagsController(const QSNavTagsController&) = delete;
    QSNavTagsController& operator=(const QSNavTagsController&) = delete;

    void RefreshData() override;
    void ApplyChanges() override {}
    void CommitChanges() override {}
    void ApplyChangesTo(QSScriptPaneInterface*) override {}
    void SyncWithSelection() override;
    void StartObserving() override;
    void StopObserving() override;
    int GetSceneIndexFor(QSScriptPaneInterface* pane) override;
    void ActivatePane(QSScriptPaneInterface* pane) override;
    // Tag mode switched, with its usage event.
    void PerformAuxiliaryAction() override;
    void Notify(const QSNotification& notification) override;

    virtual void EnableHeading(bool enable) = 0;
    virtual void SetHeadingText(const std::string& text) = 0;
    virtual Settings GetSelectionSettings() const = 0;
    virtual void ApplySelectionSettings(const Settings& settings) = 0;
    virtual void ReloadCategoryTable() {}
    // Reloads the three tables and posts "Tag Manager Data Changed".
    virtual void ReloadTables() = 0;
    // A ".qsx" or ".qsxt" file, or an empty specification when the writer cancelled.
    virtual QSFileSpec ChooseImportFile() = 0;

    // What the window's tags reach the pane through.
    void ApplySettings(const Settings& settings) override { ApplySelectionSettings(settings); }
    void ReloadAll() override { ReloadTables(); }

    static QSTagDisplayMgr* GetDisplayMgr() { return QSTagDisplayMgr::GetActive(); }
    static QSScript* GetActiveScript();
    Settings GetTabSettings() const;
    QSScene GetCurrentScene() const;
    int GetCategoryCount() const;
    const QSTagCategory* GetCategoryAt(int index) const;
    QSUUID GetCategoryIDAt(int index) const;
    int GetSceneTagCount() const;
    const QSTagDefinition* GetSceneTagAt(int index) const;
    int GetScriptTagCount() const;
    const QSTagDefinition* GetScriptTagAt(int index) const;
    const QSTagCategory* GetCategoryOf(const QSTagDefinition& definition) const;
    void RebuildTagLists();
    QSUUID GetSelectedCategoryID() const;
    QSUUID GetSelectedSceneTagID() const;
    QSUUID GetSelectedScriptTagID() const;
    bool IsEditingDisabled() const;

    // Refuses a name another category has; with an error text it is set, else an alert shows.
    bool CheckCategoryName(const std::string& name, const QSUUID& editedID,
                           std::string* error) const;
    bool AddCategory(const std::string& name, const QSFontDesc& look, std::string* error);
    bool EditCategory(int index, const std::string& name, const QSFontDesc& look);
    void ReorderCategory(Direction direction);
    // Asks first.
    void DeleteCategory();
    // A name that another tag of the category has offers to merge the two.
    bool EditTag(const QSUUID& id, const std::string& name, const QSUUID& categoryID,
                 const QSTagDefinition::Links& links);
    // Asks whether to delete it everywhere or only in the current scene.
    void DeleteTag(TagList list);
    // After a warning, the categories of another file's "TagData" replace every category and
    // tag of the script, one undo step; a file that cannot be read or holds no categories is
    // reported and changes nothing.
    void ImportCategoriesFromFile();
    // The script list's menu at the point of the pane.
    void ShowListModeMenu(const QSGenericPoint<int>& point);
    static std::string GetListModeTitle(int mode);
    std::string GetScriptListTitle() const;
    std::string GetSceneListTitle() const { return GetListModeTitle(3); }

private:
    void SetSceneIndex(int index);
    void DidEdit(const char* notification, const std::string& event);
    // False with the reason in error when the file gives no categories.
    bool ImportCategoriesFrom(const QSFileSpec& file, QSScript& script, std::string& error);
};
