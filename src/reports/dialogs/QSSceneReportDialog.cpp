/*
 * Links the scene report's font, sort order and tag box with its dialog controls, through one
 * shared settings object that DoReport hands on after SaveDialog.
 */
#include "reports/dialogs/QSSceneReportDialog.h"

#include "reports/prefs/QSReportStrings.h"
#include "reports/prefs/QSSceneReportPrefs.h"

QSSceneReportDialog::QSSceneReportDialog(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSSceneReportPrefs>()) {}

void QSSceneReportDialog::InitDialog() {
    FillFontCombo();
    std::vector<std::string> choices;
    // The choices are consecutive string entries, with the last one included.
    for (int entry = 108; entry <= QSReportStrings::kSceneSortByLocation; ++entry)
        choices.push_back(QSReportStrings::Text(entry));
    FillSortCombo(choices, mPrefs->GetSortBy());
    SetIncludeTags(mPrefs->GetIncludeTags());
}

void QSSceneReportDialog::SaveDialog() {
    mPrefs->SetSortBy(GetSelectedSortItem());
    SaveFont();
    mPrefs->SetIncludeTags(GetIncludeTags());
}

std::shared_ptr<QSReportPrefs> QSSceneReportDialog::GetPrefs() const {
    return mPrefs;
}
