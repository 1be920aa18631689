/*
 * Converts, compares and rewrites text, mostly by turning UTF-8 into ICU's UTF-16 strings with
 * FromUTF8, working there and going back with ToUTF8. Indices, lengths and ranges in the functions
 * that work this way count UTF-16 units, not bytes, though IsSingleCharacter and AbbreviateMiddle
 * count code points. The plain conversions between UTF-8 and UTF-16 do without the ICU string and
 * go through EncodeUTF8 and DecodeUTF8. Where ICU can't supply a service, the functions that
 * change a text leave it as it was, whereas ConvertEncoding throws a QSException.
 */
#include "core/strings/QSStringUtils.h"

#include "core/base/QSException.h"
#include "core/strings/QSNoCaseKey.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <locale>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

constexpr UChar kLeftSingleQuote = 0x2018;
constexpr UChar kRightSingleQuote = 0x2019;
constexpr UChar kLeftDoubleQuote = 0x201C;
constexpr UChar kRightDoubleQuote = 0x201D;

int32_t CheckedLength(size_t size) {
    // ICU takes lengths as int32_t; a larger size would not survive the cast below.
    if (size > static_cast<size_t>(INT32_MAX))
        throw std::length_error("QSStringUtils: text too long for ICU");
    return static_cast<int32_t>(size);
}

icu::UnicodeString FromUTF8(const std::string& text) {
    // Ill-formed bytes become U+FFFD here, so a round trip through ToUTF8 doesn't give them back.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), CheckedLength(text.size())));
}

std::string ToUTF8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// unsigned short and UChar are distinct types, so the units are copied with memcpy rather than
// read through a pointer of the other type.
static_assert(sizeof(UChar) == sizeof(unsigned short));

icu::UnicodeString FromUnits(const unsigned short* units, size_t count) {
    const int32_t length = CheckedLength(count);
    icu::UnicodeString result;
    // getBuffer opens the string for writing, and it can't be used as a string again until
    // releaseBuffer sets its length. Null means that the memory could not be had.
    UChar* buffer = result.getBuffer(length);
    if (!buffer)
        throw std::bad_alloc();
    if (length > 0)
        std::memcpy(buffer, units, count * sizeof(UChar));
    result.releaseBuffer(length);
    return result;
}

QSStringUtils::UTF16String ToUnits(const icu::UnicodeString& text) {
    const UChar* buffer = text.getBuffer();
    if (!buffer || text.length() == 0)
        return {};
    QSStringUtils::UTF16String result(static_cast<size_t>(text.length()), 0);
    std::memcpy(result.data(), buffer, result.size() * sizeof(UChar));
    return result;
}

// Encodes UTF-16 units as UTF-8 with ICU's macros, an unpaired surrogate becoming U+FFFD as
// in ICU's own conversion. One pass measures, so the result is allocated once at its size.
template <typename Unit, typename Emit>
void ForEachCodePoint(const Unit* units, size_t count, Emit emit) {
    for (size_t i = 0; i < count;) {
        UChar32 c = units[i++];
        if (U16_IS_SURROGATE(c)) {
            // D83D DE00 joins to U+1F600. A lead without its trail, as in D83D 0061, gives U+FFFD
            // and leaves i on the 0061, which the next round reads as a letter.
            if (U16_IS_SURROGATE_LEAD(c) && i < count && U16_IS_TRAIL(units[i]))
                c = U16_GET_SUPPLEMENTARY(c, units[i++]);
            else
                c = 0xFFFD;
        }
        emit(c);
    }
}

template <typename Unit> std::string EncodeUTF8(const Unit* units, size_t count) {
    // Most texts, and nearly every font name, are ASCII: those are copied unit for byte.
    if (std::all_of(units, units + count, [](Unit unit) { return unit < 0x80; }))
        return std::string(units, units + count);
    // Both passes must visit the same code points: U8_APPEND_UNSAFE checks no bounds and relies on
    // the measured length. For "aé" the first pass adds 1 + 2, and the second fills just those 3
    // bytes.
    size_t length = 0;
    ForEachCodePoint(units, count, [&length](UChar32 c) { length += U8_LENGTH(c); });
    std::string result(length, '\0');
    size_t out = 0;
    ForEachCodePoint(units, count, [&result, &out](UChar32 c) {
        if (c < 0x80)
            result[out++] = static_cast<char>(c);
        else
            U8_APPEND_UNSAFE(result.data(), out, c);
    });
    return result;
}

