// The accessors of a document record: attributes and the active flag, page settings, the
// port, hooks, areas, scaling, the change counter and the count of lines built. Each locks the
// record around its work. The setters that lay the text out again or redraw it (attributes, page
// settings, hooks, areas, scaling) are defined with the record's setup, above the layout.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

struct engine_globals;

engine_globals* PgEngineGetRecordGlobals(mem_reference record);
int64_t PgEngineGetTextLength(mem_reference record);
uint64_t PgEngineGetAttributes(mem_reference record);
// True when the stored value changed.
bool PgEngineSetAttributes(mem_reference record, uint64_t attributes);
uint64_t PgEngineGetStateFlags(mem_reference record);
bool PgEngineSetStateFlags(mem_reference record, uint64_t flags);
void PgEngineSetActive(mem_reference record);
// Clears the active bit and every bit above it.
void PgEngineSetInactive(mem_reference record);
bool PgEngineIsActive(mem_reference record);

void PgEngineGetPageSettings(mem_reference record, page_settings* out);
void PgEngineSetPageSettings(mem_reference record, const page_settings* settings, bool invalidate,
                             int64_t draw_mode);
int64_t PgEngineGetChangeCount(mem_reference record);
void PgEngineSetChangeCount(mem_reference record, int64_t count);
// How many lines the record's text has had built, each layout of a line counted once.
int64_t PgEngineGetLinesBuilt(mem_reference record);

// The record's port when it is active, else the globals' default port.
void PgEngineGetPort(mem_reference record, pg_port* out);
void PgEngineSetPort(mem_reference record, const pg_port* port);
void PgEngineGetPortOrigin(mem_reference record, co_ordinate* out);
void PgEngineGetHooks(mem_reference record, pg_record_hooks* out);
void PgEngineSetHooks(mem_reference record, const pg_record_hooks* hooks, bool invalidate);

// Copies each given shape into the record's area.
void PgEngineSetAreas(mem_reference record, mem_reference visible, mem_reference page,
                      mem_reference exclusion);
void PgEngineOffsetAreas(mem_reference record, int64_t dv, int64_t dh, bool page, bool visible,
                         bool exclusion);
// The document bounds become the page area's bounds.
void PgEngineResetBounds(rozav_rec* rec);

void PgEngineSetScaling(mem_reference record, const scale_factor* scale, int64_t draw_mode);
void PgEngineGetScaling(mem_reference record, scale_factor* out);
// Copies the current scale factor into the record's saved one.
void PgEngineSaveScale(mem_reference record);
