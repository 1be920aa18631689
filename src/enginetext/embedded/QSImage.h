// The image record the linked-data store holds for an identifier: the shared data of an image
// and its decoding into a picture.
#pragma once

#include "core/geometry/QSGenericDimension.h"
#include "enginetext/embedded/QSImageBase.h"

class QSImageDecoder;

class QSImage final : public QSImageBase {
public:
    // Decodes the record's bytes on the calling thread, the decoding task of the caller: a
    // section reader's worker, or the main thread for one image inserted. Without a decoder,
    // or for bytes that hold no picture, the record keeps no picture. Answers whether it got one.
    bool Load(const QSImageDecoder* decoder);

    // The decoded picture's size; (0, 0) without one.
    QSGenericDimension<int> GetSize() const;
};