// Decoded straight into the result with ICU's UTF-8 macro, which replaces each maximal
// ill-formed subpart by one U+FFFD exactly as ICU's converters do; going through a
// UnicodeString would cost a second large allocation and a copy. UTF-16 never needs more
// units than the UTF-8 has bytes, replacement characters included.
template <typename Unit> std::basic_string<Unit> DecodeUTF8(const std::string& text) {
    const int32_t length = CheckedLength(text.size());
    const char* bytes = text.data();
    std::basic_string<Unit> result(text.size(), 0);
    size_t out = 0;
    for (int32_t i = 0; i < length;) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            result[out++] = static_cast<unsigned char>(bytes[i++]);
            continue;
        }
        UChar32 c;
        // U8_NEXT moves i past what it read and gives a negative c for ill-formed bytes.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            result[out++] = 0xFFFD;
        } else if (c <= 0xFFFF) {
            result[out++] = static_cast<Unit>(c);
        } else {
            // Two units come from four bytes here, so out can't overtake i and the result stays
            // large enough.
            result[out++] = U16_LEAD(c);
            result[out++] = U16_TRAIL(c);
        }
    }
    result.resize(out);
    return result;
}

icu::Locale MakeLocale(const char* language, const char* country) {
    return icu::Locale(language, country);
}

// The caller owns the iterator. An unknown kind or an ICU failure gives null, and TitleCase then
// does nothing.
std::unique_ptr<icu::BreakIterator> MakeBreakIterator(int kind) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale& root = icu::Locale::getRoot();
    std::unique_ptr<icu::BreakIterator> iterator;
    switch (kind) {
    case QSStringUtils::kCharacterBreak:
        iterator.reset(icu::BreakIterator::createCharacterInstance(root, status));
        break;
    case QSStringUtils::kWordBreak:
        iterator.reset(icu::BreakIterator::createWordInstance(root, status));
        break;
    case QSStringUtils::kLineBreak:
        iterator.reset(icu::BreakIterator::createLineInstance(root, status));
        break;
    case QSStringUtils::kSentenceBreak:
        iterator.reset(icu::BreakIterator::createSentenceInstance(root, status));
        break;
    default:
        return nullptr;
    }
    return U_SUCCESS(status) ? std::move(iterator) : nullptr;
}

void TitleCase(std::string& text, int breakKind, const icu::Locale& locale) {
    std::unique_ptr<icu::BreakIterator> iterator = MakeBreakIterator(breakKind);
    if (!iterator)
        return;
    icu::UnicodeString unicode = FromUTF8(text);
    // The iterator sets where a capital falls, and the letters after it are lowered: "hello wORLD"
    // becomes "Hello World" by words and "Hello world" by sentences. The locale picks the case
    // mappings only.
    unicode.toTitle(iterator.get(), locale);
    text = ToUTF8(unicode);
}

void ChangeRangeCase(std::string& text, int from, int to, bool upper) {
    icu::UnicodeString unicode = FromUTF8(text);
    const int32_t length = unicode.length();
    const int32_t start = std::clamp(from, 0, length);
    const int32_t end = to < 0 ? length : std::clamp(to, start, length);
    // The part can change its length, "ß" becoming "SS", so it is cased apart from the text and
    // put back with replaceBetween.
    icu::UnicodeString part = unicode.tempSubStringBetween(start, end);
    if (upper)
        part.toUpper();
    else
        part.toLower();
    unicode.replaceBetween(start, end, part);
    text = ToUTF8(unicode);
}

// Deleters for unique_ptr, so that the ICU C handles are closed on each way out, exceptions
// included.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

