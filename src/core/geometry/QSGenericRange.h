// A half-open range of text offsets with a mark a text may attach to it.
#pragma once

#include <limits>

template <typename T> struct QSGenericRange {
    // The value a range takes when it names nothing: the largest start with end 0.
    static constexpr T kInvalidStart = std::numeric_limits<T>::max();

    T start = kInvalidStart;
    T end = 0;
    bool flag = false;

    constexpr QSGenericRange() = default;
    constexpr QSGenericRange(T start, T end, bool flag = false)
        : start(start), end(end), flag(flag) {}

    static constexpr QSGenericRange Invalid() { return QSGenericRange(); }

    constexpr bool IsValid() const { return start != kInvalidStart; }
    constexpr bool IsEmpty() const { return start >= end; }
    constexpr bool IsCaret() const { return start == end; }
    constexpr T GetLength() const { return end - start; }

    constexpr bool operator==(const QSGenericRange&) const = default;
};
