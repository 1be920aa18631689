/*
 * Links the character report's settings with its dialog controls. InitDialog builds the name list
 * from the script's current cast and SaveDialog stores the chosen name with the three boxes, both
 * on the one mPrefs object that GetPrefs hands to the report.
 */
#include "reports/dialogs/QSCharacterReportDialog.h"

#include "document/QSSPDocument.h"
#include "reports/prefs/QSCharacterReportPrefs.h"
#include "script/document/QSCastListUtils.h"

#include <algorithm>

QSCharacterReportDialog::QSCharacterReportDialog(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSCharacterReportPrefs>()) {}

void QSCharacterReportDialog::InitDialog() {
    FillFontCombo();
    const QSCastList cast = QSCastListUtils(&GetDocument().GetScript()).GetScriptCastList();
    // An empty cast skips the list and both selections, as front() of an empty vector is
    // undefined.
    if (cast.GetCount() > 0) {
        std::vector<std::string> names;
        for (auto member = cast.Begin(); member != cast.End(); ++member)
            names.push_back(member->GetName());
        std::sort(names.begin(), names.end());
        SetCharacterList(names);
        SelectCharacter(names.front());
        SelectCharacter(mPrefs->GetCharacterName());
    }
    SetSceneHeadingChk(mPrefs->GetIncludeSceneHeadings());
    SetDialogueChk(mPrefs->GetIncludeDialogue());
    SetArcBeatsChk(mPrefs->GetIncludeArcBeats());
}

void QSCharacterReportDialog::SaveDialog() {
    SaveFont();
    mPrefs->SetCharacterName(GetSelectedCharacter());
    mPrefs->SetIncludeSceneHeadings(GetSceneHeadingChk());
    mPrefs->SetIncludeDialogue(GetDialogueChk());
    mPrefs->SetIncludeArcBeats(GetArcBeatsChk());
}

std::shared_ptr<QSReportPrefs> QSCharacterReportDialog::GetPrefs() const {
    return mPrefs;
}
