/*
 * Adds a character without lines to a scene's cast. Execute gets the scene and the proposed name
 * from two virtual methods, so a derived command can change both while the checks, the choice of a
 * free name and the adding stay the same.
 */
#include "editing/commands/QSInsertNonSpeakingCharacterCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

bool QSInsertNonSpeakingCharacterCommand::IsEnabled() {
    // The script is tested first because the text and the base's scene are both reached through
    // it.
    return mScript && !mScript->GetSPText()->IsReadOnly() && GetTargetScene().IsValid();
}

bool QSInsertNonSpeakingCharacterCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

bool QSInsertNonSpeakingCharacterCommand::Execute() {
    if (!IsEnabled())
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventNonSpeakingChar, "", "");
    QSScene scene = GetTargetScene();
    std::string name = GetProposedName(scene);
    // Without a name of its own, or with the placeholder, the next free "NEW CHARACTER".
    if (name.empty() || name == QSCastListUtils::kNewCharacterName)
        name = QSCastListUtils::GetNewCharacterName(scene);
    QSCastListUtils utils(mScript);
    // A name the scene has already is refused with an alert of its own.
    if (!utils.ValidateCharacterInScene(name, scene, {}))
        return false;
    return utils.AddCharacterToScene(name, scene);
}

std::string QSInsertNonSpeakingCharacterCommand::GetProposedName(const QSScene&) {
    if (!mScript)
        return {};
    QSSPText& text = *mScript->GetSPText();
    const QSGenericRange<int> selection = text.GetSelection();
    // A selected " john " proposes "JOHN". A selection of nothing but white space becomes empty,
    // which makes Execute pick a free name.
    std::string name = QSStringUtils::Trim(text.GetText(QSRangeSpec(selection), 0));
    QSStringUtils::ToUpper(name);
    return name;
}

// The scene is looked up anew at each call, so IsEnabled and Execute both follow the selection as
// it stands.
QSScene QSInsertNonSpeakingCharacterCommand::GetTargetScene() {
    return mScript ? mScript->GetScene(mScript->GetSceneIndexAtSelection()) : QSScene();
}
