// The entry of the program module: everything the program does beyond what its command line
// answers alone. The program opens the module only for a conversion or the windows, so that
// "--version" or "--help" loads neither Qt nor any other library the program links.
#pragma once

// The module's file in lib/quillstone, and the name of its entry.
inline constexpr const char* kQKProgramModuleFile = "qs_program.so";
inline constexpr const char* kQKProgramEntryName = "QKProgramMain";

// Runs the program on its arguments as main would (argv[0] is the program's name, and argc may
// be 0) and answers the exit status; a failure is written as the program's line and answers 1.
using QKProgramEntry = int (*)(int argc, char** argv);
extern "C" int QKProgramMain(int argc, char** argv);
