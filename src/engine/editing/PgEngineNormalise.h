// Normalising the blocks of a record after an edit: empty blocks go, blocks marked for merging
// join the next one, and a block longer than the limit is split where its split hook says.
#pragma once

#include "engine/record/PgEngineRecord.h"

// Merges and splits blocks; true when the block list changed.
bool PgEngineNormaliseBlocks(rozav_rec* rec);
