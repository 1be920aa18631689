// The queries through which a range specification is resolved against a text; every
// engine text implements them.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>

class QSPositionSpec;
class QSRangeSpec;

class QSRangeSpecAccessor {
public:
    virtual ~QSRangeSpecAccessor() = default;

    // The paragraph holding the offset, its terminating return included.
    virtual QSGenericRange<int> GetParagraphRange(int offset) = 0;
    // The word at the offset, by the text's own word rules.
    virtual QSGenericRange<int> GetWordRange(int offset) = 0;
    // The laid-out line holding the offset.
    virtual QSGenericRange<int> GetLineRange(int offset) = 0;
    // From the page's first offset to the next page's, or the end of the text for the
    // last page, in the text's own page numbering.
    virtual QSGenericRange<int> GetPageRange(int page) = 0;
    // The current selection, carrying the text's end-of-selection mark as its flag.
    virtual QSGenericRange<int> GetSelection() = 0;
    // 0 to the text length, flag off.
    virtual QSGenericRange<int> GetDocumentRange() = 0;
    // Implementations answer QSPositionSpec::Resolve, the one rule for every text.
    virtual int GetPosition(const QSPositionSpec& position) = 0;
    // The offset of the character at a point in the text's layout coordinates.
    virtual int GetOffsetAtPoint(const QSGenericPoint<int>& point) = 0;
    // The offset at which the selection is anchored; -1 for a text that keeps none.
    virtual int GetAnchor() { return -1; }
    virtual QSGenericRange<int> GetVisibleRange() = 0;
    // The UTF-16 code unit at the offset, 0 when there is none.
    virtual std::uint16_t GetCharacterAt(int offset) = 0;

    // All code resolves a specification through here.
    QSGenericRange<int> GetRange(const QSRangeSpec& spec);
};
