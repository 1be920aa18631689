// The pictures of embedded objects in the packed value stream: polygons, drawing lists and
// data records with an attachment, each led by its size so that a size of 0 stands for none.
// The readers check every size and count against the bytes they fill and refuse what does
// not fit with 769.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/record/PgEngineHandlers.h"

#include <cstdint>

// The byte size (0 for none), then the polygon.
void PgEngineWritePolygonRef(pg_pack_state* state, mem_reference polygon);
// The header (width, height, reserved, point count), then each point; only the points the
// bytes hold are written.
void PgEngineWritePolygon(pg_pack_state* state, const uint8_t* polygon, int64_t bytes);
// Null for a size of 0; the new reference belongs to the memory identifier.
[[nodiscard]] mem_reference PgEngineReadPolygonRef(pg_value_stream* stream, int64_t id);
// Fills a polygon of that many bytes; 769 when its points do not fit.
void PgEngineReadPolygon(pg_value_stream* stream, uint8_t* polygon, int64_t bytes);

// The byte size (0 for none), the header, then each whole entry with its type's data.
void PgEngineWriteDrawingList(pg_pack_state* state, mem_reference list);
[[nodiscard]] mem_reference PgEngineReadDrawingList(pg_value_stream* stream, int64_t id);

// The record's count and bytes (the attachment's word written as 0, since a reference never
// travels), then the attachment's byte count (0 for none) and its bytes.
void PgEngineWriteAttachedData(pg_pack_state* state, mem_reference record);
// A new record with a new attachment in its attachment word (null for none).
[[nodiscard]] mem_reference PgEngineReadAttachedData(pg_value_stream* stream, int64_t id);
