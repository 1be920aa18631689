// The Scene Properties pane below the navigator's Scenes table: the heading of the scene the
// navigator or the script selection points at, its title, summary and colour, each change one
// undo step of the script, and one colour for several selected scenes at once. The platform
// pane gives it its controls through the pure operations.
#pragma once

#include "core/prefs/QSColor.h"
#include "navigator/panes/QSNavBottomPaneObserver.h"
#include "navigator/panes/QSNavCastListController.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "script/scenes/QSScene.h"
#include "text/formats/QSAttributedString.h"

#include <memory>
#include <string>
#include <vector>

class QSRozavTextEdit;
class QSScript;

class QSNavScenePropertiesController : public QSNavBottomPaneController,
                                       public QSNavBottomPaneObserver,
                                       public QSNavCastListControllerProtocol {
public:
    // The heading shown for several selected scenes.
    static constexpr unsigned kSeveralScenesHeadingID = 42839;

    QSNavScenePropertiesController() = default;
    ~QSNavScenePropertiesController() override;
    QSNavScenePropertiesController(const QSNavScenePropertiesController&) = delete;
    QSNavScenePropertiesController& operator=(const QSNavScenePropertiesController&) = delete;

    void RefreshData() override;
    // Only while editing and saving are enabled for the active script.
    void ApplyChanges() override;
    void CommitChanges() override { ApplyChanges(); }
    void ApplyChangesTo(QSScriptPaneInterface* pane) override { ApplySceneChanges(pane); }
    void SyncWithSelection() override;
    void SetMessageHandler(QSMessageHandler* handler) override;
    void StartObserving() override;
    void StopObserving() override;
    int GetSceneIndexFor(QSScriptPaneInterface* pane) override;
    void ActivatePane(QSScriptPaneInterface* pane) override;
    QSRozavTextEdit* GetTextEdit() override { return GetSummaryEdit(); }
    void DeleteSelection(bool backspace) override;

    virtual std::string GetTitleText() const = 0;
    virtual void SetTitleText(const std::string& text) = 0;
    // -1 when no item is selected.
    virtual int GetColorIndex() const = 0;
    virtual void SetColorIndex(int index) = 0;
    // Selects the colour's item, or the last one ("Custom...") for a colour of no name.
    virtual void SetColor(const QSColor& color);
    // The selected item's colour; the colour last set for the last item or for none.
    virtual QSColor GetColor() const;
    virtual QSRozavTextEdit* GetSummaryEdit() const = 0;
    virtual void EnableTitle(bool enable) = 0;
    virtual bool IsTitleEnabled() const = 0;
    virtual void EnableHeading(bool enable) = 0;
    virtual void EnableSummary(bool enable) = 0;
    virtual bool IsSummaryEnabled() const = 0;
    virtual void EnableColor(bool enable) = 0;
    virtual bool IsColorEnabled() const = 0;
    virtual void SetSummary(const QSAttributedString& summary);
    virtual std::string GetHeadingText() const = 0;
    virtual void SetHeadingText(const std::string& text) = 0;
    // Writes the fields that differ from the scene into the pane's script.
    virtual void ApplySceneChanges(QSScriptPaneInterface* pane);
    void Notify(const QSNotification& notification) override;
    QSNavCastListController* GetCastListController() const override { return mCastList.get(); }
    void SetCastListController(std::unique_ptr<QSNavCastListController>& controller) override;
    // The platform refills the colour pop-up.
    virtual void FillColorPopup() {}
    // Also remembered by the active script pane, so that each pane keeps its scene.
    virtual void SetSceneIndex(int index);

    int GetSceneIndex() const { return mSceneIndex; }

private:
    std::vector<QSScene> GetSelectedScenes() const;
    QSScene GetCurrentScene();
    void ClearFields();
    void EnableFields(bool enable);
    bool ApplyTitle(QSScript& script, const std::vector<QSScene>& selected);
    bool ApplySummary(QSScript& script, const std::vector<QSScene>& selected);
    bool ApplyColor(QSScript& script, const std::vector<QSScene>& selected);

    int mSceneIndex = 0;
    QSColor mColor;
    std::unique_ptr<QSNavCastListController> mCastList;
};
