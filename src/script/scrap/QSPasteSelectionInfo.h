// Where a paste command is about to paste into a script text: the paragraph that holds the
// selection's start, the selection, and the element type there.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>

struct QSPasteSelectionInfo {
    QSGenericRange<int> mParagraph;
    QSGenericRange<int> mSelection;
    int32_t mElementType = 0;
};
