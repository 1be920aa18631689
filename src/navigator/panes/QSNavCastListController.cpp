/*
 * Keeps one cast member of one scene selected and moves that member's arc beat between the scene
 * and a text editor. The state is a scene index and a name; SelectCastMember writes both and also
 * packs them into the active script pane, from which ActivatePane restores them when the pane
 * comes back. A change of selection is normally followed by RefreshData, which works out the
 * controls, the row, the arc beat and the heading from that state. Edited text reaches the scene
 * only through CommitArcBeat, which uses the selection of that moment, so it has to run before the
 * selection moves on.
 */
#include "navigator/panes/QSNavCastListController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSMessageDispatcher.h"
#include "core/notify/QSMessageHandler.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringUtils.h"
#include "navigator/panes/QSActOrOutlineSelection.h"
#include "navigator/panes/QSParagraphDataRecord.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "text/formats/QSAttributedString.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSTextInterface.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/edit/QSRozavTextEdit.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/display/QSDisplayMgr.h"

#include <cstdint>
#include <vector>

namespace {

// The heading shown for several selected scenes.
constexpr unsigned kSeveralScenesHeadingID = 42839;
constexpr const char* kSpeakingSelected = "Navigator Speaking Character Selected";
constexpr const char* kSilentSelected = "Navigator Non-Speaking Character Selected";

QSDisplayPane* ActivePane() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActivePane() : nullptr;
}

// A dynamic_cast of null gives null, so having no active pane and having one of another kind both
// come out as null.
QSScriptPaneInterface* ActiveScriptPane() {
    return dynamic_cast<QSScriptPaneInterface*>(ActivePane());
}

QSScript* ActiveScript() {
    QSScriptPaneInterface* pane = ActiveScriptPane();
    return pane != nullptr ? pane->GetScript() : nullptr;
}

bool IsEditLocked() {
    return !QSNavigator::The().IsEditSaveEnabled();
}

// The scene takes the low 32 bits and the member the high 32: scene 3 with member 1 becomes
// 0x0000000100000003. Both pass through an unsigned 32-bit type first, because a scene of -1
// widened directly would fill the member half with ones.
std::int64_t PackCastSelection(int scene, int member) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(scene)) |
                                     static_cast<std::uint64_t>(static_cast<std::uint32_t>(member))
                                         << 32U);
}

// Read back as signed, so a half of 0xFFFFFFFF comes out as -1, the mark for no scene.
int SceneHalf(std::int64_t selection) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(selection & 0xFFFFFFFF));
}

int MemberHalf(std::int64_t selection) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(selection) >> 32U) & 0xFFFFFFFF));
}

// The scene is looked up by the text offset at which it starts, so it has to belong to this
// script.
int IndexOf(QSScript& script, const QSScene& scene) {
    return script.FindSceneIndex(scene.GetRange().start);
}

// The member of exactly the name speaks in the scene.
bool IsSpeaking(const QSCastList& cast, const std::string& name) {
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        if (member->GetName() == name)
            return member->IsSpeaking();
    // A name that is not in the cast counts as silent; CanEditCharacter therefore checks
    // membership before it asks.
    return false;
}

} // namespace

// Inside a destructor the call reaches this class's StopObserving, not an override in a derived
// class.
QSNavCastListController::~QSNavCastListController() {
    StopObserving();
}

// The index may come from a pane's memory or from another script, so it is checked against the
// active script each time. Out of range gives a default scene, which callers test with IsValid
// before they change anything.
QSScene QSNavCastListController::GetCurrentScene() const {
    QSScript* script = ActiveScript();
    if (script == nullptr || mSceneIndex < 0 || mSceneIndex >= script->GetSceneCount())
        return {};
    return script->GetScene(mSceneIndex);
}

// Reads the table's selected row, which can differ from mSelectedCharacter until SelectCharacter
// or RefreshArcData brings the two together.
std::string QSNavCastListController::GetSelectedName() const {
    const int row = GetSelectedRow();
    return row < 0 ? std::string() : GetStringAtRow(row);
}

void QSNavCastListController::DisableAll() {
    DisableCastTable();
    DisableArcBeatEditor();
    SetAddButtonEnabled(false);
    SetRemoveButtonEnabled(false);
}

