// Decides the capitalisation findings that the spelling checker's own rules leave open; the
// base ignores none.
#pragma once

#include "core/geometry/QSGenericRange.h"

class QSIgnoreUncapPolicy {
public:
    virtual ~QSIgnoreUncapPolicy() = default;
    // Whether to ignore the capitalisation finding over the range.
    virtual bool ShouldIgnore(const QSGenericRange<int>& /*range*/) { return false; }
};
