// Marks for the characters that do not show: paragraph and line ends, tabs, container breaks,
// blanks and the end of the text, drawn in a fixed family when the record shows invisibles.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// The default invisibles hook: marks for the invisible characters of a drawn record, with its
// left edge and baseline at the position.
void PgEngineDrawInvisibles(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t offset,
                            int64_t count, const point_start* run, const co_ordinate* position,
                            int64_t draw_mode);
// The colour marks are drawn in; the program sets it around the engine's drawing.
void PgEngineSetMarkColor(const color_value& color);
color_value PgEngineGetMarkColor();
