// The core's string value: UTF-8 bytes in one std::string, with byte positions throughout.
#pragma once

#include <string>
#include <utility>

class QSStringResourceID;

// A length-prefixed byte string: one length byte, then up to 255 bytes. Copying
// carries the length byte and that many bytes.
class QSPascalString {
public:
    QSPascalString() = default;
    explicit QSPascalString(const unsigned char* source);
    QSPascalString(const QSPascalString& other);
    QSPascalString& operator=(const QSPascalString& other);

    // The address of the length byte.
    const unsigned char* Get() const { return mBytes; }
    unsigned char* Get() { return mBytes; }
    int GetLength() const { return mBytes[0]; }

private:
    unsigned char mBytes[256] = {};
};

class QSString {
public:
    QSString() = default;
    // A null pointer gives the empty string.
    QSString(const char* text);
    // A negative count throws std::length_error; a null pointer gives the empty string.
    QSString(const char* text, int count);
    // A negative count throws std::length_error.
    QSString(char c, int count);
    // "%d", or "%X" (the 32-bit pattern in upper-case hexadecimal) when hex is set.
    explicit QSString(int number, bool hex = false);
    // "%u", or "%X" when hex is set.
    explicit QSString(unsigned number, bool hex = false);
    // The bytes of a length-prefixed string; a null pointer gives the empty string.
    explicit QSString(const unsigned char* pascalString);
    // The text of the string-table entry; empty when no table has it.
    explicit QSString(const QSStringResourceID& id);
    QSString(const std::string& text) : mString(text) {}
    QSString(std::string&& text) : mString(std::move(text)) {}

    const char* Data() const { return mString.c_str(); }
    const char* CStr() const { return mString.c_str(); }
    // A position outside [0, length] fails a QS_ASSERT.
    const char* operator[](int position) const;
    char* operator[](int position);
    int GetLength() const { return static_cast<int>(mString.size()); }
    bool IsEmpty() const { return mString.empty(); }

    QSString& operator+=(const QSString& other);
    // A decimal integer after optional white space and sign; -1 when there is none.
    // Values beyond the range of int are clamped to it.
    int ToInt() const;
    QSPascalString ToPascalString() const;
    // Copies the length byte and the bytes; the destination holds at least 256 bytes.
    static void CopyPascalString(unsigned char* destination, const unsigned char* source);
    // The text the installed XML string manager holds for the key; empty without one.
    static QSString FromXMLStringKey(const std::string& key);
    void Reserve(int bytes);

    // -1, 0 or 1 after Unicode case folding.
    int CompareNoCase(const QSString& other) const;
    // Unlike QSStringUtils::EqualsNoCase, texts of different byte lengths can be equal here.
    bool EqualsNoCase(const QSString& other) const;

    // Ranges are half-open byte ranges; an end of -1 means the end of the string. Positions
    // outside the string are clamped to it, and an end before the start is an empty range.
    QSString Substring(int from, int to) const;
    void Erase(int from, int to);
    void Insert(const QSString& text, int position);
    void Replace(const QSString& with, int from, int to);
    int Find(const QSString& needle, int start) const;
    int ReverseFind(const QSString& needle) const;

    // Change the case of the ASCII letters of the range; other bytes stay as they are.
    void ToUpperCase(int from, int to);
    void ToLowerCase(int from, int to);
    void ToTitleCase(int from, int to);

    void TrimLeadingWhitespace();
    void TrimTrailingWhitespace();
    void StraightenQuotes();
    void SmartenQuotes();

    // At most 999 bytes of output are kept; output of no bytes leaves the text as it was.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The start and end (exclusive) of the word around a byte position.
    std::pair<int, int> GetWordRange(int position, bool dotsInWord) const;

    friend bool operator==(const QSString& a, const QSString& b) = default;
    friend auto operator<=>(const QSString& a, const QSString& b) = default;

private:
    enum class CaseChange { kUpper, kLower, kTitle };
    void ChangeCase(int from, int to, CaseChange change);
    // Clamps a range to the string: 0 <= from <= to <= length.
    std::pair<size_t, size_t> ClampRange(int from, int to) const;

    std::string mString;
};

namespace qs {

// A std::string with a virtual destructor, so that classes derived from it can be deleted
// through a qs::string pointer. std::string's own destructor is not virtual: deleting any
// qs::string through a std::string pointer is still undefined.
class string : public std::string {
public:
    string() = default;
    // A null pointer gives the empty string.
    string(const char* text);
    virtual ~string() = default;
};

} // namespace qs
