/*
 * Turns selection messages and user commands into changes of the active script's tags and of the
 * pane's selection. Selection messages enter through Notify, and SetSceneIndex then points both
 * the script pane and the tag display manager at the scene before RefreshData sets the heading
 * from it. Edits run in a QSUndoRecordingScope whose block closes before lists and tables are
 * rebuilt, and adding, editing, reordering and deleting end in DidEdit when they succeed.
 * Selection is a Settings triple of table rows: first for categories, second for scene tags, third
 * for script tags, with -1 for no row. The manager, script and pane are fetched anew by each
 * method and may be null.
 */
#include "navigator/panes/QSNavTagsController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSContextMenu.h"
#include "core/commands/QSContextMenuItem.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/files/QSFile.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"
#include "navigator/panes/QSParagraphDataRecord.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSDisplayPane.h"
#include "windows/display/QSDisplayMgr.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <array>
#include <vector>

using namespace QSNotificationNames;

namespace {

const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

// The cast gives null both when no pane is active and when the active pane is not a script pane,
// so callers test a single pointer for the two cases.
QSScriptPaneInterface* ActiveScriptPane() {
    const QSDisplayMgr* displays = Displays();
    return dynamic_cast<QSScriptPaneInterface*>(displays != nullptr ? displays->GetActivePane()
                                                                    : nullptr);
}

QSDialogFactory* Dialogs() {
    return QSAbstractSingleton<QSDialogFactory>::Instance();
}

// Callers go on only when the result is 0, the first button. The -1 returned without a dialog
// factory therefore counts as a refusal, and nothing is deleted, merged or imported unasked.
int Alert(const std::string& message, const std::string& informative, int kind,
          const std::string& first, const std::string& second) {
    QSDialogFactory* dialogs = Dialogs();
    if (dialogs == nullptr)
        return -1;
    return dialogs->Alert(message, informative, kind,
                          kind == QSAlertType::OK ? QSDialogTypeNote : QSDialogTypeCaution, nullptr,
                          first, second);
}

// The notification's subject is the script's text, so a script that has no text posts nothing.
void PostDocModified(QSScript& script) {
    if (const std::shared_ptr<QSSPText>& text = script.GetSPText())
        QSNotificationCenter::The().PostNotification(kDocModified, text->AsSubject());
}

void RefreshNavigatorTagDisplay() {
    QSNavigatorWindow::RefreshTagDisplay();
}

} // namespace

// Rebuilds with no pane given to the manager; SyncWithSelection or a selection message supplies
// the active pane later, through SetSceneIndex.
QSNavTagsController::QSNavTagsController() {
    if (QSTagDisplayMgr* manager = GetDisplayMgr()) {
        manager->SetCurrentScene(nullptr);
        manager->RebuildAll();
    }
}

// The notification center holds a plain pointer to this object, which must be withdrawn before the
// object goes. Within a destructor the call reaches this class's StopObserving, even if a derived
// pane overrides it.
QSNavTagsController::~QSNavTagsController() {
    StopObserving();
}

QSScript* QSNavTagsController::GetActiveScript() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}

bool QSNavTagsController::IsEditingDisabled() const {
    return !QSTagManager::IsTaggingAvailable();
}

// The number of selected scenes decides the heading: one scene shows its own heading, enabled;
// several show a shared text, disabled; none, or no script pane, shows an empty heading, disabled.
void QSNavTagsController::RefreshData() {
    QSTagDisplayMgr* manager = GetDisplayMgr();
    if (manager != nullptr && GetActiveScript() != nullptr)
        manager->RefreshTagDisplay();
    std::string heading;
    bool enabled = false;
    QSScriptPaneInterface* pane = ActiveScriptPane();
    const std::vector<QSScene> selected =
        pane != nullptr && pane->GetScript() != nullptr ? pane->GetSelectedScenes()
                                                        : std::vector<QSScene>();
    if (selected.size() == 1) {
        // The text comes from the manager's current scene, not from the pane's selection read
        // above. SetSceneIndex must therefore run before RefreshData, as it does in Notify, or the
        // heading would belong to the previous scene.
        heading = GetCurrentScene().GetSceneHeading();
        enabled = true;
    } else if (selected.size() > 1) {
        heading = QSStringResource(kSeveralScenesHeadingID).GetString();
    }
    EnableHeading(enabled);
    SetHeadingText(heading);
}