struct DetectorCloser {
    void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

// Decodes the bytes with the code page, stopping at the first byte it can't map.
bool DecodeStrictly(const std::string& bytes, const char* codePage, icu::UnicodeString& result) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(codePage, &status));
    if (U_FAILURE(status))
        return false;
    // By default a converter substitutes U+FFFD for bytes it can't map and reports success. With
    // the stop callback such bytes are an error, which is how ConvertToUTF8 tells that a code page
    // doesn't fit.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status))
        return false;
    const int32_t length = CheckedLength(bytes.size());
    // A first call without a buffer only measures. It reports U_BUFFER_OVERFLOW_ERROR when there
    // is output, which U_FAILURE counts as a failure, so that status is let through.
    const int32_t needed =
        ucnv_toUChars(converter.get(), nullptr, 0, bytes.data(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return false;
    // ICU functions return at once when handed a failed status, so it is cleared before the second
    // call.
    status = U_ZERO_ERROR;
    ucnv_reset(converter.get());
    icu::UnicodeString decoded;
    UChar* buffer = decoded.getBuffer(needed);
    if (!buffer)
        throw std::bad_alloc();
    const int32_t written =
        ucnv_toUChars(converter.get(), buffer, needed, bytes.data(), length, &status);
    // The buffer has to be closed on failure too, then with length 0; the caller's result is set
    // only on success.
    decoded.releaseBuffer(U_SUCCESS(status) ? written : 0);
    if (U_FAILURE(status))
        return false;
    result = decoded;
    return true;
}

std::string CodePageError(const char* fromCodePage, const char* toCodePage) {
    return std::string("Cannot convert from code page \"") + (fromCodePage ? fromCodePage : "") +
           "\" to \"" + (toCodePage ? toCodePage : "") + "\"";
}

} // namespace

