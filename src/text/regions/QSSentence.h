// The sentence around a position as a text extracted it: its text and the offset
// where it starts. Smart copy and paste ask it for its range with and without
// trailing blanks.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <string>

class QSSentence {
public:
    QSSentence() = default;
    QSSentence(std::string text, int offset) : mText(std::move(text)), mOffset(offset) {}
    virtual ~QSSentence() = default;

    std::string GetText() const { return mText; }
    // From the offset over the text's bytes.
    QSGenericRange<int> GetRange() const;
    // The same without trailing spaces and returns; (0, 0) for an empty text.
    QSGenericRange<int> GetTrimmedRange() const;

private:
    std::string mText; // UTF-8
    int mOffset = 0;
};
