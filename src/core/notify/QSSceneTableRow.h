// One row data item of the navigator's scenes and tags tables, copied by value into
// paragraph-data messages.
#pragma once

#include "core/base/QSUUID.h"

#include <cstdint>

struct QSSceneTableRow {
    enum Kind : std::uint8_t {
        kScene = 0,
        kOutlineHeading = 1,
        kTextParagraph = 2,
        kEndOfAct = 3,
        kNewAct = 4,
        // No item: the navigator skips it.
        kNone = 5
    };

    std::uint8_t mKind = kScene;
    // The scene's index in the scene list for a scene, else the paragraph's in the document.
    std::int64_t mIndex = 0;
    // The item's paragraph.
    std::int32_t mStart = 0;
    std::int32_t mEnd = 0;
    bool mValid = false;
    QSUUID mIdentifier{};
};

static_assert(sizeof(QSSceneTableRow) == 48, "the row record is 48 bytes");
