// The note an edit leaves while a text holds its drawing back: the first offset it changes, from
// which the drawing gathers what to redraw when the text releases it.
#pragma once

#include <cstdint>

struct rozav_rec;

void PgEngineNoteChangeFrom(rozav_rec* rec, int64_t offset);
