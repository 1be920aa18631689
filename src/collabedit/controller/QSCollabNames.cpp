/*
 * Cuts, trims and numbers writers' names with plain loops over bytes. MakeUniqueUserName splits
 * the wanted name into base and number, finds the highest number in use for that base among the
 * names present, and picks one above it.
 */
#include "collabedit/controller/QSCollabNames.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// A number of 18 digits fits in a 64-bit integer, so std::stoll cannot overflow, nor can adding
// one to the result.
constexpr std::size_t kMaxNumberDigits = 18;

// Splits "base 12" into the base and 12; a name without such an ending has no number.
bool SplitNumber(const std::string& name, std::string& base, std::int64_t& number) {
    std::size_t digits = 0;
    while (digits < name.size() && IsDigit(name[name.size() - 1 - digits]))
        ++digits;
    // A base character and a space must precede the digits, so "7" and " 7" have no number. The
    // size test comes first because it keeps the index in range.
    if (digits == 0 || digits > kMaxNumberDigits || digits + 2 > name.size() ||
        name[name.size() - 1 - digits] != ' ')
        return false;
    base = name.substr(0, name.size() - digits - 1);
    number = std::stoll(name.substr(name.size() - digits));
    return true;
}

} // namespace

std::string CutPeerText(const std::string& text) {
    if (text.size() <= kMaxPeerTextBytes)
        return text;
    // The byte at end is the first one dropped. If a three-byte character fills bytes 255 to 257,
    // byte 256 is a continuation byte, so end moves to 255 and the whole character goes.
    std::size_t end = kMaxPeerTextBytes;
    // Back up over continuation bytes so that no character is cut in two.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string TrimUserName(const std::string& name) {
    std::size_t start = 0;
    while (start < name.size() && IsSpace(name[start]))
        ++start;
    std::size_t end = name.size();
    while (end > start && IsSpace(name[end - 1]))
        --end;
    // A name of white space alone stays as it is.
    return start == end ? name : name.substr(start, end - start);
}

std::string MakeUniqueUserName(const std::string& name, const std::vector<std::string>& present) {
    std::string base = name;
    std::int64_t own = 0;
    if (!SplitNumber(name, base, own)) {
        base = name;
        own = 0;
    }
    // -1 means that no name shares the base, 0 that the base is present without a number.
    std::int64_t highest = -1;
    for (const std::string& other : present) {
        std::string otherBase;
        std::int64_t number = 0;
        if (EqualIgnoringCase(other, base))
            highest = std::max<std::int64_t>(highest, 0);
        else if (SplitNumber(other, otherBase, number) && EqualIgnoringCase(otherBase, base))
            highest = std::max(highest, number);
    }
    if (highest < 0)
        return name;
    // "Ann" beside "Ann" and "ann 3" becomes "Ann 4". "Ann 7" beside "Ann" stays "Ann 7", as a
    // higher number of its own is kept.
    return base + " " + std::to_string(std::max(highest + 1, own));
}
