// The pane of a script window that shows the script's scenes: the index cards or the outline's
// rows. It owns the scene pane that does the work and forwards the
// window's requests to it.
#pragma once

#include "outline/qt/QKSceneViewController.h"
#include "views/qt/controller/QKView.h"

#include <memory>

class QKScenePaneBase;
class QSScenePane;

class QKSceneView : public QKView {
public:
    explicit QKSceneView(std::unique_ptr<QKSceneViewController> controller);
    ~QKSceneView() override;

    // Makes the pane, the index cards' or the outline's, over the controller's grid and script.
    template <class Pane> void MakePane() {
        QKSceneViewController* controller = Controller();
        if (controller == nullptr)
            return;
        auto pane = std::make_unique<Pane>(controller->collectionView(), controller->script());
        QKScenePaneBase* platformPane = pane.get();
        ShowPane(std::move(pane), platformPane);
    }
    QKScenePaneBase* GetPane() const { return mPlatformPane; }

    QSPanelType GetPanelType() const override;
    QSDisplayPane* GetDisplayPane() const override;
    void Redraw() override {}
    QWidget* GetNativeView() const override;
    bool IsFocused() const override;
    void WillSplit() override;
    // Ends any field edit, committing it.
    void FinishEditing();
    void CommitEditing() override;
    // Ends the field edit of another scene view.
    static void EndEditingInView(QSView& view);

protected:
    bool TakeFocus() override;

private:
    QKSceneViewController* Controller() const;
    // Owns the pane from now on; the platform pane is its Qt half.
    void ShowPane(std::unique_ptr<QSScenePane> pane, QKScenePaneBase* platformPane);

    std::unique_ptr<QSScenePane> mPane;
    QKScenePaneBase* mPlatformPane = nullptr;
};

// The maker of the outline's panes, registered with the script windows' pane view factory.
void QKInstallOutlineViews();
