/*
 * Trims, cuts, splits, searches and replaces text, and picks names and versions from lists. Most
 * functions take the text by reference and return a new string; the case-insensitive replacement
 * edits its argument in place. Positions and lengths are bytes, except where UTF-16 strings are
 * passed and in the abbreviation, which converts to UTF-16 to count and cut. The case-insensitive
 * replacement searches an upper-cased copy and uses a table of byte positions to get back to the
 * original text, because upper-casing can change lengths. Version functions share one comparison
 * that runs in a strict or a padded mode, and the two modes must not be mixed up.
 */
#include "core/strings/QSTextEditUtils.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <unordered_set>

namespace {

bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
// Only a to z are changed, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// through and the length stays the same.
char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Gives the text's size when every unit is in the set, which is still a valid start for substr and
// yields an empty string. With an empty set the answer is 0 and nothing is trimmed.
template <typename Text> size_t FirstOutsideSet(const Text& text, const Text& set) {
    size_t i = 0;
    while (i < text.size() && set.find(text[i]) != Text::npos)
        ++i;
    return i;
}

// One past the last unit to keep, and 0 when every unit is in the set. Trimming both sides must
// allow for that 0, since the start is then at the other end.
template <typename Text> size_t EndOutsideSet(const Text& text, const Text& set) {
    size_t end = text.size();
    while (end > 0 && set.find(text[end - 1]) != Text::npos)
        --end;
    return end;
}

// A byte separates words when it is white space, or punctuation other than "_" and "'", in
// the global locale; bytes of 128 and above always belong to words.
bool IsSeparator(char c) {
    if (static_cast<unsigned char>(c) >= 128)
        return false;
    const auto& facet = std::use_facet<std::ctype<char>>(std::locale());
    return facet.is(std::ctype_base::space, c) ||
           (facet.is(std::ctype_base::punct, c) && c != '_' && c != '\'');
}

// The byte at the position must itself belong to a word, so an occurrence that begins with a space
// or a hyphen never counts as a whole word.
bool StartsWord(const std::string& text, size_t at) {
    return at < text.size() && !IsSeparator(text[at]) && (at == 0 || IsSeparator(text[at - 1]));
}

// The position is one past the last byte of the occurrence, which is why the byte before it is
// tested as the word's end and the byte at it as the separator.
bool EndsWord(const std::string& text, size_t end) {
    return end > 0 && !IsSeparator(text[end - 1]) && (end == text.size() || IsSeparator(text[end]));
}

// An upper-cased copy of a text that remembers, for every byte boundary of the copy, the
// byte position in the text it came from; -1 marks a boundary inside the expansion of one
// character (such as the middle of the "SS" of "ß"). Malformed bytes are copied unchanged.
struct UpperCopy {
    std::string upper;
    // Holds one more entry than the copy has bytes. For "aß", three bytes long, the copy is "ASS"
    // and the entries are 0, 1, -1, 3.
    std::vector<int> origin;
};

// Each code point is mapped alone, without its neighbours, so that the caller can tell which
// output bytes came from it. At least one byte is appended in every case, and the caller's count
// of inner boundaries relies on that.
void AppendUpperCodePoint(UChar32 codePoint, std::string& out) {
    UChar source[2];
    int32_t sourceLength = 0;
    U16_APPEND_UNSAFE(source, sourceLength, codePoint);
    UChar upper[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t upperLength = u_strToUpper(upper, 8, source, sourceLength, "", &status);
    // If the mapping fails or yields nothing, the character's own units are written instead, so it
    // stays in the copy unchanged.
    const UChar* units = U_SUCCESS(status) && upperLength > 0 ? upper : source;
    const int32_t count = U_SUCCESS(status) && upperLength > 0 ? upperLength : sourceLength;
    for (int32_t i = 0; i < count;) {
        UChar32 c;
        U16_NEXT(units, i, count, c);
        char bytes[4];
        int32_t n = 0;
        U8_APPEND_UNSAFE(bytes, n, c); // ICU's case mappings yield valid code points
        out.append(bytes, static_cast<size_t>(n));
    }
}

UpperCopy MakeUpperCopy(const std::string& text) {
    // ICU's macros index with int32_t, and origins are stored as int, so a longer text can't be
    // represented and throws before anything is built.
    if (text.size() > static_cast<size_t>(INT32_MAX))
        throw std::length_error("QSStringUtils: text too long");
    const int32_t length = static_cast<int32_t>(text.size());
    UpperCopy copy;
    copy.upper.reserve(text.size());
    copy.origin.reserve(text.size() + 1);
    const char* bytes = text.data();
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        copy.origin.push_back(start);
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            copy.upper += AsciiUpper(bytes[i++]);
            continue;
        }
        UChar32 codePoint;
        U8_NEXT(bytes, i, length, codePoint);
        if (codePoint < 0) {
            // U8_NEXT may have moved past several bytes of a broken sequence. Going back to one
            // past the start copies a single byte, and the following ones are examined afresh,
            // each with an origin of its own.
            i = start + 1;
            copy.upper += bytes[start];
            continue;
        }
        const size_t before = copy.upper.size();
        AppendUpperCodePoint(codePoint, copy.upper);
        // The first output byte already has its entry, pushed at the top of the loop; the others
        // lie inside the character and get -1. A character that becomes "SS" adds one such entry.
        copy.origin.insert(copy.origin.end(), copy.upper.size() - before - 1, -1);
    }
    // This closing entry lets an occurrence that reaches the end of the text look up its end like
    // any other.
    copy.origin.push_back(length);
    return copy;
}

