// The location report's dialog: the report font and one of the six sort choices.
#pragma once

#include "reports/dialogs/QSReportDialog.h"
#include "reports/dialogs/QSReportDialogHasSortCombo.h"

#include <memory>

class QSLocationReportPrefs;

class QSLocationReportDialog : public QSReportDialog, public QSReportDialogHasSortCombo {
public:
    // Loads the stored settings.
    QSLocationReportDialog(int command, QSSPDocument& document);

    // The stored choice is selected; a stored text that is no choice of the list selects the
    // default, by location, so that OK never stores a text the report does not know.
    void InitDialog() override;
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

private:
    std::shared_ptr<QSLocationReportPrefs> mPrefs;
};
