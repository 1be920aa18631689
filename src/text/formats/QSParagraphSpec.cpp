#include "text/formats/QSParagraphSpec.h"

#include "core/streams/QSStreamFields.h"

QSParagraphSpec::QSParagraphSpec(const QSStyleSheetID& styleSheetID, int firstIndent,
                                 int leftIndent, int rightIndent, int spaceBefore, int spacing,
                                 int leading, bool newPage, int alignment)
    : mStyleSheetID(styleSheetID), mFirstIndent(firstIndent), mLeftIndent(leftIndent),
      mRightIndent(rightIndent), mSpaceBefore(spaceBefore), mSpacing(spacing), mLeading(leading),
      mNewPage(newPage), mAlignment(alignment) {}

// The right indent is stored under "SpaceAfter": stored documents have it there.
template <typename Coder, typename Self>
void QSParagraphSpec::CodeFields(const Coder& coder, Self& self) {
    coder.KeyedObject("StyleSheetID", self.mStyleSheetID);
    coder.KeyedInt("FirstIndent", self.mFirstIndent);
    coder.KeyedInt("LeftIndent", self.mLeftIndent);
    coder.KeyedInt("SpaceAfter", self.mRightIndent);
    coder.KeyedInt("SpaceBefore", self.mSpaceBefore);
    coder.KeyedInt("Spacing", self.mSpacing);
    coder.KeyedBool("NewPage", self.mNewPage);
    coder.KeyedInt("Alignment", self.mAlignment);
    coder.KeyedInt("Leading", self.mLeading);
}

void QSParagraphSpec::Read(QSIStream& stream) {
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSParagraphSpec::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}

bool QSParagraphSpec::operator==(const QSParagraphSpec& other) const {
    return mStyleSheetID.HasSameParagraphStyle(other.mStyleSheetID) &&
           mFirstIndent == other.mFirstIndent && mLeftIndent == other.mLeftIndent &&
           mRightIndent == other.mRightIndent && mSpaceBefore == other.mSpaceBefore &&
           mSpacing == other.mSpacing && mLeading == other.mLeading && mNewPage == other.mNewPage &&
           mAlignment == other.mAlignment;
}
