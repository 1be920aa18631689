// A column of a navigator table as its delegate lays it out: the column's identifier and three
// values the delegate answers for it from its saved preferences, in the delegate's order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

struct QSDynamicTableColumn {
    QSDynamicTableColumn(std::string name, int32_t first, int32_t second, int32_t third)
        : mName(std::move(name)), mValues{first, second, third} {}

    std::string mName;
    std::array<int32_t, 3> mValues;
};