// Without an active script pane the controls stay as they are; with a negative scene index they
// are switched off. In both cases the list is empty.
QSCastList QSNavCastListController::GetCastList() {
    if (ActiveScriptPane() == nullptr)
        return {};
    if (mSceneIndex < 0) {
        DisableCastTable();
        SetAddButtonEnabled(false);
        SetRemoveButtonEnabled(false);
        return {};
    }
    const bool locked = IsEditLocked();
    EnableCastTable();
    const QSScene scene = GetCurrentScene();
    QSCastList cast = scene.IsValid() ? scene.GetCastList() : QSCastList();
    SetCastTableEnabled(true);
    // The edit lock turns off Add and Remove but not the table, so members can still be selected
    // and their arc beats read.
    SetAddButtonEnabled(!locked);
    UpdateRemoveButton();
    return cast;
}

// Keeps the remembered character if the cast still has it and otherwise falls back to the first
// member; an empty cast clears the name. SelectCharacter may call back into this method when the
// name is gone. That ends after one round, because the name has been cleared by then and the
// nested call picks a member that exists.
void QSNavCastListController::RefreshData() {
    std::string heading;
    const QSCastList cast = GetCastList();
    if (cast.GetCount() == 0)
        mSelectedCharacter.clear();
    else if (mSelectedCharacter.empty())
        SelectCharacter(cast.GetMemberAt(0).GetName());
    else
        SelectCharacter(mSelectedCharacter);

    QSRozavTextEdit* edit = GetArcBeatText();
    if (edit == nullptr)
        return;
    // Showing the arc beat replaces the editor's whole text, so the selection is saved before and
    // put back after; otherwise each refresh would lose the writer's place.
    const QSResolvedRange selection = edit->GetSelectionRange();
    ShowArcBeat(mSelectedCharacter);
    edit->SelectRange(QSRangeSpec(selection.start, selection.end));
    QSScriptPaneInterface* pane = ActiveScriptPane();
    if (pane == nullptr) {
        DisableAll();
    } else {
        const std::vector<QSScene> selected =
            pane->GetScript() != nullptr ? pane->GetSelectedScenes() : std::vector<QSScene>();
        // The number of selected scenes decides the heading, but its text comes from the scene at
        // mSceneIndex. With no scene selected the heading is empty and its enabled state is left
        // alone.
        if (selected.size() == 1) {
            heading = GetCurrentScene().GetSceneHeading();
            SetHeadingEnabled(true);
        } else if (selected.size() > 1) {
            heading = QSStringResource(kSeveralScenesHeadingID).GetString();
            SetHeadingEnabled(false);
        }
    }
    SetHeadingText(heading);
}

void QSNavCastListController::SelectCharacter(const std::string& character) {
    // A copy: the name may be the selected character, which the next line clears.
    const std::string name = character;
    // Clearing the name first is what stops the recursion below: with ANNA and BEN in the cast and
    // CARL asked for, the nested RefreshData finds no remembered name and selects ANNA.
    SelectCastMember(mSceneIndex, "");
    const QSCastList cast = GetCurrentScene().GetCastList();
    int index = 0;
    int found = -1;
    for (auto member = cast.Begin(); member != cast.End(); ++member, ++index)
        if (QSStringUtils::EqualsNoCase(member->GetName(), name)) {
            found = index;
            break;
        }
    if (found < 0) {
        // A name gone from the list: show the list again from its first member.
        if (GetCastList().GetCount() != 0)
            RefreshData();
        found = 0;
    } else {
        SelectCastMember(mSceneIndex, name);
    }
    // After an arc beat has been stored the table's row is left alone. CommitArcBeat sets this
    // flag and is also the place that clears it.
    if (!mArcBeatCommitted)
        SelectRow(found);
}

// An empty name means no character: the editor is blanked and disabled and the rows are
// deselected. With a name the text is shown even under the edit lock, only not editable.
void QSNavCastListController::ShowArcBeat(const std::string& name) {
    if (name.empty()) {
        SetArcBeatText(QSAttributedString());
        DisableArcBeatEditor();
        DeselectAllRows();
        return;
    }
    SetArcBeatText(GetCurrentScene().GetArcBeat(name));
    if (IsEditLocked())
        DisableArcBeatEditor();
    else
        EnableArcBeatEditor();
}

void QSNavCastListController::SetArcBeatText(const QSAttributedString& text) {
    QSRozavTextEdit* edit = GetArcBeatText();
    QSTextInterface* textInterface = edit != nullptr ? edit->GetTextInterface() : nullptr;
    if (textInterface == nullptr)
        return;
    // Drawing stays suspended until the method returns, so the replacement of the text is not
    // drawn halfway.
    const StSuspendTextDrawing suspension(*textInterface, true);
    edit->SetAttributedText(text);
}