namespace QSStringUtils {

int GetLength(const std::string& text) {
    return FromUTF8(text).length();
}

unsigned short GetCharAt(const std::string& text, int index) {
    const icu::UnicodeString unicode = FromUTF8(text);
    // 0xFFFF, a noncharacter in Unicode, marks an index outside the text.
    if (index < 0 || index >= unicode.length())
        return 0xFFFF;
    return unicode.charAt(index);
}

bool IsSingleCharacter(const std::string& text) {
    // Counts code points: an emoji of two units is one, while "e" with a separate combining accent
    // is two.
    return FromUTF8(text).countChar32() == 1;
}

std::string Ellipsize(const std::string& text, int maximum, bool middle) {
    const icu::UnicodeString unicode = FromUTF8(text);
    const int32_t length = unicode.length();
    if (length <= maximum)
        return text;
    // The dots take 3 of the maximum: 10 leaves a head of 7, or with middle set a head of 3 and a
    // tail of 4. The max with 0 keeps a small maximum from giving negative lengths.
    int32_t head = std::max(0, middle ? maximum / 2 - 2 : maximum - 3);
    int32_t tail = middle ? std::max(0, maximum / 2 - 1) : 0;
    // Keep whole characters: a head ending on a lead surrogate or a tail starting on a trail
    // one drops that half.
    if (head > 0 && U16_IS_LEAD(unicode.charAt(head - 1)))
        --head;
    int32_t tailStart = length - tail;
    if (tail > 0 && U16_IS_TRAIL(unicode.charAt(tailStart)))
        ++tailStart;
    icu::UnicodeString result(unicode, 0, head);
    result.append(u"...");
    result.append(unicode, tailStart, length - tailStart);
    return ToUTF8(result);
}

UTF16String ToUTF16(const std::string& text) {
    return DecodeUTF8<unsigned short>(text);
}

std::u16string ToU16String(const std::string& text) {
    return DecodeUTF8<char16_t>(text);
}

std::string FromUTF16(const unsigned short* units, int count) {
    if (!units || count <= 0)
        return {};
    return EncodeUTF8(units, static_cast<size_t>(count));
}

std::string FromU16String(const std::u16string& text) {
    return EncodeUTF8(text.data(), text.size());
}

std::string FromUTF16(const unsigned short* nulTerminated) {
    if (!nulTerminated)
        return {};
    size_t count = 0;
    // A zero unit must end the text: nothing else stops this scan.
    while (nulTerminated[count] != 0)
        ++count;
    return EncodeUTF8(nulTerminated, count);
}

void ToUpper(std::string& text) {
    // Uses ICU's default locale and the full mappings, so the number of letters can change:
    // "straße" becomes "STRASSE".
    text = ToUTF8(FromUTF8(text).toUpper());
}

void ToUpper(std::string& text, const char* language, const char* country) {
    text = ToUTF8(FromUTF8(text).toUpper(MakeLocale(language, country)));
}

void ToUpper(UTF16String& text) {
    text = ToUnits(FromUnits(text.data(), text.size()).toUpper());
}

void ToUpper(std::string& text, int from, int to) {
    ChangeRangeCase(text, from, to, true);
}

unsigned short ToUpper(unsigned short unit) {
    // The one-to-one mapping, without a locale: 0xDF (ß) stays as it is, where the text overloads
    // make it "SS".
    return static_cast<unsigned short>(u_toupper(unit));
}

void ToLower(std::string& text) {
    text = ToUTF8(FromUTF8(text).toLower());
}

void ToLower(std::string& text, const char* language, const char* country) {
    text = ToUTF8(FromUTF8(text).toLower(MakeLocale(language, country)));
}

void ToLower(UTF16String& text) {
    text = ToUnits(FromUnits(text.data(), text.size()).toLower());
}

void ToLower(std::string& text, int from, int to) {
    ChangeRangeCase(text, from, to, false);
}

unsigned short ToLower(unsigned short unit) {
    return static_cast<unsigned short>(u_tolower(unit));
}

void ToTitle(std::string& text, int breakKind) {
    TitleCase(text, breakKind, icu::Locale::getDefault());
}

void ToTitle(std::string& text, int breakKind, const char* language, const char* country) {
    TitleCase(text, breakKind, MakeLocale(language, country));
}

bool IsUpper(const std::string& text) {
    const icu::UnicodeString unicode = FromUTF8(text);
    // toUpper changes its object, so the original is kept for the comparison. Text without letters
    // equals its own upper case, so "123" counts as upper case.
    icu::UnicodeString upper = unicode;
    return upper.toUpper() == unicode;
}

bool IsUpper(const std::string& text, const char* language, const char* country) {
    const icu::UnicodeString unicode = FromUTF8(text);
    icu::UnicodeString upper = unicode;
    return upper.toUpper(MakeLocale(language, country)) == unicode;
}

bool IsUpper(unsigned short unit) {
    return u_toupper(unit) == static_cast<UChar32>(unit);
}

char ChangeCharCase(char c, CaseMode mode, bool wordStart, bool sentenceStart) {
    const auto& facet = std::use_facet<std::ctype<char>>(std::locale());
    // In UTF-8, bytes of 128 and above are parts of longer sequences, and changing one alone would
    // break the character.
    if (static_cast<unsigned char>(c) >= 128 || !facet.is(std::ctype_base::alpha, c))
        return c;
    switch (mode) {
    case CaseMode::kTitle:
        return wordStart ? facet.toupper(c) : facet.tolower(c);
    case CaseMode::kLower:
        return facet.tolower(c);
    case CaseMode::kUpper:
        return facet.toupper(c);
    case CaseMode::kSentence:
        return sentenceStart ? facet.toupper(c) : facet.tolower(c);
    case CaseMode::kToggle:
        return facet.is(std::ctype_base::upper, c) ? facet.tolower(c) : facet.toupper(c);
    }
    return c;
}

int CompareNoCase(const std::string& a, const std::string& b) {
    const int8_t order = FromUTF8(a).caseCompare(FromUTF8(b), U_FOLD_CASE_DEFAULT);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    // The size test spares the folding for texts of different byte lengths, but also makes them
    // unequal: the Kelvin sign and "k" match in CompareNoCase and not here.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool EqualsNoCase(const UTF16String& a, const UTF16String& b) {
    return a.size() == b.size() &&
           FromUnits(a.data(), a.size())
                   .caseCompare(FromUnits(b.data(), b.size()), U_FOLD_CASE_DEFAULT) == 0;
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return CompareNoCase(a, b) < 0;
}

std::u16string NoCaseKey(const std::string& text) {
    icu::UnicodeString folded = FromUTF8(text);
    // The folding option must stay the one CompareNoCase uses, or equal keys would no longer mean
    // texts that compare as equal.
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    return std::u16string(reinterpret_cast<const char16_t*>(folded.getBuffer()),
                          static_cast<size_t>(folded.length()));
}

bool IsPrintableASCII(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

int FindCollated(const std::string& text, const std::string& pattern) {
    // Each printable ASCII character has a collation element of its own that none of the others
    // has and none ignores: between such texts a match is an exact one, found without setting up
    // a search.
    if (!pattern.empty() && IsPrintableASCII(text) && IsPrintableASCII(pattern)) {
        // In ASCII text, byte and UTF-16 positions are the same, so both ways return the same kind
        // of index. An empty pattern never gets here, where find would answer 0.
        const size_t found = text.find(pattern);
        return found == std::string::npos ? -1 : int(found);
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search(FromUTF8(pattern), FromUTF8(text), icu::Locale::getUS(), nullptr,
                             status);
    if (U_FAILURE(status))
        return -1;
    const int32_t found = search.first(status);
    if (U_FAILURE(status) || found == USEARCH_DONE)
        return -1;
    return found;
}

void StraightenQuotes(UTF16String& text) {
    for (unsigned short& unit : text) {
        if (unit == kLeftSingleQuote || unit == kRightSingleQuote)
            unit = '\'';
        else if (unit == kLeftDoubleQuote || unit == kRightDoubleQuote)
            unit = '"';
    }
}

void StraightenQuotes(std::string& text) {
    // Works on the UTF-8 bytes of the curly quotes (E2 80 98, 99, 9C and 9D), so that nothing
    // else in the text changes.
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The test of i + 2 keeps a sequence cut off at the end from being read past the text; its
        // bytes are copied as they are.
        if (text[i] == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80') {
            const char last = text[i + 2];
            if (last == '\x98' || last == '\x99' || last == '\x9C' || last == '\x9D') {
                result += (last == '\x98' || last == '\x99') ? '\'' : '"';
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    text = std::move(result);
}

void SmartenQuotes(std::string& text) {
    icu::UnicodeString unicode = FromUTF8(text);
    // The start of the text counts as white space, so a quote there opens.
    bool afterWhiteSpace = true;
    for (int32_t i = 0; i < unicode.length(); ++i) {
        const UChar unit = unicode.charAt(i);
        if (unit == '"')
            unicode.setCharAt(i, afterWhiteSpace ? kLeftDoubleQuote : kRightDoubleQuote);
        else if (unit == '\'')
            unicode.setCharAt(i, afterWhiteSpace ? kLeftSingleQuote : kRightSingleQuote);
        // unit still holds the character from before the replacement. In say "hi" the first quote
        // follows a space and opens, the second follows the i and closes; an apostrophe inside a
        // word gets the closing form.
        afterWhiteSpace = u_isUWhiteSpace(unit);
    }
    text = ToUTF8(unicode);
}

std::vector<int> FindCurlyQuotes(const std::string& text) {
    const icu::UnicodeString unicode = FromUTF8(text);
    std::vector<int> indices;
    // The indices rise and count units: in "é“" the quote is at 1, though it starts at byte 2.
    for (int32_t i = 0; i < unicode.length(); ++i) {
        const UChar unit = unicode.charAt(i);
        if (unit == kLeftSingleQuote || unit == kRightSingleQuote || unit == kLeftDoubleQuote ||
            unit == kRightDoubleQuote)
            indices.push_back(i);
    }
    return indices;
}

std::string RemoveDiacritics(const std::string& text) {
    // A plain static: a cache, since a transliterator is costly to build and not safe to share
    // between threads.
    thread_local std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // NFD splits "é" into e and a combining accent, the filter removes the accent (class Mn),
        // and NFC joins again what was split but lost nothing. Letters without a decomposition,
        // such as "ø", stay.
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("NFD; [:Mn:] Remove; NFC", UTRANS_FORWARD, status));
        // A failure is kept as null for the life of the thread, and later calls on it return their
        // text unchanged.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!transliterator)
        return text;
    icu::UnicodeString unicode = FromUTF8(text);
    transliterator->transliterate(unicode);
    return ToUTF8(unicode);
}

void ConvertToUTF8(std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return;
    // The detector keeps a pointer to the bytes, which stay unchanged until a match wins.
    ucsdet_setText(detector.get(), text.data(), CheckedLength(text.size()), &status);
    int32_t matchCount = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &matchCount, &status);
    if (U_FAILURE(status) || !matches)
        return;
    // The detector lists its best match first, so the first one that decodes without error wins;
    // if none does, the text stays as it is.
    for (int32_t m = 0; m < matchCount; ++m) {
        UErrorCode nameStatus = U_ZERO_ERROR;
        const char* name = ucsdet_getName(matches[m], &nameStatus);
        if (U_FAILURE(nameStatus) || !name)
            continue;
        const uint16_t aliasCount = ucnv_countAliases(name, &nameStatus);
        for (uint16_t a = 0; U_SUCCESS(nameStatus) && a < aliasCount; ++a) {
            const char* alias = ucnv_getAlias(name, a, &nameStatus);
            icu::UnicodeString decoded;
            if (U_SUCCESS(nameStatus) && alias && DecodeStrictly(text, alias, decoded)) {
                text = ToUTF8(decoded);
                return;
            }
        }
    }
}

std::string ConvertEncoding(const std::string& bytes, const char* fromCodePage,
                            const char* toCodePage) {
    if (!fromCodePage || !toCodePage)
        throw QSException(CodePageError(fromCodePage, toCodePage), 0);
    const int32_t length = CheckedLength(bytes.size());
    UErrorCode status = U_ZERO_ERROR;
    // Measures first, as DecodeStrictly does. ucnv_convert substitutes for characters it can't
    // map, so the exceptions come from errors such as an unknown code page name.
    const int32_t needed =
        ucnv_convert(toCodePage, fromCodePage, nullptr, 0, bytes.data(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        throw QSException(CodePageError(fromCodePage, toCodePage), 0);
    std::string result(static_cast<size_t>(needed), '\0');
    if (needed == 0)
        return result;
    status = U_ZERO_ERROR;
    // The buffer has no room for a terminating zero; ICU reports that as a warning, which
    // U_FAILURE doesn't count.
    const int32_t written = ucnv_convert(toCodePage, fromCodePage, result.data(), needed,
                                         bytes.data(), length, &status);
    if (U_FAILURE(status))
        throw QSException(CodePageError(fromCodePage, toCodePage), 0);
    result.resize(static_cast<size_t>(written));
    return result;
}

std::string ConvertChar(char c, const char* fromCodePage, const char* toCodePage) {
    return ConvertEncoding(std::string(1, c), fromCodePage, toCodePage);
}

void ConvertChar(char c, char& firstByte, const char* fromCodePage, const char* toCodePage) {
    const std::string converted = ConvertChar(c, fromCodePage, toCodePage);
    // Keeps one byte of what may be several: 0xE9 from ISO-8859-1 to UTF-8 gives C3 A9, and
    // firstByte is C3.
    firstByte = converted.empty() ? '\0' : converted[0];
}

} // namespace QSStringUtils

std::string QSStringUtils::AbbreviateMiddle(const std::string& text, int most) {
    // The byte offset of each character. UTF-8 continuation bytes have the form 10xxxxxx, which
    // the mask finds, and are passed over, so the cuts below fall between characters.
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            starts.push_back(at);
    const int count = static_cast<int>(starts.size());
    if (count <= most || most < 4)
        return text;
    // For 12 characters and most = 8, head is 2 and tail 3, with the dots 8 in all; an odd
    // remainder goes to the tail. most is at least 4 here, so tail is at least 1 and starts[count
    // - tail] stays inside the list.
    const int head = (most - 3) / 2;
    const int tail = most - 3 - head;
    return text.substr(0, starts[head]) + "..." + text.substr(starts[count - tail]);
}
