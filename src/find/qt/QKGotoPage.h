// The find window's Go To tab as the go-to model sees it.
#pragma once

#include "find/QSGotoDialog.h"

class QKFindController;

class QKGotoPage : public QSGotoDialog {
public:
    // The window is not owned and outlives the page.
    explicit QKGotoPage(QKFindController& controller) : mController(controller) {}

    // Scenes are typed, and the paragraph go-to takes the Find tab's elements.
    void RefreshScenes() override {}
    void SetElements(const QSElementList*) override {}
    void SetRevisions(const QSRevisionMgr::Revisions& revisions) override;
    void RefreshBookmarks() override;
    void RefreshLabels() override;
    int GetGoToType() override;
    // A go-to type the list no longer holds becomes 0.
    void SetGoToTypes(const std::vector<std::string>& names) override;
    void UpdateDefaultButton() override;
    // Next and Previous work for pages alone outside a script window.
    void SetTextPaneActive(bool paneActive, bool scriptWindow) override;

private:
    std::vector<std::string> ItemNames();

    QKFindController& mController;
};
