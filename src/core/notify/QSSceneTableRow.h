// One row record of the navigator's scene table, copied by value into paragraph-data messages.
#pragma once

#include <array>
#include <cstdint>

struct QSSceneTableRow {
    // 0 to 5; the navigator skips rows of kind 5.
    std::uint8_t mKind = 0;
    std::array<std::uint8_t, 47> mFields{};
};

static_assert(sizeof(QSSceneTableRow) == 48, "the row record is 48 bytes");
