// The script window as the rest of the program sees it, without its platform: the split view of
// its panes, and the notifications that mark its script document modified or refresh a pane.
#pragma once

#include "core/notify/QSObserver.h"
#include "document/QSSPWindowPanes.h"

#include <cstdint>
#include <memory>

class QSDisplayPane;
class QSScript;
class QSSPDocument;
class QSSplitView;
class QSSplitViewState;
class QSSubject;

class QSTextDisplay;
class QSView;
class QSWindowTagDisplay;

class QSSPWindow : public QSObserver, public QSSPWindowPanes {
public:
    // The split view is made by the platform window, which sets it.
    QSSPWindow();
    // Removes every registration of the window, then deletes the split view if the platform
    // window has not.
    ~QSSPWindow() override;

    QSSPWindow(const QSSPWindow&) = delete;
    QSSPWindow& operator=(const QSSPWindow&) = delete;

    // "Got To Scene" from the active pane shows its current scene in the script pane beside it;
    // "Drag and Drop Scene" from one pane has the pane beside it show the scenes dropped;
    // "Script Changed" refreshes the other pane unless both panes show the script; "Split View
    // Changed" from this window's split view and "change display mode" from one of its panes
    // mark the script document modified. Everything else is ignored.
    void Notify(const QSNotification& notification) override;
    // Nothing is registered before this is called.
    virtual void RegisterForNotifications();
    virtual QSSPDocument* GetSPDocument() const = 0;
    virtual QSSplitView* GetSplitView() const { return mSplitView.get(); }
    // A state that is not valid gives the default arrangement.
    virtual void SetSplitViewState(const QSSplitViewState& state) = 0;

    // Null without a script document.
    QSScript* GetScript() const;
    // One script pane, in the view mode of the script text: speed view for a text without
    // pages, else the text's own page, speed or normal view.
    void ApplyDefaultSplitViewState();
    // The panes a new window's document kept from its file, each made once in the mode it was
    // saved in; the default arrangement when the file kept none or an arrangement that is not
    // valid.
    void ShowSavedPanes(const QSSavedPanes& saved);

    // The window's tags, made when it starts to follow its notifications; null before, and
    // without a creator installed.
    QSWindowTagDisplay* GetTagDisplay() const { return mTagDisplay.get(); }

    // The panes as the document's saved split state reaches them.
    QSPaneArrangement GetCurrentArrangement() const override;
    void ApplyArrangement(const QSPaneArrangement& arrangement) override;
    bool HasSplitView() const override { return GetSplitView() != nullptr; }
    bool IsSplit() const override;
    int16_t GetPaneType(int pane) const override;
    int32_t GetPaneMode(int pane) const override;
    void SetPane(int pane, int16_t panelType, int32_t paneMode) override;
    void SetActiveView(int pane) override;
    void SyncSelection(int pane) override;
    void RefreshText(int pane) override;

protected:
    void SetSplitView(std::unique_ptr<QSSplitView> splitView);
    // The platform window deletes the split view before its own parts go.
    void DeleteSplitView();

private:
    // Null for a pane without a view, and for any number but 1 and 2.
    QSView* GetPaneView(int pane) const;
    QSTextDisplay* GetPaneTextDisplay(int pane) const;
    void GoToScene(const QSDisplayPane& source);
    void HandOnSceneDrop(QSDisplayPane& source);
    void MarkDocumentModified() const;
    bool IsDisplayPaneOfAView(const QSSubject* subject) const;

    std::unique_ptr<QSSplitView> mSplitView;
    std::unique_ptr<QSWindowTagDisplay> mTagDisplay;
};
