#include "app/shell/QKSessionEnd.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKRecoveryCopies.h"
#include "core/textstreams/QSLogStream.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGHUP};
constexpr size_t kSignalCount = std::size(kSignals);

// The handler only writes the signal's number here; the main thread reads it.
int gPipe[2] = {-1, -1};
// Whether the program takes each signal, and what the signal did before it did.
bool gCaught[kSignalCount] = {};
struct sigaction gDisplaced[kSignalCount];
QKDocumentController* gDocuments = nullptr;

void OnSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    (void)!::write(gPipe[1], &byte, 1);
    errno = saved;
}

bool IsOurs(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == &OnSignal;
}

void Install(size_t index) {
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous {};
    if (::sigaction(kSignals[index], &action, &previous) != 0) {
        QSLog(std::string("The end of the session cannot be caught: ") + std::strerror(errno));
        return;
    }
    // Installed again over itself, it keeps what it displaced the first time.
    if (!IsOurs(previous))
        gDisplaced[index] = previous;
}

// The modified documents' work goes to recovery copies; then the signal has its way, through
// the handler it had before (the usage analytics' records the end), else its default action.
void EndAsSignalled(int signal) {
    const int written = QKRecoveryCopies::Write(*gDocuments, QKRecoveryCopies::GetFolder());
    QSLog("Signal " + std::to_string(signal) + ": " + std::to_string(written) +
          " recovery copies written.");
    for (size_t index = 0; index < kSignalCount; ++index) {
        if (kSignals[index] == signal)
            ::sigaction(signal, &gDisplaced[index], nullptr);
    }
    ::raise(signal);
    // A displaced handler that returned: the program still ends.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}
} // namespace

namespace QKSessionEnd {

void Catch(QGuiApplication& application, QKDocumentController& documents) {
    gDocuments = &documents;
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [&documents](QSessionManager& manager) {
                         // Without leave to ask, the signal that follows writes the copies.
                         if (!manager.allowsInteraction())
                             return;
                         for (QKRozavDocument* document : documents.GetDocuments()) {
                             if (!documents.CanCloseDocument(*document)) {
                                 manager.cancel();
                                 break;
                             }
                         }
                         manager.release();
                     });
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        QSLog(std::string("The end of the session cannot be caught: ") + std::strerror(errno));
        return;
    }
    for (size_t index = 0; index < kSignalCount; ++index) {
        struct sigaction current {};
        // A signal ignored from the start (SIGHUP under nohup) stays ignored.
        gCaught[index] = ::sigaction(kSignals[index], nullptr, &current) == 0 &&
                         ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_IGN);
        if (gCaught[index])
            Install(index);
    }
    auto* notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char byte = 0;
        if (::read(gPipe[0], &byte, 1) == 1)
            EndAsSignalled(byte);
    });
}

void CatchAgain() {
    if (gPipe[0] < 0)
        return;
    for (size_t index = 0; index < kSignalCount; ++index) {
        if (gCaught[index])
            Install(index);
    }
}

} // namespace QKSessionEnd
