// While a named paragraph format changes, its definition carries the units in which its
// paragraphs' space before is counted: the line height before the change and after it. The
// program's paragraph procedure reads them to rescale the space a paragraph set for itself.
#pragma once

#include "engine/record/PgEngineStyles.h"

#include <cstdint>

struct QSSpaceBeforeUnits {
    int64_t mFrom = 0;
    int64_t mTo = 0;

    static constexpr int kFromWord = 12;
    static constexpr int kToWord = 13;

    static QSSpaceBeforeUnits Of(const par_info& definition) {
        return {definition.par_values[kFromWord], definition.par_values[kToWord]};
    }
    void StoreIn(par_info& definition) const {
        definition.par_values[kFromWord] = mFrom;
        definition.par_values[kToWord] = mTo;
    }
};
