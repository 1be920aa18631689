// The pane of a script window that shows the script's scenes: the index cards or the outline's
// rows. It owns the scene pane that does the work and forwards the
// window's requests to it.
#pragma once

#include "views/qt/controller/QKView.h"

#include <memory>

class QKScenePaneBase;
class QKSceneViewController;
class QSScenePane;

class QKSceneView : public QKView {
public:
    explicit QKSceneView(std::unique_ptr<QKSceneViewController> controller);
    ~QKSceneView() override;

    // Makes the pane of the mode: index cards for summary and script cards, else the outline.
    void CreatePane(int displayMode);
    QKScenePaneBase* GetPane() const { return mPlatformPane; }

    QSPanelType GetPanelType() const override;
    QSDisplayPane* GetDisplayPane() const override;
    void Redraw() override {}
    QWidget* GetNativeView() const override;
    bool IsFocused() const override;
    void WillSplit() override;
    // Ends any field edit, committing it.
    void FinishEditing();
    void CommitEditing();
    // Ends the field edit of another scene view.
    static void EndEditingInView(QSView& view);

protected:
    bool TakeFocus() override;

private:
    QKSceneViewController* Controller() const;

    std::unique_ptr<QSScenePane> mPane;
    QKScenePaneBase* mPlatformPane = nullptr;
};

// The makers of the index cards' and the outline's panes, registered with the script windows' pane
// view factory.
void QKInstallOutlineViews();
