// Read handlers that adapt engine data written by the program on another platform while it is
// read: text of the Windows character set becomes the engine's Mac character set, and fonts
// that this machine lacks get their substitutes.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// Whether the text of the engine data read last was this platform's: the legacy text of what
// follows engine data in a stream is then Mac OS Roman, else Windows-1252. Each read of engine
// data starts it again at true. Held by QSAbstractSingleton<QSRozavReadState>.
struct QSRozavReadState {
    bool mLegacyTextIsMacRoman = true;
    // Reads of engine data, since start, that were damaged and kept what came before the
    // damage: a file whose open raises it is told to the writer as damaged.
    int mDamagedReads = 0;
};

// Installs the text-block and fix-up handlers (keys 2 and 24) into the table of the globals
// that the engine's start-up has just made.
void InstallReadHooks(engine_globals& globals);

int64_t ReadTextBlockHook(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                          int64_t position, int64_t* extra);
int64_t ReadFixupHook(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                      int64_t position, int64_t* extra);

// Gives a font that this machine lacks its substitute as the alternate name to use.
void SubstituteMissingFont(rozav_rec* rec, font_record* font);
