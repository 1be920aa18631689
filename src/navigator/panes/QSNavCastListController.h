// The Cast List pane that sits inside the Scene Properties pane, and the protocol through which
// its owner hands the Scene Properties pane one. The pane itself comes with the characters'
// cast lists; until then the Scene Properties pane holds none.
#pragma once

#include <memory>

class QSScriptPaneInterface;

class QSNavCastListController {
public:
    virtual ~QSNavCastListController() = default;

    virtual void StartObserving() = 0;
    virtual void StopObserving() = 0;
    virtual void SyncWithSelection() = 0;
    virtual void RefreshData() = 0;
    virtual void ApplyChanges() = 0;
    virtual void ActivatePane(QSScriptPaneInterface* pane) = 0;
    virtual void DeleteSelection(bool backspace) = 0;
};

class QSNavCastListControllerProtocol {
public:
    virtual ~QSNavCastListControllerProtocol() = default;

    virtual QSNavCastListController* GetCastListController() const = 0;
    // Takes the controller and hands the previous one back through the pointer.
    virtual void SetCastListController(std::unique_ptr<QSNavCastListController>& controller) = 0;
};
