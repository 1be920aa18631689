/*
 * Ties a script window's panes to its document: it fills the split view from a default or saved
 * arrangement, answers questions about panes by number and reacts to notifications.
 * RegisterForNotifications subscribes the window; Notify then sorts what arrives by name, passing
 * scene moves to GoToScene or HandOnSceneDrop and marking the document modified for layout
 * changes. Handlers and pane methods reach the panes through the split view, so without one they
 * do nothing or give back empty results. The platform window hands the split view over through
 * SetSplitView and takes it down through DeleteSplitView.
 */
#include "windows/wrappers/QSSPWindow.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "views/panes/QSTextDisplay.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSSplitView.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/wrappers/QSTagDisplayMgrCreator.h"

using namespace QSNotificationNames;

namespace {
// The modes of a script pane's display.
constexpr int32_t kPageViewMode = 0;
constexpr int32_t kSpeedViewMode = 1;
constexpr int32_t kNormalViewMode = 2;

// Wider than ShowsCards by the outline, which can receive dropped scenes but does not lead the
// script to a scene.
bool ShowsScenes(const QSView& view) {
    const QSPanelType type = view.GetPanelType();
    return type == QSPanelType::kIndexCards || type == QSPanelType::kOldOutline ||
           type == QSPanelType::kOutline;
}

bool ShowsCards(const QSView& view) {
    const QSPanelType type = view.GetPanelType();
    return type == QSPanelType::kIndexCards || type == QSPanelType::kOldOutline;
}

// A caret at the start of each scene the pane has selected, in its order; none for a pane
// without scenes.
std::list<QSResolvedRange> SelectedSceneStarts(QSDisplayPane& pane) {
    std::list<QSResolvedRange> starts;
    auto* scenes = dynamic_cast<QSScriptPaneInterface*>(&pane);
    if (scenes == nullptr)
        return starts;
    // Both ends are the scene's start: a scene covering 120 to 180 gives 120 to 120. Scenes that
    // are not valid are left out, so the list may be empty even with a selection.
    for (const QSScene& scene : scenes->GetSelectedScenes()) {
        if (scene.IsValid())
            starts.emplace_back(scene.GetRange().start, scene.GetRange().start);
    }
    return starts;
}
} // namespace

QSSPWindow::QSSPWindow() = default;

QSSPWindow::~QSSPWindow() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
    // Its popover lives in the window: it goes while the window is still whole.
    mTagDisplay.reset();
}

void QSSPWindow::SetSplitView(std::unique_ptr<QSSplitView> splitView) {
    mSplitView = std::move(splitView);
}

// Same order as in the destructor: the tag display goes before the panes. A second call finds both
// pointers empty and does nothing.
void QSSPWindow::DeleteSplitView() {
    mTagDisplay.reset();
    mSplitView.reset();
}

void QSSPWindow::RegisterForNotifications() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // The script is no subject of its own: its changes are posted about its text. Without a
    // script document, those of every script are heard.
    QSSPDocument* document = GetSPDocument();
    QSSPText* text = document != nullptr ? document->GetSPText() : nullptr;
    // A null subject hears every poster, other windows included, so the handlers compare the
    // subject with this window's own split view or panes before acting.
    center.AddObserver(this, kGotToScene, nullptr);
    center.AddObserver(this, kDragAndDropScene, nullptr);
    center.AddObserver(this, kScriptChanged, text != nullptr ? text->AsSubject() : nullptr);
    center.AddObserver(this, kSplitViewChanged, nullptr);
    center.AddObserver(this, kChangeDisplayMode, nullptr);
    // A repeated call keeps the tag display already made; if no creator was installed the first
    // time, it tries again.
    if (mTagDisplay == nullptr)
        mTagDisplay = QSTagDisplayMgrCreator::Make(*this);
}

