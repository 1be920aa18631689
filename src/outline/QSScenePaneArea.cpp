/*
 * Runs in-place editing of one scene field, from a delayed click to an undoable write.
 * ScheduleStartEditing arms a one-shot action, and when it fires StartEditing lays the pane's
 * editor over the field. The base commit compares edited with stored text and hands a difference
 * to StoreText, while the heading has a commit of its own that works on plain text. The areas hold
 * no scene: they ask the pane for the one at their index, and FollowScene must correct that index
 * after the scene list changes.
 */
#include "outline/QSScenePaneArea.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/events/QSPlatformInput.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "outline/QSScenePane.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "text/formats/QSFontDesc.h"
#include "views/edit/QSRozavTextEdit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string& kCardsCategory = QSUsageEvents::kCategoryCards;
// The undo action of a heading typed in place.
constexpr int32_t kHeadingAction = 16;

// One run over the whole text in the font.
void FillWith(QSAttributedString& out, const std::string& text, const QSFontSpec& font) {
    // Append adds to what is there, so the string is emptied first and ends up with this one run
    // whatever the caller passed in.
    out = QSAttributedString();
    out.Append(text, QSFontDesc(font));
}

} // namespace

int QSScenePaneArea::GetEditingFieldKind() {
    return QSScenePane::kNoField;
}

// --- Editable areas.

QSScenePaneEditableArea::QSScenePaneEditableArea(QSScenePane* pane, int index,
                                                 const QSGenericPoint<int>& click)
    : QSScenePaneArea(pane, index), mClick(click) {}

// The header only forward-declares QSPeriodicActionInvoker, and the unique_ptr needs the complete
// type to delete it, so the destructor is defined here.
QSScenePaneEditableArea::~QSScenePaneEditableArea() = default;

// Multiplies before it divides, since ticks / 10000 alone would be 0 for an interval under a
// second. 5000 ticks give 5000 * 1000 / 10000 = 500 ms; a remainder below one millisecond is
// dropped.
int32_t QSScenePaneEditableArea::DelayOfInterval(uint64_t ticks) {
    return static_cast<int32_t>(ticks * 1000 / 10000);
}

void QSScenePaneEditableArea::ScheduleStartEditing() {
    // The wait before is cancelled first, so that a second click starts it again.
    mPendingStart.reset();
    QSPeriodicActionFactory* factory = QSAbstractSingleton<QSPeriodicActionFactory>::Instance();
    if (factory == nullptr)
        return;
    // The action comes back through Perform. The area owns the invoker, so a pending wait is
    // released together with the area.
    mPendingStart =
        factory->CreateOneShotAction(*this, DelayOfInterval(QSGetDoubleClickInterval()));
}

void QSScenePaneEditableArea::StartEditingIfFocused() {
    if (GetPane() && GetPane()->HasFocus())
        StartEditing();
}

// Null when there is no pane, no editor, or an editor of another type. Callers treat null as
// nothing to do, and a non-null result also proves that there is a pane.
QSRozavTextEdit* QSScenePaneEditableArea::GetEditor() const {
    return GetPane() ? dynamic_cast<QSRozavTextEdit*>(GetPane()->GetEditor()) : nullptr;
}

QSScene QSScenePaneEditableArea::GetScene() const {
    return GetPane() ? GetPane()->GetScene(GetSceneIndex()) : QSScene();
}

void QSScenePaneEditableArea::StartEditing() {
    QSRozavTextEdit* editor = GetEditor();
    if (editor == nullptr)
        return;
    const QSScene scene = GetScene();
    // Remembered for FollowScene. An invalid scene leaves -1, which makes FollowScene keep the
    // index as it is.
    mHeadingOffset = scene.IsValid() ? scene.GetParagraphIndex() : -1;
    QSGenericRect<int> frame = GetFrame();
    ConvertFrame(frame);
    QSAttributedString text;
    GetStoredText(text);
    editor->Open(frame, text, IsMultiLine(), true);
    // The click that began the edit is passed on last, when the editor already has its frame and
    // text.
    editor->ClickAt(GetPane()->MapClickPoint(mClick));
}

