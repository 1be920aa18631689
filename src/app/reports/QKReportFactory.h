// The windowed program's report factory: the report dialogs as sheets on the script window, and
// the untitled documents that receive reports, made through the document controller.
#pragma once

#include "reports/generators/QSReportFactory.h"

class QKReportFactory : public QSReportFactory {
public:
    void ShowReportDialog(int command, QSWindow* window, QSSPDocument& document) override;
    // Each of the eight reports.
    bool HasReportDialog(int command) const override;
    // A text document over a paged text, in page view.
    ReportDocument NewTextDocument() override;
    ReportDocument NewScriptDocument() override;
};

// Installs the factory and the runner through which script documents reach it.
void QKInstallReports();
void QKRemoveReports();
