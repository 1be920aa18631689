/*
 * Collects what the tag popover and the Tags pane show for one script window and answers their
 * questions by row. Data flows one way: the current scene gives tag numbers, the script's manager
 * gives the ordered categories, and the four lists are built from these and the chosen category.
 * The chosen rows are not stored here but read from the window's script display on each call.
 * Notifications, received from construction to destruction, open, move or hide the popover. The
 * lists are snapshots, so they must be rebuilt after a change to the tags, the scene or the chosen
 * category.
 */
#include "tags/QSTagDisplayMgr.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "core/ui/QSWindow.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "tags/QSTagEditController.h"
#include "tags/QSTagsNavigatorLink.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSTextDisplay.h"
#include "views/script/QSScriptDisplay.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"
#include "windows/wrappers/QSSPWindow.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace QSNotificationNames;

namespace {

// May be null, as may Navigator(), so the callers check first.
const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

QSTagsNavigatorLink* Navigator() {
    return QSAbstractSingleton<QSTagsNavigatorLink>::Instance();
}

// Null when the active pane is not a script pane, since the cast then fails.
QSScriptPaneInterface* ActiveScriptPane() {
    const QSDisplayMgr* displays = Displays();
    QSDisplayPane* pane = displays != nullptr ? displays->GetActivePane() : nullptr;
    return dynamic_cast<QSScriptPaneInterface*>(pane);
}

// The category row must be 0 or more, while the two tag rows may be -1 for no row: {0, -1, -1}
// passes and {-1, 2, 0} does not.
bool IsValid(const QSTagDisplayMgr::PaneSettings& settings) {
    return settings.first != -1 && settings.first >= -1 && settings.second >= -1 &&
           settings.third >= -1;
}

} // namespace

QSTagDisplayMgr::QSTagDisplayMgr(QSSPWindow& window) : mWindow(window) {
    StartObserving();
}

QSTagDisplayMgr::~QSTagDisplayMgr() {
    StopObserving();
}

// Takes ownership and destroys the controller set before. Until one is set the popover steps are
// skipped.
void QSTagDisplayMgr::SetTagEditController(std::unique_ptr<QSTagEditController> controller) {
    mEditController = std::move(controller);
}

void QSTagDisplayMgr::StartObserving() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.AddObserver(this, kScrollPositionChanged, nullptr);
    center.AddObserver(this, kTagModeChanged, nullptr);
    center.AddObserver(this, kUserChangedSelection, nullptr);
}

void QSTagDisplayMgr::StopObserving() {
    // Instance() is checked for null, so a manager can be destroyed when there is no notification
    // center.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

// Selection and scrolling matter only in tag mode; a change of the mode itself redraws the window
// either way.
void QSTagDisplayMgr::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    QSScript* script = GetScript();
    if (name == kUserChangedSelection) {
        if (!QSTagManager::IsTagModeOn() || IsTaggingBlocked() || script == nullptr ||
            !script->GetSPText())
            return;
        const QSGenericRange<int> selection = script->GetSPText()->GetSelection();
        if (mEditController == nullptr)
            return;
        // Selected text opens the popover, and a bare caret, where start equals end, hides it.
        if (selection.start < selection.end) {
            // The data is first built when a selection needs it. Later selections use the lists as
            // they are, unless there are still no categories.
            if (mCategories.empty())
                RebuildAll();
            mEditController->Show(selection);
        } else {
            mEditController->Hide();
        }
    } else if (name == kScrollPositionChanged) {
        if (QSTagManager::IsTagModeOn() && script != nullptr && script->GetSPText() &&
            mEditController != nullptr)
            mEditController->TextScrolled(script->GetSPText()->GetScroller().GetScrollPosition());
    } else if (name == kTagModeChanged) {
        // Leaving tag mode closes the popover. Entering it opens nothing until the selection
        // changes.
        if (!QSTagManager::IsTagModeOn() && mEditController != nullptr &&
            mEditController->IsShown())
            mEditController->Hide();
        RedrawWindow();
    }
}

void QSTagDisplayMgr::RedrawWindow() {
    // The window's text panes are numbered from 1.
    for (int pane = 1; pane <= 2; ++pane)
        mWindow.RefreshText(pane);
}

bool QSTagDisplayMgr::IsTaggingBlocked() const {
    QSApp* app = QSApp::Instance();
    return app != nullptr && app->IsCommandDisabled(kTaggingCommand);
}

// The lists come last because they filter by the categories and the scene's tag numbers built
// before them.
void QSTagDisplayMgr::RebuildAll() {
    RebuildCategories();
    RebuildSceneTags();
    RebuildLists();
}

