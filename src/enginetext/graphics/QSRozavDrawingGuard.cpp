/*
 * Marks an engine record active for the guard's lifetime. The notification filter is the first
 * member, so it is in place before the record turns active and is lifted only after it turns
 * inactive.
 */
#include "enginetext/graphics/QSRozavDrawingGuard.h"

#include "engine/record/PgEngineRecordAccess.h"

std::unique_ptr<QSRozavDrawingGuard> QSRozavDrawingGuard::Make(mem_reference record) {
    return std::unique_ptr<QSRozavDrawingGuard>(new QSRozavDrawingGuard(record));
}

QSRozavDrawingGuard::QSRozavDrawingGuard(mem_reference record) : mRecord(record) {
    PgEngineSetActive(mRecord);
}

QSRozavDrawingGuard::~QSRozavDrawingGuard() {
    PgEngineSetInactive(mRecord);
}
