/*
 * Moves the cast report's settings between a QSCastReportPrefs object and the dialog's controls.
 * InitDialog fills the boxes, the sort pop-up and the font pop-up, and SaveDialog writes the same
 * values back; DoReport of the base class calls SaveDialog before it passes GetPrefs on.
 */
#include "reports/dialogs/QSCastReportDialog.h"

#include "reports/prefs/QSCastReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"

QSCastReportDialog::QSCastReportDialog(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSCastReportPrefs>()) {}

void QSCastReportDialog::InitDialog() {
    SetSpeakingScenesChk(mPrefs->GetSpeakingScenes());
    SetNonSpeakingScenesChk(mPrefs->GetNonSpeakingScenes());
    SetSceneAppearancesChk(mPrefs->GetTotalSceneAppearances());
    SetDialoguesChk(mPrefs->GetTotalDialogues());
    std::vector<std::string> choices;
    // The sort texts are consecutive entries, both ends included, so an entry put between them
    // becomes a choice too.
    for (int entry = QSReportStrings::kCastSortByDialogues;
         entry <= QSReportStrings::kCastSortFewestSpeakingScenes; ++entry)
        choices.push_back(QSReportStrings::Text(entry));
    FillSortCombo(choices, mPrefs->GetSortBy());
    FillFontCombo();
}

void QSCastReportDialog::SaveDialog() {
    mPrefs->SetSpeakingScenes(GetSpeakingScenesChk());
    mPrefs->SetNonSpeakingScenes(GetNonSpeakingScenesChk());
    mPrefs->SetTotalSceneAppearances(GetSceneAppearancesChk());
    mPrefs->SetTotalDialogues(GetDialoguesChk());
    mPrefs->SetSortBy(GetSelectedSortItem());
    SaveFont();
}

std::shared_ptr<QSReportPrefs> QSCastReportDialog::GetPrefs() const {
    return mPrefs;
}
