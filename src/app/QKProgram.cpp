#include "app/QKProgram.h"

#include "app/QKDesktopStart.h"
#include "app/QKHeadlessStart.h"
#include "app/QSCommandLine.h"
#include "app/QSConversionChecks.h"
#include "app/QSMessageLine.h"
#include "app/QSPDFConversion.h"
#include "xmltree/QSXercesXMLFactory.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
// The two longest steps of a short conversion's start run side by side: the XML library sets
// itself up on a thread of its own while the headless start finds the fonts. The script is read
// only after both; a failure of the library's set-up is raised here, after the start's own.
void StartHeadlessBesideTheXMLLibrary() {
    std::exception_ptr xmlFailure;
    {
        const std::jthread xmlStart([&xmlFailure] {
            try {
                QSXercesXMLFactory::InitializeLibrary();
            } catch (...) {
                xmlFailure = std::current_exception();
            }
        });
        QKStartHeadless();
    }
    if (xmlFailure)
        std::rethrow_exception(xmlFailure);
}

int RunConversion(const QSCommandLine& commandLine, char* programName) {
    if (const std::optional<int> status = commandLine.AnswerAlone(std::cout, std::cerr))
        return *status;
    // Mistakes that need no document are reported before anything starts.
    const QSConversionRequest& request = commandLine.GetRequest();
    QSCheckConversionSource(request.mSource);
    QSCheckConversionDestination(request.mDestination, request.mSource);

    QKPrepareHeadlessPlatform();
    // Qt sees the program's name alone: every argument is the program's own.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    StartHeadlessBesideTheXMLLibrary();
    QSConvertScriptToPDF(request, QSAfterConversion::kEndProcess);
    return kQSExitSuccess;
}
} // namespace

int QKRunProgram(int argc, char** argv) {
    // A program may be started with no arguments at all, not even its name.
    char programName[] = "quillstone";
    char* noArguments[] = {programName, nullptr};
    if (argc < 1) {
        argc = 1;
        argv = noArguments;
    }
    const QSCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.IsConversion())
        return RunConversion(commandLine, argv[0]);

    // Without a display Qt never takes its options, so every "-" argument is still unknown.
    if (!QKCanReachDisplay(std::vector<std::string>(argv + 1, argv + argc))) {
        if (commandLine.GetAction() == QSCommandLine::Action::kUsageError)
            return commandLine.WriteUsageError(std::cerr);
        QSWriteMessageLine(std::cerr, kQKNoDisplayMessage);
        return kQSExitFailure;
    }
    return QKRunDesktop(argc, argv);
}
