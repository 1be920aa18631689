#include "text/formats/QSParagraphSpec.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

QSParagraphSpec::QSParagraphSpec(const QSStyleSheetID& styleSheetID, int firstIndent,
                                 int leftIndent, int rightIndent, int spaceBefore, int spacing,
                                 int leading, bool newPage, int alignment)
    : mStyleSheetID(styleSheetID), mFirstIndent(firstIndent), mLeftIndent(leftIndent),
      mRightIndent(rightIndent), mSpaceBefore(spaceBefore), mSpacing(spacing), mLeading(leading),
      mNewPage(newPage), mAlignment(alignment) {}

// The right indent is stored under "SpaceAfter": stored documents have it there.
void QSParagraphSpec::Read(QSIStream& stream) {
    stream.ReadKeyedObject("StyleSheetID", mStyleSheetID);
    stream.ReadKeyedInt("FirstIndent", mFirstIndent);
    stream.ReadKeyedInt("LeftIndent", mLeftIndent);
    stream.ReadKeyedInt("SpaceAfter", mRightIndent);
    stream.ReadKeyedInt("SpaceBefore", mSpaceBefore);
    stream.ReadKeyedInt("Spacing", mSpacing);
    stream.ReadKeyedBool("NewPage", mNewPage);
    stream.ReadKeyedInt("Alignment", mAlignment);
    stream.ReadKeyedInt("Leading", mLeading);
}

void QSParagraphSpec::Write(QSOStream& stream) const {
    stream.WriteKeyedObject("StyleSheetID", mStyleSheetID);
    stream.WriteKeyedInt("FirstIndent", mFirstIndent);
    stream.WriteKeyedInt("LeftIndent", mLeftIndent);
    stream.WriteKeyedInt("SpaceAfter", mRightIndent);
    stream.WriteKeyedInt("SpaceBefore", mSpaceBefore);
    stream.WriteKeyedInt("Spacing", mSpacing);
    stream.WriteKeyedBool("NewPage", mNewPage);
    stream.WriteKeyedInt("Alignment", mAlignment);
    stream.WriteKeyedInt("Leading", mLeading);
}

bool QSParagraphSpec::operator==(const QSParagraphSpec& other) const {
    return mStyleSheetID.HasSameParagraphStyle(other.mStyleSheetID) &&
           mFirstIndent == other.mFirstIndent && mLeftIndent == other.mLeftIndent &&
           mRightIndent == other.mRightIndent && mSpaceBefore == other.mSpaceBefore &&
           mSpacing == other.mSpacing && mLeading == other.mLeading && mNewPage == other.mNewPage &&
           mAlignment == other.mAlignment;
}
