#include "text/qt/QKImageDecoder.h"

#include <QByteArray>

#include <limits>

QSGenericDimension<int> QKDecodedImage::GetSize() const {
    return {mImage.width(), mImage.height()};
}

std::shared_ptr<const QSDecodedImage> QKImageDecoder::Decode(std::string_view bytes) const {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    // The bytes are only read while the image is made, so they are not copied first.
    const QByteArray data =
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QImage image = QImage::fromData(data);
    if (image.isNull())
        return nullptr;
    return std::make_shared<QKDecodedImage>(std::move(image));
}
