/*
 * Keeps a collection as the bytes it serialises to, in a memory buffer, so that Read and Write can
 * pass it along as one block and only ReadCollection has to turn it back into objects.
 */
#include "xmltree/QSXMLUserDataCollectionScrapItem.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "xmltree/QSXMLUserDataCollection.h"

QSXMLUserDataCollectionScrapItem::QSXMLUserDataCollectionScrapItem()
    : mBuffer(std::make_shared<QSMemObject>(0, 256)) {}

QSXMLUserDataCollectionScrapItem::QSXMLUserDataCollectionScrapItem(
    const QSXMLUserDataCollection& collection, int position, const QSGenericRange<int>& range)
    : mPosition(position), mBuffer(std::make_shared<QSMemObject>(0, 256)), mRange(range) {
    QSOStream stream(mBuffer.get());
    stream.WriteObject(collection);
}

void QSXMLUserDataCollectionScrapItem::Read(QSIStream& stream) {
    // Everything is read into locals before a member changes, so an exception from the stream
    // leaves the item as it was. The order must match Write.
    auto buffer = std::make_shared<QSMemObject>(0, 256);
    stream >> *buffer;
    int32_t position = -1;
    stream.ReadInt32(position);
    QSGenericRange<int> range;
    stream.ReadRange(range);
    mBuffer = std::move(buffer);
    mPosition = position;
    mRange = range;
}

void QSXMLUserDataCollectionScrapItem::Write(QSOStream& stream) const {
    stream << *mBuffer;
    stream.WriteInt32(mPosition);
    stream.WriteRange(mRange);
}

void QSXMLUserDataCollectionScrapItem::ReadCollection(QSXMLUserDataCollection& collection) const {
    QSIStream stream(mBuffer.get());
    stream.ReadObject(collection);
}
