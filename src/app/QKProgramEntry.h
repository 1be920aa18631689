// The entries of the program's two modules: everything the program does beyond what its command
// line answers alone. The program opens a module only for a conversion or the windows, so that
// "--version" or "--help" loads neither Qt nor any other library the program links; and a
// conversion opens the module without windows, which loads none of the libraries of the windows
// alone (Qt's widgets and print support, spelling, the collaboration's network and TLS).
#pragma once

// Each module's file in lib/quillstone, and the name of its entry.
inline constexpr const char* kQKProgramModuleFile = "qs_program.so";
inline constexpr const char* kQKProgramEntryName = "QKProgramMain";
inline constexpr const char* kQKConversionModuleFile = "qs_conversion.so";
inline constexpr const char* kQKConversionEntryName = "QKConversionMain";

// Runs the program on its arguments as main would (argv[0] is the program's name, and argc may
// be 0) and answers the exit status; a failure is written as the program's line and answers 1.
// The program module runs the windows; the conversion module a conversion, its help or its
// version.
using QKProgramEntry = int (*)(int argc, char** argv);
extern "C" int QKProgramMain(int argc, char** argv);
extern "C" int QKConversionMain(int argc, char** argv);
