// Turns the bytes of an image file (PNG, JPEG, GIF) into a picture the platform can draw. The
// platform layer installs it in QSAbstractSingleton<QSImageDecoder>; decoding itself may run on
// any thread, so callers fetch the decoder on the main thread and hand it to their tasks.
#pragma once

#include <memory>
#include <string_view>

class QSDecodedImage;

class QSImageDecoder {
public:
    virtual ~QSImageDecoder() = default;

    // Null for bytes that are no image the platform reads. Safe to call from several threads
    // at once.
    [[nodiscard]] virtual std::shared_ptr<const QSDecodedImage>
    Decode(std::string_view bytes) const = 0;
};
