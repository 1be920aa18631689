// An embedded object whose data lives in the linked-data store, named by an identifier: the
// object in the text holds only its size and that identifier.
#pragma once

#include "core/base/QSUUID.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"

class QSEmbeddedData : public QSRozavEmbeddedRef {
public:
    explicit QSEmbeddedData(const QSUUID& id);
    // The object the record holds; a record of another kind, or data that cannot be read,
    // gives an object of the nil identifier.
    explicit QSEmbeddedData(mem_reference embed);

    const QSUUID& GetId() const { return mId; }

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    QSUUID mId = QSUUIDTools::Nil();
};
