// The steps of a packed read that live in files of their own.
#pragma once

#include "engine/record/PgEngineRecord.h"

// Makes a record that a read filled, completely or in part, current and consistent.
void PgEngineFinishUnpack(rozav_rec* rec);
