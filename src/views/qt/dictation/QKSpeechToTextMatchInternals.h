// How the spoken commands compare a phrase with their words: byte for byte with ASCII letters
// folded, as the C locale folds them, so that a letter outside ASCII matches only itself.
#pragma once

#include <algorithm>
#include <string_view>

namespace QKSpeechToTextMatch {

inline char FoldASCII(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldASCII(x) == FoldASCII(y);
           });
}

inline bool BeginsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

inline bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

} // namespace QKSpeechToTextMatch
