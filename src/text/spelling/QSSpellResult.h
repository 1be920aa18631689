// One finding of the spelling checker.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>

enum : int32_t {
    kQSSpellMisspelling = 0,
    kQSSpellSentenceCap = 1,    // a sentence that starts in lower case
    kQSSpellParenthesisCap = 2, // a lower-case start the engine's second check reports
    kQSSpellCorrect = 3,
};

struct QSSpellResult {
    int32_t mKind = kQSSpellCorrect;
    QSGenericRange<int> mRange;
};
