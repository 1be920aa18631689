#include "text/formats/QSStyleSheetID.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <cstdlib>

bool QSStyleSheetID::HasSameParagraphStyle(const QSStyleSheetID& other) const {
    // In 64 bits, so that the most negative id has an absolute value.
    return std::llabs(mParagraphStyleID) == std::llabs(other.mParagraphStyleID);
}

void QSStyleSheetID::Read(QSIStream& stream) {
    stream.ReadKeyedInt("StyleID", mStyleID);
    stream.ReadKeyedInt("ParagraphStyleID", mParagraphStyleID);
    stream.ReadKeyedBool("Consistent", mConsistent);
}

void QSStyleSheetID::Write(QSOStream& stream) const {
    stream.WriteKeyedInt("StyleID", mStyleID);
    stream.WriteKeyedInt("ParagraphStyleID", mParagraphStyleID);
    stream.WriteKeyedBool("Consistent", mConsistent);
}
