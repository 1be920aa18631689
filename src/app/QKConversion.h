// The run of the command-line conversion of a script to PDF, without a window.
#pragma once

// Reads the arguments (argv[0] is the program's name; they ask for a conversion, its help or
// its version) and answers the exit status. Usage errors write their line and the usage to
// standard error and answer 2; failures raise QSException, which the entry reports.
int QKRunConversion(int argc, char** argv);