// While the double-click wait is still running the editor is not open for this area yet, so the
// answer stays kNoField until editing has really begun.
int QSScenePaneEditableArea::GetEditingFieldKind() {
    QSRozavTextEdit* editor = GetEditor();
    return editor && editor->IsOpen() ? GetFieldKind() : QSScenePane::kNoField;
}

void QSScenePaneEditableArea::UpdateEditorFrame() {
    QSRozavTextEdit* editor = GetEditor();
    if (editor == nullptr)
        return;
    QSGenericRect<int> frame = GetFrame();
    ConvertFrame(frame);
    editor->MoveTo(frame);
}

void QSScenePaneEditableArea::EndEditing() {
    // The commit reads the open editor, so it has to come before the close; after it CommitEdit
    // would return at its IsOpen test and the typed text would be lost.
    CommitEdit();
    Abandon();
}

void QSScenePaneEditableArea::Abandon() {
    // Drops a start that is still waiting too, so that the editor does not open after the edit was
    // given up.
    mPendingStart.reset();
    if (QSRozavTextEdit* editor = GetEditor())
        editor->Close();
}

bool QSScenePaneEditableArea::FollowScene() {
    if (mHeadingOffset < 0 || GetPane() == nullptr || GetPane()->GetScript() == nullptr)
        return true;
    QSScript& script = *GetPane()->GetScript();
    // The scene is found again by its remembered heading, not by its old index. With 5 scenes, a
    // result of 5 means it is gone and the index stays untouched, while 4 becomes the new index.
    const int index = script.GetSceneIndex(QSScene(mHeadingOffset, GetPane()->GetSPText()));
    if (index >= script.GetSceneCount())
        return false;
    SetSceneIndex(index);
    return true;
}

std::string QSScenePaneEditableArea::GetEditedPlainText() {
    QSRozavTextEdit* editor = GetEditor();
    return editor ? editor->GetText() : std::string();
}

void QSScenePaneEditableArea::GetEditedText(QSAttributedString& out) {
    if (QSRozavTextEdit* editor = GetEditor())
        out = editor->GetAttributedText();
}

void QSScenePaneEditableArea::CommitEdit() {
    QSRozavTextEdit* editor = GetEditor();
    if (editor == nullptr || !editor->IsOpen())
        return;
    QSAttributedString edited;
    GetEditedText(edited);
    QSAttributedString stored;
    GetStoredText(stored);
    // Only the characters are compared. When they match there is no write, no undo step and no
    // usage event.
    if (edited.GetText() == stored.GetText())
        return;
    TrackAnalyticsEvent(GetCommitEvent(), kCardsCategory, "");
    StoreText(edited);
}

// --- The heading.

void QSSceneHeadingEditableArea::CommitEdit() {
    // Headings do not override StoreText, so the base commit would end in the empty one of
    // QSScenePaneArea. This commit goes through StorePlainText instead.
    QSRozavTextEdit* editor = GetEditor();
    if (editor == nullptr || !editor->IsOpen())
        return;
    const std::string edited = GetEditedPlainText();
    // The edited text is already upper-cased here, so "int. house" typed over a stored "INT.
    // HOUSE" counts as unchanged.
    if (edited == GetStoredPlainText())
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventEditSceneView, kCardsCategory, "");
    StorePlainText(edited);
}

QSGenericRect<int> QSSceneHeadingEditableArea::GetFrame() {
    return GetPane()->GetHeadingTextRect(GetSceneIndex());
}

std::string QSSceneHeadingEditableArea::GetStoredPlainText() {
    return GetScene().GetSceneHeading();
}

void QSSceneHeadingEditableArea::GetStoredText(QSAttributedString& out) {
    FillWith(out, GetStoredPlainText(),
             QSFontSpec::MakeSceneHeadingFont(GetPane()->GetFont(), false));
}

std::string QSSceneHeadingEditableArea::GetEditedPlainText() {
    std::string text = QSScenePaneEditableArea::GetEditedPlainText();
    QSStringUtils::ToUpper(text);
    return text;
}

void QSSceneHeadingEditableArea::StorePlainText(const std::string& text) {
    QSSPText* scriptText = GetPane()->GetSPText();
    QSScene scene = GetScene();
    if (scriptText == nullptr || !scene.IsValid())
        return;
    // Opened only after the checks, so a missing text or scene starts no step. It closes at the
    // end of the function, after the scene list is rebuilt.
    const QSUndoRecordingScope step(*scriptText, kHeadingAction);
    scene.SetSceneHeading(text);
    GetPane()->GetScript()->RebuildSceneList();
}

