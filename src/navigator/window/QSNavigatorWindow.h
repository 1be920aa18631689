// The navigator's floating window: it follows the active document and script pane through
// notifications, keeps the current tab's table and bottom pane current, and remembers whether
// it was open, its tab and its divider. The platform window fills in the pure operations.
#pragma once

#include "core/notify/QSMessageHandler.h"
#include "core/notify/QSObserver.h"
#include "navigator/window/QSFloatingPalette.h"

#include <memory>
#include <string>
#include <vector>

class QSDynamic;
class QSNavBottomPaneController;
class QSRebuildNavigator;
class QSScriptPaneInterface;

class QSNavigatorWindow : public QSFloatingPalette, public QSObserver {
public:
    static constexpr const char* kScenesTab = "Scenes";
    static constexpr const char* kScriptNotesTab = "ScriptNotes";
    static constexpr const char* kNotesTab = "Notes";
    static constexpr const char* kCharactersTab = "Characters";
    static constexpr const char* kTagsTab = "Tags";

    static constexpr const char* kVisibleKey = "Navigator Visible";
    static constexpr const char* kSplitterPositionKey = "Navigator Splitter Position";
    static constexpr const char* kOpenTabKey = "Navigator Open Tab";
    static constexpr const char* kFrameKey = "NSWindow Frame Navigator";

    // Hands the messages of the pane editors to the window.
    class QSNavMessageHandler : public QSMessageHandler {
    public:
        static constexpr const char* kEditLoseFocus = "Edit Lose Focus";
        static constexpr const char* kEditEscapeKeyPressed = "Edit Escape Key Pressed";

        explicit QSNavMessageHandler(QSNavigatorWindow& window);
        void HandleMessage(const QSMessage& message) override;

    private:
        QSNavigatorWindow& mWindow;
    };

    QSNavigatorWindow();
    ~QSNavigatorWindow() override;

    void Show() override;
    // Stops following everything but "document closed".
    void Hide() override;
    // Also keeps the divider and the tab.
    void SaveVisibility() override;
    std::string GetVisibilityKey() const override { return kVisibleKey; }

    virtual void ShowWindow() {}
    void Notify(const QSNotification& notification) override;
    // The divider between table and bottom pane; -1 without one.
    virtual int GetSplitterPosition() const = 0;
    virtual void TabKeyPressed(bool shiftDown) = 0;
    virtual QSDynamic* GetCurrentDynamic() const = 0;
    virtual QSNavBottomPaneController* GetBottomPane() const = 0;
    virtual void WillReplacePanel();
    virtual void DidReplacePanel();
    virtual void SelectTab(const std::string& tab) = 0;
    // The platform window refreshes the bottom pane's controls.
    virtual void RefreshPanels() {}
    virtual bool IsEditSaveEnabled() const { return mEditSaveEnabled; }
    // -1 leaves the split as it is.
    virtual void SetSplitterPosition(int position) = 0;
    virtual void DidShow() = 0;

    void SetAndSaveSplitterPosition(int position);
    static int GetSavedSplitterPosition();
    static std::string GetSavedOpenTab();
    static bool GetSavedVisibility();

    // Reloads the current table and brings its pane and selection up to date.
    void RefreshCurrentTable();
    // Applies a focused pane's pending edits, then rebuilds the pane.
    void UpdatePanes();
    bool IsKey() const;
    void MakeKey();
    // Redraws the active script's text, where tag mode shows its highlighting.
    static void RefreshTagDisplay();
    // Posts "Navigator Selected Scene" for no scene.
    static void ClearSceneSelection();
    // Posts "Navigator Selected Scene" for the scene of the active script's selection, when a
    // script with text is active.
    static void SelectCurrentScene();
    // Drops every buffered notification still waiting for its turn.
    void ClearRebuildQueue();
    QSRebuildNavigator& GetRebuild() const { return *mRebuild; }

    const std::string& GetOpenTab() const { return mOpenTab; }
    bool ControlHasFocus() const { return mControlHasFocus; }
    QSNavMessageHandler* GetMessageHandler() const { return mMessageHandler.get(); }

protected:
    // Registers each name once, whatever number of times the window is shown; the pane (else
    // the current one) gets the new message handler.
    void StartObservingNotifications(QSNavBottomPaneController* pane);
    void SetOpenTab(std::string tab) { mOpenTab = std::move(tab); }

private:
    bool IsActivePane(const QSScriptPaneInterface* pane) const;

    // Buffers the script's changes for the navigator and the boards, five times a second.
    std::unique_ptr<QSRebuildNavigator> mRebuild;

    std::shared_ptr<QSNavMessageHandler> mMessageHandler;
    std::vector<std::string> mObservedNames;
    std::string mOpenTab;
    bool mControlHasFocus = false;
    bool mEditSaveEnabled = true;
    // Whether the names of mObservedNames, and "document closed", are registered now.
    bool mObserving = false;
    bool mObservingClose = false;
};