// Makes a scene current for the pane and the manager alike; -1 stands for no single scene. The
// category and script tag rows survive the change.
void QSNavTagsController::SetSceneIndex(int index) {
    QSTagDisplayMgr* manager = GetDisplayMgr();
    Settings settings = GetSelectionSettings();
    // A scene tag row counts within the old scene's list and would point at an unrelated tag in
    // the new one. Going from scene 3 to scene 5 with second at 2 resets it to -1, while setting
    // scene 3 again keeps the 2.
    if (manager != nullptr && index != manager->GetCurrentScene() && settings.second >= 0) {
        settings.second = -1;
        ApplySelectionSettings(settings);
    }
    QSScriptPaneInterface* pane = ActiveScriptPane();
    // The controls have already dropped a stale row by this point; without a script pane there is
    // just nowhere to store the index and the rows.
    if (pane == nullptr || pane->GetScript() == nullptr)
        return;
    // The manager is handed the pane and not the index, so the pane must hold the new index and
    // rows before SetCurrentScene, and the rebuild has to come last.
    pane->SetSelectedSceneIndex(index);
    pane->SetTagSelection(settings);
    if (manager != nullptr) {
        manager->SetCurrentScene(pane);
        manager->RebuildAll();
    }
}

// Works from the pane's selection instead of a message. No selected scene and several selected
// scenes both give -1, since the pane shows the tags of one scene at a time.
void QSNavTagsController::SyncWithSelection() {
    QSScriptPaneInterface* pane = ActiveScriptPane();
    QSScript* script = pane != nullptr ? pane->GetScript() : nullptr;
    if (script == nullptr || pane->GetSelectedScenes().size() != 1) {
        SetSceneIndex(-1);
        return;
    }
    // The selected scene is looked up again in the script by its text range, and the first scene
    // found there supplies the index.
    const QSGenericRange<int> range = pane->GetCurrentScene().GetRange();
    const std::vector<QSScene> scenes =
        script->GetScenesFromRange(QSRangeSpec(range.start, range.end));
    // When the range yields no scene, the earlier index stays in force; it is not reset to -1.
    if (!scenes.empty())
        SetSceneIndex(script->GetSceneIndex(scenes.front()));
}

void QSNavTagsController::StartObserving() {
    StartNavigationObserving();
    // The class has several bases, so the cast fixes which base pointer is registered.
    // StopObserving must use the same cast for the center to recognise the observer.
    QSNotificationCenter::The().AddObserver(static_cast<QSNavBottomPaneObserver*>(this),
                                            QSSelectSceneMessage::kName, nullptr);
}

void QSNavTagsController::StopObserving() {
    // Instance() may give null, in which case there is no registration left to remove.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(static_cast<QSNavBottomPaneObserver*>(this), "");
}

// Only answers the question: an index computed here is not stored in the pane.
int QSNavTagsController::GetSceneIndexFor(QSScriptPaneInterface* pane) {
    if (pane == nullptr)
        return -1;
    const int remembered = pane->GetSelectedSceneIndex();
    QSScript* script = pane->GetScript();
    // An index the pane remembers wins over its selection. With 4 remembered the result is 4; with
    // -1 it is worked out from the current scene, and it stays -1 if there is no script or nothing
    // is selected.
    if (remembered != -1 || script == nullptr || pane->GetSelectedScenes().empty())
        return remembered;
    return script->GetSceneIndex(pane->GetCurrentScene());
}

// Repoints the manager without rebuilding lists or heading here; that is left to RefreshData and
// RebuildTagLists.
void QSNavTagsController::ActivatePane(QSScriptPaneInterface* pane) {
    if (QSTagDisplayMgr* manager = GetDisplayMgr())
        manager->SetCurrentScene(pane);
}