// A component of a version string read with atoi's rules, but with a defined result for
// numbers too large for an int.
int VersionComponent(const std::string& text, size_t from, size_t to) {
    const std::string component = text.substr(from, to - from);
    // Leading digits count and the rest is ignored, so "3b" is 3 and "beta" is 0. strtol stays at
    // the limits of long when a number is too large, and the clamp then brings it into int.
    const long value = std::strtol(component.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Compares dotted versions; with padMissing, absent components count as 0, which makes the
// order transitive (VersionLess itself treats '1.2' as equivalent to both '1.2.0' and '1.2.1').
bool VersionCompare(const std::string& a, const std::string& b, bool padMissing) {
    size_t pa = 0;
    size_t pb = 0;
    while (true) {
        const bool aLeft = pa < a.size();
        const bool bLeft = pb < b.size();
        // In the strict mode the comparison ends as soon as either version runs out, so neither of
        // "1.2" and "1.2.1" is less than the other.
        if (!padMissing && (!aLeft || !bLeft))
            return false;
        if (!aLeft && !bLeft)
            return false;
        const size_t aDot = aLeft ? std::min(a.find('.', pa), a.size()) : pa;
        const size_t bDot = bLeft ? std::min(b.find('.', pb), b.size()) : pb;
        const int va = aLeft ? VersionComponent(a, pa, aDot) : 0;
        const int vb = bLeft ? VersionComponent(b, pb, bDot) : 0;
        if (va != vb)
            return va < vb;
        // Moves past the dot, or one beyond the end after the last component; the tests at the top
        // treat that as used up. A version that has run out keeps its position and goes on
        // supplying 0.
        pa = aLeft ? aDot + 1 : pa;
        pb = bLeft ? bDot + 1 : pb;
    }
}

std::string TrimmedName(const std::string& name, size_t from, size_t to) {
    return QSStringUtils::Trim(name.substr(from, to - from));
}

} // namespace

namespace QSStringUtils {

const std::string& GetDefaultTrimSet() {
    // Built on the first call and kept until the program ends, so the reference may be held. A
    // line feed is not in the set and stops the trimming: "a \n" keeps both its space and its line
    // feed on the right.
    static const std::string set = "\t\r ";
    return set;
}

std::string TrimLeft(const std::string& text, const std::string& set) {
    return text.substr(FirstOutsideSet(text, set));
}

std::string TrimRight(const std::string& text, const std::string& set) {
    return text.substr(0, EndOutsideSet(text, set));
}

std::string Trim(const std::string& text, const std::string& set) {
    const size_t start = FirstOutsideSet(text, set);
    // When the whole text is in the set, the start is its size and the end is 0. Taking the larger
    // one makes the length 0, where the plain difference would wrap round to a huge count: three
    // spaces give 3, 0 and an empty result.
    return text.substr(start, std::max(start, EndOutsideSet(text, set)) - start);
}

UTF16String TrimLeft(const UTF16String& text, const UTF16String& set) {
    return text.substr(FirstOutsideSet(text, set));
}

UTF16String TrimRight(const UTF16String& text, const UTF16String& set) {
    return text.substr(0, EndOutsideSet(text, set));
}

UTF16String Trim(const UTF16String& text, const UTF16String& set) {
    const size_t start = FirstOutsideSet(text, set);
    return text.substr(start, std::max(start, EndOutsideSet(text, set)) - start);
}

std::string Right(const std::string& text, int n) {
    if (n <= 0)
        return {};
    const size_t count = static_cast<size_t>(n);
    return count >= text.size() ? text : text.substr(text.size() - count);
}

std::string Abbreviate(const std::string& text, int maxLength, bool middle) {
    const UTF16String units = ToUTF16(text);
    const int length = static_cast<int>(units.size());
    if (length <= maxLength)
        return text;
    // With a limit of 10 and 15 units, the middle form keeps 3 at the front and 4 at the back, 10
    // with the dots; the end form keeps 7. The limits at 0 stop small maximums from going
    // negative. The dots are written even then, so a maximum below 3 gives a longer result.
    int headEnd = std::max(middle ? maxLength / 2 - 2 : maxLength - 3, 0);
    int tailStart = middle ? length - std::max(maxLength / 2 - 1, 0) : length;
    // A cut between the two halves of a surrogate pair drops the half that would remain: the head
    // gives up its last unit here, and the tail skips its first one below.
    if (headEnd > 0 && U16_IS_LEAD(units[headEnd - 1]))
        --headEnd;
    if (tailStart < length && U16_IS_TRAIL(units[tailStart]))
        ++tailStart;
    return FromUTF16(units.data(), headEnd) + "..." +
           FromUTF16(units.data() + tailStart, length - tailStart);
}

std::vector<std::string> Split(const std::string& text,
                               const std::vector<std::string>& delimiters) {
    std::string cuts;
    for (const std::string& delimiter : delimiters) {
        // Only one-byte delimiters take part, because the search below looks for any single byte
        // of the collected set. Delimiters of other lengths are passed over.
        if (delimiter.size() == 1)
            cuts += delimiter;
    }
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = cuts.empty() ? std::string::npos : text.find_first_of(cuts, start);
        const size_t stop = end == std::string::npos ? text.size() : end;
        // Empty pieces are dropped, so "a,,b" gives two pieces and delimiters at either end add
        // none.
        if (stop > start)
            pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return pieces;
}

std::string ToCRLF(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            result += "\r\n";
            // The line feed of an existing pair is skipped along with its carriage return, so text
            // that already has such line ends comes back the same. Without this, each pair would
            // become two line ends.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

std::string RemoveLineFeeds(std::string text) {
    // Carriage returns stay, so "\r\n" becomes "\r".
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

std::string RemoveAmpersands(const std::string& text) {
    return RemoveChar(text, '&');
}

std::string RemoveChar(const std::string& text, char c) {
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), c), result.end());
    return result;
}

std::string RemoveChars(const std::string& text, const std::string& set) {
    std::string result = text;
    result.erase(std::remove_if(result.begin(), result.end(),
                                [&set](char c) { return set.find(c) != std::string::npos; }),
                 result.end());
    return result;
}

std::string ReplaceChars(const std::string& text, const std::string& set, char with) {
    std::string result = text;
    std::replace_if(
        result.begin(), result.end(), [&set](char c) { return set.find(c) != std::string::npos; },
        with);
    return result;
}

std::string ControlCharsToSpaces(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        // Where char is signed, bytes of 128 and above are negative and would pass the test below
        // 32. The cast keeps the bytes of UTF-8 characters from turning into spaces.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 && byte != 7 && byte != 9 && byte != 10 && byte != 13)
            c = ' ';
    }
    return result;
}

