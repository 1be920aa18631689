// The rules that make scene numbers from the numbers around them: the number after a scene's,
// and the number of a scene inserted between two numbered scenes, with letters after the number
// (2A, 2B, 2aA, 2AA) or before it (A3, B3, AA3).
#pragma once

#include <string>

// A number text cut in three: "A12B" is prefix "A", number "12" and suffix "B". With a full stop
// the text before it is the prefix, the text after it the number, and the text through it the
// suffix, so that "12.3" continues as "12.4".
struct QSSceneNumberParts {
    std::string prefix;
    std::string number;
    std::string suffix;

    static QSSceneNumberParts Split(const std::string& text);
    // The leading decimal integer of the number part; 0 when there is none.
    int GetValue() const;
};

namespace QSSceneNumberText {

// The number of the scene after one numbered `previous`: 12 gives 13, A12 gives A13, 12A gives
// 13A, 12.3 gives 12.4, 12. gives 12.1. After no number at all comes 1.
std::string GetNextNumber(const std::string& previous);
// The number of a scene inserted between `previous` and `next` with letters after the number.
std::string GetInsertNumberSuffixed(const std::string& previous, const std::string& next);
// The same with letters before the number.
std::string GetInsertNumberPrefixed(const std::string& previous, const std::string& next);

} // namespace QSSceneNumberText
