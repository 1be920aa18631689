/*
 * Feeds the go-to page from whatever is active at the time of the call; apart from the paragraph
 * data finder it keeps no state. RefreshGoToItems sets the list of kinds, asks the page which one
 * is chosen, and loads the items of that kind alone. A change of document runs it through Notify,
 * while the other observed changes only update whether the controls can be used.
 */
#include "find/QSGotoDialog.h"

#include "board/panes/QSRuruRiredPane.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

namespace names = QSNotificationNames;

namespace {

const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

QSTextDisplay* ActiveTextDisplay() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
}

} // namespace

QSGotoDialog::QSGotoDialog() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name :
         {names::kActiveDocumentChanged, names::kSwitchPanelType, names::kPaneActivated})
        center.AddObserver(this, name, nullptr);
}

QSGotoDialog::~QSGotoDialog() {
    QSNotificationCenter::The().RemoveObserver(this, {});
}

void QSGotoDialog::Notify(const QSNotification& notification) {
    if (notification.GetName() == names::kActiveDocumentChanged)
        RefreshGoToItems();
    UpdateAvailability();
}

// The order must follow the enum, because the page answers with an index: "Scene" stands at 1,
// which is kScene. "Page" comes first in both lists, so index 0 means the same in either.
std::vector<std::string> QSGotoDialog::BuildGoToTypes() {
    std::vector<std::string> types{"Page"};
    const QSDisplayMgr* displays = Displays();
    if (ActiveTextDisplay() != nullptr && displays != nullptr && !displays->IsScriptWindowActive())
        return types;
    types.insert(types.end(), {"Scene", "Paragraph", "Bookmark", "Revision", "Header label"});
    return types;
}

void QSGotoDialog::RefreshGoToItems() {
    SetGoToTypes(BuildGoToTypes());
    UpdateDefaultButton();
    const QSDisplayMgr* displays = Displays();
    QSScript* script = displays != nullptr ? displays->GetActiveScript() : nullptr;
    // The choice is read after the kinds are set, since a shorter list can change what is chosen.
    switch (GetGoToType()) {
    case kPage:
        LoadPages();
        break;
    case kScene:
        // Scenes, bookmarks and labels share one finder, so each load comes before the refresh
        // that tells the page to show its contents.
        LoadParData(QSSceneNumberMgr::kNumber);
        RefreshScenes();
        break;
    case kParagraph:
        SetElements(script != nullptr ? &script->GetElementList() : nullptr);
        break;
    case kBookmark:
        LoadParData(QSSceneNumberMgr::kBookmark);
        RefreshBookmarks();
        break;
    case kRevision:
        // Both arms yield a temporary that ends with this statement, so the page has to copy the
        // revisions it wants to keep.
        SetRevisions(script != nullptr
                         ? *script->GetSPText()->GetTextData().GetRevisionMgr().GetRevisions()
                         : QSRevisionMgr::Revisions());
        break;
    case kHeaderLabel:
        LoadParData(QSSceneNumberMgr::kLabel);
        RefreshLabels();
        break;
    // An index outside the enum, such as -1, leaves the items as they were.
    default:
        break;
    }
}

// The labels of the pages laid out so far: a long script's pages are still being laid out between
// keys when its window becomes active, and laying the rest out at once here would hold the window
// up for labels the page does not show (the page number is typed, and Go counts every page).
void QSGotoDialog::LoadPages() {
    std::vector<std::string> labels;
    QSTextDisplay* display = ActiveTextDisplay();
    if (QSRozavText* text = display != nullptr ? display->GetRozavText() : nullptr) {
        const int count = text->Pages().GetPageCount(false);
        for (int page = 0; page < count; ++page)
            labels.push_back(text->FormatPageNumber(page));
    }
    // Without an active text the list is empty, which clears the labels of the document before.
    SetPages(labels);
}

void QSGotoDialog::LoadParData(int kind) {
    // The display handed over is null when no text display is active.
    mParDataFinder.CollectParData(kind, ActiveTextDisplay());
}

void QSGotoDialog::UpdateAvailability() {
    const QSDisplayMgr* displays = Displays();
    QSDisplayPane* pane = displays != nullptr ? displays->GetActivePane() : nullptr;
    const bool active = dynamic_cast<QSTextDisplay*>(pane) != nullptr ||
                        dynamic_cast<QSRuruRiredPane*>(pane) != nullptr;
    // The second answer does not depend on the pane: a script window can be active while its
    // active pane is neither a text nor the Ruru Rired.
    SetTextPaneActive(active, displays != nullptr && displays->IsScriptWindowActive());
}
