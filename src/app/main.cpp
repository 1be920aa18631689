// The program's entry: the help, the version and usage errors are answered here; a conversion
// of a script to PDF without a window runs in the conversion module, the program with its
// windows in the program module, each opened only then, while fontconfig reads the fonts'
// configuration beside it.
#include "app/QKProgramEntry.h"
#include "app/QSCommandLine.h"
#include "app/QSFontConfigurationStart.h"
#include "app/QSMessageLine.h"
#include "core/files/QSModulePath.h"

#include <dlfcn.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const QSCommandLine commandLine(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                             : std::vector<std::string>());
    if (const std::optional<int> status = commandLine.AnswerAlone(std::cout, std::cerr))
        return *status;
    // A conversion opens the module without windows, which loads none of their libraries.
    const bool conversion = commandLine.IsConversion();
    const std::string path =
        QSModulePath(conversion ? kQKConversionModuleFile : kQKProgramModuleFile);
    if (path.empty()) {
        QSWriteMessageLine(std::cerr, "cannot start: the program's own folder is unknown");
        return kQSExitFailure;
    }
    // Its symbols stay its own: each module links every library it needs. The functions of the
    // libraries it brings are bound when first called, as when a program starts: binding all of
    // them at once, most never called in a run, cost a conversion 2 ms. The fonts' configuration
    // is read meanwhile, and released once the program's run is over.
    QSFontConfigurationStart fonts;
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    fonts.WaitUntilRead();
    if (module == nullptr) {
        const char* why = dlerror();
        QSWriteMessageLine(std::cerr,
                           "cannot start: " + (why != nullptr ? std::string(why) : path));
        return kQSExitFailure;
    }
    const auto entry = reinterpret_cast<QKProgramEntry>(
        dlsym(module, conversion ? kQKConversionEntryName : kQKProgramEntryName));
    if (entry == nullptr) {
        QSWriteMessageLine(std::cerr, "cannot start: " + path + " is not the program's module");
        return kQSExitFailure;
    }
    return entry(argc, argv);
}
