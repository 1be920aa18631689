/*
 * Ties a picture in a text to its image record in the linked-data store, registering the
 * identifier on creation and looking the record up at each request.
 */
#include "enginetext/embedded/QSEmbeddedImage.h"

#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"

QSEmbeddedImage::QSEmbeddedImage(const QSUUID& id, const QSGenericDimension<int>& size)
    : QSEmbeddedData(id) {
    SetSize(size);
    // The image's own baseline is its bottom edge.
    SetBaseline(size.height);
    // The nil identifier names no image: nothing is kept for it.
    if (!id.is_nil())
        QSLinkedDataStore::Instance().RegisterImage(id);
}

// Registers nothing, so GetImage may give null for a picture made from a record.
QSEmbeddedImage::QSEmbeddedImage(mem_reference embed) : QSEmbeddedData(embed) {}

QSGenericDimension<int> QSEmbeddedImage::GetSize() const {
    if (GetId().is_nil())
        return {0, 0};
    const QSGenericDimension<int> given = QSEmbeddedData::GetSize();
    // Zero counts as a given size; one negative side, as in (-1, 50), discards both and asks the
    // decoded picture.
    if (given.width >= 0 && given.height >= 0)
        return given;
    const std::shared_ptr<QSImage> image = GetImage();
    return image != nullptr ? image->GetSize() : QSGenericDimension<int>{0, 0};
}

std::shared_ptr<QSImage> QSEmbeddedImage::GetImage() const {
    return QSLinkedDataStore::Instance().FindImage(GetId());
}
