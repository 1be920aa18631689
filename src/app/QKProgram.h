// The whole run of the program from its command line: the conversion without a window, or the
// program with its windows.
#pragma once

// Reads the arguments (argv[0] is the program's name, and argc may be 0) and runs what they ask
// for; answers the exit status. Usage errors write their line and the usage to standard error
// and answer 2; failures raise QSException, which main reports.
int QKRunProgram(int argc, char** argv);
