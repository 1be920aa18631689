// A displacement by which a point or a rectangle moves.
#pragma once

template <typename T> struct QSGenericOffset {
    T x = 0;
    T y = 0;

    constexpr QSGenericOffset() = default;
    constexpr QSGenericOffset(T x, T y) : x(x), y(y) {}

    constexpr bool operator==(const QSGenericOffset&) const = default;
};
