// A range specification kind that drops the trailing white space of another kind's range, for
// the texts that answer the text interface's character queries.
#pragma once

#include "text/ranges/QSRangeSpec.h"

namespace qs::textinterface::range {

// The end moves back over white space while the range is not empty.
QSGenericRange<int> TrimTrailingWhiteSpace(QSGenericRange<int> range,
                                           QSRangeSpecAccessor& accessor);

// Drops the trailing white space of T's range, when the text answers the text
// interface's character queries; other accessors get T's range unchanged. A clone is
// a plain T.
template <typename T> class TRIM_END : public T {
public:
    using T::T;

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override {
        return TrimTrailingWhiteSpace(T::GetRange(accessor), accessor);
    }
};

} // namespace qs::textinterface::range
