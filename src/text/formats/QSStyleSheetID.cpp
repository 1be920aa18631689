#include "text/formats/QSStyleSheetID.h"

#include "core/streams/QSStreamFields.h"

#include <cstdlib>

bool QSStyleSheetID::HasSameParagraphStyle(const QSStyleSheetID& other) const {
    // In 64 bits, so that the most negative id has an absolute value.
    return std::llabs(mParagraphStyleID) == std::llabs(other.mParagraphStyleID);
}

template <typename Coder, typename Self>
void QSStyleSheetID::CodeFields(const Coder& coder, Self& self) {
    coder.KeyedInt("StyleID", self.mStyleID);
    coder.KeyedInt("ParagraphStyleID", self.mParagraphStyleID);
    coder.KeyedBool("Consistent", self.mConsistent);
}

void QSStyleSheetID::Read(QSIStream& stream) {
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSStyleSheetID::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}
