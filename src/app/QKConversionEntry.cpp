/*
 * Exports the conversion's run under an unmangled C name with default visibility.
 */
#include "app/QKProgramEntry.h"

#include "app/QKConversion.h"
#include "app/QKEntryRun.h"

extern "C" __attribute__((visibility("default"))) int QKConversionMain(int argc, char** argv) {
    return QKRunEntry(&QKRunConversion, argc, argv);
}