// The order matters: the refresh comes after the character is in the scene, and EditCharacter then
// selects its row, so that GetSelectedName returns the new name for the last two calls.
void QSNavCastListController::AddCharacter() {
    QSScript* script = ActiveScript();
    QSScene scene = GetCurrentScene();
    if (script == nullptr || !scene.IsValid())
        return;
    QSCastListUtils utils(script);
    const std::string name = QSCastListUtils::GetNewCharacterName(scene);
    utils.AddCharacterToScene(name, scene);
    RefreshData();
    // The first naming of a new character asks for no undo record of its own.
    // ReplaceCharacterInScene sets the flag back once the name is kept or replaced.
    mRecordRenameUndo = false;
    EditCharacter(name);
    SelectCharacter(GetSelectedName());
    ShowArcBeat(mSelectedCharacter);
    TrackAnalyticsEvent(QSUsageEvents::kEventAddNSChar, "", "");
}

void QSNavCastListController::DeleteSelection(bool /*backspace*/) {
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    RemoveCharacter(GetStringAtRow(row));
    // If the removal left no row selected, the row above takes over: deleting row 3 selects row 2,
    // and deleting row 0 selects row 0 again.
    if (GetSelectedRow() < 0)
        SelectRow(row == 0 ? 0 : row - 1);
    SelectCharacter(GetSelectedName());
    ShowArcBeat(mSelectedCharacter);
}

// Changes the scene only; reselecting a row and showing its arc beat is left to the caller, as
// DeleteSelection does.
void QSNavCastListController::RemoveCharacter(const std::string& name) {
    QSScript* script = ActiveScript();
    QSScene scene = GetCurrentScene();
    if (script == nullptr || !scene.IsValid())
        return;
    QSCastListUtils(script).RemoveCharacterFromScene(name, scene, true);
    TrackAnalyticsEvent(QSUsageEvents::kEventRemoveNSChar, "", "");
}

void QSNavCastListController::RenameCharacter(const std::string& oldName,
                                              const std::string& newName) {
    QSScript* script = ActiveScript();
    QSScene scene = GetCurrentScene();
    if (script == nullptr || !scene.IsValid())
        return;
    QSCastListUtils utils(script);
    ReplaceCharacterInScene(oldName, newName, utils, scene);
    RefreshData();
}

void QSNavCastListController::ReplaceCharacterInScene(const std::string& oldName,
                                                      const std::string& newName,
                                                      QSCastListUtils& utils, QSScene& scene) {
    // The comparison is exact, so a change of case alone goes on as a rename. An unchanged name
    // ends the naming of a new character, and later renames record undo again.
    if (newName == oldName) {
        mRecordRenameUndo = true;
        return;
    }
    // The callback holds its own copy of the old name, so it does not depend on the caller's
    // string. It holds the controller by plain pointer, which must still exist when it runs.
    const bool valid = utils.ValidateCharacterInScene(
        newName, scene, [this, oldName] { EditCharacter(oldName); });
    if (!valid)
        return;
    // A refused or failed rename leaves the flag as it was, so the next attempt still counts as
    // the first naming.
    if (utils.ReplaceCharacterInScene(oldName, newName, scene, mRecordRenameUndo))
        mRecordRenameUndo = true;
}

// The edit lock is not considered here; UpdateRemoveButton adds it.
bool QSNavCastListController::CanEditCharacter(const std::string& name) {
    if (ActiveScript() == nullptr)
        return false;
    const QSScene scene = GetCurrentScene();
    if (!scene.IsValid() || !QSCastListUtils::IsCharacterInScene(name, scene))
        return false;
    return !IsSpeaking(scene.GetCastList(), name);
}

void QSNavCastListController::UpdateRemoveButton() {
    const bool locked = IsEditLocked();
    bool enabled = false;
    if (ActiveScript() != nullptr && GetCurrentScene().GetCastList().GetCount() != 0)
        enabled = CanEditCharacter(GetSelectedName()) && !locked;
    SetRemoveButtonEnabled(enabled);
}

// Takes over the table's row as the selection before posting, so that the pane's memory already
// agrees with the name in the notification.
void QSNavCastListController::RefreshArcData() {
    const std::string name = GetSelectedName();
    SelectCastMember(mSceneIndex, name);
    QSScript* script = ActiveScript();
    const QSScene scene = GetCurrentScene();
    if (script == nullptr || !scene.IsValid())
        return;
    QSNotificationCenter::The().PostNotification(
        IsSpeaking(scene.GetCastList(), name) ? kSpeakingSelected : kSilentSelected, name, script);
}

