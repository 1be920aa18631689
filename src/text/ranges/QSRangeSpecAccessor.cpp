/*
 * Forwards to the specification's virtual GetRange, passing itself as the text.
 */
#include "text/ranges/QSRangeSpecAccessor.h"

#include "text/ranges/QSRangeSpec.h"

QSGenericRange<int> QSRangeSpecAccessor::GetRange(const QSRangeSpec& spec) {
    return spec.GetRange(*this);
}
