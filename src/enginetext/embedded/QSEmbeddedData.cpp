/*
 * Carries an object's identifier between the engine's embed record, the program's streams and
 * memory. An object made from a record starts with the nil identifier and gets another only if the
 * record is of the right kind and its data can be read.
 */
#include "enginetext/embedded/QSEmbeddedData.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"

QSEmbeddedData::QSEmbeddedData(const QSUUID& id) : mId(id) {
    SetKind(kEmbeddedData);
}

QSEmbeddedData::QSEmbeddedData(mem_reference embed) : QSRozavEmbeddedRef(embed) {
    if (GetKind() != kEmbeddedData) {
        SetKind(kEmbeddedData);
        return;
    }
    mem_reference data = nullptr;
    {
        // Locked just long enough to copy the data reference; the reading happens after release.
        PgEngineLocked<pg_embed_rec> record(embed);
        data = static_cast<mem_reference>(record->data);
    }
    try {
        ReadEmbedData(*this, data);
    } catch (const QSException&) {
        // The common part was read already; the identifier stays nil, so nothing is found.
        mId = QSUUIDTools::Nil();
    }
}

void QSEmbeddedData::Read(QSIStream& stream) {
    QSEmbeddedRef::Read(stream);
    stream >> mId;
}

void QSEmbeddedData::Write(QSOStream& stream) const {
    QSEmbeddedRef::Write(stream);
    // Follows the base part, in the order in which Read takes them.
    stream << mId;
}
