// The program's callback for every object it embeds in an engine text: it finds the text that
// owns the record and hands the message to that text's handler. A record that no text owns, or
// that a borrowed text reads, gets the engine's default answers.
#pragma once

#include "engine/embed/PgEngineEmbed.h"

int64_t QSEmbedCallback(rozav_rec* rec, pg_embed_rec* object, int64_t type, int64_t message,
                        int64_t value, void* first, void* second);
