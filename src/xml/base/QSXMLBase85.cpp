#include "xml/base/QSXMLBase85.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr char kZeroGroup = '~';
constexpr char kFirstDigit = '!';
constexpr int kDigits = 5;
constexpr std::array<uint32_t, kDigits> kPowers = {52200625, 614125, 7225, 85, 1};

constexpr char DigitCharacter(uint32_t digit) {
    switch (digit) {
    case 5:
        return 'v';
    case 27:
        return 'w';
    case 29:
        return 'x';
    default:
        return static_cast<char>(digit + kFirstDigit);
    }
}

// A character past ASCII, which no text of digits holds, reads as -1.
int Unit(char c) {
    return static_cast<unsigned char>(c) > 0x7F ? -1 : c;
}

int Unit(char16_t c) {
    return c > 0x7F ? -1 : static_cast<int>(c);
}

int CharacterRead(int c) {
    switch (c) {
    case 'v':
        return '&';
    case 'w':
        return '<';
    case 'x':
        return '>';
    default:
        return c;
    }
}

bool IsSkipped(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void AppendGroup(std::string& bytes, uint64_t value) {
    const char group[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF),
                           static_cast<char>((value >> 24) & 0xFF)};
    bytes.append(group, 4);
}

// The character the encoder writes for each digit.
constexpr std::array<char, 85> kDigitCharacters = [] {
    std::array<char, 85> characters{};
    for (uint32_t digit = 0; digit < 85; ++digit)
        characters[digit] = DigitCharacter(digit);
    return characters;
}();

// The digit each character the encoder writes stands for; -1 for every other character.
constexpr std::array<int8_t, 128> kWrittenDigits = [] {
    std::array<int8_t, 128> digits{};
    for (int8_t& digit : digits)
        digit = -1;
    for (uint32_t digit = 0; digit < 85; ++digit)
        digits[static_cast<unsigned char>(DigitCharacter(digit))] = static_cast<int8_t>(digit);
    return digits;
}();

// The group of five characters at the offset when each is one the encoder writes for a digit;
// nothing when another character comes among them, which the character-by-character reading
// then handles.
template <typename Text> std::optional<uint64_t> WrittenGroupAt(const Text& text, size_t at) {
    if (at + kDigits > text.size())
        return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < kDigits; ++i) {
        const int unit = Unit(text[at + i]);
        const int digit = unit < 0 ? -1 : kWrittenDigits[static_cast<size_t>(unit)];
        if (digit < 0)
            return std::nullopt;
        value += static_cast<uint64_t>(digit) * kPowers[i];
    }
    return value;
}

// Decode for a view of either kind of character.
template <typename Text> std::optional<std::string> DecodeText(Text text) {
    std::string bytes;
    bytes.reserve(text.size() / kDigits * 4 + 4);
    uint64_t value = 0;
    int place = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // Most groups are five digits as the encoder wrote them: read at once. Digits never
        // lower the value, so a group above 2^32 - 1 is refused as the reading digit by digit
        // refuses it.
        if (place == 0) {
            if (const std::optional<uint64_t> group = WrittenGroupAt(text, at)) {
                if (*group > UINT32_MAX)
                    return std::nullopt;
                AppendGroup(bytes, *group);
                at += kDigits - 1;
                continue;
            }
        }
        const int raw = Unit(text[at]);
        if (IsSkipped(raw))
            continue;
        if (raw == kZeroGroup) {
            AppendGroup(bytes, value);
            value = 0;
            place = 0;
            continue;
        }
        const int c = CharacterRead(raw);
        if (c < kFirstDigit)
            return std::nullopt;
        value += static_cast<uint64_t>(c - kFirstDigit) * kPowers[static_cast<size_t>(place)];
        if (value > UINT32_MAX)
            return std::nullopt;
        if (++place == kDigits) {
            AppendGroup(bytes, value);
            value = 0;
            place = 0;
        }
    }
    if (place > 0)
        AppendGroup(bytes, value);
    return bytes;
}

} // namespace

std::string QSXMLBase85::Encode(std::string_view bytes) {
    // Sized for five characters a group, and cut to what the zero groups leave.
    std::string text((bytes.size() + 3) / 4 * kDigits, '\0');
    size_t length = 0;
    for (size_t at = 0; at < bytes.size(); at += 4) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        if (value == 0) {
            text[length++] = kZeroGroup;
            continue;
        }
        // The least significant digit comes last.
        for (size_t place = kDigits; place-- > 0; value /= 85)
            text[length + place] = kDigitCharacters[value % 85];
        length += kDigits;
    }
    text.resize(length);
    return text;
}

std::optional<std::string> QSXMLBase85::Decode(std::string_view text) {
    return DecodeText(text);
}

std::optional<std::string> QSXMLBase85::Decode(std::u16string_view text) {
    return DecodeText(text);
}
