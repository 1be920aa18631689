// The one place where the rest of the program asks which document, window, pane and text the
// writer is working in now. The platform installs the manager that follows its windows.
#pragma once

#include <memory>

class QSDisplayPane;
class QSDocument;
class QSNotificationCenter;
class QSScript;
class QSSplitView;
class QSTextDisplay;

// Every query answers null or false when there is no active window, when the active window is
// closing, or when it is of another kind.
class QSDisplayMgr {
public:
    virtual ~QSDisplayMgr() = default;

    virtual QSDisplayPane* GetActivePane() const = 0;
    // The text display of the active pane, without falling back to another pane.
    virtual QSTextDisplay* GetActiveTextDisplay() const = 0;
    // The text display that holds the keyboard focus, which need not be a document's pane.
    virtual QSTextDisplay* GetFocusedTextDisplay() const { return GetActiveTextDisplay(); }
    // The active document's text display; else, while the active pane shows no text, that of
    // the pane beside it, so that commands on the script find it from an index-card pane too.
    virtual QSTextDisplay* GetScriptTextDisplay() const;
    virtual QSDocument* GetActiveDocument() const = 0;
    virtual std::shared_ptr<QSDocument> GetActiveDocumentShared() const = 0;
    virtual QSSplitView* GetActiveSplitView() const = 0;
    virtual bool IsScriptWindowActive() const = 0;
    virtual QSTextDisplay* GetTextDisplayForDocument(const QSDocument* document) const = 0;
    virtual QSSplitView* GetSplitViewForDocument(const QSDocument* document) const = 0;
    // Start-up calls it once, with the notification centre through which windows report.
    virtual void RegisterObservers(QSNotificationCenter& /*center*/) {}

    // The script of the active document; null for a document that is no script.
    QSScript* GetActiveScript() const;
};
