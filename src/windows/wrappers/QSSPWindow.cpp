#include "windows/wrappers/QSSPWindow.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSDisplayPane.h"
#include "windows/split/QSSplitView.h"
#include "views/wrappers/QSView.h"

using namespace QSNotificationNames;

namespace {
// The modes of a script pane's display.
constexpr int32_t kPageViewMode = 0;
constexpr int32_t kSpeedViewMode = 1;
constexpr int32_t kNormalViewMode = 2;
} // namespace

QSSPWindow::~QSSPWindow() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSSPWindow::SetSplitView(std::unique_ptr<QSSplitView> splitView) {
    mSplitView = std::move(splitView);
}

void QSSPWindow::DeleteSplitView() {
    mSplitView.reset();
}

void QSSPWindow::RegisterForNotifications() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // The script is no subject of its own: its changes are posted about its text. Without a
    // script document, those of every script are heard.
    QSSPDocument* document = GetSPDocument();
    QSSPText* text = document != nullptr ? document->GetSPText() : nullptr;
    center.AddObserver(this, kScriptChanged, text != nullptr ? text->AsSubject() : nullptr);
    center.AddObserver(this, kSplitViewChanged, nullptr);
    center.AddObserver(this, kChangeDisplayMode, nullptr);
}

void QSSPWindow::Notify(const QSNotification& notification) {
    QSSplitView* splitView = GetSplitView();
    if (splitView == nullptr)
        return;
    const std::string name = notification.GetName();
    if (name == kScriptChanged) {
        QSView* other = splitView->GetOtherView();
        QSView* active = splitView->GetActiveView();
        if (other == nullptr || other == active)
            return;
        // Two script panes follow the script themselves.
        if (active != nullptr && active->GetPanelType() == QSPanelType::kScript &&
            other->GetPanelType() == QSPanelType::kScript)
            return;
        other->Redraw();
    } else if (name == kSplitViewChanged) {
        if (notification.GetSubject() == splitView)
            MarkDocumentModified();
    } else if (name == kChangeDisplayMode) {
        if (IsDisplayPaneOfAView(notification.GetSubject()))
            MarkDocumentModified();
    }
}

QSScript* QSSPWindow::GetScript() const {
    QSSPDocument* document = GetSPDocument();
    return document != nullptr ? &document->GetScript() : nullptr;
}

void QSSPWindow::ApplyDefaultSplitViewState() {
    QSSPDocument* document = GetSPDocument();
    if (mSplitView == nullptr || document == nullptr)
        return;
    int32_t mode = kSpeedViewMode;
    if (QSSPText* text = document->GetSPText()) {
        if (text->IsPageView())
            mode = kPageViewMode;
        else if (text->IsNormalView())
            mode = kNormalViewMode;
        // The pane lays the script out as it is made: with the gap its view is about to give,
        // that layout is the only one.
        if (mode != kSpeedViewMode)
            text->ApplyPageGap();
    }
    mSplitView->SetPanel(1, QSPanelType::kScript, mode);
}

void QSSPWindow::MarkDocumentModified() const {
    if (QSSPDocument* document = GetSPDocument())
        document->SetModified(true);
}

bool QSSPWindow::IsDisplayPaneOfAView(const QSSubject* subject) const {
    if (subject == nullptr)
        return false;
    for (const QSView* view : {mSplitView->GetFirstView(), mSplitView->GetSecondView()}) {
        const QSDisplayPane* pane = view != nullptr ? view->GetDisplayPane() : nullptr;
        if (pane != nullptr && static_cast<const QSSubject*>(pane) == subject)
            return true;
    }
    return false;
}
