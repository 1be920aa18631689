// The program's entry: the command-line conversion of a script to PDF, with no window.
#include "app/QKHeadlessStart.h"
#include "app/QSCommandLine.h"
#include "app/QSConversionChecks.h"
#include "app/QSMessageLine.h"
#include "app/QSPDFConversion.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {
int Run(int argc, char** argv) {
    // A program may be started with no arguments at all, not even its name.
    char programName[] = "quillstone";
    char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    const QSCommandLine commandLine(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                             : std::vector<std::string>());
    switch (commandLine.GetAction()) {
    case QSCommandLine::Action::kHelp:
        std::cout << QSCommandLine::GetHelpText() << std::flush;
        return kQSExitSuccess;
    case QSCommandLine::Action::kUsageError:
        QSWriteMessageLine(std::cerr, commandLine.GetError());
        std::cerr << QSCommandLine::kUsage << std::endl;
        return kQSExitUsage;
    case QSCommandLine::Action::kConvert:
        break;
    }
    // Mistakes that need no document are reported before anything starts.
    const QSConversionRequest& request = commandLine.GetRequest();
    QSCheckConversionSource(request.mSource);
    QSCheckConversionDestination(request.mDestination, request.mSource);

    QKPrepareHeadlessPlatform();
    // Qt sees the program's name alone: every argument is the program's own.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, qtArgv);
    QKStartHeadless();
    QSConvertScriptToPDF(request);
    return kQSExitSuccess;
}
} // namespace

int main(int argc, char** argv) {
    QSRecordMainThread();
    try {
        return Run(argc, argv);
    } catch (const QSAssert& failure) {
        QSWriteMessageLine(std::cerr, failure.GetMessage() + " (" + failure.GetFile() + ", line " +
                                          std::to_string(failure.GetLine()) + ")");
    } catch (const QSException& failure) {
        QSWriteMessageLine(std::cerr, failure.GetMessage());
    } catch (const std::exception& failure) {
        QSWriteMessageLine(std::cerr, failure.what());
    } catch (...) {
        QSWriteMessageLine(std::cerr, "an unknown error has occurred");
    }
    return kQSExitFailure;
}