// The index is stored first because GetCurrentScene reads it. The member is the name's position in
// that scene's cast: BEN in ANNA, BEN, CARL gives 1, and a name not in the cast gives -1. An empty
// name thus remembers the scene without a member.
void QSNavCastListController::SelectCastMember(int sceneIndex, const std::string& name) {
    mSceneIndex = sceneIndex;
    mSelectedCharacter = name;
    const QSCastList cast = GetCurrentScene().GetCastList();
    int member = -1;
    if (cast.Contains(name)) {
        member = 0;
        for (auto it = cast.Begin(); it != cast.End() && it->GetName() != name; ++it)
            ++member;
    }
    QSScriptPaneInterface* pane = ActiveScriptPane();
    if (pane != nullptr && pane->GetScript() != nullptr)
        pane->SetCastSelection(PackCastSelection(sceneIndex, member));
}

void QSNavCastListController::CommitArcBeatIfShown() {
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    if (window != nullptr && window->IsVisible())
        CommitArcBeat(ActiveScriptPane());
}

// Stores the editor's text in the given pane's script, which need not be the active one. Nothing
// is stored without a selected character, a valid scene or an editor.
void QSNavCastListController::CommitArcBeat(QSScriptPaneInterface* pane) {
    if (mSelectedCharacter.empty() || pane == nullptr || pane->GetScript() == nullptr)
        return;
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    QSNavBottomPaneController* bottom = window != nullptr ? window->GetBottomPane() : nullptr;
    // The window's bottom pane may be a cast list itself or a pane that holds one; the editor is
    // taken from whichever is found, while scene and name are this controller's.
    auto* owner = dynamic_cast<QSNavCastListController*>(bottom);
    if (owner == nullptr)
        if (auto* protocol = dynamic_cast<QSNavCastListControllerProtocol*>(bottom))
            owner = protocol->GetCastListController();
    if (owner == nullptr)
        return;
    mArcBeatCommitted = false;
    QSScript& script = *pane->GetScript();
    // GetCurrentScene would look in the active pane's script, so the index is checked against this
    // pane's script here.
    QSScene scene = mSceneIndex >= 0 && mSceneIndex < script.GetSceneCount()
                        ? script.GetScene(mSceneIndex)
                        : QSScene();
    QSRozavTextEdit* edit = owner->GetArcBeatText();
    QSRozavText* editText = edit != nullptr ? edit->GetRozavText() : nullptr;
    if (!scene.IsValid() || scene.GetParagraphRun() == nullptr || editText == nullptr)
        return;
    QSAttributedString typed;
    editText->Editing().GetWholeAttributedString(typed);
    // Only the characters are compared; a difference in formatting alone stores nothing and makes
    // no undo step.
    if (typed.GetText() == scene.GetArcBeat(mSelectedCharacter).GetText())
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventArcBeatEdited, "", "");
    // Stored again first, so that undoing the edit finds the member it had.
    scene.SetArcBeat(mSelectedCharacter, scene.GetArcBeat(mSelectedCharacter));
    std::string upper = mSelectedCharacter;
    QSStringUtils::ToUpper(upper);
    // The undo value below is the address of this vector, so it is declared outside the block and
    // outlives the recording.
    const std::vector<QSScene> scenes = {scene};
    QSSPText& text = *script.GetSPText();
    {
        const QSUndoRecordingScope recording(text, QSScenePropertyUndoObject::kArcBeatAction);
        text.SetUndoValue(QSScenePropertyUndoObject::kArcBeatAction,
                          reinterpret_cast<std::intptr_t>(&scenes));
        scene.SetArcBeat(upper, typed);
    }
    // Set before the notification, so that a refresh it sets off does not move the table's row.
    // The recording has already ended with the block above.
    mArcBeatCommitted = true;
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                 std::to_string(scene.GetParagraphIndex()),
                                                 &script);
}

// Follows the pane's selection without refreshing the controls. Only a single selected scene gives
// an index; with none, several, an act or an outline element the selection is cleared.
void QSNavCastListController::SyncWithSelection() {
    QSScriptPaneInterface* pane = ActiveScriptPane();
    if (pane == nullptr || pane->GetScript() == nullptr) {
        SelectCastMember(-1, "");
        return;
    }
    if (SelectionHoldsActOrOutline(ActivePane())) {
        SelectCastMember(-1, "");
        DisableAll();
        return;
    }
    if (pane->GetSelectedScenes().size() != 1) {
        SelectCastMember(-1, "");
        return;
    }
    QSScript& script = *pane->GetScript();
    const QSGenericRange<int> range = pane->GetCurrentScene().GetRange();
    const std::vector<QSScene> scenes =
        script.GetScenesFromRange(QSRangeSpec(range.start, range.end));
    // The character is kept across scenes; SelectCastMember looks up its position in the new cast.
    if (!scenes.empty())
        SelectCastMember(IndexOf(script, scenes.front()), mSelectedCharacter);
}

