// The image decoder on Qt: Qt's image readers (PNG built in, JPEG and GIF through its plugins)
// decode into a QImage, which may be made and read on any thread.
#pragma once

#include "text/graphics/QSDecodedImage.h"
#include "text/graphics/QSImageDecoder.h"

#include <QImage>

#include <utility>

class QKDecodedImage : public QSDecodedImage {
public:
    explicit QKDecodedImage(QImage image) : mImage(std::move(image)) {}

    QSGenericDimension<int> GetSize() const override;
    const QImage& GetImage() const { return mImage; }

private:
    QImage mImage;
};

class QKImageDecoder : public QSImageDecoder {
public:
    std::shared_ptr<const QSDecodedImage> Decode(std::string_view bytes) const override;
};
