/*
 * Carries the statistics report's font and its three section boxes between the settings object and
 * the dialog; DoReport calls SaveDialog first, then passes the object from GetPrefs to the report
 * factory.
 */
#include "reports/dialogs/QSStatReportSheet.h"

#include "reports/prefs/QSStatisticsReportPrefs.h"

QSStatReportSheet::QSStatReportSheet(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSStatisticsReportPrefs>()) {}

void QSStatReportSheet::InitDialog() {
    FillFontCombo();
    SetCharacterChk(mPrefs->GetIncludeCharacters());
    SetSceneChk(mPrefs->GetIncludeScenes());
    SetProfanityChk(mPrefs->GetIncludeProfanity());
}

void QSStatReportSheet::SaveDialog() {
    SaveFont();
    mPrefs->SetIncludeCharacters(GetCharacterChk());
    mPrefs->SetIncludeScenes(GetSceneChk());
    mPrefs->SetIncludeProfanity(GetProfanityChk());
}

std::shared_ptr<QSReportPrefs> QSStatReportSheet::GetPrefs() const {
    return mPrefs;
}
