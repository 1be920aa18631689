/*
 * Fills the navigator's title, summary, color and heading fields from the selected scene and
 * writes edits of the first three back to the script as undoable steps. The shared state is
 * mSceneIndex, where -1 means that no single scene is shown. Selection messages set that index
 * first and then call RefreshData, which reads it. Edits run through ApplyChanges and
 * ApplySceneChanges, which tries each property separately and posts one notification for them
 * together. An optional cast list controller is passed the same syncing, observing and saving
 * calls.
 */
#include "navigator/panes/QSNavScenePropertiesController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSMessageDispatcher.h"
#include "core/notify/QSMessageHandler.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "core/strings/QSStringResource.h"
#include "navigator/panes/QSActOrOutlineSelection.h"
#include "navigator/panes/QSColorMessage.h"
#include "navigator/panes/QSParagraphDataRecord.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSTextInterface.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/edit/QSRozavTextEdit.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>

namespace {

constexpr const char* kScenePropertiesChanged = "scene properties changed";
// Each action constant is used twice per edit, to open the recording scope and to label the undo
// value, so the two must agree.
constexpr std::int32_t kTitleAction = QSScenePropertyUndoObject::kTitleAction;
constexpr std::int32_t kSummaryAction = QSScenePropertyUndoObject::kSummaryAction;
constexpr std::int32_t kColorAction = QSScenePropertyUndoObject::kColorAction;

QSDisplayPane* ActivePane() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActivePane() : nullptr;
}

QSScriptPaneInterface* ActiveScriptPane() {
    // A dynamic_cast of null is null, so a missing pane and a pane that is no script pane look
    // alike to the callers.
    return dynamic_cast<QSScriptPaneInterface*>(ActivePane());
}

bool IsEditSaveEnabled() {
    return QSNavigator::The().IsEditSaveEnabled();
}

// The scene's place in its script's scene list.
int IndexOf(QSScript& script, const QSScene& scene) {
    return script.FindSceneIndex(scene.GetRange().start);
}

std::vector<QSScene> SelectedScenesOf(QSScriptPaneInterface* pane) {
    // A result that isn't empty therefore proves that the pane and its script exist, which
    // SyncWithSelection relies on.
    if (pane == nullptr || pane->GetScript() == nullptr)
        return {};
    return pane->GetSelectedScenes();
}

} // namespace

QSNavScenePropertiesController::~QSNavScenePropertiesController() {
    // The notification center was given a raw pointer to this object, so it must be withdrawn
    // before the object goes. The cast list is still alive here, as members are destroyed after
    // this body.
    StopObserving();
}

std::vector<QSScene> QSNavScenePropertiesController::GetSelectedScenes() const {
    return SelectedScenesOf(ActiveScriptPane());
}

// Has a side effect: without a script or scenes it resets the index to -1. With an index of -1 and
// scenes present it returns the first scene, so callers must test mSceneIndex before using the
// result.
QSScene QSNavScenePropertiesController::GetCurrentScene() {
    QSScriptPaneInterface* pane = ActiveScriptPane();
    QSScript* script = pane != nullptr ? pane->GetScript() : nullptr;
    if (script == nullptr || script->GetSceneCount() == 0) {
        SetSceneIndex(-1);
        return {};
    }
    return script->GetScene(std::max(mSceneIndex, 0));
}

// Also forgets the scene, here and in the active pane, because SetSceneIndex passes the -1 on.
void QSNavScenePropertiesController::ClearFields() {
    SetSceneIndex(-1);
    SetTitleText({});
    SetSummary(QSAttributedString());
    SetColorIndex(-1);
    SetHeadingText({});
}

void QSNavScenePropertiesController::EnableFields(bool enable) {
    EnableTitle(enable);
    EnableSummary(enable);
    EnableColor(enable);
    EnableHeading(enable);
}

// A color outside the named ones gets the index one past the last: with 8 named colors they are 0
// to 7 and any other color is 8. mColor keeps the actual value, which that index alone can't give
// back.
void QSNavScenePropertiesController::SetColor(const QSColor& color) {
    int index = QSNamedColor::GetColorIndex(color);
    if (index < 0)
        index = QSNamedColor::GetColorCount();
    SetColorIndex(index);
    mColor = color;
}

QSColor QSNavScenePropertiesController::GetColor() const {
    const int index = GetColorIndex();
    const QSColor named =
        index >= 0 ? QSNamedColor::GetColorAtIndex(static_cast<size_t>(index)) : QSColor::kInvalid;
    // An index of -1, or one whose lookup yields kInvalid, falls back to the color last given to
    // SetColor.
    return named == QSColor::kInvalid ? mColor : named;
}

