// Reads the container of the older script and template files: a signature at the
// start of the data or behind a 128-byte prefix, then a chain of records.
#pragma once

#include "core/streams/QSIStream.h"

#include <cstdint>

class QSIDataStream : public QSIStream {
public:
    // Positioned at the first record.
    explicit QSIDataStream(QSStreamIMP* imp);
    explicit QSIDataStream(QSMemObject* memObject);
    explicit QSIDataStream(QSFileStream* fileStream);

    // Back to the first record, behind the header that LocateHeader found.
    void Rewind() override;
    // The next record in the order written: its link and type code, then the framed object.
    QSIStream& ReadObject(QSStreamObject& object) override;
    using QSIStream::ReadObject;
    // Whether a document or template signature stands at offset 0; the stream is left at
    // the first record.
    virtual bool IsDocumentStream();
    virtual bool IsTemplateStream();
    // Finds the signature at offset 0 or at offset 128 and stands behind the header;
    // false, back at the start, for data that is no data stream.
    virtual bool LocateHeader();

    // Follows the chain of typed records to the first of that type code and reads it. Links
    // count from the signature, so a stream behind the prefix is followed as well.
    bool FindObject(QSStreamObject& object, int32_t streamType);

private:
    bool ReadSignatureAt(int offset, bool templateOnly);

    // The link read last.
    int32_t mNextLink = -1;
    // Where the signature stands in the data: 0, or 128 behind a prefix.
    int mHeaderOffset = 0;
};
