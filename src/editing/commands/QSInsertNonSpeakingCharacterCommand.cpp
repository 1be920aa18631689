#include "editing/commands/QSInsertNonSpeakingCharacterCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

bool QSInsertNonSpeakingCharacterCommand::IsEnabled() {
    return mScript && !mScript->GetSPText()->IsReadOnly() && GetTargetScene().IsValid();
}

bool QSInsertNonSpeakingCharacterCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

bool QSInsertNonSpeakingCharacterCommand::Execute() {
    return false;
}

std::string QSInsertNonSpeakingCharacterCommand::GetProposedName(const QSScene&) {
    if (!mScript)
        return {};
    QSSPText& text = *mScript->GetSPText();
    const QSGenericRange<int> selection = text.GetSelection();
    std::string name = QSStringUtils::Trim(text.GetText(QSRangeSpec(selection), 0));
    QSStringUtils::ToUpper(name);
    return name;
}

QSScene QSInsertNonSpeakingCharacterCommand::GetTargetScene() {
    return mScript ? mScript->GetScene(mScript->GetSceneIndexAtSelection()) : QSScene();
}
