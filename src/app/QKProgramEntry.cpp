/*
 * Gives the windowed program an exported, unmangled entry that opens by name.
 */
#include "app/QKProgramEntry.h"

#include "app/QKEntryRun.h"
#include "app/QKProgram.h"

extern "C" __attribute__((visibility("default"))) int QKProgramMain(int argc, char** argv) {
    return QKRunEntry(&QKRunProgram, argc, argv);
}
