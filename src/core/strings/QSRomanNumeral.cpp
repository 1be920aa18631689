#include "core/strings/QSRomanNumeral.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"

#include <array>
#include <climits>
#include <string_view>

namespace {

// One table per decimal place, indexed by the digit; index 0 writes nothing.
using DigitTable = std::array<std::string_view, 10>;

constexpr DigitTable kHundreds = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
constexpr DigitTable kTens = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
constexpr DigitTable kOnes = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

// The digit whose symbol is the longest that the text holds at the position, 0 for none; the
// position moves past that symbol.
int MatchLongestSymbol(const std::string& text, size_t& position, const DigitTable& table) {
    const std::string_view rest = std::string_view(text).substr(position);
    int best = 0;
    for (int digit = 1; digit < static_cast<int>(table.size()); ++digit) {
        if (rest.starts_with(table[digit]) && table[digit].size() > table[best].size())
            best = digit;
    }
    position += table[best].size();
    return best;
}

} // namespace

std::string QSRomanNumeral::ToString(uint32_t value) {
    std::string numeral(value / 1000, 'M');
    numeral += kHundreds[value / 100 % 10];
    numeral += kTens[value / 10 % 10];
    numeral += kOnes[value % 10];
    return numeral;
}

std::string QSRomanNumeral::FormatPageNumber(int pageNumber) {
    // Taken as unsigned, a negative number would write millions of "M".
    if (pageNumber < 1)
        return QSStringUtils::FromInt(pageNumber);
    std::string numeral = ToString(static_cast<uint32_t>(pageNumber));
    QSStringUtils::ToLower(numeral);
    return numeral;
}

int QSRomanNumeral::Parse(const std::string& text) {
    std::string upper = text;
    QSStringUtils::ToUpper(upper);
    size_t position = 0;
    long long value = 0;
    while (position < upper.size() && upper[position] == 'M') {
        value += 1000;
        ++position;
        if (value > INT_MAX)
            return -1;
    }
    value += 100 * MatchLongestSymbol(upper, position, kHundreds);
    value += 10 * MatchLongestSymbol(upper, position, kTens);
    value += MatchLongestSymbol(upper, position, kOnes);
    // Each part that matched used up text, so an empty match is no numeral either.
    if (position == 0 || position != upper.size() || value > INT_MAX)
        return -1;
    return static_cast<int>(value);
}

int QSRomanNumeralToInt(const std::string& text) {
    return QSRomanNumeral::Parse(text);
}
