// The Cast List pane that sits inside the Scene Properties pane: the cast of one scene, where
// the writer adds, renames and removes silent characters, and the arc beat of the selected
// character in that scene. Every change is a change of the scene's properties, one undo step,
// announced with "scene properties changed". The platform half gives it its table, buttons,
// heading and arc-beat editor through the operations that do nothing here.
#pragma once

#include "navigator/panes/QSNavBottomPaneObserver.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "script/runs/QSCastList.h"
#include "script/scenes/QSScene.h"

#include <memory>
#include <string>

class QSAttributedString;
class QSCastListUtils;
class QSScript;

class QSNavCastListController : public QSNavBottomPaneController, public QSNavBottomPaneObserver {
public:
    QSNavCastListController() = default;
    ~QSNavCastListController() override;
    QSNavCastListController(const QSNavCastListController&) = delete;
    QSNavCastListController& operator=(const QSNavCastListController&) = delete;

    void RefreshData() override;
    // Stores the arc beat when the navigator is shown.
    void ApplyChanges() override { CommitArcBeatIfShown(); }
    void CommitChanges() override { ApplyChanges(); }
    void ApplyChangesTo(QSScriptPaneInterface* pane) override { CommitArcBeat(pane); }
    void SyncWithSelection() override;
    void SetMessageHandler(QSMessageHandler* handler) override;
    void StartObserving() override;
    void StopObserving() override;
    int GetSceneIndexFor(QSScriptPaneInterface* pane) override;
    void ActivatePane(QSScriptPaneInterface* pane) override;
    QSRozavTextEdit* GetTextEdit() override { return GetArcBeatText(); }
    void DeleteSelection(bool backspace) override;
    void Notify(const QSNotification& notification) override;

    // --- The platform half's controls; without them nothing happens.
    virtual void EnableCastTable() {}
    virtual void DisableCastTable() {}
    // Selects the row of the name, opens it for editing and disables Remove.
    virtual void EditCharacter(const std::string& /*name*/) {}
    // -1 for none.
    virtual int GetSelectedRow() const { return -1; }
    virtual std::string GetStringAtRow(int /*row*/) const { return {}; }
    virtual void SelectRow(int /*row*/) {}
    virtual void SetCastTableEnabled(bool /*enabled*/) {}
    virtual void SetAddButtonEnabled(bool /*enabled*/) {}
    virtual void SetRemoveButtonEnabled(bool /*enabled*/) {}
    virtual void EnableArcBeatEditor() {}
    virtual void DisableArcBeatEditor() {}
    virtual void DeselectAllRows() {}
    // Announces the selected character as speaking or silent.
    virtual void RefreshArcData();
    virtual void SetArcBeatText(const QSAttributedString& text);
    virtual QSRozavTextEdit* GetArcBeatText() const { return nullptr; }
    virtual void FocusArcBeatEditor() {}
    virtual void SetHeadingEnabled(bool /*enabled*/) {}
    virtual std::string GetHeadingText() const { return {}; }
    virtual void SetHeadingText(const std::string& /*text*/) {}
    // Also remembered by the active script pane.
    virtual void SelectCastMember(int sceneIndex, const std::string& name);

    // The current scene's cast list, which also sets the controls' enabled states.
    QSCastList GetCastList();
    void SelectCharacter(const std::string& name);
    void ShowArcBeat(const std::string& name);
    // The Add button: a silent "NEW CHARACTER", its name open for editing.
    void AddCharacter();
    void RemoveCharacter(const std::string& name);
    // A name edited in the table; a blank or taken name is refused and the old one reopened.
    void RenameCharacter(const std::string& oldName, const std::string& newName);
    void ReplaceCharacterInScene(const std::string& oldName, const std::string& newName,
                                 QSCastListUtils& utils, QSScene& scene);
    // Only silent members of the current scene.
    bool CanEditCharacter(const std::string& name);
    void UpdateRemoveButton();
    void CommitArcBeatIfShown();
    void CommitArcBeat(QSScriptPaneInterface* pane);

    int GetSceneIndex() const { return mSceneIndex; }
    const std::string& GetSelectedCharacter() const { return mSelectedCharacter; }

private:
    QSScene GetCurrentScene() const;
    std::string GetSelectedName() const;
    void DisableAll();

    std::string mSelectedCharacter;
    int mSceneIndex = 0;
    bool mRecordRenameUndo = true;
    bool mArcBeatCommitted = false;
};

class QSNavCastListControllerProtocol {
public:
    virtual ~QSNavCastListControllerProtocol() = default;

    virtual QSNavCastListController* GetCastListController() const = 0;
    // Takes the controller and hands the previous one back through the pointer.
    virtual void SetCastListController(std::unique_ptr<QSNavCastListController>& controller) = 0;
};