void QSNavTagsController::PerformAuxiliaryAction() {
    QSTagManager::ToggleTagMode();
    // The mode is read after the toggle, so the event names the mode just entered.
    TrackAnalyticsEvent(QSTagManager::IsTagModeOn() ? QSUsageEvents::kEventTagsModeOn
                                                    : QSUsageEvents::kEventTagsModeOff,
                        QSUsageEvents::kCategoryTags, "");
}

// Both kinds of selection message take the same three steps in the same order: set the scene,
// refresh the heading that depends on it, then rebuild the tag lists. Other names go on to the
// base observer.
void QSNavTagsController::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSSelectSceneMessage::kName) {
        const auto* message = dynamic_cast<const QSSelectSceneMessage*>(notification.GetMessage());
        // A message of an unexpected type, or none, is treated as no scene.
        SetSceneIndex(message != nullptr ? message->GetScene() : -1);
        RefreshData();
        RebuildTagLists();
    } else if (name == QSSelectParagraphMessage::kName) {
        const auto* message =
            dynamic_cast<const QSSelectParagraphMessage*>(notification.GetMessage());
        // Rows whose kind is not 0 are ignored, so the pane keeps the scene it shows.
        if (message == nullptr || message->GetRow().mKind != 0)
            return;
        SetSceneIndex(QSParagraphDataRecord::GetSceneIndex(message->GetRow()));
        RefreshData();
        RebuildTagLists();
    } else {
        QSNavBottomPaneObserver::Notify(notification);
    }
}

// Reads the rows stored in the script pane, whereas GetSelectionSettings asks the platform pane
// for them.
QSNavTagsController::Settings QSNavTagsController::GetTabSettings() const {
    const QSScriptPaneInterface* pane = ActiveScriptPane();
    if (pane == nullptr)
        return {};
    const Settings settings = pane->GetTagSelection();
    // The category row must be 0 or more, while the two tag rows may be -1. So 0, -1, 2 is
    // returned as it is, but -1, 0, 0 is replaced as a whole by default settings.
    if (settings.first == -1 || settings.first < -1 || settings.second < -1 || settings.third < -1)
        return {};
    return settings;
}

QSScene QSNavTagsController::GetCurrentScene() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    QSScript* script = GetActiveScript();
    // A negative index is the normal state when no scene or several are selected, and it gives an
    // empty scene, not an error.
    if (manager == nullptr || script == nullptr || manager->GetCurrentScene() < 0)
        return {};
    return script->GetScene(manager->GetCurrentScene());
}

int QSNavTagsController::GetCategoryCount() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetCategoryCount() : 0;
}

// The index counts categories from 0 and is passed on unchecked. Callers that start from a table
// row subtract 1 first and must test the result for null.
const QSTagCategory* QSNavTagsController::GetCategoryAt(int index) const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetCategoryAt(index) : nullptr;
}

QSUUID QSNavTagsController::GetCategoryIDAt(int index) const {
    const QSTagCategory* category = GetCategoryAt(index);
    return category != nullptr ? category->GetID() : QSUUID{};
}

// Counts the same list that GetSceneTagAt reads, so rows from 0 up to this count belong together.
int QSNavTagsController::GetSceneTagCount() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetListCount(QSTagDisplayMgr::kSceneCategoryTags) : 0;
}

const QSTagDefinition* QSNavTagsController::GetSceneTagAt(int index) const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetDefinitionAt(index, QSTagDisplayMgr::kSceneCategoryTags)
                              : nullptr;
}

int QSNavTagsController::GetScriptTagCount() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetScriptTagCount() : 0;
}

const QSTagDefinition* QSNavTagsController::GetScriptTagAt(int index) const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetScriptTagAt(index) : nullptr;
}

const QSTagCategory* QSNavTagsController::GetCategoryOf(const QSTagDefinition& definition) const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetCategoryOfDefinition(definition) : nullptr;
}

void QSNavTagsController::RebuildTagLists() {
    if (QSTagDisplayMgr* manager = GetDisplayMgr())
        manager->RebuildLists();
}

