/*
 * Passes report commands on to the report factory, which is looked up on each call and not kept.
 * Without a factory, running does nothing and the query answers false.
 */
#include "reports/QSReportCommandRunner.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "reports/generators/QSReportFactory.h"

void QSReportCommandRunner::RunReport(int command, QSSPDocument& document) {
    QSReportFactory* factory = QSAbstractSingleton<QSReportFactory>::Instance();
    if (factory == nullptr)
        return;
    // A document without a platform document still gets its dialog, with a null window.
    QSPlatformDocument* platform = document.GetPlatformDocument();
    factory->ShowReportDialog(command, platform != nullptr ? platform->GetWindow() : nullptr,
                              document);
}

bool QSReportCommandRunner::HasReport(int command) const {
    const QSReportFactory* factory = QSAbstractSingleton<QSReportFactory>::Instance();
    return factory != nullptr && factory->HasReportDialog(command);
}