void QSSPWindow::Notify(const QSNotification& notification) {
    QSSplitView* splitView = GetSplitView();
    // GoToScene and HandOnSceneDrop dereference the split view unchecked and rely on this test.
    if (splitView == nullptr)
        return;
    const std::string name = notification.GetName();
    if (name == kGotToScene) {
        if (auto* pane = dynamic_cast<QSDisplayPane*>(notification.GetSubject()))
            GoToScene(*pane);
    } else if (name == kDragAndDropScene) {
        // Only scene panes drop scenes.
        auto* pane = dynamic_cast<QSDisplayPane*>(notification.GetSubject());
        if (pane != nullptr && dynamic_cast<QSScriptPaneInterface*>(pane) != nullptr)
            HandOnSceneDrop(*pane);
    } else if (name == kScriptChanged) {
        QSView* other = splitView->GetOtherView();
        QSView* active = splitView->GetActiveView();
        // With a single pane there is no other view to bring up to date. The active view is never
        // redrawn from here.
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
    // Speed view stands when there is no text or the text is in neither other view. Page view is
    // asked first, so it wins over normal view.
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

void QSSPWindow::ShowSavedPanes(const QSSavedPanes& saved) {
    if (mSplitView == nullptr)
        return;
    QSPaneArrangement arrangement = saved.mArrangement;
    // The panels name what the panes show: the arrangement's own types are placeholders.
    if (!saved.mPanes.empty()) {
        arrangement.mFirstPanelType = saved.mPanes[0].mPanelType;
        arrangement.mFirstPaneMode = saved.mPanes[0].mPaneMode;
    }
    // A split whose file kept only one pane shows that pane's panel and mode twice. A single pane
    // leaves the second half of the arrangement as it was saved.
    if (arrangement.mSplitState != QSSplitView::kSinglePane) {
        const QSSavedPanes::Pane second =
            saved.mPanes.size() > 1
                ? saved.mPanes[1]
                : QSSavedPanes::Pane{arrangement.mFirstPanelType, arrangement.mFirstPaneMode};
        arrangement.mSecondPanelType = second.mPanelType;
        arrangement.mSecondPaneMode = second.mPaneMode;
    }
    // Built only after the panels are filled in, because validity has to be judged on what the
    // panes will really show.
    const QSSplitViewState state(arrangement);
    if (!saved.mSaved || !state.IsValid()) {
        SetSplitViewState(QSSplitViewState());
        return;
    }
    // As for the default: the first pane lays the script out as it is made, with the gap of
    // the view it is about to show.
    QSSPDocument* document = GetSPDocument();
    if (QSSPText* text = document != nullptr ? document->GetSPText() : nullptr;
        text != nullptr && state.GetFirstPanelType() == QSPanelType::kScript &&
        state.GetFirstPaneMode() != kSpeedViewMode)
        text->ApplyPageGap();
    SetSplitViewState(state);
    // The panes exist only once the state is set, so their selections are taken from the text
    // last. A missing second pane is harmless: SyncSelection finds no display and returns.
    for (int pane = 1; pane <= 2; ++pane) {
        if (GetPaneType(pane) == static_cast<int16_t>(QSPanelType::kScript))
            SyncSelection(pane);
    }
}

QSPaneArrangement QSSPWindow::GetCurrentArrangement() const {
    const QSSplitView* splitView = GetSplitView();
    if (splitView == nullptr)
        return {};
    return QSSplitViewState(*splitView).GetArrangement();
}

void QSSPWindow::ApplyArrangement(const QSPaneArrangement& arrangement) {
    SetSplitViewState(QSSplitViewState(arrangement));
}

bool QSSPWindow::IsSplit() const {
    const QSSplitView* splitView = GetSplitView();
    return splitView != nullptr && splitView->IsSplit();
}

QSView* QSSPWindow::GetPaneView(int pane) const {
    const QSSplitView* splitView = GetSplitView();
    if (splitView == nullptr)
        return nullptr;
    if (pane == 1)
        return splitView->GetFirstView();
    return pane == 2 ? splitView->GetSecondView() : nullptr;
}

int16_t QSSPWindow::GetPaneType(int pane) const {
    const QSView* view = GetPaneView(pane);
    return view != nullptr ? static_cast<int16_t>(view->GetPanelType()) : 0;
}

// Zero is also the page view mode, so a zero alone does not tell a missing pane from a script pane
// in page view.
int32_t QSSPWindow::GetPaneMode(int pane) const {
    const QSView* view = GetPaneView(pane);
    return view != nullptr ? view->GetDisplayMode() : 0;
}

void QSSPWindow::SetPane(int pane, int16_t panelType, int32_t paneMode) {
    if (QSSplitView* splitView = GetSplitView(); splitView != nullptr && (pane == 1 || pane == 2))
        splitView->SetPanel(static_cast<int16_t>(pane), static_cast<QSPanelType>(panelType),
                            paneMode);
}

void QSSPWindow::SetActiveView(int pane) {
    // A view found here proves that the split view exists, so the next line needs no test of its
    // own.
    if (QSView* view = GetPaneView(pane))
        GetSplitView()->ActivateView(view);
}

// The cast gives null for a pane that is not a text display, which makes SyncSelection and
// RefreshText do nothing there.
QSTextDisplay* QSSPWindow::GetPaneTextDisplay(int pane) const {
    const QSView* view = GetPaneView(pane);
    return view != nullptr ? dynamic_cast<QSTextDisplay*>(view->GetDisplayPane()) : nullptr;
}

void QSSPWindow::SyncSelection(int pane) {
    if (QSTextDisplay* display = GetPaneTextDisplay(pane))
        display->SyncSelectionFromText();
}

void QSSPWindow::RefreshText(int pane) {
    if (QSTextDisplay* display = GetPaneTextDisplay(pane))
        display->RefreshAll();
}

void QSSPWindow::GoToScene(const QSDisplayPane& source) {
    QSSplitView& splitView = *GetSplitView();
    QSView* active = splitView.GetActiveView();
    QSView* other = splitView.GetOtherView();
    // Acts only when the poster is the active pane, shows cards and has a script pane beside it.
    // This also drops notifications from other windows, whose panes match neither view.
    if (!splitView.IsSplit() || active == nullptr || other == nullptr || other == active ||
        other->GetPanelType() != QSPanelType::kScript || active->GetDisplayPane() != &source ||
        !ShowsCards(*active))
        return;
    auto* cards = dynamic_cast<QSScriptPaneInterface*>(active->GetDisplayPane());
    auto* display = dynamic_cast<QSTextDisplay*>(other->GetDisplayPane());
    if (cards == nullptr || display == nullptr)
        return;
    const QSScene scene = cards->GetCurrentScene();
    if (!scene.IsValid())
        return;
    // The caret is set at the scene's start before ShowRange, which is given the selection as the
    // range to show. Unlike a scene drop, this also moves activity to the script pane.
    display->SetSelection(QSRangeSpec(scene.GetRange().start), false);
    splitView.ActivateView(other);
    display->BoundsChanged();
    display->ShowRange(0, QSSelectionRangeSpec());
}

void QSSPWindow::HandOnSceneDrop(QSDisplayPane& source) {
    QSSplitView& splitView = *GetSplitView();
    QSView* active = splitView.GetActiveView();
    QSView* other = splitView.GetOtherView();
    if (active == nullptr || other == nullptr || other == active)
        return;
    QSView* receiver = nullptr;
    // A drop in the active pane reaches a script or any scene pane beside it. A drop in the
    // inactive pane reaches the active one only from cards to a scene pane: inactive index cards
    // update an active outline, but never move the caret of an active script.
    if (active->GetDisplayPane() == &source &&
        (other->GetPanelType() == QSPanelType::kScript || ShowsScenes(*other)))
        receiver = other;
    else if (other->GetDisplayPane() == &source &&
             active->GetPanelType() != QSPanelType::kScript && ShowsCards(*other) &&
             ShowsScenes(*active))
        receiver = active;
    QSDisplayPane* pane = receiver != nullptr ? receiver->GetDisplayPane() : nullptr;
    // Read from the source after the drop, so the starts are those of the scenes it has selected
    // now.
    const std::list<QSResolvedRange> dropped = SelectedSceneStarts(source);
    if (pane == nullptr || dropped.empty())
        return;
    // The script shows where the first scene went, as going to a scene does; a scene pane
    // selects them all.
    if (auto* display = dynamic_cast<QSTextDisplay*>(pane)) {
        // With scenes dropped at 40 and 90, the script puts its caret at 40, while a scene pane is
        // handed both. The active view stays active.
        display->SetSelection(QSRangeSpec(dropped.front()), false);
        display->BoundsChanged();
        display->ShowRange(0, QSSelectionRangeSpec());
    } else {
        pane->SetSelections(dropped);
    }
}

void QSSPWindow::MarkDocumentModified() const {
    if (QSSPDocument* document = GetSPDocument())
        document->SetModified(true);
}

// Display mode changes are heard from every window, so the poster is matched against the display
// panes of this window's two views. A view or pane that is missing is passed over.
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