// Row 0 of the category table is not a category, so row 3 means category 2. The tag tables have no
// such extra row, and their rows are used without a shift.
QSUUID QSNavTagsController::GetSelectedCategoryID() const {
    return GetCategoryIDAt(GetSelectionSettings().first - 1);
}

QSUUID QSNavTagsController::GetSelectedSceneTagID() const {
    const QSTagDefinition* tag = GetSceneTagAt(GetSelectionSettings().second);
    return tag != nullptr ? tag->GetID() : QSUUID{};
}

QSUUID QSNavTagsController::GetSelectedScriptTagID() const {
    const QSTagDefinition* tag = GetScriptTagAt(GetSelectionSettings().third);
    return tag != nullptr ? tag->GetID() : QSUUID{};
}

// The closing step of a successful edit, called once the undo scope has ended and the display has
// been refreshed. A null notification means that only the document change and the usage event are
// reported.
void QSNavTagsController::DidEdit(const char* notification, const std::string& event) {
    if (QSScript* script = GetActiveScript())
        PostDocModified(*script);
    if (notification != nullptr)
        QSNotificationCenter::The().PostNotification(notification, nullptr);
    TrackAnalyticsEvent(event, QSUsageEvents::kCategoryTags, "");
}

// A new category passes a nil ID; an edited one passes its own, so that keeping its name is not
// taken for a duplicate. Without a script the answer is false, with neither error text nor alert.
bool QSNavTagsController::CheckCategoryName(const std::string& name, const QSUUID& editedID,
                                            std::string* error) const {
    QSScript* script = GetActiveScript();
    if (script == nullptr)
        return false;
    if (script->GetTagManager().IsCategoryNameAvailable(name, editedID))
        return true;
    if (error != nullptr)
        *error = "Duplicate category";
    else
        Alert("Duplicate category",
              "A category with that name already exists.\nCreate a unique category name.", 0,
              "OK", std::string());
    return false;
}

bool QSNavTagsController::AddCategory(const std::string& name, const QSFontDesc& look,
                                      std::string* error) {
    QSScript* script = GetActiveScript();
    QSTagDisplayMgr* manager = GetDisplayMgr();
    // The name check stands last because it may show an alert, which would be pointless if the
    // script or the manager were absent.
    if (script == nullptr || manager == nullptr || !CheckCategoryName(name, QSUUID{}, error))
        return false;
    {
        // The inner block ends the undo step before the rebuild below, and also on the early
        // return when the creation gives a nil ID.
        QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kAddTagCategory);
        if (script->GetTagManager().CreateCategory(name, look).is_nil())
            return false;
    }
    manager->RebuildCategories();
    ReloadCategoryTable();
    DidEdit(nullptr, QSUsageEvents::kEventAddCategory);
    return true;
}

// The index counts categories from 0, as in GetCategoryAt; it is not the table row, which is one
// higher.
bool QSNavTagsController::EditCategory(int index, const std::string& name,
                                       const QSFontDesc& look) {
    QSScript* script = GetActiveScript();
    const QSTagCategory* category = GetCategoryAt(index);
    if (script == nullptr || category == nullptr)
        return false;
    // The ID is copied so that nothing from here on relies on the category pointer, whose object
    // the edit is about to change.
    const QSUUID id = category->GetID();
    if (!CheckCategoryName(name, id, nullptr))
        return false;
    {
        QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kEditTagCategory);
        if (!script->GetTagManager().EditCategory(id, name, look, -1))
            return false;
    }
    RefreshNavigatorTagDisplay();
    DidEdit(kTagItemWasEdited, QSUsageEvents::kEventEditCategory);
    return true;
}

