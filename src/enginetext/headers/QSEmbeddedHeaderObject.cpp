#include "enginetext/headers/QSEmbeddedHeaderObject.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"

#include <array>

void QSEmbeddedHeaderObject::Read(QSIStream& stream) {
    QSEmbeddedRef::Read(stream);
    stream.ReadInt32(mFieldType);
}

void QSEmbeddedHeaderObject::Write(QSOStream& stream) const {
    QSEmbeddedRef::Write(stream);
    stream.WriteInt32(mFieldType);
}

int32_t QSEmbeddedHeaderObject::ReadFieldType(mem_reference embed) {
    if (!embed)
        return 0;
    mem_reference data = nullptr;
    {
        PgEngineLocked<pg_embed_rec> object(embed);
        if ((object->embed_type & kPgEmbedTypeMask) != kPgEmbedUserData || object->data_size <= 0)
            return 0;
        data = static_cast<mem_reference>(object->data);
    }
    try {
        QSEmbeddedHeaderObject label;
        ReadEmbedData(label, data);
        return label.GetKind() == kHeaderFieldKind ? label.GetFieldType() : 0;
    } catch (const QSException&) {
        return 0;
    }
}

std::string QSEmbeddedHeaderObject::GetLabelName(int32_t fieldType) {
    static constexpr std::array<const char*, 7> kNames = {
        "Page #", "Date", "Scene #", "Label", "Active Revision", "Collated Revisions",
        "File Name"};
    if (fieldType < 1 || fieldType > static_cast<int32_t>(kNames.size()))
        return {};
    return kNames[static_cast<size_t>(fieldType - 1)];
}
