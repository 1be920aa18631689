// A position in a two-dimensional coordinate space.
#pragma once

template <typename T> struct QSGenericPoint {
    T x = 0;
    T y = 0;

    constexpr QSGenericPoint() = default;
    constexpr QSGenericPoint(T x, T y) : x(x), y(y) {}

    constexpr bool operator==(const QSGenericPoint&) const = default;
};
