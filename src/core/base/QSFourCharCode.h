// A four-character code, described either by its text or by its 32-bit number.
#pragma once

#include <cstdint>
#include <string>

class QSFourCharCode {
public:
    // The code of the text's first four bytes, most significant first; bytes past the end
    // of a shorter text count as 0.
    explicit QSFourCharCode(const std::string& text);
    explicit QSFourCharCode(int code);

    // For a text, its first four bytes after padding it with spaces.
    int32_t GetCode() const;
    // The text, or the number in decimal when there is no text.
    std::string ToString() const;

    bool operator==(const QSFourCharCode& other) const;
    bool operator!=(const QSFourCharCode& other) const { return !(*this == other); }
    // Orders by the stored number, so that codes can key a map.
    bool operator<(const QSFourCharCode& other) const { return mCode < other.mCode; }

private:
    std::string mText;
    int32_t mCode;
};
