// One paragraph's user data on the clipboard: the collection in stream form with the paragraph's
// offset in the copied text.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSNameObject.h"

#include <memory>

class QSMemObject;
class QSXMLUserDataCollection;

class QSXMLUserDataCollectionScrapItem : public QSNameObject {
public:
    // Position -1, an empty buffer, the range that names nothing.
    QSXMLUserDataCollectionScrapItem();
    QSXMLUserDataCollectionScrapItem(const QSXMLUserDataCollection& collection, int position,
                                     const QSGenericRange<int>& range);

    // The buffer, the position and the range's two ends; the name and the range's mark are not
    // stored, so the mark reads back false.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Appends the items of the collection held in the buffer.
    void ReadCollection(QSXMLUserDataCollection& collection) const;

    int GetPosition() const { return mPosition; }
    // Carried through unchanged for the code that pastes the paragraph.
    const QSGenericRange<int>& GetRange() const { return mRange; }

private:
    int mPosition = -1;
    std::shared_ptr<QSMemObject> mBuffer;
    QSGenericRange<int> mRange;
};