std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement) {
    // An empty search would be found at the same position for ever, since the position advances by
    // the length of the search.
    if (search.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    size_t copied = 0;
    for (size_t found = text.find(search); found != std::string::npos;
         found = text.find(search, copied)) {
        result.append(text, copied, found - copied);
        result += replacement;
        // The search goes on in the original text, so a replacement is never searched itself and
        // occurrences don't overlap: replacing "aa" by "b" in "aaa" gives "ba".
        copied = found + search.size();
    }
    result.append(text, copied);
    return result;
}

std::string ReplaceAllRepeated(const std::string& text, const std::string& search,
                               const std::string& replacement) {
    if (search.empty() || search == replacement)
        return text;
    // A replacement that contains the search would bring it back on every round and never end, so
    // such a pair gets a single pass.
    if (replacement.find(search) != std::string::npos)
        return ReplaceAll(text, search, replacement);
    std::string result = text;
    // Nothing before the last replacement can start a new occurrence except the bytes that
    // overlap it, so the search resumes there instead of at the start.
    size_t from = 0;
    for (size_t found = result.find(search); found != std::string::npos;
         found = result.find(search, from)) {
        result.replace(found, search.size(), replacement);
        // Steps back by one byte less than the search, the furthest an occurrence touching the
        // replacement can begin. Removing "ab" from "aabb" finds it at 1, leaves "ab", restarts at
        // 0 and ends with an empty text.
        from = found > search.size() - 1 ? found - (search.size() - 1) : 0;
    }
    return result;
}

void ReplaceAllNoCase(std::string& text, const std::string& search, const std::string& replacement,
                      bool capitals, bool wholeWords) {
    if (search.empty())
        return;
    const UpperCopy upperText = MakeUpperCopy(text);
    // The search goes through the same mapping as the text, so that "strasse" finds "Straße". Both
    // are "STRASSE" in upper case, and the occurrence maps back to all 7 bytes of the original.
    const std::string upperSearch = MakeUpperCopy(search).upper;
    std::string upperReplacement = replacement;
    ToUpper(upperReplacement);

    // The text after an occurrence is never changed by its replacement, so the search goes on
    // in the one upper-cased copy and the result is assembled piece by piece.
    std::string result;
    bool replaced = false;
    size_t copied = 0;
    size_t from = 0;
    for (size_t found = upperText.upper.find(upperSearch); found != std::string::npos;
         found = upperText.upper.find(upperSearch, from)) {
        const int start = upperText.origin[found];
        // One past the occurrence is a valid index even at the end of the copy. Looking for "s" in
        // "ß" fails here: the copy is "SS", and its inner boundary has the origin -1.
        const int end = upperText.origin[found + upperSearch.size()];
        if (start < 0 || end < 0) {
            from = found + 1; // the occurrence begins or ends inside one character
            continue;
        }
        // Moves past the whole occurrence before the word test, so one that is refused there is
        // not searched again from its second byte.
        from = found + upperSearch.size();
        const size_t textStart = static_cast<size_t>(start);
        const size_t textEnd = static_cast<size_t>(end);
        if (wholeWords && !(StartsWord(text, textStart) && EndsWord(text, textEnd)))
            continue;
        // Looks at the original text, not the upper-cased copy: "COLOR" gets the upper-cased
        // replacement and "Color" the given one. The length test comes first, so that a one-byte
        // occurrence doesn't read the byte after it.
        const bool twoCapitals = capitals && textEnd - textStart >= 2 &&
                                 IsAsciiUpper(text[textStart]) && IsAsciiUpper(text[textStart + 1]);
        result.append(text, copied, textStart - copied);
        result += twoCapitals ? upperReplacement : replacement;
        copied = textEnd;
        replaced = true;
    }
    // Without a replacement the caller's text is left untouched, and the copy of the remaining
    // part is skipped.
    if (!replaced)
        return;
    result.append(text, copied);
    text = std::move(result);
}

std::string ReplaceAccentedLetterNames(const std::string& text) {
    // The replacements are plain ASCII, so no pass can produce a byte that a later pass looks for,
    // and the order of the three doesn't matter.
    std::string result = ReplaceAll(text, "\xE8", "E-UMLAUT");
    result = ReplaceAll(result, "\xEC", "I-UMLAUT");
    return ReplaceAll(result, "\xE7", "A-ACCENT");
}

int Find(const std::string& text, const std::string& needle, bool caseInsensitive) {
    if (!caseInsensitive) {
        const size_t found = text.find(needle);
        return found == std::string::npos ? -1 : static_cast<int>(found);
    }
    // The caseless search answers -1 for an empty text even when the needle is empty, while the
    // exact search finds an empty needle at 0. Only ASCII letters match across case; other bytes
    // must be equal.
    if (text.empty() || needle.size() > text.size())
        return -1;
    const auto sameLetter = [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); };
    for (size_t start = 0; start + needle.size() <= text.size(); ++start) {
        if (std::equal(needle.begin(), needle.end(), text.begin() + static_cast<long>(start),
                       sameLetter))
            return static_cast<int>(start);
    }
    return -1;
}

