// The identifiers of the tags' clipboard streams. Text that is no UUID names nothing here: read
// as nil, so that a damaged copy pastes the same way every time instead of under fresh random
// identifiers.
#pragma once

#include "core/base/QSUUID.h"
#include "core/streams/QSIStream.h"

#include <string>

inline QSUUID QSReadTagStreamID(QSIStream& stream) {
    QSUUID id = QSUUIDTools::Nil();
    if (!stream.CanRead())
        return id;
    std::string text;
    stream.ReadString(text);
    if (!QSUUIDTools::FromString(text, id))
        id = QSUUIDTools::Nil();
    return id;
}
