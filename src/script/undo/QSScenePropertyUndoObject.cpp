/*
 * Undoes changes to scene properties, with a class for each kind of property, and installs the
 * makers that create these objects by action code. SetValue receives the affected scenes, keeps
 * their indexes in the scene list and calls Record for the values; PrepareRedo feeds the redo
 * object through the same SetValue. Undo rebuilds the scene list before it turns the indexes back
 * into scenes, since an index means nothing without a current list. PostChanges ends an undo, and
 * subclasses override it to choose which notifications go out.
 */
#include "script/undo/QSScenePropertyUndoObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResourceID.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/document/QSScript.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/undo/QSDualDialogueScriptNoteUndoObject.h"
#include "script/undo/QSScriptUndoMakers.h"

namespace {

// The steps' names, entries of the main table.
constexpr const char* kTable = "Quillstone";
std::string MainString(int index) {
    return QSStringResourceMgr::GetString(QSStringResourceID(kTable, index));
}

bool IsSceneCode(std::int32_t code) {
    return (code >= QSScenePropertyUndoObject::kTitleAction &&
            code <= QSScenePropertyUndoObject::kRemoveNonSpeakingAction) ||
           code == QSScenePropertyUndoObject::kArcBeatAction;
}

// A Step needs a constructor that takes the code and a script pointer; the script is passed on by
// address, not copied.
template <typename Step> QSScriptUndoMakers::Maker MakerOf() {
    return [](std::int32_t code, QSScript& script) -> std::unique_ptr<QSUndoObject> {
        return std::make_unique<Step>(code, &script);
    };
}

} // namespace

void QSScenePropertyUndoObject::SetValue(std::int32_t code, std::intptr_t value) {
    // Codes of other steps, a null value and a script without its text are ignored, and nothing is
    // recorded then.
    if (!IsSceneCode(code) || value == 0 || GetScript() == nullptr || !GetScript()->GetSPText())
        return;
    // The value is the address of a vector of scenes, so the vector must live through this call,
    // and nothing but such a vector may be sent under a scene code.
    const auto& given = *reinterpret_cast<const std::vector<QSScene>*>(value);
    for (const QSScene& scene : given)
        if (scene.IsValid())
            mSceneIndexes.push_back(GetScript()->FindSceneIndex(scene.GetParagraphIndex()));
    if (code == GetActionCode())
        Record(given);
}

std::vector<QSScene> QSScenePropertyUndoObject::ResolveScenes() const {
    std::vector<QSScene> scenes;
    scenes.reserve(mSceneIndexes.size());
    for (std::int32_t index : mSceneIndexes)
        scenes.push_back(GetScript()->GetScene(index));
    return scenes;
}

void QSScenePropertyUndoObject::PrepareRedo(QSUndoObject& redo,
                                            const std::vector<QSScene>& scenes) const {
    // The redo reads the scenes during this call, so it has to come before the old values are
    // written if the redo is to record the present ones.
    redo.SetValue(GetActionCode(), reinterpret_cast<std::intptr_t>(&scenes));
}

std::unique_ptr<QSUndoObject> QSScenePropertyUndoObject::Undo() {
    // Made ahead of the checks, so the caller gets a redo object even when there is no script text
    // to restore.
    std::unique_ptr<QSUndoObject> redo = MakeRedo();
    QSScript* script = GetScript();
    if (script == nullptr || !script->GetSPText())
        return redo;
    script->RebuildSceneList();
    RestoreInto(ResolveScenes(), *redo);
    PostChanges();
    return redo;
}

void QSScenePropertyUndoObject::Post(const char* name) const {
    QSNotificationCenter::The().PostNotification(name, GetScript());
}

void QSScenePropertyUndoObject::PostChanges() const {
    Post(QSNotificationNames::kScriptChanged);
}

std::string QSSceneTitleUndoObject::GetName() const {
    return MainString(542);
}

std::string QSSceneSummaryUndoObject::GetName() const {
    return MainString(543);
}

std::string QSSceneColorUndoObject::GetName() const {
    return MainString(544);
}

std::string QSSceneCastListUndoObject::GetName() const {
    return MainString(545);
}

void QSSceneCastListUndoObject::PostChanges() const {
    Post(QSNotificationNames::kScriptChanged);
    Post(QSNotificationNames::kScenePropertiesChanged);
}

std::string QSRemoveNonSpeakingUndoObject::GetName() const {
    return MainString(567);
}

// Stands in for the base's kScriptChanged instead of adding to it, unlike the cast list and arc
// beat versions, which post that one too.
void QSRemoveNonSpeakingUndoObject::PostChanges() const {
    Post(QSNotificationNames::kCastListChanged);
}

std::string QSArcBeatUndoObject::GetName() const {
    return MainString(557);
}

// A scene without a paragraph run reads as an empty cast list, and Write leaves such a scene as it
// is.
QSCastList QSArcBeatUndoObject::Read(const QSScene& scene) const {
    const QSSPParagraphRun* run = scene.FindParagraphRun();
    return run != nullptr ? run->GetCastList() : QSCastList();
}

void QSArcBeatUndoObject::Write(QSScene& scene, const QSCastList& cast) const {
    if (QSSPParagraphRun* run = scene.FindParagraphRun())
        run->SetCastList(cast);
}

void QSArcBeatUndoObject::PostChanges() const {
    Post(QSNotificationNames::kScriptChanged);
    Post(QSNotificationNames::kScenePropertiesChanged);
}

// Has to run before actions with these codes are recorded: QSSPText::MakeUndo asks for an
// installed maker first and, without one, goes on to its other undo objects, which end in the
// plain QSQuillstoneRozavUndo.
void QSInstallSceneUndoMakers() {
    QSScriptUndoMakers& makers = QSAbstractSingleton<QSScriptUndoMakers>::The();
    makers.Install(QSScenePropertyUndoObject::kTitleAction, MakerOf<QSSceneTitleUndoObject>());
    makers.Install(QSScenePropertyUndoObject::kSummaryAction, MakerOf<QSSceneSummaryUndoObject>());
    makers.Install(QSScenePropertyUndoObject::kColorAction, MakerOf<QSSceneColorUndoObject>());
    makers.Install(QSScenePropertyUndoObject::kCastListAction,
                   MakerOf<QSSceneCastListUndoObject>());
    makers.Install(QSScenePropertyUndoObject::kRemoveNonSpeakingAction,
                   MakerOf<QSRemoveNonSpeakingUndoObject>());
    makers.Install(QSScenePropertyUndoObject::kArcBeatAction, MakerOf<QSArcBeatUndoObject>());
    makers.Install(QSDualDialogueScriptNoteUndoObject::kAction,
                   MakerOf<QSDualDialogueScriptNoteUndoObject>());
}
