// The characters that end a word of an imported line: white space and most punctuation, and the
// text engine's line-break character.
#pragma once

#include <array>
#include <string_view>

class QSTextImportSeparators {
public:
    explicit QSTextImportSeparators(char16_t lineBreak);

    // A character above 255 never separates.
    bool IsSeparator(char16_t c) const { return c < mTable.size() && mTable[c]; }

private:
    std::array<bool, 256> mTable{};
};
