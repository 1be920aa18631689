#include "app/QKProgram.h"

#include "app/QKDesktopStart.h"
#include "app/QSCommandLine.h"
#include "app/QSMessageLine.h"

#include <iostream>
#include <string>
#include <vector>

int QKRunProgram(int argc, char** argv) {
    // A program may be started with no arguments at all, not even its name.
    char programName[] = "quillstone";
    char* noArguments[] = {programName, nullptr};
    if (argc < 1) {
        argc = 1;
        argv = noArguments;
    }
    const QSCommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Without a display Qt never takes its options, so every "-" argument is still unknown.
    if (!QKCanReachDisplay(std::vector<std::string>(argv + 1, argv + argc))) {
        if (commandLine.GetAction() == QSCommandLine::Action::kUsageError)
            return commandLine.WriteUsageError(std::cerr);
        QSWriteMessageLine(std::cerr, kQKNoDisplayMessage);
        return kQSExitFailure;
    }
    return QKRunDesktop(argc, argv);
}
