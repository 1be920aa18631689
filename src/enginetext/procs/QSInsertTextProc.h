// The procedure the engine offers every typed key before it puts the key in. Under change
// tracking a key does not remove text: what it would replace or delete stays, marked deleted by
// the writer, and only the writer's own additions go. In a script's speech paragraphs the work
// runs on a temporary engine text over the record.
#pragma once

#include "engine/record/PgEngineHooks.h"

// Answers 0 when the key was a delete key that it marked (nothing more goes in), else 1; a
// record that is not a tracking text's, or a writer of -1, leaves the key to the engine.
int64_t QSInsertTextProc(rozav_rec* rec, const uint16_t* keys, int64_t count, int64_t position,
                         int64_t mode, int64_t modifiers, int64_t drawMode, int64_t writer);
