// What the entries of the program's modules share: the run on the main thread, and its failure
// written as the program's line.
#pragma once

// Records the calling thread as the main thread and answers run(argc, argv); an exception that
// leaves it is written to standard error as the program's line (an assertion with its place in
// the code) and answers 1.
int QKRunEntry(int (*run)(int argc, char** argv), int argc, char** argv);
