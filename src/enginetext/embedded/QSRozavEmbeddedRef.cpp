/*
 * Reads an object out of an engine record's data and writes one back. The record handle is kept
 * only after a successful read, so a reference without one ignores writes.
 */
#include "enginetext/embedded/QSRozavEmbeddedRef.h"

#include "core/base/QSException.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"

QSRozavEmbeddedRef::QSRozavEmbeddedRef(mem_reference embed) {
    const mem_reference data = GetProgramData(embed);
    if (!data)
        return;
    try {
        // Read into a local object first, so that a failure halfway leaves no partly filled
        // reference.
        QSEmbeddedRef read;
        ReadEmbedData(read, data);
        static_cast<QSEmbeddedRef&>(*this) = read;
        mEmbed = embed;
    } catch (const QSException&) {
        // Bytes that are not an object of the program leave the reference empty.
    }
}

void QSRozavEmbeddedRef::SetEmbedData(const QSStreamObject& object) const {
    if (!mEmbed)
        return;
    // The new block is made before the old one is freed, so the record keeps its data if making it
    // throws.
    const mem_reference data = NewRozavMemoryFromObject(object);
    PgEngineLocked<pg_embed_rec> record(mEmbed);
    PgEngineDisposeIfAny(static_cast<mem_reference>(record->data));
    record->data = data;
    record->data_size = PgEngineGetByteSize(data);
}
