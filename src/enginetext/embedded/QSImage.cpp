/*
 * Fills an image record's picture from its bytes and answers its size, reaching the locked data
 * only through the base class's accessors.
 */
#include "enginetext/embedded/QSImage.h"

#include "text/graphics/QSDecodedImage.h"
#include "text/graphics/QSImageDecoder.h"

bool QSImage::Load(const QSImageDecoder* decoder) {
    std::shared_ptr<const QSDecodedImage> decoded =
        decoder != nullptr ? decoder->Decode(GetBytes()) : nullptr;
    const bool loaded = decoded != nullptr;
    // Stored even when null, so a failed decoding also removes an earlier picture.
    SetDecoded(std::move(decoded));
    return loaded;
}

QSGenericDimension<int> QSImage::GetSize() const {
    const std::shared_ptr<const QSDecodedImage> decoded = GetDecoded();
    return decoded != nullptr ? decoded->GetSize() : QSGenericDimension<int>{0, 0};
}
