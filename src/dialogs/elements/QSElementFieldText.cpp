/*
 * Cuts typed text into whole UTF-8 characters to reduce a shortcut to one of them, and checks a
 * space-before text digit by digit.
 */
#include "dialogs/elements/QSElementFieldText.h"

#include <vector>

#include <cstddef>
#include <cstdint>

namespace QSElementFieldText {

namespace {
// The text's characters, each a whole UTF-8 sequence.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        // Bytes of the form 10xxxxxx continue a character, so a multibyte one is never split.
        // Starting at the next byte makes each pass advance, even on a stray continuation byte.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        characters.push_back(text.substr(at, end - at));
        at = end;
    }
    return characters;
}
} // namespace

std::string LimitToOneCharacter(const std::string& text, const std::string& lastAccepted) {
    const std::vector<std::string> characters = Characters(text);
    if (characters.size() < 2)
        return text;
    // With "A" accepted before, both "AB" and "BA" give "B"; "AA" has nothing new and falls
    // through to its first character.
    for (const std::string& character : characters)
        if (lastAccepted.find(character) == std::string::npos)
            return character;
    return characters.front();
}

std::string RemoveSecondModifier(const std::string& shortcut) {
    if (!UsesSecondModifier(shortcut))
        return shortcut;
    const std::vector<std::string> characters = Characters(shortcut);
    return characters.empty() ? std::string() : characters.back();
}

bool UsesSecondModifier(const std::string& shortcut) {
    return shortcut.find(kSecondModifier) != std::string::npos;
}

std::optional<int> ReadSpaceBefore(const std::string& text, int most) {
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking after each digit stops a long run before it can overflow. With 30 as the most,
        // "007" gives 7 and "31" gives none.
        if (value > most)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace QSElementFieldText
