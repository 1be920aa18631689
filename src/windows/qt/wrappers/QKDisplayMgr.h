// The display manager of the Qt windows: it follows the document windows' activation and
// answers every question from the active window.
#pragma once

#include "core/notify/QSObserver.h"
#include "windows/display/QSDisplayMgr.h"

class QKDocumentWindow;

class QKDisplayMgr : public QSDisplayMgr, public QSObserver {
public:
    QKDisplayMgr() = default;
    // Removes its registrations.
    ~QKDisplayMgr() override;

    // The display pane of the script window's active pane, or of the text window's pane.
    QSDisplayPane* GetActivePane() const override;
    QSTextDisplay* GetActiveTextDisplay() const override;
    // The pane of the text view that holds the keyboard focus of the active window, else the
    // active text display.
    QSTextDisplay* GetFocusedTextDisplay() const override;
    QSDocument* GetActiveDocument() const override;
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override;
    QSSplitView* GetActiveSplitView() const override;
    bool IsScriptWindowActive() const override;
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument* document) const override;
    QSSplitView* GetSplitViewForDocument(const QSDocument* document) const override;
    // "document window activated", "document window deactivated" and "document closed".
    void RegisterObservers(QSNotificationCenter& center) override;

    // A window that becomes active posts "Active Document Changed" (no subject) when it was
    // not the active one already; the active window deactivated, destroyed or closed posts it
    // as it leaves. Activation by anything but a document window clears it silently.
    void Notify(const QSNotification& notification) override;

    // The active window unless it is closing.
    QKDocumentWindow* GetActiveWindow() const;
    // That of the installed manager; null when another kind or none is installed.
    static QKDocumentWindow* GetActiveDocumentWindow();
    // The window of the document unless it has none or it is closing.
    static QKDocumentWindow* GetDocumentWindowForDocument(const QSDocument* document);

private:
    // Not owned: a window posts its deactivation from its destructor, which clears this.
    QKDocumentWindow* mActiveWindow = nullptr;
};

// Installs the manager and registers it with the notification centre: once, at start-up.
void QKInstallDisplayMgr();
