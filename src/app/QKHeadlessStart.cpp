#include "app/QKHeadlessStart.h"

#include "app/QSCommandLine.h"
#include "app/QSHeadlessApp.h"
#include "app/QSHeadlessCommonDialogFactory.h"
#include "app/QSHeadlessDialogFactory.h"
#include "app/QSMessageLine.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/events/QSClock.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "platform/printing/QKPDFCreationDate.h"
#include "printing/QSPDFSaveAsFormats.h"
#include "printing/qt/QKRozavPrinter.h"
#include "xml/QSDocumentServices.h"
#include "xml/documents/QSXMLScriptTemplate.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>

namespace {
constexpr const char* kStartFailure = "A problem was encountered while starting Quillstone: ";

// Written once, before the clock's source is switched to it, and only read afterwards.
double gSourceDate = 0;

double SourceDate() {
    return gSourceDate;
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    QSWriteMessageLine(std::cerr, message.toStdString());
    // Qt would abort after a fatal message; a failed run ends with the status of a failure.
    if (type == QtFatalMsg)
        std::_Exit(kQSExitFailure);
}

void Install() {
    // First, so that nothing started reads the real time.
    if (const auto epoch = QKSourceDateEpoch()) {
        gSourceDate = static_cast<double>(*epoch);
        QSSetWallClockSource(&SourceDate);
    }
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    QSInstallScriptTemplate();
    QSAbstractSingleton<QSRozavPrinterFactory>::Install(std::make_unique<QKRozavPrinterFactory>());
    QSAbstractSingleton<QSSaveAsFormatProvider>::Install(std::make_unique<QSPDFSaveAsFormats>());
    QSAbstractSingleton<QSDialogFactory>::Install(
        std::make_unique<QSHeadlessDialogFactory>(std::cerr));
    QSAbstractSingleton<QSCommonDialogFactory>::Install(
        std::make_unique<QSHeadlessCommonDialogFactory>());
    QSAbstractSingleton<QSApp>::Install(std::make_unique<QSHeadlessApp>());
}
} // namespace

void QKPrepareHeadlessPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&WriteQtMessage);
}

void QKStartHeadless() {
    try {
        Install();
    } catch (const QSAssert&) {
        // The edge names the assertion's place in the code, which is what tells.
        throw;
    } catch (const QSException& failure) {
        throw QSException(kStartFailure + failure.GetMessage(), failure.GetCode());
    }
}
