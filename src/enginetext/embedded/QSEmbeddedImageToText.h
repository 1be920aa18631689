// A picture together with its image data, as one stream object: how a picture travels where
// the linked-data store of this process cannot be assumed (a board item's content, a message
// between writers). Reading it back and asking for the image registers the data under the
// picture's identifier.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericDimension.h"
#include "core/streams/QSStreamObject.h"
#include "enginetext/embedded/QSEmbeddedImage.h"

#include <optional>
#include <string>

class QSEmbeddedImageToText : public QSStreamObject {
public:
    QSEmbeddedImageToText() = default;
    // The picture with the data its record holds now.
    explicit QSEmbeddedImageToText(const QSEmbeddedImage& image);

    // The picture, made on the first call: the store's record of its identifier gets the data
    // read when it has none yet, and decodes it. Main thread.
    const QSEmbeddedImage& GetImage();

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    QSUUID mId = QSUUIDTools::Nil();
    QSGenericDimension<int> mSize{-1, -1};
    std::string mPath;
    std::string mBytes;
    std::optional<QSEmbeddedImage> mImage;
};
