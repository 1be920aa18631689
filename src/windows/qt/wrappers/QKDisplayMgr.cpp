/*
 * Tracks which document window is active and derives the active pane, text display, document and
 * split view from it on request. Notify() maintains the single piece of state, mActiveWindow, from
 * activation, deactivation and close notifications, and posts kActiveDocumentChanged when it
 * changes, except when an activation without a document window clears it. The getters go through
 * GetActiveWindow(), which hides a window that is closing, while the per-document queries start
 * from the document's own platform window. QKInstallDisplayMgr() must run before notifications can
 * arrive.
 */
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSActiveScriptFromDisplays.h"
#include "windows/display/QSSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QApplication>

using namespace QSNotificationNames;

namespace {
QSTextDisplay* ActiveTextDisplayOf(const QKDocumentWindow* window) {
    return window != nullptr ? window->GetActiveTextPane() : nullptr;
}

QSSplitView* SplitViewOf(const QKDocumentWindow* window) {
    // Null and windows that are not script windows both fail the cast, so callers need not check
    // first.
    const auto* scriptWindow = dynamic_cast<const QKSPWindow*>(window);
    return scriptWindow != nullptr ? scriptWindow->GetSplitView() : nullptr;
}
} // namespace

QKDisplayMgr::~QKDisplayMgr() {
    // The notification centre may be destroyed before this manager, hence the null check.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

QKDocumentWindow* QKDisplayMgr::GetActiveWindow() const {
    // A closing window is reported as none even while mActiveWindow still points to it, so callers
    // do not get a window that is going away.
    return mActiveWindow != nullptr && !mActiveWindow->IsClosing() ? mActiveWindow : nullptr;
}

QKDocumentWindow* QKDisplayMgr::GetActiveDocumentWindow() {
    const auto* manager =
        dynamic_cast<QKDisplayMgr*>(QSAbstractSingleton<QSDisplayMgr>::Instance());
    return manager != nullptr ? manager->GetActiveWindow() : nullptr;
}

// Goes from the document to its platform document and on to the window; a missing link or a window
// of another kind gives null.
QKDocumentWindow* QKDisplayMgr::GetDocumentWindowForDocument(const QSDocument* document) {
    QSPlatformDocument* platform = document != nullptr ? document->GetPlatformDocument() : nullptr;
    auto* window =
        platform != nullptr ? dynamic_cast<QKDocumentWindow*>(platform->GetWindow()) : nullptr;
    return window != nullptr && !window->IsClosing() ? window : nullptr;
}

QSDisplayPane* QKDisplayMgr::GetActivePane() const {
    QKDocumentWindow* window = GetActiveWindow();
    if (window == nullptr)
        return nullptr;
    // Once there is a split view its answer is final: without an active view the result is null,
    // not the window's text pane.
    if (const QSSplitView* splitView = SplitViewOf(window)) {
        const QSView* view = splitView->GetActiveView();
        return view != nullptr ? view->GetDisplayPane() : nullptr;
    }
    return window->GetActiveTextPane();
}

QSTextDisplay* QKDisplayMgr::GetActiveTextDisplay() const {
    return ActiveTextDisplayOf(GetActiveWindow());
}

QSTextDisplay* QKDisplayMgr::GetFocusedTextDisplay() const {
    // Keyboard focus is asked of the application, not of mActiveWindow. A focused text view
    // without a pane falls through to the active text display.
    if (const auto* view = qobject_cast<const QKRozavTextView*>(QApplication::focusWidget())) {
        if (QKRozavTextPP* pane = view->displayPane())
            return pane;
    }
    return GetActiveTextDisplay();
}

QSDocument* QKDisplayMgr::GetActiveDocument() const {
    QKDocumentWindow* window = GetActiveWindow();
    if (window == nullptr || window->GetDocument() == nullptr)
        return nullptr;
    return window->GetPlatformDocument()->GetDocument();
}

std::shared_ptr<QSDocument> QKDisplayMgr::GetActiveDocumentShared() const {
    QSDocument* document = GetActiveDocument();
    // Gives the caller a share in the document's ownership, or null if no shared_ptr owns the
    // document.
    return document != nullptr ? document->weak_from_this().lock() : nullptr;
}

QSSplitView* QKDisplayMgr::GetActiveSplitView() const {
    return SplitViewOf(GetActiveWindow());
}

bool QKDisplayMgr::IsScriptWindowActive() const {
    return dynamic_cast<QKSPWindow*>(GetActiveWindow()) != nullptr;
}

QSTextDisplay* QKDisplayMgr::GetTextDisplayForDocument(const QSDocument* document) const {
    return ActiveTextDisplayOf(GetDocumentWindowForDocument(document));
}

QSSplitView* QKDisplayMgr::GetSplitViewForDocument(const QSDocument* document) const {
    return SplitViewOf(GetDocumentWindowForDocument(document));
}

void QKDisplayMgr::RegisterObservers(QSNotificationCenter& center) {
    center.AddObserver(this, kDocumentWindowActivated, nullptr);
    center.AddObserver(this, kDocumentWindowDeactivated, nullptr);
    center.AddObserver(this, kDocumentClosed, nullptr);
}

void QKDisplayMgr::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    // A subject that is missing or not a document window becomes null here, and the branches below
    // treat that differently: activation clears the active window, deactivation and closing ignore
    // it.
    auto* window = dynamic_cast<QKDocumentWindow*>(notification.GetSubject());
    if (name == kDocumentWindowActivated) {
        if (window == nullptr) {
            mActiveWindow = nullptr;
        } else if (window != mActiveWindow) {
            // Set before posting, so observers that ask for the active document during the
            // notification get the new one. Activating the same window again posts nothing.
            mActiveWindow = window;
            QSNotificationCenter::The().PostNotification(kActiveDocumentChanged, nullptr);
        }
    } else if (name == kDocumentWindowDeactivated || name == kDocumentClosed) {
        // A late message from another window is ignored: if B activates before A's deactivation
        // arrives, A no longer matches and B stays active.
        if (window != nullptr && window == mActiveWindow) {
            mActiveWindow = nullptr;
            QSNotificationCenter::The().PostNotification(kActiveDocumentChanged, nullptr);
        }
    }
}

void QKInstallDisplayMgr() {
    // Installed before registering, because The() on the next line has to return this manager.
    QSAbstractSingleton<QSDisplayMgr>::Install(std::make_unique<QKDisplayMgr>());
    QSAbstractSingleton<QSDisplayMgr>::The().RegisterObservers(QSNotificationCenter::The());
    // It asks whichever display manager is installed, so one serves every later one.
    if (QSAbstractSingleton<QSActiveScriptSource>::Instance() == nullptr)
        QSAbstractSingleton<QSActiveScriptSource>::Install(
            std::make_unique<QSActiveScriptFromDisplays>());
}
