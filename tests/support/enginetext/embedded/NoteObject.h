// An embedded object that stores a note of its own after the common part, as the program's
// kinds store their data, and reads its note back from an embed record.
#pragma once

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <string>
#include <utility>

namespace qs::test {

class NoteObject : public QSEmbeddedRef {
public:
    explicit NoteObject(std::string note, int kind = kOmittedScene)
        : QSEmbeddedRef(kind), mNote(std::move(note)) {}
    void Read(QSIStream& stream) override {
        QSEmbeddedRef::Read(stream);
        stream.ReadString(mNote);
    }
    void Write(QSOStream& stream) const override {
        QSEmbeddedRef::Write(stream);
        stream.WriteString(mNote);
    }

    // The object a record's data holds.
    static NoteObject FromRecord(mem_reference record) {
        NoteObject read("");
        PgEngineLocked<pg_embed_rec> object(record);
        ReadEmbedData(read, static_cast<mem_reference>(object->data));
        return read;
    }

    std::string mNote;
};

} // namespace qs::test
