// A picture in a text: an embedded data object whose identifier names an image record of the
// linked-data store, which holds the image's bytes and its decoded picture.
#pragma once

#include "enginetext/embedded/QSEmbeddedData.h"

#include <memory>

class QSImage;

class QSEmbeddedImage : public QSEmbeddedData {
public:
    // The picture of the identifier at the size; the store gets an empty image record for the
    // identifier when it has none, which the image's data fills later.
    QSEmbeddedImage(const QSUUID& id, const QSGenericDimension<int>& size);
    explicit QSEmbeddedImage(mem_reference embed);

    // The size the object was given; when it has none (a negative side), the size of the
    // decoded picture; (0, 0) for the nil identifier.
    QSGenericDimension<int> GetSize() const;
    // The identifier's image record; null when the store holds none.
    std::shared_ptr<QSImage> GetImage() const;
};
