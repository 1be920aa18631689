// The model of the find window's go-to page: which kinds of target it offers for the active
// window, the items of the chosen kind, and whether the page's controls can be used. The
// platform page shows what it is given.
#pragma once

#include "core/notify/QSObserver.h"
#include "script/revisions/QSRevisionMgr.h"
#include "views/find/QSParDataFinder.h"

#include <string>
#include <vector>

class QSElementList;

class QSGotoDialog : public QSObserver {
public:
    // The go-to types, as the index of their name in the page's list.
    enum : int { kPage = 0, kScene, kParagraph, kBookmark, kRevision, kHeaderLabel };

    // Observes the active document, the active pane and the panel switches.
    QSGotoDialog();
    ~QSGotoDialog() override;
    QSGotoDialog(const QSGotoDialog&) = delete;
    QSGotoDialog& operator=(const QSGotoDialog&) = delete;

    void Notify(const QSNotification& notification) override;

    // "Page" alone while a text display of a window that is no script window is active; all
    // the kinds otherwise.
    static std::vector<std::string> BuildGoToTypes();
    // The kinds, then the items of the chosen kind, from the active document.
    void RefreshGoToItems();
    // The controls can be used while a text or the Ruru Rired is the active pane.
    void UpdateAvailability();
    // The scenes, bookmarks or header labels last loaded.
    QSParDataFinder& GetParDataFinder() { return mParDataFinder; }

    // What the platform page shows.
    virtual void RefreshScenes() = 0;
    virtual void SetRevisions(const QSRevisionMgr::Revisions& revisions) = 0;
    // Null without an active script.
    virtual void SetElements(const QSElementList* elements) = 0;
    virtual void RefreshBookmarks() = 0;
    virtual void RefreshLabels() = 0;
    virtual int GetGoToType() = 0;
    virtual void SetGoToTypes(const std::vector<std::string>& names) = 0;
    virtual void UpdateDefaultButton() = 0;
    virtual void SetTextPaneActive(bool paneActive, bool scriptWindow) = 0;

private:
    void LoadParData(int kind);

    QSParDataFinder mParDataFinder;
};