// Moves the selected category one row by exchanging its sort order with that of its neighbour.
// Moving row 3 up gives newRow 2 and swaps categories 2 and 1, counted from 0.
void QSNavTagsController::ReorderCategory(Direction direction) {
    QSScript* script = GetActiveScript();
    const int row = GetSelectionSettings().first;
    const QSTagCategory* selected = GetCategoryAt(row - 1);
    const int newRow = direction == Direction::kUp ? row - 1 : row + 1;
    const QSTagCategory* neighbour = GetCategoryAt(newRow - 1);
    // Row 0 and a missing neighbour end the method before a scope is opened, so a move that cannot
    // happen leaves no undo step.
    if (script == nullptr || row < 1 || selected == nullptr || neighbour == nullptr)
        return;
    {
        QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kReorderTagCategory);
        script->GetTagManager().SwapCategorySortOrder(selected->GetID(), neighbour->GetID());
    }
    if (QSScriptPaneInterface* pane = ActiveScriptPane()) {
        Settings settings = GetTabSettings();
        // The selection follows the moved category to its new row. It is stored in the pane before
        // RefreshData, otherwise the neighbour now in the old row would appear selected.
        settings.first = newRow;
        pane->SetTagSelection(settings);
    }
    RefreshData();
    DidEdit(nullptr, QSUsageEvents::kEventReorderCategory);
}

// Asks before the undo scope opens, so cancelling changes nothing and records nothing. The wording
// depends on whether tags would go with the category.
void QSNavTagsController::DeleteCategory() {
    QSScript* script = GetActiveScript();
    QSTagDisplayMgr* manager = GetDisplayMgr();
    const QSUUID id = GetSelectedCategoryID();
    const QSTagCategory* category = script != nullptr ? script->GetTagManager().FindCategory(id)
                                                      : nullptr;
    if (manager == nullptr || category == nullptr)
        return;
    std::string message;
    std::string informative;
    if (!script->GetTagManager().IsCategoryInUse(id)) {
        message = "Are you sure you want to delete the Category\n" + category->GetName() + "?";
    } else {
        message = "Deleting " + category->GetName() + " will also delete the following Tags:";
        // The lists are rebuilt first so that the warning names the tags the category has now.
        manager->RebuildLists();
        informative = manager->ListCategoryTags();
    }
    if (Alert(message, informative, 1, "Delete", "Cancel") != 0)
        return;
    {
        QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kDeleteTagCategory);
        script->GetTagManager().DeleteCategory(id);
    }
    manager->RefreshTagDisplay();
    ReloadTables();
    DidEdit(kTagItemWasDeleted, QSUsageEvents::kEventDeleteCategory);
}

// Takes one of two paths: a plain edit when the name is free in the category, or an offer to merge
// when another tag has it. False means that nothing was found, the merge was declined or the
// change failed.
bool QSNavTagsController::EditTag(const QSUUID& id, const std::string& name,
                                  const QSUUID& categoryID, const QSTagDefinition::Links& links) {
    QSScript* script = GetActiveScript();
    QSTagManager* tags = script != nullptr ? &script->GetTagManager() : nullptr;
    const QSTagDefinition* tag = tags != nullptr ? tags->FindDefinition(id) : nullptr;
    if (tag == nullptr)
        return false;
    // The tag's own ID goes along so that its unchanged name does not count as a clash; a nil
    // result means the name is free.
    const QSUUID other = tags->FindDefinitionIDByName(name, categoryID, id);
    bool done = false;
    if (other.is_nil()) {
        // Must be worked out before EditDefinition: tag points at the manager's own definition,
        // which would already carry the new links afterwards and make the comparison useless.
        const bool linksChanged = tag->GetLinks() != links;
        {
            QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kEditTag);
            done = tags->EditDefinition(name, id, categoryID, links);
        }
        RefreshData();
        RefreshNavigatorTagDisplay();
        // Changed links are counted in addition to the general edit event that DidEdit sends
        // below.
        if (done && linksChanged)
            TrackAnalyticsEvent(QSUsageEvents::kEventLinkTag, QSUsageEvents::kCategoryTags, "");
    } else {
        const std::string question =
            "This tag already exists in the selected category.\nWould you like to merge \"" +
            tag->GetName() + "\" with \"" + name + "\"?";
        if (Alert("Duplicate tag:", question, 1, "Merge", "Cancel") != 0)
            return false;
        {
            QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kMergeTags);
            // The tag being edited comes first and the one already holding the name second; the
            // two IDs are not interchangeable.
            done = tags->MergeDefinitions(id, other);
        }
        RefreshData();
        RefreshNavigatorTagDisplay();
    }
    if (done)
        DidEdit(kTagItemWasEdited, QSUsageEvents::kEventEditTagDef);
    return done;
}

