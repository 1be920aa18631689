/*
 * Carries a copied note through a stream together with its place in the copied range, its times
 * and its writer. Read accepts two layouts, chosen by the stream's version, while Write produces
 * only the newer one. The fields have no names in these calls, so the order in Write must match
 * the newer branch of Read.
 */
#include "script/notes/QSSPScrapNoteScrapItem.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <cstdint>
#include <utility>

QSSPScrapNoteScrapItem::QSSPScrapNoteScrapItem() : QSNameObject(kReadTag) {}

QSSPScrapNoteScrapItem::QSSPScrapNoteScrapItem(const QSScriptNote& note,
                                               std::int32_t paragraphOffset,
                                               std::int32_t anchorOffset,
                                               std::int32_t anchorLength, std::string createdText,
                                               std::string modifiedText, const QSWriter& writer)
    : QSNameObject(kCopyTag), mParagraphOffset(paragraphOffset), mAnchorOffset(anchorOffset),
      mAnchorLength(anchorLength), mNote(note), mCreatedText(std::move(createdText)),
      mModifiedText(std::move(modifiedText)), mWriter(writer) {}

void QSSPScrapNoteScrapItem::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    stream.ReadObject(mNote);
    if (stream.GetVersion() <= 11) {
        std::int32_t offset = mParagraphOffset;
        // Only the pair's difference is kept. An offset of 40 with the pair (5, 17) gives 40 for
        // both offsets and a length of 12.
        QSGenericPoint<int> pair(mAnchorOffset, mAnchorOffset + mAnchorLength);
        stream.ReadInt32(offset);
        stream.ReadPoint(pair);
        // A pair that runs backwards, or further than a length can say, spans no anchor.
        const std::int64_t length = std::int64_t(pair.y) - pair.x;
        // The subtraction is done in 64 bits so it cannot wrap: from -2147483648 to 2147483647 it
        // gives 4294967295, which is refused here before any of the three offsets is changed.
        if (length < 0 || length > INT32_MAX)
            throw QSException("Corrupted file", 0);
        mParagraphOffset = offset;
        mAnchorOffset = offset;
        mAnchorLength = std::int32_t(length);
        // The older layout ends here, so the two times and the writer keep the values they had.
        return;
    }
    stream.ReadInt32(mParagraphOffset);
    stream.ReadInt32(mAnchorOffset);
    stream.ReadInt32(mAnchorLength);
    stream.ReadString(mCreatedText);
    stream.ReadString(mModifiedText);
    stream >> mWriter;
}

void QSSPScrapNoteScrapItem::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    stream.WriteObject(mNote);
    stream.WriteInt32(mParagraphOffset);
    stream.WriteInt32(mAnchorOffset);
    stream.WriteInt32(mAnchorLength);
    stream.WriteString(mCreatedText);
    stream.WriteString(mModifiedText);
    stream << mWriter;
}
