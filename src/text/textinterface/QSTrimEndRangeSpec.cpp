/*
 * Moves the end of a resolved range back over white space, reading units through the accessor when
 * it is also a text; otherwise the range comes back as given.
 */
#include "text/textinterface/QSTrimEndRangeSpec.h"

#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/ranges/QSRangeSpecInternals.h"
#include "text/textinterface/QSTextInterface.h"

using namespace qs::rangespec;

namespace qs::textinterface::range {

QSGenericRange<int> TrimTrailingWhiteSpace(QSGenericRange<int> range,
                                           QSRangeSpecAccessor& accessor) {
    auto* text = dynamic_cast<QSTextInterface*>(&accessor);
    if (text == nullptr)
        return range;
    // A range of nothing but white space ends up empty at its start.
    while (range.start < range.end &&
           IsWhiteSpace(text->GetCharAtPosition(QSPositionSpec(range.end - 1))))
        --range.end;
    return range;
}

} // namespace qs::textinterface::range
