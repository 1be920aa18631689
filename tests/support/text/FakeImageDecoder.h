// An image decoder for tests without Qt: bytes that begin "PIC <width>x<height>" are a picture
// of that size, whatever follows; any other bytes are no picture.
#pragma once

#include "text/graphics/QSDecodedImage.h"
#include "text/graphics/QSImageDecoder.h"

#include <cstdio>
#include <memory>
#include <string>

namespace qs::test {

class FakeDecodedImage : public QSDecodedImage {
public:
    explicit FakeDecodedImage(QSGenericDimension<int> size) : mSize(size) {}
    QSGenericDimension<int> GetSize() const override { return mSize; }

private:
    QSGenericDimension<int> mSize;
};

class FakeImageDecoder : public QSImageDecoder {
public:
    std::shared_ptr<const QSDecodedImage> Decode(std::string_view bytes) const override {
        const std::string text(bytes.substr(0, 32));
        int width = 0;
        int height = 0;
        if (std::sscanf(text.c_str(), "PIC %dx%d", &width, &height) != 2)
            return nullptr;
        return std::make_shared<FakeDecodedImage>(QSGenericDimension<int>{width, height});
    }
};

// The bytes of a fake picture of the size, padded with the filler to the length.
inline std::string FakePictureBytes(int width, int height, size_t length = 0, char filler = 'x') {
    std::string bytes = "PIC " + std::to_string(width) + "x" + std::to_string(height) + ";";
    if (bytes.size() < length)
        bytes.append(length - bytes.size(), filler);
    return bytes;
}

} // namespace qs::test
