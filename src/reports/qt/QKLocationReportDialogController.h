// The location report's sheet: the sort choice and the report font.
#pragma once

#include "reports/qt/QKReportDialogController.h"

class QComboBox;
class QSSPDocument;

class QKLocationReportDialogController : public QKReportDialogController {
    Q_OBJECT
public:
    // The document must outlive the sheet.
    QKLocationReportDialogController(int command, QSSPDocument& document, QWidget* parent);

    QComboBox* sortBy() const { return mSortBy; }

private:
    QComboBox* mSortBy = nullptr;
};
