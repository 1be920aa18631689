#include "app/QKHeadlessStart.h"

#include "app/QKProgramServices.h"
#include "app/QSCommandLine.h"
#include "app/QSHeadlessApp.h"
#include "app/QSHeadlessCommonDialogFactory.h"
#include "app/QSHeadlessDialogFactory.h"
#include "app/QSMessageLine.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/events/QSClock.h"
#include "platform/printing/QKPDFCreationDate.h"

#include <QHashSeed>
#include <QString>
#include <QtGlobal>

#include <malloc.h>

#include <cstdlib>
#include <iostream>

namespace {

// The date the build asked for, in place of the time of the run.
class SourceDateClock final : public QSWallClockSource {
public:
    explicit SourceDateClock(double date) : mDate(date) {}
    double Now() const override { return mDate; }

private:
    const double mDate;
};

void WriteQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    QSWriteMessageLine(std::cerr, message.toStdString());
    // Qt would abort after a fatal message; a failed run ends with the status of a failure.
    if (type == QtFatalMsg)
        std::_Exit(kQSExitFailure);
}

// Qt's PDF writer takes two 16 MB buffers for every page and gives them back after it. With the
// allocator's own limits, which follow the largest block freed, the heap's top was handed back
// to the system after each page and faulted in again for the next one. A conversion is short:
// blocks of up to 32 MB come from the heap, and its top is handed back only past 64 MB.
void KeepPageBuffersInTheHeap() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

void Install() {
    // First, so that nothing started reads the real time.
    if (const auto epoch = QKSourceDateEpoch())
        QSAbstractSingleton<QSWallClockSource>::Install(
            std::make_unique<SourceDateClock>(static_cast<double>(*epoch)));
    QKInstallProgramServices(QSPreferencesStorage::kMemoryOnly);
    QSAbstractSingleton<QSDialogFactory>::Install(
        std::make_unique<QSHeadlessDialogFactory>(std::cerr));
    QSAbstractSingleton<QSCommonDialogFactory>::Install(
        std::make_unique<QSHeadlessCommonDialogFactory>());
    QSAbstractSingleton<QSApp>::Install(std::make_unique<QSHeadlessApp>());
}
} // namespace

void QKPrepareHeadlessPlatform() {
    KeepPageBuffersInTheHeap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QHashSeed::setDeterministicGlobalSeed();
    qInstallMessageHandler(&WriteQtMessage);
}

void QKStartHeadless() {
    try {
        Install();
    } catch (const QSAssert&) {
        // The edge names the assertion's place in the code, which is what tells.
        throw;
    } catch (const QSException& failure) {
        throw QSException(kQKStartFailure + failure.GetMessage(), failure.GetCode());
    }
}
