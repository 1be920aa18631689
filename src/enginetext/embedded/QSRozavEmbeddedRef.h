// An embedded object of an engine text together with the engine record that holds it in the
// text: the object's part is read from the record's data, and written back into it.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "text/textinterface/QSEmbeddedRef.h"

class QSStreamObject;

class QSRozavEmbeddedRef : public QSEmbeddedRef {
public:
    // The empty reference.
    QSRozavEmbeddedRef() = default;
    // Over an engine embed record; null, or a record whose data holds no object of the program,
    // gives an empty reference, so that nothing is drawn for it and nothing reads it further.
    explicit QSRozavEmbeddedRef(mem_reference embed);

    mem_reference GetEmbedRecord() const { return mEmbed; }

    // Writes this object back into its record.
    void WriteToEmbed() const { SetEmbedData(*this); }
    // The record's data becomes the object's bytes; the old data is freed. Nothing happens for
    // an empty reference.
    void SetEmbedData(const QSStreamObject& object) const;

private:
    mem_reference mEmbed = nullptr;
};
