/*
 * Builds, compares and edits a string of UTF-8 bytes held in mString. Range edits, searches and
 * word look-ups take byte positions, and the range edits first pass through ClampRange, so
 * arguments outside the text are cut to it instead of failing. ASCII case changes and word breaks
 * are worked out here byte by byte, while Unicode comparison, trimming and quote changes are
 * handed to QSStringUtils. Lengths and positions arrive as int and are tested for negative values
 * before a cast to size_t.
 */
#include "core/strings/QSString.h"

#include "core/base/QSException.h"
#include "core/base/QSXMLStringMgr.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiWordChar(unsigned char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}
char AsciiUpper(unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
}
char AsciiLower(unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

// The C library's classes in the "C" locale, written out so that the global locale can't
// change where words break: bytes of 128 and above are neither.
bool IsCSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsCPunct(unsigned char c) {
    return c > ' ' && c < 127 && !IsAsciiWordChar(c);
}

std::string FormatNumber(const char* format, unsigned number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

} // namespace

QSPascalString::QSPascalString(const unsigned char* source) {
    // Without a source the bytes keep their zero initialiser, which is a string of length 0.
    if (source)
        QSString::CopyPascalString(mBytes, source);
}

QSPascalString::QSPascalString(const QSPascalString& other) {
    QSString::CopyPascalString(mBytes, other.mBytes);
}

QSPascalString& QSPascalString::operator=(const QSPascalString& other) {
    QSString::CopyPascalString(mBytes, other.mBytes);
    return *this;
}

QSString::QSString(const char* text) {
    if (text)
        mString = text;
}

QSString::QSString(const char* text, int count) {
    // Tested before the cast, which would turn -1 into the largest size_t.
    if (count < 0)
        throw std::length_error("QSString: negative length");
    if (text)
        mString.assign(text, static_cast<size_t>(count));
}

QSString::QSString(char c, int count) {
    if (count < 0)
        throw std::length_error("QSString: negative length");
    mString.assign(static_cast<size_t>(count), c);
}

QSString::QSString(int number, bool hex) {
    if (hex) {
        // The cast keeps the bit pattern, so -1 gives "FFFFFFFF".
        mString = FormatNumber("%X", static_cast<unsigned>(number));
    } else {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%d", number);
        mString = buffer;
    }
}

QSString::QSString(unsigned number, bool hex) : mString(FormatNumber(hex ? "%X" : "%u", number)) {}

QSString::QSString(const QSStringResourceID& id) : mString(QSStringResourceMgr::GetString(id)) {}

QSString::QSString(const unsigned char* pascalString)
    : mString(QSStringUtils::FromPascalString(pascalString)) {}

const char* QSString::operator[](int position) const {
    QS_ASSERT(position >= 0 && position <= GetLength());
    return mString.c_str() + position;
}

char* QSString::operator[](int position) {
    QS_ASSERT(position >= 0 && position <= GetLength());
    return mString.data() + position;
}

QSString& QSString::operator+=(const QSString& other) {
    mString += other.mString;
    return *this;
}

int QSString::ToInt() const {
    // strtol scans what "%d" scans, but has a defined result on overflow.
    const char* begin = mString.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    // strtol leaves end at begin when it finds no digits. The text "-1" gives the same result, so
    // a caller can't tell the two apart by the value alone.
    if (end == begin)
        return -1;
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

QSPascalString QSString::ToPascalString() const {
    unsigned char bytes[256];
    QSStringUtils::ToPascalString(mString, bytes);
    return QSPascalString(bytes);
}

QSString QSString::FromXMLStringKey(const std::string& key) {
    const QSXMLStringMgr* manager = QSXMLStringMgr::Instance();
    return manager ? QSString(manager->GetString(key)) : QSString();
}

void QSString::CopyPascalString(unsigned char* destination, const unsigned char* source) {
    if (!destination)
        return;
    if (!source) {
        destination[0] = 0;
        return;
    }
    // The length byte doesn't count itself, hence the + 1: a length of 5 moves 6 bytes. memmove
    // allows the two to overlap, as in a self-assignment of QSPascalString.
    std::memmove(destination, source, static_cast<size_t>(source[0]) + 1);
}

void QSString::Reserve(int bytes) {
    if (bytes > 0)
        mString.reserve(static_cast<size_t>(bytes));
}

int QSString::CompareNoCase(const QSString& other) const {
    return QSStringUtils::CompareNoCase(mString, other.mString);
}

bool QSString::EqualsNoCase(const QSString& other) const {
    // Compares the folded texts without a test of length: the Kelvin sign (three bytes) equals "k"
    // (one byte).
    return CompareNoCase(other) == 0;
}

std::pair<size_t, size_t> QSString::ClampRange(int from, int to) const {
    const size_t length = mString.size();
    // On "hello", (1, -1) gives {1, 5}, (3, 99) gives {3, 5} and (4, 2) gives {4, 4}: the max in
    // the last step lifts an end before the start up to it.
    const size_t start = from <= 0 ? 0 : std::min(static_cast<size_t>(from), length);
    const size_t end = to < 0 ? length : std::min(static_cast<size_t>(to), length);
    return {start, std::max(start, end)};
}

QSString QSString::Substring(int from, int to) const {
    const auto [start, end] = ClampRange(from, to);
    return QSString(mString.substr(start, end - start));
}

void QSString::Erase(int from, int to) {
    const auto [start, end] = ClampRange(from, to);
    mString.erase(start, end - start);
}

void QSString::Insert(const QSString& text, int position) {
    // Only the start of the clamped range is used: a negative position inserts at the front, and
    // one past the end appends.
    const size_t at = ClampRange(position, position).first;
    mString.insert(at, text.mString);
}

void QSString::Replace(const QSString& with, int from, int to) {
    const auto [start, end] = ClampRange(from, to);
    mString.replace(start, end - start, with.mString);
}

int QSString::Find(const QSString& needle, int start) const {
    if (start < 0)
        start = 0;
    if (static_cast<size_t>(start) > mString.size())
        return -1;
    const size_t found = mString.find(needle.mString, static_cast<size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int QSString::ReverseFind(const QSString& needle) const {
    const size_t found = mString.rfind(needle.mString);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

void QSString::ChangeCase(int from, int to, CaseChange change) {
    const auto [start, end] = ClampRange(from, to);
    // Starts true, so in title case a range that opens on a letter inside a word gets that letter
    // capitalised.
    bool wordStart = true;
    for (size_t i = start; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(mString[i]);
        const bool isWordChar = IsAsciiWordChar(c);
        // An apostrophe carries the flag on, so "don't" stays one word.
        const bool startsWord = (isWordChar || c == '\'') ? wordStart : true;
        if (IsAsciiLetter(c)) {
            const bool upper =
                change == CaseChange::kUpper || (change == CaseChange::kTitle && startsWord);
            mString[i] = upper ? AsciiUpper(c) : AsciiLower(c);
        }
        // In "don't go" the d clears the flag, the apostrophe hands on false, so the t stays
        // lower, and the space sets it again for the g. A digit clears it too, so "3rd" stays as
        // it is.
        wordStart = isWordChar ? false : startsWord;
    }
}

void QSString::ToUpperCase(int from, int to) {
    ChangeCase(from, to, CaseChange::kUpper);
}
void QSString::ToLowerCase(int from, int to) {
    ChangeCase(from, to, CaseChange::kLower);
}
void QSString::ToTitleCase(int from, int to) {
    ChangeCase(from, to, CaseChange::kTitle);
}

void QSString::TrimLeadingWhitespace() {
    mString = QSStringUtils::TrimLeft(mString);
}

void QSString::TrimTrailingWhitespace() {
    mString = QSStringUtils::TrimRight(mString);
}

void QSString::StraightenQuotes() {
    QSStringUtils::StraightenQuotes(mString);
}

void QSString::SmartenQuotes() {
    QSStringUtils::SmartenQuotes(mString);
}

void QSString::Format(const char* format, ...) {
    if (!format)
        return;
    char buffer[1000];
    va_list arguments;
    va_start(arguments, format);
    // The output goes to a separate buffer first, so the arguments may point into this string's
    // own text.
    const int produced = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the full output would have had: 1500 is cut to the 999 bytes
    // the buffer holds before its zero. A negative result, an encoding error, leaves the text
    // alone.
    if (produced > 0)
        mString.assign(buffer, std::min<size_t>(static_cast<size_t>(produced), sizeof buffer - 1));
}

std::pair<int, int> QSString::GetWordRange(int position, bool dotsInWord) const {
    const int length = GetLength();
    const auto at = [this](int i) { return static_cast<unsigned char>(mString[i]); };
    const auto breaksWord = [&](unsigned char c) {
        return IsCSpace(c) || (IsCPunct(c) && !(dotsInWord && c == '.'));
    };
    // Looks first at the byte before the position, so a position just after a word still finds
    // that word. In "one two", position 3 starts at the e and gives {0, 3}; position 4 starts on
    // the space and gives {4, 7}. The max keeps clamp's bounds in order for an empty text.
    int i = std::clamp(position - 1, 0, std::max(length - 1, 0));
    while (i > 0 && !breaksWord(at(i)))
        --i;
    // Steps over the break that the walk back stopped on, and over further bytes that can't open a
    // word.
    while (i < length && !IsAsciiWordChar(at(i)) && !(dotsInWord && at(i) == '.'))
        ++i;
    if (i >= length)
        return {length, length};
    int end = i;
    while (end < length && !breaksWord(at(end)))
        ++end;
    return {i, end};
}

namespace qs {

// assign must not be given a null pointer, so null leaves the base string empty.
string::string(const char* text) {
    if (text)
        assign(text);
}

} // namespace qs
