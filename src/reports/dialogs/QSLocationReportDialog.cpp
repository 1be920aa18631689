/*
 * Links the location report's font and sort order with its dialog controls; the sort order is kept
 * as display text, not as a number, so a stored text can fail to match the list.
 */
#include "reports/dialogs/QSLocationReportDialog.h"

#include "core/strings/QSStringResourceMgr.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"

namespace {

std::string ChoiceText(int choice) {
    return QSStringResourceMgr::GetString(QSReportStrings::LocationSortChoice(choice));
}

} // namespace

QSLocationReportDialog::QSLocationReportDialog(int command, QSSPDocument& document)
    : QSReportDialog(command, document), mPrefs(std::make_shared<QSLocationReportPrefs>()) {}

void QSLocationReportDialog::InitDialog() {
    FillFontCombo();
    // Choices are numbered from 1, so the last number itself is included.
    for (int choice = 1; choice <= QSReportStrings::kLocationSortChoices; ++choice)
        AddSortItem(ChoiceText(choice));
    if (!SelectSortItem(mPrefs->GetSortBy()))
        SelectSortItem(ChoiceText(2));
}

void QSLocationReportDialog::SaveDialog() {
    mPrefs->SetSortBy(GetSelectedSortItem());
    SaveFont();
}

std::shared_ptr<QSReportPrefs> QSLocationReportDialog::GetPrefs() const {
    return mPrefs;
}