bool QSTagDisplayMgr::IsTagsPaneVisible() const {
    const QSTagsNavigatorLink* navigator = Navigator();
    return navigator != nullptr && navigator->IsTagsPaneVisible();
}

QSTagsPaneLink* QSTagDisplayMgr::GetNavTagsController() const {
    const QSTagsNavigatorLink* navigator = Navigator();
    return navigator != nullptr && IsTagsPaneVisible() ? navigator->GetTagsPane() : nullptr;
}

// A tag selection holds the category row first, the scene tag row second and the script tag row
// third.
int QSTagDisplayMgr::GetScriptTagRow() const {
    const QSScriptDisplay* display = GetScriptDisplay();
    return display != nullptr ? display->GetTagSelection().third : -1;
}

int QSTagDisplayMgr::GetSceneTagRow() const {
    const QSScriptDisplay* display = GetScriptDisplay();
    return display != nullptr ? display->GetTagSelection().second : -1;
}

// Falls back to 0, the row that stands for no single category, where the tag rows fall back to -1.
// Without a display GetPaneSettings() thus gives {0, -1, -1}.
int QSTagDisplayMgr::GetCategoryRow() const {
    const QSScriptDisplay* display = GetScriptDisplay();
    return display != nullptr ? display->GetTagSelection().first : 0;
}

QSTagDisplayMgr::PaneSettings QSTagDisplayMgr::GetPaneSettings() const {
    return {GetCategoryRow(), GetSceneTagRow(), GetScriptTagRow()};
}

// Dropped silently while the window has no script display or the display has no script.
void QSTagDisplayMgr::SetPaneSettings(const PaneSettings& settings) {
    if (QSScriptDisplay* display = GetScriptDisplay(); display != nullptr && display->GetScript())
        display->SetTagSelection(settings);
}

QSTagDisplayMgr* QSTagDisplayMgr::GetActive() {
    const QSDisplayMgr* displays = Displays();
    QSDocument* document = displays != nullptr ? displays->GetActiveDocument() : nullptr;
    QSPlatformDocument* platform = document != nullptr ? document->GetPlatformDocument() : nullptr;
    auto* window = platform != nullptr ? dynamic_cast<QSSPWindow*>(platform->GetWindow()) : nullptr;
    // The cast is unchecked: the tag display of a script window must be a QSTagDisplayMgr or null.
    return window != nullptr ? static_cast<QSTagDisplayMgr*>(window->GetTagDisplay()) : nullptr;
}

QSScript* QSTagDisplayMgr::GetScript() const {
    return mWindow.GetScript();
}

QSTagManager* QSTagDisplayMgr::GetTagManager() const {
    QSScript* script = GetScript();
    return script != nullptr ? &script->GetTagManager() : nullptr;
}

// Goes by the active view of this manager's own window, whichever window is in front.
QSScriptDisplay* QSTagDisplayMgr::GetScriptDisplay() const {
    const QSSplitView* splitView = mWindow.GetSplitView();
    const QSView* view = splitView != nullptr ? splitView->GetActiveView() : nullptr;
    return view != nullptr ? dynamic_cast<QSScriptDisplay*>(view->GetDisplayPane()) : nullptr;
}

// Sets the index only; RebuildSceneTags() and then RebuildLists() must follow before the scene's
// lists match it.
void QSTagDisplayMgr::SetCurrentScene(QSScriptPaneInterface* pane) {
    if (pane == nullptr)
        pane = ActiveScriptPane();
    QSScript* script = pane != nullptr ? pane->GetScript() : nullptr;
    if (script == nullptr) {
        mCurrentScene = -1;
        return;
    }
    mCurrentScene = pane->GetSelectedSceneIndex();
    // With no single scene index the pane's selection decides, but only if it holds exactly one
    // scene. Two selected scenes leave -1, and the scene's tags then come out empty.
    if (mCurrentScene == -1) {
        const std::vector<QSScene> selected = pane->GetSelectedScenes();
        if (selected.size() == 1)
            mCurrentScene = script->GetSceneIndex(selected.front());
    }
}

// Clears first, so a missing script, an index out of range or an empty scene leaves no tags rather
// than those of the scene before.
void QSTagDisplayMgr::RebuildSceneTags() {
    mSceneTags.clear();
    QSScript* script = GetScript();
    if (script == nullptr || mCurrentScene < 0 || mCurrentScene >= script->GetSceneCount())
        return;
    const QSGenericRange<int> range = script->GetScene(mCurrentScene).GetRange();
    if (range.start >= range.end)
        return;
    mSceneTags = script->GetTagManager().GetTagNumsInRange(range);
}

