// The steps of a packed read that live in files of their own.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRecord.h"

// Makes a record that a read filled, completely or in part, current and consistent, telling
// the key-24 handler of the handler set of its fonts, styles and formats.
void PgEngineFinishUnpack(rozav_rec* rec, mem_reference handlers);
