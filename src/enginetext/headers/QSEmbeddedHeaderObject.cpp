/*
 * Keeps a label's field type behind the data of its base class, gets it back from a stream or an
 * engine embed record, and turns it into the name shown while editing. Read and Write must keep
 * the same order, or stored labels no longer load.
 */
#include "enginetext/headers/QSEmbeddedHeaderObject.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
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
    const mem_reference data = GetProgramData(embed);
    if (!data)
        return 0;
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
    // Kinds count from 1 and the array from 0, so kind 7 takes entry 6, while 0 and 8 give an
    // empty name.
    if (fieldType < 1 || fieldType > static_cast<int32_t>(kNames.size()))
        return {};
    return kNames[static_cast<size_t>(fieldType - 1)];
}