void QSNavScenePropertiesController::SetSummary(const QSAttributedString& summary) {
    QSRozavTextEdit* edit = GetSummaryEdit();
    QSTextInterface* text = edit != nullptr ? edit->GetTextInterface() : nullptr;
    if (text == nullptr)
        return;
    // Held until the method returns, so the new text and its new indent fall under the same
    // suspension.
    const StSuspendTextDrawing suspension(*text, true);
    edit->SetAttributedText(summary);
    // The summary wraps at the right edge of the edit's text area, whatever indents it was
    // written with. An edit not laid out yet has no width to wrap at.
    const QSGenericRect<int> area = edit->AdjustTextRect(edit->GetBounds());
    if (area.width > 0) {
        QSParagraphDesc format;
        format.SetRightIndent(area.width);
        text->SetParagraphSpec(format, qs::textinterface::range::DOCUMENT);
    }
}

void QSNavScenePropertiesController::RefreshData() {
    FillColorPopup();
    const std::vector<QSScene> selected = GetSelectedScenes();
    // Must run before the test below, since it may set mSceneIndex to -1 when the script has no
    // scenes.
    const QSScene scene = GetCurrentScene();
    if (mSceneIndex < 0) {
        ClearFields();
        EnableFields(false);
        // Several scenes share only the color field; title and summary stay empty and disabled.
        // Red, red, red shows red, while red, red, blue shows index -1, which ApplyColor takes as
        // no choice and so leaves the three colors alone.
        if (selected.size() > 1 && !SelectionHoldsActOrOutline(ActivePane())) {
            EnableColor(true);
            const QSColor first = selected.front().GetColor().GetColor();
            const bool same = std::all_of(selected.begin(), selected.end(), [&](const QSScene& s) {
                return s.GetColor().GetColor() == first;
            });
            if (same)
                SetColor(first);
            else
                SetColorIndex(-1);
            SetHeadingText(QSStringResource(kSeveralScenesHeadingID).GetString());
        }
        return;
    }
    EnableFields(true);
    SetTitleText(scene.GetTitle());
    QSRozavTextEdit* edit = GetSummaryEdit();
    // Taken before SetSummary replaces the whole text and put back afterwards, so a refresh while
    // the writer is in the summary keeps the caret or selection.
    const QSResolvedRange selection =
        edit != nullptr ? edit->GetSelectionRange() : QSResolvedRange();
    SetSummary(scene.GetSummary());
    if (edit != nullptr)
        edit->SelectRange(QSRangeSpec(selection.start, selection.end));
    SetColor(scene.GetColor().GetColor());
    SetHeadingText(scene.GetSceneHeading());
}

void QSNavScenePropertiesController::ApplyChanges() {
    if (IsEditSaveEnabled())
        ApplySceneChanges(ActiveScriptPane());
}

// For scenes this moves only the index; the fields follow at the next RefreshData. An act or
// outline selection clears and disables them at once.
void QSNavScenePropertiesController::SyncWithSelection() {
    if (SelectionHoldsActOrOutline(ActivePane())) {
        ClearFields();
        EnableFields(false);
    } else if (const std::vector<QSScene> selected = GetSelectedScenes(); selected.size() == 1) {
        // Neither the pane nor its script needs a null test here, because one selected scene can
        // only come from a pane with a script.
        QSScriptPaneInterface* pane = ActiveScriptPane();
        QSScript& script = *pane->GetScript();
        const QSGenericRange<int> range = pane->GetCurrentScene().GetRange();
        const std::vector<QSScene> scenes =
            script.GetScenesFromRange(QSRangeSpec(range.start, range.end));
        if (!scenes.empty())
            SetSceneIndex(IndexOf(script, scenes.front()));
    } else {
        SetSceneIndex(-1);
    }
    if (mCastList) {
        mCastList->SyncWithSelection();
        mCastList->RefreshData();
    }
}

void QSNavScenePropertiesController::SetMessageHandler(QSMessageHandler* handler) {
    if (handler == nullptr)
        return;
    QSRozavTextEdit* edit = GetSummaryEdit();
    QSMessageDispatcher* target = edit;
    // Setting the dispatcher is skipped when the summary edit already is the handler's target.
    // Without an edit the target is null.
    if (handler->GetDispatcher() != target)
        handler->SetDispatcher(target);
}

void QSNavScenePropertiesController::StartObserving() {
    StartNavigationObserving();
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : {QSSelectSceneMessage::kName, QSColorMessage::kName,
                             QSSelectActElementMessage::kName})
        center.AddObserver(static_cast<QSNavBottomPaneObserver*>(this), name, nullptr);
    if (mCastList)
        mCastList->StartObserving();
}