// The same question serves both tables. What differs is where the ID comes from and how it is
// known whether the current scene has the tag.
void QSNavTagsController::DeleteTag(TagList list) {
    QSScript* script = GetActiveScript();
    QSTagDisplayMgr* manager = GetDisplayMgr();
    QSDialogFactory* dialogs = Dialogs();
    if (script == nullptr || manager == nullptr || dialogs == nullptr)
        return;
    QSUUID id;
    bool inScene = false;
    if (list == TagList::kScene) {
        id = GetSelectedSceneTagID();
        // A row of the scene's own table is in the scene by definition, so no search is needed.
        inScene = true;
    } else {
        id = GetSelectedScriptTagID();
        // A tag chosen in the script table is looked for by ID among the scene's tags, stopping at
        // the first match. The dialog receives the outcome, because deleting from the scene makes
        // sense just for a tag found there.
        for (int row = 0; row < GetSceneTagCount() && !inScene; ++row)
            inScene = GetSceneTagAt(row)->GetID() == id;
    }
    if (id.is_nil())
        return;
    const int answer = dialogs->AlertWithButtons(
        "Delete Tag", "Delete Tag in the entire script or only in selected scene?", "",
        "Entire Script", "Scene Only", "Cancel", true, inScene, true, nullptr, nullptr);
    // Anything but the first two buttons, including a closed dialog, leaves the script untouched.
    if (answer != QSDialogFactory::kFirstButton && answer != QSDialogFactory::kSecondButton)
        return;
    const bool sceneOnly = answer == QSDialogFactory::kSecondButton;
    {
        QSUndoRecordingScope scope(script->GetUndoable(), QSTagChangeCodes::kDeleteTag);
        // Scene Only takes the tag off the manager's current scene and keeps its definition; the
        // other choice deletes the definition itself.
        if (sceneOnly)
            script->GetTagManager().RemoveTagFromScene(manager->GetCurrentScene(), id);
        else
            script->GetTagManager().DeleteDefinition(id);
    }
    manager->RefreshTagDisplay();
    ReloadTables();
    DidEdit(kTagItemWasDeleted, sceneOnly ? QSUsageEvents::kEventDeleteTagDefScene
                                          : QSUsageEvents::kEventDeleteTagDefScript);
}

// Warns first, then asks for the file, then imports. Cancelling at either question ends quietly,
// without an alert.
void QSNavTagsController::ImportCategoriesFromFile() {
    QSScript* script = GetActiveScript();
    if (script == nullptr || GetDisplayMgr() == nullptr)
        return;
    if (Alert("Import Categories from another file?",
              "Importing will overwrite existing categories and delete all tags.", 1, "Continue",
              "Cancel") != 0)
        return;
    const QSFileSpec chosen = ChooseImportFile();
    if (chosen.IsEmpty() || !chosen.Exists())
        return;
    // Sent before the import runs, so it counts attempts, including those that fail.
    TrackAnalyticsEvent(QSUsageEvents::kEventImportCategories, QSUsageEvents::kCategoryTags, "");
    // Preset for the case where no document can be created, in which ImportCategoriesFrom returns
    // false without touching the text. It writes its own reason when the file has no categories.
    std::string error = "Could not open the file";
    if (!ImportCategoriesFrom(chosen, *script, error))
        Alert("Error", error, 0, "OK", std::string());
}

