/*
 * Moves single facts of a record in and out while the record is locked. One-line accessors lock
 * through a temporary that lasts to the end of the statement, so the value is copied or stored
 * before release; longer ones hold a named lock throughout. The bounds reset takes a record
 * pointer instead and does no locking itself. The active bit also decides which port a caller is
 * given.
 */
#include "engine/record/PgEngineRecordAccess.h"

#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEnginePort.h"

engine_globals* PgEngineGetRecordGlobals(mem_reference record) {
    return PgEngineRecordLock(record)->globals;
}

int64_t PgEngineGetTextLength(mem_reference record) {
    return PgEngineRecordLock(record)->text_size;
}

uint64_t PgEngineGetAttributes(mem_reference record) {
    return PgEngineRecordLock(record)->attributes;
}

uint64_t PgEngineGetStateFlags(mem_reference record) {
    return PgEngineRecordLock(record)->state_flags;
}

// Replaces the whole word, the active bit included, so a caller changing one flag must merge in
// the others.
bool PgEngineSetStateFlags(mem_reference record, uint64_t flags) {
    PgEngineRecordLock rec(record);
    const bool changed = rec->state_flags != flags;
    rec->state_flags = flags;
    return changed;
}

void PgEngineSetActive(mem_reference record) {
    PgEngineRecordLock(record)->state_flags |= kPgStateActive;
}

void PgEngineSetInactive(mem_reference record) {
    PgEngineRecordLock(record)->state_flags &= kPgStateActive - 1;
}

bool PgEngineIsActive(mem_reference record) {
    return (PgEngineRecordLock(record)->state_flags & kPgStateActive) != 0;
}

void PgEngineGetPageSettings(mem_reference record, page_settings* out) {
    *out = PgEngineRecordLock(record)->page_settings;
}

int64_t PgEngineGetChangeCount(mem_reference record) {
    return PgEngineRecordLock(record)->change_count;
}

void PgEngineSetChangeCount(mem_reference record, int64_t count) {
    PgEngineRecordLock(record)->change_count = count;
}

int64_t PgEngineGetLinesBuilt(mem_reference record) {
    return PgEngineRecordLock(record)->lines_built;
}

void PgEngineGetPort(mem_reference record, pg_port* out) {
    PgEngineRecordLock rec(record);
    *out = (rec->state_flags & kPgStateActive) ? rec->port : rec->globals->default_port;
}

void PgEngineSetPort(mem_reference record, const pg_port* port) {
    PgEngineRecordLock rec(record);
    // The old port is disposed before it is overwritten, and only if the record neither borrowed
    // nor shares it.
    if (!(rec->attributes & kPgAttrBorrowedPort) && !(rec->share_flags & kPgSharePort))
        PgEngineDisposePort(rec->globals, &rec->port);
    rec->port = *port;
    // The borrowed mark described the old port; left set, it would keep the next call from
    // disposing this one.
    rec->attributes &= ~uint64_t(kPgAttrBorrowedPort);
    rec->scale = rec->scale_as_set;
    PgEngineRefreshPort(rec.Get());
    // Set after the port is copied in, since the copy would overwrite it.
    rec->port.port_changes |= kPgPortScale;
}

void PgEngineGetPortOrigin(mem_reference record, co_ordinate* out) {
    *out = PgEngineRecordLock(record)->port.origin;
}

void PgEngineGetHooks(mem_reference record, pg_record_hooks* out) {
    *out = PgEngineRecordLock(record)->hooks;
}

void PgEngineResetBounds(rozav_rec* rec) {
    PgEngineGetShapeBounds(rec->page_area, &rec->document_extent);
}

void PgEngineGetScaling(mem_reference record, scale_factor* out) {
    // Gives the scale as it was set, whereas saving takes the one currently in force.
    PgEngineRecordLock rec(record);
    *out = {rec->scale_origin, rec->scale_as_set};
}

void PgEngineSaveScale(mem_reference record) {
    PgEngineRecordLock rec(record);
    rec->saved_scale = {rec->scale_origin, rec->scale};
}