void ToPascalString(const std::string& text, unsigned char (&buffer)[256]) {
    // The first byte holds the length, which limits the text to 255 bytes; the rest is cut. No
    // terminator is written, and buffer bytes beyond the count keep their old contents.
    const size_t count = std::min<size_t>(text.size(), 255);
    buffer[0] = static_cast<unsigned char>(count);
    std::copy_n(text.begin(), count, buffer + 1);
}

std::string FromPascalString(const unsigned char* pascalString) {
    if (!pascalString)
        return {};
    // The length comes from the first byte, so zero bytes inside the text are kept. The caller
    // must supply at least that many bytes after it.
    return std::string(reinterpret_cast<const char*>(pascalString + 1), pascalString[0]);
}

std::string GetExtension(const std::string& name) {
    // The last dot counts: "a.tar.gz" gives "gz", and a name ending in a dot gives an empty
    // string.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

const QSString& GetEmptyString() {
    static const QSString empty;
    return empty;
}

std::string RemoveParenthetical(const std::string& name) {
    const std::string trimmed = TrimLeft(name);
    // Cuts at the first parenthesis, while GetParenthetical starts at the last one: "Ann (A) (B)"
    // gives "Ann" here and "(B)" there. A name that begins with a parenthesis leaves nothing.
    return TrimmedName(trimmed, 0, std::min(trimmed.find('('), trimmed.size()));
}

std::string GetParenthetical(const std::string& name) {
    const size_t open = name.rfind('(');
    // The result keeps its parenthesis and whatever follows, so "A (b) c" gives "(b) c".
    return open == std::string::npos ? std::string() : TrimmedName(name, open, name.size());
}

std::string MakeUniqueName(const std::vector<std::string>& existingNames, const std::string& base) {
    const std::unordered_set<std::string> taken(existingNames.begin(), existingNames.end());
    if (!taken.count(base))
        return base;
    // Numbering starts at 2, the base name standing for the first: with "Scene" and "Scene 2"
    // taken, the answer is "Scene 3". The loop ends because the list is finite. The new name is
    // not recorded, so the caller must add it before asking for another.
    for (size_t n = 2;; ++n) {
        std::string candidate = base + " " + std::to_string(n);
        if (!taken.count(candidate))
            return candidate;
    }
}

bool VersionLess(const std::string& a, const std::string& b) {
    return VersionCompare(a, b, false);
}

std::string GetLatestVersionBelow(const std::vector<std::string>& versions,
                                  const std::string& version) {
    // VersionLess is not a strict weak order ('1.2' is equivalent to '1.2.0' and to '1.2.1',
    // which are not equivalent to each other), so sorting by it would be undefined; the
    // greatest is chosen by the transitive order with absent components as 0.
    const std::string* latest = nullptr;
    for (const std::string& candidate : versions) {
        // Two orders are at work: the strict one decides whether a candidate is below the limit,
        // and the padded one picks the greatest. Among "1.2", "1.10" and "1.3" below "2.0", the
        // answer is "1.10". The negation lets a later equal candidate win, so "1.2.0" after "1.2"
        // is the one returned.
        if (VersionLess(candidate, version) &&
            (!latest || !VersionCompare(candidate, *latest, true)))
            latest = &candidate;
    }
    return latest ? *latest : std::string();
}

} // namespace QSStringUtils