bool QSNavTagsController::ImportCategoriesFrom(const QSFileSpec& file, QSScript& script,
                                               std::string& error) {
    const std::unique_ptr<QSXMLDocument> document =
        QSXMLDocumentFactory::The().CreateFromFile(QSFile(file));
    if (!document)
        return false;
    // Read aside first: the script loses nothing unless the file gives categories.
    QSScript scratch;
    auto* scriptFile = dynamic_cast<QSSPXMLDocument*>(document.get());
    // A reference into scratch, bound while the map is still empty and filled by the read below.
    // It stays valid because scratch lives until the method returns.
    const QSTagManager::Categories& categories = scratch.GetTagManager().GetCategories();
    // The order of the tests matters: the read has to run before the emptiness check can mean
    // anything. A document of another type gives a null cast and is reported in the same way.
    if (scriptFile == nullptr || !scriptFile->ReadTagCategoriesInto(scratch) ||
        categories.empty()) {
        error = "File does not contain any tag categories.";
        return false;
    }
    {
        // Removal and additions share one scope, so a single undo brings back the old categories
        // and tags together.
        QSUndoRecordingScope scope(script.GetUndoable(), QSTagChangeCodes::kImportCategories);
        QSTagManager& tags = script.GetTagManager();
        tags.RemoveAll();
        // Stands in for the look of a category that the file gives no font description. Each
        // category also keeps its ID from the file.
        const QSFontDesc none;
        // Each keeps the place the file gave it.
        for (const auto& [id, category] : categories)
            tags.AddCategory(category.GetName(), id,
                             category.GetFontDesc() != nullptr ? *category.GetFontDesc() : none,
                             category.GetSortOrder());
    }
    if (QSTagDisplayMgr* manager = GetDisplayMgr())
        manager->RebuildAll();
    RefreshData();
    // The navigator's current table is refreshed as well; both the window and the table may be
    // absent.
    if (QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow())
        if (QSDynamic* dynamic = window->GetCurrentDynamic())
            dynamic->Refresh();
    return true;
}

// The mode is the index into the titles, so 2 gives "Tags in Scene"; a mode outside 0 to 3 gives
// an empty title.
std::string QSNavTagsController::GetListModeTitle(int mode) {
    static const std::array<const char*, 4> kTitles = {"All Tags", "Tags with Category",
                                                       "Tags in Scene",
                                                       "Tags in Scene with Category"};
    return mode >= 0 && mode < 4 ? kTitles[mode] : "";
}

std::string QSNavTagsController::GetScriptListTitle() const {
    return GetListModeTitle(QSTagDisplayMgr::GetScriptListMode());
}

void QSNavTagsController::ShowListModeMenu(const QSGenericPoint<int>& point) {
    struct Row {
        const char* title;
        int32_t command;
        int mode;
    };
    // Commands follow the menu order, but modes do not: the third entry, "Tags with Category", has
    // command 3 and mode 1. The two numbers must not be exchanged.
    static constexpr std::array<Row, 3> kRows = {
        {{"All Tags", 1, 0}, {"Tags in Scene", 2, 2}, {"Tags with Category", 3, 1}}};
    const int current = QSTagDisplayMgr::GetScriptListMode();
    QSContextMenuItems items;
    for (const Row& row : kRows) {
        auto item = std::make_shared<QSContextMenuItem>();
        item->mTitle = row.title;
        item->mCommandId = row.command;
        item->mEnabled = true;
        // Mode 3 has no row here, so the menu would show no check mark in that mode.
        item->mChecked = row.mode == current;
        items.push_back(item);
    }
    const QSContextMenuItem chosen = QSContextMenu().PopupItems(items, point, false);
    for (const Row& row : kRows) {
        // A result that matches no command passes through the loop without changing the mode.
        if (chosen.mCommandId != row.command)
            continue;
        if (QSTagDisplayMgr* manager = GetDisplayMgr()) {
            Settings settings = GetTabSettings();
            // The selected row counts within the list of the old mode, so it is cleared and stored
            // in the pane before the manager changes the list.
            settings.third = -1;
            if (QSScriptPaneInterface* pane = ActiveScriptPane())
                pane->SetTagSelection(settings);
            manager->ChangeScriptListMode(row.mode, true);
        } else {
            // Without a manager there is no list to rebuild; the mode alone is stored, and
            // GetScriptListTitle reads it from there.
            QSTagDisplayMgr::SetScriptListMode(row.mode);
        }
        RefreshData();
    }
}
