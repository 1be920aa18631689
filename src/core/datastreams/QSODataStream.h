// Writes the container of the older script and template files: a signature, then a
// chain of records, each typed record linked from the one before.
#pragma once

#include "core/streams/QSOStream.h"

#include <cstdint>

class QSODataStream : public QSOStream {
public:
    // The stream is emptied and given the document header.
    explicit QSODataStream(QSStreamIMP* imp);
    explicit QSODataStream(QSMemObject* memObject);
    explicit QSODataStream(QSFileStream* fileStream);

    // Empty, then the document signature and an empty chain.
    void Reset() override;
    // The same with the template signature.
    void ResetForTemplate() override;
    // One record: its link, its type code and the framed object. Objects without a type
    // code (-1) are stored unlinked.
    QSOStream& WriteObject(const QSStreamObject& object) override;
    using QSOStream::WriteObject;

private:
    void WriteHeader(uint32_t signature);

    // The link field that the next typed record patches.
    int32_t mLinkPos = 4;
};
