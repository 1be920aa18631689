// A text range as a text resolves it: start and end offsets and the flag a text may attach; a
// range whose start equals its end is a caret.
#pragma once

#include "core/geometry/QSGenericRange.h"

using QSResolvedRange = QSGenericRange<int>;
