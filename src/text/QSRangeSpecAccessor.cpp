/*
 * Passes itself to the spec, whose own GetRange works out the range.
 */
#include "text/QSRangeSpecAccessor.h"

#include "text/QSRangeSpec.h"

QSGenericRange<int> QSRangeSpecAccessor::GetRange(const QSRangeSpec& spec) {
    return spec.GetRange(*this);
}
