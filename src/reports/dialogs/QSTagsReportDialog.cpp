/*
 * Carries the tags report's format number and scene-heading box between settings and dialog
 * unchanged; neither method calls the font helpers, as the font controls are stubs here.
 */
#include "reports/dialogs/QSTagsReportDialog.h"

#include "reports/prefs/QSTagsReportPrefs.h"

QSTagsReportDialog::QSTagsReportDialog(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSTagsReportPrefs>()) {}

void QSTagsReportDialog::InitDialog() {
    SetReportFormat(mPrefs->GetReportFormat());
    SetIncludeSceneHeadings(mPrefs->GetIncludeSceneHeadings());
}

void QSTagsReportDialog::SaveDialog() {
    mPrefs->SetReportFormat(GetReportFormat());
    mPrefs->SetIncludeSceneHeadings(GetIncludeSceneHeadings());
}

std::shared_ptr<QSReportPrefs> QSTagsReportDialog::GetPrefs() const {
    return mPrefs;
}
