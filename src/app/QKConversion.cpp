#include "app/QKConversion.h"

#include "app/QKHeadlessStart.h"
#include "app/QSCommandLine.h"
#include "app/QSConversionChecks.h"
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
} // namespace

int QKRunConversion(int argc, char** argv) {
    const QSCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> status = commandLine.AnswerAlone(std::cout, std::cerr))
        return *status;
    // Mistakes that need no document are reported before anything starts.
    const QSConversionRequest& request = commandLine.GetRequest();
    QSCheckConversionSource(request.mSource);
    QSCheckConversionDestination(request.mDestination, request.mSource);

    QKPrepareHeadlessPlatform();
    // Qt sees the program's name alone: every argument is the program's own.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    StartHeadlessBesideTheXMLLibrary();
    QSConvertScriptToPDF(request, QSAfterConversion::kEndProcess);
    return kQSExitSuccess;
}
