#include "text/ranges/QSPositionSpec.h"

#include "text/ranges/QSRangeSpecAccessor.h"

int QSPositionSpec::Resolve(QSRangeSpecAccessor& accessor) const {
    if (!mRelative)
        return mOffset;
    // The range end resolves to a caret at the chosen end of its inner range.
    return mRangeEnd.GetRange(accessor).start;
}
