/*
 * Packs a picture's identifier, size, path and bytes into one stream object and, on request, puts
 * them back into the linked-data store.
 */
#include "enginetext/embedded/QSEmbeddedImageToText.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/embedded/QSImage.h"
#include "text/graphics/QSImageDecoder.h"

// The size is taken from the base class, so a negative one stays negative and is not replaced by
// the decoded picture's size.
QSEmbeddedImageToText::QSEmbeddedImageToText(const QSEmbeddedImage& image)
    : mId(image.GetId()), mSize(image.QSEmbeddedData::GetSize()) {
    if (const std::shared_ptr<QSImage> record = image.GetImage()) {
        mPath = record->GetPath();
        mBytes = record->GetBytes();
    }
}

const QSEmbeddedImage& QSEmbeddedImageToText::GetImage() {
    if (mImage)
        return *mImage;
    // Comes before the lookup, because making the picture registers its record.
    mImage.emplace(mId, mSize);
    const std::shared_ptr<QSImage> record = mImage->GetImage();
    // Bytes already in the store win; the carried ones fill only an empty record.
    if (record != nullptr && !mBytes.empty() && record->GetBytes().empty()) {
        record->SetPath(mPath);
        record->SetBytes(mBytes);
        record->Load(QSAbstractSingleton<QSImageDecoder>::Instance());
    }
    return *mImage;
}

void QSEmbeddedImageToText::Read(QSIStream& stream) {
    QSUUID id = QSUUIDTools::Nil();
    QSGenericDimension<int> size{-1, -1};
    std::string path;
    std::string bytes;
    stream >> id;
    stream.ReadDimension(size).ReadString(path).ReadString(bytes);
    // Taken only once the whole object was read.
    mId = id;
    mSize = size;
    mPath = std::move(path);
    mBytes = std::move(bytes);
    // Drops the picture of the former identifier, so the next GetImage builds a new one.
    mImage.reset();
}

void QSEmbeddedImageToText::Write(QSOStream& stream) const {
    stream << mId;
    stream.WriteDimension(mSize).WriteString(mPath).WriteString(mBytes);
}
