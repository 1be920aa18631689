// The size of something laid out: a width and a height.
#pragma once

template <typename T> struct QSGenericDimension {
    T width = 0;
    T height = 0;

    constexpr QSGenericDimension() = default;
    constexpr QSGenericDimension(T width, T height) : width(width), height(height) {}

    constexpr bool operator==(const QSGenericDimension&) const = default;
};
