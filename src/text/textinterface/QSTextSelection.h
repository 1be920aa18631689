// A range of a text (by default its selection) with the questions copy and paste ask of it.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>

class QSRangeSpec;
class QSTextInterface;

// The script scrap code moves mRange itself and asks again, so the fields are public.
// Paragraph breaks are returns.
struct QSTextSelection {
    // The text's current selection, flag included.
    explicit QSTextSelection(QSTextInterface& text);
    // The range the range spec names in the text, flag off.
    QSTextSelection(QSTextInterface& text, const QSRangeSpec& range);

    QSGenericRange<int> GetStartParagraphRange() const;
    QSGenericRange<int> GetEndParagraphRange() const;
    int32_t GetLength() const { return mRange.end - mRange.start; }
    bool StartsAtTextStart() const { return mRange.start == 0; }
    bool EndsAtTextEnd() const;
    bool EndsInLastParagraph() const;
    bool EndsWithParagraphBreak() const;
    bool StartsWithParagraphBreak() const;

    QSGenericRange<int> mRange;
    QSTextInterface* mText; // not owned
};
