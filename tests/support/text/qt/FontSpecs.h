// Font specs for the tests of the Qt text half.
#pragma once

#include "text/formats/QSFontSpec.h"

#include <cstdint>
#include <string>

inline QSFontSpec MakeFontSpec(const std::string& name, int size, uint64_t style = 0) {
    QSFontSpec spec;
    spec.SetName(name);
    spec.SetSize(size);
    spec.SetStyle(style);
    return spec;
}
