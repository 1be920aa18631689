// The carets of a shared script: the local writer's caret drawn as a bar in the writer's session
// colour in place of the engine's inverted caret, and the other writers' carets drawn line by
// line where their selections end.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

#include <cstdint>

// The engine's caret hook during a session: the show verbs draw the bar, the hide verbs have
// the text redraw where it stood (a coloured bar cannot be inverted away), a blink toggles
// between the two. Other verbs go to the engine's own hook.
void DrawLocalCollabCaret(rozav_rec* rec, t_select* selection, std::int64_t verb);

// False for an inactive record and for a text that prints.
bool ShouldDrawCollabCaret(const rozav_rec* rec);

// The carets of the writers other than the local one whose recorded selection of the session's
// script ends inside [lineStart, lineEnd]. Nothing outside a session.
void DrawOtherWritersCarets(rozav_rec* rec, std::int64_t lineStart, std::int64_t lineEnd);