void QSTagDisplayMgr::RebuildCategories() {
    mCategories.clear();
    QSTagManager* manager = GetTagManager();
    if (manager == nullptr)
        return;
    for (const auto& [id, category] : manager->GetCategories())
        mCategories.push_back(id);
    // By the window's own script: ordered by whichever script was active, a window's
    // categories came out in another order while another window (or none) was active, and the
    // rows the popover and the Tags pane share named different categories.
    const QSTagManager& ordering = *manager;
    // The list's sort is stable, so categories of equal sort order keep the order in which the
    // manager gave them.
    mCategories.sort([&ordering](const QSUUID& a, const QSUUID& b) {
        const QSTagCategory* first = ordering.FindCategory(a);
        const QSTagCategory* second = ordering.FindCategory(b);
        if (first == nullptr || second == nullptr)
            return false;
        // Compared as unsigned, a negative sort order comes last: -1 counts as 4294967295.
        return static_cast<uint32_t>(first->GetSortOrder()) <
               static_cast<uint32_t>(second->GetSortOrder());
    });
    // Comes after the sort, because the settings name a category by its row in this order.
    if (QSTagsPaneLink* pane = GetNavTagsController())
        pane->ApplySettings(GetActivePaneSettings());
}

// Reads mSceneTags and mCategories as they stand, so both must be current. A type outside 0 to 3
// is ignored.
void QSTagDisplayMgr::RebuildList(int type) {
    QSTagManager* manager = GetTagManager();
    if (manager == nullptr || type < 0 || type >= kListTypeCount)
        return;
    // Nil means no filter. With category row 0, type 1 therefore holds the same definitions as
    // type 0, and type 3 the same as type 2.
    const QSUUID filter = (type & kCategoryTags) != 0 ? GetCurrentCategoryID() : QSUUIDTools::Nil();
    QSTagDefList& list = mLists[type];
    list.clear();
    auto insert = [&](const QSUUID& id) {
        if (!filter.is_nil()) {
            const QSTagDefinition* definition = manager->FindDefinition(id);
            if (definition == nullptr || definition->GetCategoryID() != filter)
                return;
        }
        list.insert(QSTagDefSortable(id, *manager));
    };
    if ((type & kSceneTags) == 0) {
        for (const auto& [id, definition] : manager->GetDefinitions())
            insert(id);
        return;
    }
    // One number can stand for several definitions, and a definition can turn up under several
    // numbers; the set keeps it once.
    for (const uint16_t number : mSceneTags) {
        for (const QSUUID& id : manager->GetDefinitionIDsForTagNumber(number))
            insert(id);
    }
}

void QSTagDisplayMgr::RebuildLists() {
    for (int type = 0; type < kListTypeCount; ++type)
        RebuildList(type);
}

// Unlike RebuildAll(), this also has the popover reload its tables, which must wait until the
// lists are new.
void QSTagDisplayMgr::RefreshTagDisplay() {
    RebuildSceneTags();
    RebuildCategories();
    RebuildLists();
    if (mEditController != nullptr)
        mEditController->RefreshTables();
}

// Does nothing when the active document has no script window, so commands can call it without a
// check.
void QSTagDisplayMgr::RefreshActive() {
    QSTagDisplayMgr* active = GetActive();
    if (active == nullptr)
        return;
    active->RefreshTagDisplay();
    if (QSTagsPaneLink* pane = active->GetNavTagsController())
        pane->ReloadAll();
}

const QSTagDefList* QSTagDisplayMgr::GetList(int type) const {
    return type >= 0 && type < kListTypeCount ? &mLists[type] : nullptr;
}

int QSTagDisplayMgr::GetListCount(int type) const {
    const QSTagDefList* list = GetList(type);
    return list != nullptr ? static_cast<int>(list->size()) : 0;
}

// The row is a position in sorted order. It is checked before std::next(), which must not run past
// the end, and each call steps through the set from its start.
const QSTagDefinition* QSTagDisplayMgr::GetDefinitionAt(int row, const QSTagDefList& list) {
    if (row < 0 || row >= static_cast<int>(list.size()))
        return nullptr;
    return std::next(list.begin(), row)->GetDefinition();
}

const QSTagDefinition* QSTagDisplayMgr::GetDefinitionAt(int row, int type) const {
    const QSTagDefList* list = GetList(type);
    return list != nullptr ? GetDefinitionAt(row, *list) : nullptr;
}

const QSTagDefList& QSTagDisplayMgr::GetScriptTagList() const {
    // The mode read is within 0 to 3, as is the default used here, so it can index the array
    // directly.
    return mLists[GetScriptListMode()];
}

