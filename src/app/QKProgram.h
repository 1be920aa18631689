// The run of the program with its windows; a conversion runs in a module of its own
// (QKRunConversion).
#pragma once

// Reads the arguments (argv[0] is the program's name, and argc may be 0), the files to open,
// and opens the windows; answers the exit status. Usage errors write their line and the usage
// to standard error and answer 2; failures raise QSException, which the entry reports.
int QKRunProgram(int argc, char** argv);
