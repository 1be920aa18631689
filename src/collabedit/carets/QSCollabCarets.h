// The carets of a session's writers: a bar two units wide at a text position in a writer's
// colour, drawn through the engine's drawing device after the text itself.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

#include <cstdint>

// Draws the bar at the selection point, as tall as the caret there and inside the page across;
// nothing while the text prints or without a drawing device. The integer is not read.
void DrawCaretBar(rozav_rec* rec, t_select* point, int unused, const color_value& color);

// Draws the writer's caret at the end of the writer's selection of the session's script, in the
// writer's colour; nothing for a writer the session does not know or whose selection is unset.
void DrawWriterCaret(rozav_rec* rec, std::uint64_t sessionID);