void QSNavScenePropertiesController::StopObserving() {
    // Instance may give null, in which case there is nothing to withdraw from. The cast to the
    // observer base matches the one in StartObserving, so both calls pass the same address.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(static_cast<QSNavBottomPaneObserver*>(this), "");
    if (mCastList)
        mCastList->StopObserving();
}

// The index the pane remembers wins; only when that is -1 is the place of its current scene looked
// up. No pane, script or selected scene gives -1.
int QSNavScenePropertiesController::GetSceneIndexFor(QSScriptPaneInterface* pane) {
    if (pane == nullptr)
        return -1;
    const int remembered = pane->GetSelectedSceneIndex();
    if (remembered != -1)
        return remembered;
    QSScript* script = pane->GetScript();
    if (script == nullptr || pane->GetSelectedScenes().empty())
        return -1;
    return IndexOf(*script, pane->GetCurrentScene());
}

void QSNavScenePropertiesController::ActivatePane(QSScriptPaneInterface* pane) {
    // Assigned directly instead of through SetSceneIndex, which would overwrite the pane's
    // remembered index with -1 just before it is read below.
    mSceneIndex = -1;
    if (SelectionHoldsActOrOutline(ActivePane())) {
        ClearFields();
        EnableFields(false);
    } else {
        QSScriptPaneInterface* target = pane != nullptr ? pane : ActiveScriptPane();
        if (target != nullptr && target->GetScript() != nullptr) {
            mSceneIndex = target->GetSelectedSceneIndex();
            const std::vector<QSScene> selected = target->GetSelectedScenes();
            // A lone selected scene stands in for a missing remembered index. With several
            // selected the index stays -1, and RefreshData then offers just the color.
            if (mSceneIndex == -1 && selected.size() == 1)
                mSceneIndex = IndexOf(*target->GetScript(), selected.front());
        }
    }
    if (mCastList)
        mCastList->ActivatePane(pane);
}

void QSNavScenePropertiesController::DeleteSelection(bool backspace) {
    if (mCastList)
        mCastList->DeleteSelection(backspace);
}

// The active pane remembers the index too, provided it has a script; ActivatePane reads it back
// when the writer returns to that pane.
void QSNavScenePropertiesController::SetSceneIndex(int index) {
    mSceneIndex = index;
    QSScriptPaneInterface* pane = ActiveScriptPane();
    if (pane != nullptr && pane->GetScript() != nullptr)
        pane->SetSelectedSceneIndex(index);
}

void QSNavScenePropertiesController::SetCastListController(
    std::unique_ptr<QSNavCastListController>& controller) {
    // After the swap this object owns the new controller and the caller's pointer holds the former
    // one, or null if there was none.
    mCastList.swap(controller);
}

void QSNavScenePropertiesController::ApplySceneChanges(QSScriptPaneInterface* pane) {
    if (pane == nullptr || !IsEditSaveEnabled())
        return;
    QSScript* script = pane->GetScript();
    if (script == nullptr)
        return;
    const std::vector<QSScene> selected = SelectedScenesOf(pane);
    // The three results are stored before they are combined: calling the methods inside the ||
    // would stop at the first change and leave the other edits unsaved.
    const bool title = ApplyTitle(*script, selected);
    const bool color = ApplyColor(*script, selected);
    const bool summary = ApplySummary(*script, selected);
    if (title || color || summary) {
        QSNotificationCenter& center = QSNotificationCenter::The();
        // A single scene is named by its paragraph index in the notification; a change to several
        // scenes names only the script.
        if (selected.size() == 1 && mSceneIndex >= 0)
            center.PostNotification(
                kScenePropertiesChanged,
                std::to_string(script->GetScene(mSceneIndex).GetParagraphIndex()), script);
        else
            center.PostNotification(kScenePropertiesChanged, script);
    }
    // Runs even when no scene property changed, since the cast list has edits of its own to save.
    if (mCastList)
        mCastList->ApplyChanges();
}

bool QSNavScenePropertiesController::ApplyTitle(QSScript& script,
                                                const std::vector<QSScene>& selected) {
    // With several scenes selected the title field is empty, and without this test that empty text
    // could replace a real title.
    if (selected.size() != 1 || mSceneIndex < 0)
        return false;
    QSScene scene = script.GetScene(mSceneIndex);
    const std::string title = GetTitleText();
    if (!scene.IsValid() || scene.GetTitle() == title)
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventSceneTitle, "", "");
    const std::vector<QSScene> scenes = {scene};
    QSSPText& text = *script.GetSPText();
    const QSUndoRecordingScope recording(text, kTitleAction);
    // Handed over before SetTitle, while the scene still has its old title. The value is the
    // address of a local vector, valid only until this method returns.
    text.SetUndoValue(kTitleAction, reinterpret_cast<std::intptr_t>(&scenes));
    scene.SetTitle(title);
    return true;
}

