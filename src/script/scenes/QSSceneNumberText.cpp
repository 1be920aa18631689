/*
 * Cuts scene numbers into prefix, number and suffix, then builds the following number or one in
 * between out of the pieces. Split decides what the other functions see, so a change to its cases
 * changes their results too. The two insert functions choose by which parts are empty, whether the
 * values match and how long the letters are, and can fall back on GetNextNumber when the scene
 * after has no number. No state is kept between calls.
 */
#include "script/scenes/QSSceneNumberText.h"

#include <cstdlib>

namespace {

constexpr const char* kDigits = "0123456789";

// The count of lower-case a's in the last run of them.
size_t ARunCount(const std::string& text) {
    const size_t last = text.find_last_of('a');
    if (last == std::string::npos)
        return 0;
    // In 2aaA the last a is at 2 and the nearest other character before it at 0, which gives 2.
    // When the run opens the text there is no such character, so the count is last + 1.
    const size_t before = text.find_last_not_of('a', last);
    return before == std::string::npos ? last + 1 : last - before;
}

// The letter one higher. A Z stays and gains an A after it, so that the new text still sorts
// after the old one and before the next whole number.
std::string Advanced(char c) {
    if (c == 'Z' || c == 'z')
        return std::string(1, c) + "A";
    return std::string(1, static_cast<char>(c + 1));
}

// AB gives AC and Z gives ZA. Empty text is returned as it is, because back() needs a character.
std::string WithLastAdvanced(const std::string& text) {
    if (text.empty())
        return text;
    return text.substr(0, text.size() - 1) + Advanced(text.back());
}

std::string WithFirstAdvanced(const std::string& text) {
    if (text.empty())
        return text;
    return Advanced(text.front()) + text.substr(1);
}

// Lower-case a's, one more than the text's last run of them, then "A".
std::string Deeper(const std::string& text) {
    return std::string(ARunCount(text) + 1, 'a') + "A";
}

} // namespace

QSSceneNumberParts QSSceneNumberParts::Split(const std::string& text) {
    const size_t firstDigit = text.find_first_of(kDigits);
    const size_t stop = text.find('.');
    if (!text.empty() && text.find_first_not_of(kDigits) == std::string::npos)
        return {"", text, ""};
    // Letters alone, or no text at all, go into the prefix and leave the number empty, which the
    // insert functions test for.
    if (firstDigit == std::string::npos && stop == std::string::npos)
        return {text, "", ""};
    if (stop == std::string::npos) {
        // Whatever lies between the first and last digit stays in the number.
        const size_t lastDigit = text.find_last_of(kDigits);
        return {text.substr(0, firstDigit), text.substr(firstDigit, lastDigit - firstDigit + 1),
                text.substr(lastDigit + 1)};
    }
    return {text.substr(0, stop), text.substr(stop + 1), text.substr(0, stop + 1)};
}

int QSSceneNumberParts::GetValue() const {
    return static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
}

std::string QSSceneNumberText::GetNextNumber(const std::string& previous) {
    const QSSceneNumberParts p = QSSceneNumberParts::Split(previous);
    const std::string value = std::to_string(p.GetValue() + 1);
    if (p.suffix.empty())
        return p.prefix + value;
    if (!p.number.empty() && p.prefix.empty())
        return value + p.suffix;
    // With a full stop the suffix already holds everything through the stop, so 12.3 is rebuilt
    // from "12." and 4.
    return p.suffix + value;
}

std::string QSSceneNumberText::GetInsertNumberSuffixed(const std::string& previous,
                                                       const std::string& next) {
    const QSSceneNumberParts p = QSSceneNumberParts::Split(previous);
    const QSSceneNumberParts n = QSSceneNumberParts::Split(next);
    const bool sameValue = p.GetValue() == n.GetValue();

    if (p.number.empty()) {
        // No number before and A after gives aA.
        if (p.suffix.empty() && n.prefix.size() != p.prefix.size())
            return p.prefix + Deeper(n.suffix.empty() ? n.prefix : n.suffix);
        if (p.suffix.empty() && n.suffix.empty())
            return previous + "A";
        return GetNextNumber(previous) + "A";
    }
    if (p.suffix.empty()) {
        if (n.number.empty())
            return GetNextNumber(previous) + "A";
        // Nothing with the same value and letters follows, so the first letter will do: 2 and 3
        // give 2A, and so do 2 and 3A.
        if (n.suffix.empty() || !sameValue)
            return previous + "A";
        if (!p.prefix.empty())
            return p.prefix + p.number + Deeper(n.suffix);
    }
    if (n.number.empty())
        return GetNextNumber(previous);
    // The letters before can simply move on: 2A and 3 give 2B.
    if (n.suffix.empty())
        return p.prefix + p.number + WithLastAdvanced(p.suffix);

    std::string working = p.suffix;
    if (p.prefix.empty() && !sameValue && !p.suffix.empty())
        working = WithLastAdvanced(working);
    if (!sameValue && !p.prefix.empty())
        return p.prefix + previous + "A";
    // 2A and 2B leave no letter between them, so one is added: 2AA.
    if (p.suffix.size() == n.suffix.size())
        return previous + "A";
    // The scene after has more letters, so the new number goes in front of it with lower-case a's:
    // 2 and 2A give 2aA.
    if (p.suffix.size() < n.suffix.size())
        return (p.prefix.empty() ? p.number + working : p.prefix + p.number) + Deeper(n.suffix);
    // 2AA and 2B give 2AB.
    return p.prefix + p.number + WithLastAdvanced(p.suffix);
}

std::string QSSceneNumberText::GetInsertNumberPrefixed(const std::string& previous,
                                                       const std::string& next) {
    const QSSceneNumberParts p = QSSceneNumberParts::Split(previous);
    const QSSceneNumberParts n = QSSceneNumberParts::Split(next);
    if (n.number.empty())
        return GetNextNumber(previous);
    if (!n.prefix.empty() && !p.prefix.empty()) {
        // The number before was itself made by putting letters in front of the next one, so its
        // first letter moves on: AB3 and B3 give BB3. Otherwise a new A goes in front: A3 and B3
        // give AB3.
        if (n.prefix.size() < p.prefix.size() && p.prefix.find(n.prefix) != std::string::npos)
            return WithFirstAdvanced(p.prefix) + n.number + n.suffix;
        return "A" + next;
    }
    if (n.prefix.empty() && p.prefix.empty())
        return "A" + next;
    // A3 and 3 give B3.
    if (n.prefix.empty())
        return WithFirstAdvanced(p.prefix) + n.number + n.suffix;
    return "A" + n.prefix + n.number + n.suffix;
}
