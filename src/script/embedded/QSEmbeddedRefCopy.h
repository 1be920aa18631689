// A copy of an embedded object of an engine text whole with the data of its own kind: it writes
// the bytes its record held, so that it is inserted again as it was, whatever its kind.
#pragma once

#include "text/textinterface/QSEmbeddedRef.h"

#include <memory>
#include <string>

class QSOStream;
class QSRozavEmbeddedRef;

class QSEmbeddedRefCopy : public QSEmbeddedRef {
public:
    // Null for an empty reference or a record without data.
    static std::shared_ptr<QSEmbeddedRefCopy> Make(const QSRozavEmbeddedRef& object);

    QSEmbeddedRefCopy(const QSEmbeddedRef& object, std::string bytes)
        : QSEmbeddedRef(object), mBytes(std::move(bytes)) {}

    void Write(QSOStream& stream) const override;

private:
    std::string mBytes;
};