bool QSNavScenePropertiesController::ApplySummary(QSScript& script,
                                                  const std::vector<QSScene>& selected) {
    if (selected.size() != 1 || mSceneIndex < 0)
        return false;
    // The text is read from the pane the navigator window shows, which need not be this object. If
    // another kind of pane is shown there is no edit to read, and the summary stays as it is.
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    auto* shown = window != nullptr
                      ? dynamic_cast<QSNavScenePropertiesController*>(window->GetBottomPane())
                      : nullptr;
    QSRozavTextEdit* edit = shown != nullptr ? shown->GetSummaryEdit() : nullptr;
    QSRozavText* editText = edit != nullptr ? edit->GetRozavText() : nullptr;
    QSScene scene = script.GetScene(mSceneIndex);
    if (editText == nullptr || !scene.IsValid())
        return false;
    QSAttributedString summary;
    editText->Editing().GetWholeAttributedString(summary);
    // An unchanged summary leaves before the recording scope opens, so saving without an edit adds
    // no undo step.
    if (summary == scene.GetSummary())
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventSceneSummary, "", "");
    const std::vector<QSScene> scenes = {scene};
    QSSPText& text = *script.GetSPText();
    const QSUndoRecordingScope recording(text, kSummaryAction);
    text.SetUndoValue(kSummaryAction, reinterpret_cast<std::intptr_t>(&scenes));
    scene.SetSummary(summary);
    return true;
}

bool QSNavScenePropertiesController::ApplyColor(QSScript& script,
                                                const std::vector<QSScene>& selected) {
    std::vector<QSScene> scenes = selected;
    // A shown scene takes precedence over the selection; the whole selection is colored only while
    // the index is -1. A shown scene that is no longer valid empties the list, and nothing is
    // changed.
    if (mSceneIndex >= 0) {
        const QSScene current = script.GetScene(mSceneIndex);
        scenes = current.IsValid() ? std::vector<QSScene>{current} : std::vector<QSScene>{};
    }
    const int index = GetColorIndex();
    if (scenes.empty() || index == -1)
        return false;
    // The index one past the named colors stands for the color kept by SetColor, so it must not be
    // looked up in the table.
    const QSColor color = index == QSNamedColor::GetColorCount()
                              ? mColor
                              : QSNamedColor::GetColorAtIndex(static_cast<size_t>(index));
    const bool differs = std::any_of(scenes.begin(), scenes.end(), [&](const QSScene& scene) {
        return scene.GetColor().GetColor() != color;
    });
    if (!differs)
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventSceneColor, "", "");
    QSSPText& text = *script.GetSPText();
    const QSUndoRecordingScope recording(text, kColorAction);
    text.SetUndoValue(kColorAction, reinterpret_cast<std::intptr_t>(&scenes));
    // For red, red, blue and a choice of blue, the undo value covers the three scenes but only the
    // two red ones are set.
    for (QSScene& scene : scenes)
        if (scene.GetColor().GetColor() != color)
            scene.SetColor(color);
    return true;
}

void QSNavScenePropertiesController::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    const QSMessage* message = notification.GetMessage();
    if (name == QSSelectSceneMessage::kName) {
        if (const auto* select = dynamic_cast<const QSSelectSceneMessage*>(message)) {
            // The index must be set before RefreshData, which picks the scene and the enabled
            // fields by it.
            SetSceneIndex(select->GetScene());
            RefreshData();
        }
    } else if (name == QSSelectActElementMessage::kName) {
        SetSceneIndex(-1);
        RefreshData();
    } else if (name == QSSelectParagraphMessage::kName) {
        const auto* select = dynamic_cast<const QSSelectParagraphMessage*>(message);
        if (select == nullptr)
            return;
        const QSSceneTableRow& row = select->GetRow();
        // Kind 0 is a row with a scene index; kinds 1 and 2 show no scene and clear the fields.
        // Another kind leaves the pane unchanged.
        if (row.mKind == 0) {
            SetSceneIndex(QSParagraphDataRecord::GetSceneIndex(row));
            RefreshData();
        } else if (row.mKind == 1 || row.mKind == 2) {
            SetSceneIndex(-1);
            RefreshData();
        }
    } else if (name == QSColorMessage::kName) {
        if (const auto* color = dynamic_cast<const QSColorMessage*>(message)) {
            SetColor(color->GetValue());
            // The chosen color goes into the field first because ApplyColor reads it from there.
            // With edit saving disabled the field changes but the scenes don't.
            ApplyChanges();
        }
    } else {
        QSNavBottomPaneObserver::Notify(notification);
    }
}
