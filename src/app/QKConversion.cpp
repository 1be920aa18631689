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
// The XML library's set-up, one of the longest steps of a short conversion's start, runs on a
// thread of its own from before Qt starts until the headless start has found the fonts. It
// begins once the platform is prepared, whose allocator limits and environment are set while
// no other thread runs, and it reads neither the environment nor the locale, which Qt's start
// sets.
class XMLLibraryStart {
public:
    XMLLibraryStart()
        : mThread([this] {
              try {
                  QSXercesXMLFactory::InitializeLibrary();
              } catch (...) {
                  mFailure = std::current_exception();
              }
          }) {}

    // Returns once the library is set up, or raises the failure of its set-up.
    void Wait() {
        mThread.join();
        if (mFailure)
            std::rethrow_exception(mFailure);
    }

private:
    std::exception_ptr mFailure;
    // Joined before the failure goes, also when the start's own failure ends the run first.
    std::jthread mThread;
};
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
    XMLLibraryStart xmlLibrary;
    // Qt sees the program's name alone: every argument is the program's own.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    QKStartHeadless();
    // The script is read once the library is set up; a failure of its set-up is raised after
    // the start's own.
    xmlLibrary.Wait();
    QSConvertScriptToPDF(request, QSAfterConversion::kEndProcess);
    return kQSExitSuccess;
}
