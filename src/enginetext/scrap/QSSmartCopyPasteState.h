// How a copied range sat in the text it came from (at paragraph edges, next to separators,
// with returns at its ends, whole sentences), so that a paste can add or drop spaces and
// returns at its edges.
#pragma once

#include "core/streams/QSStreamObject.h"

class QSIStream;
class QSOStream;
class QSRangeSpec;
class QSRozavText;

class QSSmartCopyPasteState : public QSStreamObject {
public:
    // Every flag false but the paragraph-aware paste.
    QSSmartCopyPasteState() = default;
    // The flags of the range in the text.
    QSSmartCopyPasteState(QSRozavText& text, const QSRangeSpec& range);
    QSSmartCopyPasteState(const QSSmartCopyPasteState&) = default;
    QSSmartCopyPasteState& operator=(const QSSmartCopyPasteState&) = default;

    // Every flag false; the paragraph-aware paste keeps its value.
    void Reset();
    // The nine flags as 16-bit values, in their stream order.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Whether the range holds at least one whole sentence.
    static bool CoversWholeSentence(QSRozavText& text, const QSRangeSpec& range);

    bool mStartsAtParagraphStart = false;
    bool mEndsAtParagraphEnd = false;
    bool mSeparatorBefore = false;
    bool mSeparatorAfter = false;
    bool mStartsWithReturn = false;
    bool mEndsWithReturn = false;
    bool mWholeSentence = false;
    bool mParagraphAwarePaste = true;
    bool mPartOfText = false;
};
