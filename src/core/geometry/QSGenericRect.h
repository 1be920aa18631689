// A rectangle given by its origin and size, with the set operations that layout and
// regions need.
#pragma once

#include "core/geometry/QSGenericPoint.h"

#include <algorithm>

template <typename T> struct QSGenericRect {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    constexpr QSGenericRect() = default;
    constexpr QSGenericRect(T x, T y, T width, T height)
        : x(x), y(y), width(width), height(height) {}

    constexpr T GetRight() const { return x + width; }
    constexpr T GetBottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool operator==(const QSGenericRect&) const = default;

    // A rectangle of zero width or height intersects nothing, even when it lies inside.
    static constexpr bool Intersects(const QSGenericRect& a, const QSGenericRect& b) {
        if (a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0)
            return false;
        return b.x < a.GetRight() && a.x < b.GetRight() && b.y < a.GetBottom() &&
               a.y < b.GetBottom();
    }

    // True when b lies inside a; edges may touch, so a rectangle contains itself.
    static constexpr bool Contains(const QSGenericRect& a, const QSGenericRect& b) {
        return b.x >= a.x && b.GetRight() <= a.GetRight() && b.y >= a.y &&
               b.GetBottom() <= a.GetBottom();
    }

    // Width or height come out 0 or negative when the two do not overlap; callers
    // test that before use.
    static constexpr QSGenericRect Intersection(const QSGenericRect& a, const QSGenericRect& b) {
        if (Contains(b, a))
            return a;
        if (Contains(a, b))
            return b;
        const T left = std::max(a.x, b.x);
        const T top = std::max(a.y, b.y);
        const T right = std::min(a.GetRight(), b.GetRight());
        const T bottom = std::min(a.GetBottom(), b.GetBottom());
        return QSGenericRect(left, top, right - left, bottom - top);
    }

    // The smallest rectangle holding both; empty rectangles take part like any other.
    static constexpr QSGenericRect Union(const QSGenericRect& a, const QSGenericRect& b) {
        const T left = std::min(a.x, b.x);
        const T top = std::min(a.y, b.y);
        const T right = std::max(a.GetRight(), b.GetRight());
        const T bottom = std::max(a.GetBottom(), b.GetBottom());
        return QSGenericRect(left, top, right - left, bottom - top);
    }

    // Half-open, like the offsets of a range: the right and bottom edges lie outside.
    constexpr bool ContainsPoint(const QSGenericPoint<T>& p) const {
        return p.x >= x && p.x < GetRight() && p.y >= y && p.y < GetBottom();
    }
};
