/*
 * Carries out the scene pane's commands by turning its selection into calls on the script, then
 * bringing cells and selection up to date. Update sets the state of a command's interface element
 * and Execute does the work. Cut and clear share one helper, and together with copy they share one
 * enabling rule. The colour command opens its own undo step, and the field toggle changes the pane
 * first and then records the choice in the script's text data.
 */
#include "outline/QSScenePaneCommands.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSNamedColor.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSColorPicker.h"
#include "outline/QSOutlinePane.h"
#include "outline/QSScenePane.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"
#include "script/undo/QSScenePropertyUndoObject.h"

#include <algorithm>
#include <vector>

namespace {

// Cut, copy and clear need a first selected scene with text; without a script the item stays.
bool UpdateForSelection(QSScenePane* pane, QSCommandUIObject& element) {
    if (pane->GetScript() == nullptr)
        return true;
    const std::vector<QSScene> selected = pane->GetSelectedScenes();
    // front() may not be called on an empty vector, so an empty selection gets a default range.
    // Otherwise only the first scene counts: a range from 40 to 40 disables the item, 40 to 55
    // enables it.
    const QSGenericRange<int> range =
        selected.empty() ? QSGenericRange<int>() : selected.front().GetRange();
    element.SetEnabled(!selected.empty() && range.start < range.end);
    return true;
}

// Cut or clear, then the scene that now has the last listed one's index, or the new last.
bool RemoveSelection(QSScenePane* pane, bool cut) {
    QSScript* script = pane->GetScript();
    const std::vector<QSScene> selected = pane->GetSelectedScenes();
    if (script == nullptr || selected.empty())
        return true;
    // The index is taken before the removal, while the scene can still be looked up in the script.
    const int last = script->GetSceneIndex(selected.back());
    if (cut)
        script->CutScenes(selected);
    else
        script->ClearScenes(selected);
    pane->RefreshCells();
    const int count = pane->GetSceneCount();
    // With 10 scenes and indices 3 and 4 removed, last is 4 and 8 remain, so index 4 is selected.
    // With 8 and 9 removed, min(9, 7) picks 7. An emptied pane selects nothing.
    if (count > 0)
        pane->SelectSceneAt(std::min(last, count - 1));
    return true;
}

} // namespace

bool QSScenePaneCutCommand::Execute() {
    return RemoveSelection(mPane, true);
}

bool QSScenePaneCutCommand::Update(QSCommandUIObject& element) {
    return UpdateForSelection(mPane, element);
}

bool QSScenePaneCopyCommand::Execute() {
    if (QSScript* script = mPane->GetScript())
        script->CopyScenes(mPane->GetSelectedScenes());
    return true;
}

bool QSScenePaneCopyCommand::Update(QSCommandUIObject& element) {
    return UpdateForSelection(mPane, element);
}

bool QSScenePaneClearCommand::Execute() {
    return RemoveSelection(mPane, false);
}

bool QSScenePaneClearCommand::Update(QSCommandUIObject& element) {
    return UpdateForSelection(mPane, element);
}

bool QSScenePanePasteCommand::Execute() {
    QSScript* script = mPane->GetScript();
    if (script == nullptr)
        return true;
    // No current scene is -1, so that the scenes go in before the first.
    const QSScene current = mPane->GetCurrentScene();
    const int after = current.IsValid() ? script->GetSceneIndex(current) : -1;
    const auto [first, count] = script->PasteScenes(after);
    // Nothing was pasted, so the cells and the present selection are left alone.
    if (count == 0)
        return true;
    mPane->RefreshCells();
    mPane->SelectSceneAt(first);
    // The pasted scenes lie next to each other. With first = 3 and count = 3, scene 3 is selected
    // above and the loop adds 4 and 5.
    for (int n = 1; n < count; ++n)
        mPane->AddSceneToSelectionAt(first + n, false);
    return true;
}

bool QSScenePanePasteCommand::Update(QSCommandUIObject& element) {
    // Besides scene data on the clipboard, pasting needs a place: a selected scene, or a pane with
    // no scenes at all.
    element.SetEnabled(QSClipboard::HasData(kQSSceneScrapClipboardType, kQSGeneralClipboard) &&
                       (!mPane->GetSelectedScenes().empty() || mPane->GetSceneCount() == 0));
    return true;
}

bool QSScenePaneFontCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(true);
    return true;
}

bool QSScenePaneInsertNewSceneCommand::Execute() {
    mPane->InsertNewScene();
    return true;
}

bool QSScenePaneInsertNewSceneCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

bool QSScenePaneSelectAllCommand::Execute() {
    mPane->SelectAllScenes();
    return true;
}

bool QSScenePaneSelectAllCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(true);
    return true;
}

