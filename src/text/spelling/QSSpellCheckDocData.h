// The spelling data a text keeps: what the user chose to ignore, and the tag under which
// the spelling engine keeps the document's ignored words.
#pragma once

#include "text/regions/QSRangeRegion.h"

#include <cstdint>
#include <set>
#include <string>

struct QSSpellCheckDocData {
    QSRangeRegion mIgnoredRanges;
    std::set<std::string> mIgnoredWords;
    int32_t mSpellTag = 0;
};