int QSTagDisplayMgr::GetScriptTagCount() const {
    return static_cast<int>(GetScriptTagList().size());
}

const QSTagDefinition* QSTagDisplayMgr::GetScriptTagAt(int row) const {
    return GetDefinitionAt(row, GetScriptTagList());
}

// The scene row counts in the list of type 3 whatever the list mode is, while the script tag row
// counts in the list the mode selects.
const QSTagDefinition* QSTagDisplayMgr::GetSelectedSceneTag() const {
    return GetDefinitionAt(GetSceneTagRow(), kSceneCategoryTags);
}

const QSTagDefinition* QSTagDisplayMgr::GetSelectedScriptTag() const {
    return GetScriptTagAt(GetScriptTagRow());
}

// The index counts from 0 within mCategories, without the extra row 0 that the pane's rows have.
const QSTagCategory* QSTagDisplayMgr::GetCategoryAt(int index) const {
    QSTagManager* manager = GetTagManager();
    if (manager == nullptr || index < 0 || index >= GetCategoryCount())
        return nullptr;
    return manager->FindCategory(*std::next(mCategories.begin(), index));
}

QSUUID QSTagDisplayMgr::GetCategoryIDAt(int index) const {
    const QSTagCategory* category = GetCategoryAt(index);
    return category != nullptr ? category->GetID() : QSUUIDTools::Nil();
}

const QSTagCategory* QSTagDisplayMgr::GetCurrentCategory() const {
    const QSDisplayMgr* displays = Displays();
    const int row = GetCategoryRow();
    // Row 0 means no single category, and the others are shifted by one: row 3 is the category at
    // index 2. The active script is only checked for; the category comes from this window's own
    // manager.
    if (row == 0 || displays == nullptr || displays->GetActiveScript() == nullptr)
        return nullptr;
    return GetCategoryAt(row - 1);
}

QSUUID QSTagDisplayMgr::GetCurrentCategoryID() const {
    const QSTagCategory* category = GetCurrentCategory();
    return category != nullptr ? category->GetID() : QSUUIDTools::Nil();
}

const QSTagCategory*
QSTagDisplayMgr::GetCategoryOfDefinition(const QSTagDefinition& definition) const {
    QSTagManager* manager = GetTagManager();
    return manager != nullptr ? manager->FindCategory(definition.GetCategoryID()) : nullptr;
}

// Null when the definition's category cannot be found.
const QSFontDesc* QSTagDisplayMgr::GetDefinitionFontDesc(const QSTagDefinition& definition) const {
    const QSTagCategory* category = GetCategoryOfDefinition(definition);
    return category != nullptr ? category->GetFontDesc() : nullptr;
}

// Two names, Knife and Rope, give two newlines, then "Knife," and "Rope", each ending in a
// carriage return and newline. It uses the list as last built.
std::string QSTagDisplayMgr::ListCategoryTags() const {
    std::string text = "\n\n";
    const QSTagDefList& list = mLists[kCategoryTags];
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        text += entry->GetName();
        if (std::next(entry) != list.end())
            text += ",";
        text += "\r\n";
    }
    return text;
}

QSTagDisplayMgr::PaneSettings QSTagDisplayMgr::GetActivePaneSettings() {
    const QSDisplayMgr* displays = Displays();
    QSTextDisplay* display = displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
    const auto* pane = dynamic_cast<const QSScriptPaneInterface*>(display);
    if (pane != nullptr && IsValid(pane->GetTagSelection()))
        return pane->GetTagSelection();
    return {};
}

int QSTagDisplayMgr::GetScriptListMode(int defaultMode) {
    // Stays -1 unless a value is read, so a missing preference fails the range check and gives the
    // default. The default itself is not checked.
    int32_t mode = -1;
    QSPreference().GetInt(kListModeKey, mode);
    return mode >= 0 && mode < kListTypeCount ? mode : defaultMode;
}

bool QSTagDisplayMgr::SetScriptListMode(int mode) {
    if (mode < 0 || mode >= kListTypeCount)
        return false;
    QSPreference().SetInt(kListModeKey, mode);
    return true;
}

void QSTagDisplayMgr::ResetScriptListMode() {
    QSPreference().Remove(kListModeKey);
}

bool QSTagDisplayMgr::SetOrResetScriptListMode(int mode) {
    if (mode == -1) {
        ResetScriptListMode();
        return true;
    }
    return SetScriptListMode(mode);
}

// A refused mode rebuilds nothing. The mode only selects among the four lists, and all of them are
// rebuilt.
void QSTagDisplayMgr::ChangeScriptListMode(int mode, bool rebuild) {
    if (SetScriptListMode(mode) && rebuild)
        RebuildLists();
}