void QSSceneHeadingEditableArea::ConvertFrame(QSGenericRect<int>& frame) {
    GetPane()->ConvertEditFrame(frame);
}

// --- The title.

QSGenericRect<int> QSSceneTitleEditableArea::GetFrame() {
    return GetPane()->GetTitleRect(GetSceneIndex());
}

std::string QSSceneTitleEditableArea::GetStoredPlainText() {
    return GetScene().GetTitle();
}

void QSSceneTitleEditableArea::GetStoredText(QSAttributedString& out) {
    FillWith(out, GetStoredPlainText(), QSFontSpec::MakeTitleFont(GetPane()->GetFont(), false));
}

void QSSceneTitleEditableArea::StorePlainText(const std::string& text) {
    QSSPText* scriptText = GetPane()->GetSPText();
    QSScene scene = GetScene();
    if (scriptText == nullptr || !scene.IsValid())
        return;
    // The step keeps the edited scene; the pane's selection is where the writer sees it.
    const std::vector<QSScene> scenes{scene};
    const QSUndoRecordingScope step(*scriptText, QSScenePropertyUndoObject::kTitleAction);
    // The value is the address of the local vector. The vector is declared before the step and so
    // destroyed after it, which keeps the address valid until the step has closed. Keep that
    // order.
    scriptText->SetUndoValue(QSScenePropertyUndoObject::kTitleAction,
                             reinterpret_cast<std::intptr_t>(&scenes));
    scene.SetTitle(text);
    GetPane()->GetScript()->RebuildSceneList();
}

void QSSceneTitleEditableArea::ConvertFrame(QSGenericRect<int>& frame) {
    GetPane()->ConvertEditFrame(frame);
}

// --- The summary.

QSGenericRect<int> QSSummaryEditableArea::GetFrame() {
    // The summary does not override ConvertFrame, so the pane's adjustment is made here and
    // reaches both StartEditing and UpdateEditorFrame.
    QSGenericRect<int> frame = GetPane()->GetSummaryRect(GetSceneIndex());
    AdjustSummaryFrame(frame);
    return frame;
}

void QSSummaryEditableArea::AdjustSummaryFrame(QSGenericRect<int>& frame) {
    if (QSScenePane* pane = GetPane())
        pane->AdjustSummaryFrame(frame);
}

std::string QSSummaryEditableArea::GetStoredPlainText() {
    return GetScene().GetSummaryText();
}

void QSSummaryEditableArea::GetStoredText(QSAttributedString& out) {
    // The summary brings its own attributed text, where heading and title are given a font made
    // from the pane's.
    out = GetScene().GetSummary();
}

void QSSummaryEditableArea::StorePlainText(const std::string& text) {
    Store([&text](QSScene& scene) { scene.SetSummaryText(text); });
}

void QSSummaryEditableArea::StoreText(const QSAttributedString& text) {
    Store([&text](QSScene& scene) { scene.SetSummary(text); });
}

// Takes the write as a function, so that plain and attributed summaries share the same checks,
// undo step and notifications.
void QSSummaryEditableArea::Store(const std::function<void(QSScene&)>& write) {
    QSSPText* scriptText = GetPane()->GetSPText();
    QSScene scene = GetScene();
    if (scriptText == nullptr || !scene.IsValid())
        return;
    const std::vector<QSScene> scenes{scene};
    const QSUndoRecordingScope step(*scriptText, QSScenePropertyUndoObject::kSummaryAction);
    scriptText->SetUndoValue(QSScenePropertyUndoObject::kSummaryAction,
                             reinterpret_cast<std::intptr_t>(&scenes));
    write(scene);
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.PostNotification(QSNotificationNames::kControlLostFocus, nullptr);
    // The scene is identified by its paragraph index as text, so a heading in paragraph 12 posts
    // "12". This post belongs between the two focus posts.
    center.PostNotification(QSNotificationNames::kScenePropertiesChanged,
                            std::to_string(scene.GetParagraphIndex()), GetPane()->GetScript());
    center.PostNotification(QSNotificationNames::kControlGainedFocus, nullptr);
}
