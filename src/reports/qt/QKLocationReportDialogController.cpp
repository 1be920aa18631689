/*
 * Builds the location report's sheet, which needs no adapter class of its own because the sort and
 * font bindings cover its controls.
 */
#include "reports/qt/QKLocationReportDialogController.h"

#include "reports/dialogs/QSLocationReportDialog.h"
#include "reports/qt/QKReportDialogBindings.h"

#include <memory>

QKLocationReportDialogController::QKLocationReportDialogController(int command,
                                                                   QSSPDocument& document,
                                                                   QWidget* parent)
    : QKReportDialogController(tr("Location Report"), parent) {
    mSortBy = addSortPopUp(tr("Sort by:"));
    // mSortBy is set before this call, since InitDialog runs inside it and the sort operations go
    // through sortBy().
    setDialog(
        std::make_unique<
            QKReportDialogWithSortCombo<QSLocationReportDialog, QKLocationReportDialogController>>(
            *this, command, document));
}