bool QSSceneColorCommand::Execute() {
    // Not const, because the loop below sets the colour through references to these elements and
    // the undo value carries the vector's address.
    std::vector<QSScene> selected = mPane->GetSelectedScenes();
    QSSPText* text = mPane->GetSPText();
    if (selected.empty() || text == nullptr)
        return true;
    QSColor color = QSNamedColor::GetColorForCommandId(mColorId);
    // An identifier without a colour of its own is the custom colour, chosen in the picker.
    if (color == QSColor::kInvalid) {
        QSColorPickerFactory* pickers = QSAbstractSingleton<QSColorPickerFactory>::Instance();
        const std::unique_ptr<QSColorPicker> picker =
            pickers != nullptr ? pickers->CreateColorPicker() : nullptr;
        // The picker opens on the first selected scene's colour. A result of kInvalid or kNone
        // returns before the undo step is opened, so no step is recorded and no scene changes.
        const QSColor picked = picker ? picker->ChooseColor(selected.front().GetColor().GetColor())
                                      : QSColor::kInvalid;
        if (picked == QSColor::kInvalid || picked == QSColor::kNone)
            return true;
        color = picked;
    }
    const QSUndoRecordingScope step(*text, QSScenePropertyUndoObject::kColorAction);
    // Handed over before the first colour changes. The vector was declared ahead of the step, so
    // it is still alive when the step closes.
    text->SetUndoValue(QSScenePropertyUndoObject::kColorAction,
                       reinterpret_cast<std::intptr_t>(&selected));
    for (QSScene& scene : selected)
        scene.SetColor(color);
    // Posted once, after all the scenes have their colour, and not once for each scene.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScenePropertiesChanged,
                                                 mPane->GetScript());
    return true;
}

bool QSSceneColorCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(true);
    return true;
}

// The pane must not be null, since its script is read here for the base class. The script is read
// this one time, while the target scene is asked of the pane at each call.
QSInsertScenePaneNonSpeakingCharacterCommand::QSInsertScenePaneNonSpeakingCharacterCommand(
    QSScenePane* pane)
    : QSInsertNonSpeakingCharacterCommand(pane->GetScript()), mPane(pane) {}

bool QSInsertScenePaneNonSpeakingCharacterCommand::IsEnabled() {
    // None or one selected scene will do. With two or more the command is off, as GetTargetScene
    // can name only one.
    return mPane->GetSelectedSceneIndices().size() < 2;
}

bool QSInsertScenePaneNonSpeakingCharacterCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

std::string QSInsertScenePaneNonSpeakingCharacterCommand::GetProposedName(const QSScene&) {
    return "NEW CHARACTER";
}

QSScene QSInsertScenePaneNonSpeakingCharacterCommand::GetTargetScene() {
    return mPane->GetCurrentScene();
}

bool QSHideShowOutlineFieldCommand::IsEnabled() {
    // Relies on the order of the toggle values. Execute treats whatever passes here and is neither
    // title nor summary as the action, so it has to make this test before its switch.
    return mPane != nullptr && mField >= QSOutlinePane::kTitleToggle &&
           mField <= QSOutlinePane::kActionToggle;
}

bool QSHideShowOutlineFieldCommand::Update(QSCommandUIObject& element) {
    if (!IsEnabled()) {
        element.SetEnabled(false);
        return false;
    }
    element.SetEnabled(true);
    element.SetTitle(mPane->GetFieldToggleTitle(mField));
    return true;
}

bool QSHideShowOutlineFieldCommand::Execute() {
    if (!IsEnabled())
        return false;
    // Read before the toggle, because showing or hiding a field can change which cells are in
    // view. AlignCellToTop then brings the same scene back to the top.
    const int top = mPane->GetFirstVisibleSceneIndex();
    bool shown = false;
    switch (mField) {
    case QSOutlinePane::kTitleToggle:
        // The new state is the opposite of what the pane shows now. It is kept in shown so that
        // the text data below gets the same value as the pane.
        shown = !mPane->IsTitleVisible();
        mPane->SetTitleVisible(shown);
        break;
    case QSOutlinePane::kSummaryToggle:
        shown = !mPane->IsSummaryVisible();
        mPane->SetSummaryVisible(shown);
        break;
    default:
        shown = !mPane->IsActionVisible();
        mPane->SetActionVisible(shown);
        break;
    }
    mPane->AlignCellToTop(top);
    QSScript* script = mPane->GetScript();
    QSSPText* text = mPane->GetSPText();
    // The pane has already changed at this point; without a script or text only the recording of
    // the choice is skipped, and the command still counts as done.
    if (script == nullptr || text == nullptr)
        return true;
    QSSPTextData& data = text->GetTextData();
    if (mField == QSOutlinePane::kTitleToggle)
        data.SetShowSceneTitle(shown);
    else if (mField == QSOutlinePane::kSummaryToggle)
        data.SetShowSummary(shown);
    else
        data.SetShowAction(shown);
    // No undo step is opened for a toggle. The document is reported as modified once the new value
    // is in its data.
    script->PostDocModified();
    return true;
}