void QSNavCastListController::SetMessageHandler(QSMessageHandler* handler) {
    if (handler == nullptr)
        return;
    // The handler is set to the arc-beat editor only when it points elsewhere, so repeated calls
    // change nothing.
    QSMessageDispatcher* target = GetArcBeatText();
    if (handler->GetDispatcher() != target)
        handler->SetDispatcher(target);
}

void QSNavCastListController::StartObserving() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // The controller has two base classes, so it registers as the observer base; StopObserving has
    // to pass the same pointer to be recognised.
    for (const char* name :
         {QSSelectCharacterArcMessage::kName, QSSelectSceneMessage::kName,
          QSNavigateParagraphMessage::kName, QSSelectParagraphMessage::kName,
          QSNotificationNames::kDocumentClosed})
        center.AddObserver(static_cast<QSNavBottomPaneObserver*>(this), name, nullptr);
}

void QSNavCastListController::StopObserving() {
    // The destructor comes here too, when the notification centre may no longer exist; hence
    // Instance with a test instead of The.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(static_cast<QSNavBottomPaneObserver*>(this), "");
}

// The scene remembered in the pane wins over the one it is currently in; -1 means that neither is
// known.
int QSNavCastListController::GetSceneIndexFor(QSScriptPaneInterface* pane) {
    if (pane == nullptr)
        return -1;
    const int remembered = SceneHalf(pane->GetCastSelection());
    if (remembered != -1)
        return remembered;
    QSScript* script = pane->GetScript();
    if (script == nullptr || pane->GetSelectedScenes().empty())
        return -1;
    return IndexOf(*script, pane->GetCurrentScene());
}

void QSNavCastListController::ActivatePane(QSScriptPaneInterface* pane) {
    QSScriptPaneInterface* target = pane != nullptr ? pane : ActiveScriptPane();
    if (target == nullptr || target->GetScript() == nullptr) {
        mSceneIndex = -1;
        mSelectedCharacter.clear();
        DisableAll();
        return;
    }
    if (SelectionHoldsActOrOutline(ActivePane())) {
        SelectCastMember(-1, "");
        DisableAll();
        RefreshData();
        return;
    }
    // Read before RefreshData, which writes the pane's memory again through SelectCastMember.
    const std::int64_t remembered = target->GetCastSelection();
    mSceneIndex = SceneHalf(remembered);
    const std::vector<QSScene> selected = target->GetSelectedScenes();
    if (mSceneIndex == -1 && selected.size() == 1)
        mSceneIndex = IndexOf(*target->GetScript(), selected.front());
    const QSCastList cast = GetCurrentScene().GetCastList();
    const int member = MemberHalf(remembered);
    // A remembered 0x0000000200000005 means scene 5 and its third member. If the cast has shrunk
    // to two, the name stays empty and RefreshData takes the first member.
    mSelectedCharacter =
        member >= 0 && member < cast.GetCount() ? cast.GetMemberAt(member).GetName() : "";
    RefreshData();
}

void QSNavCastListController::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    const QSMessage* message = notification.GetMessage();
    if (name == QSSelectSceneMessage::kName || name == QSNotificationNames::kDocumentClosed) {
        // A closed document carries no scene to select and only leads to the refresh.
        if (const auto* select = dynamic_cast<const QSSelectSceneMessage*>(message))
            SelectCastMember(select->GetScene(), "");
        RefreshData();
    } else if (name == QSSelectParagraphMessage::kName ||
               name == QSNavigateParagraphMessage::kName) {
        // Only a scene row names a scene; outline headings and paragraphs count text offsets.
        const auto* paragraph = dynamic_cast<const QSParagraphDataMessage*>(message);
        if (paragraph == nullptr)
            return;
        const QSSceneTableRow& row = paragraph->GetRow();
        // Kind 0 selects its scene. Kinds 1 and 2 clear the selection, and other kinds do so only
        // when navigated to; merely selecting one of those changes nothing.
        if (row.mKind == 0)
            SelectCastMember(QSParagraphDataRecord::GetSceneIndex(row), "");
        else if (row.mKind == 1 || row.mKind == 2 || name == QSNavigateParagraphMessage::kName)
            SelectCastMember(-1, "");
        else
            return;
        RefreshData();
    } else if (name == QSSelectCharacterArcMessage::kName) {
        if (const auto* arc = dynamic_cast<const QSSelectCharacterArcMessage*>(message)) {
            SelectCharacter(arc->GetCharacter());
            ShowArcBeat(GetSelectedName());
        }
    } else {
        QSNavBottomPaneObserver::Notify(notification);
    }
}
