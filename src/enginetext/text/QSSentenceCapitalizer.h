// Recognises the start of a sentence while the writer types: after a sentence-ending mark and a
// space, a lower-case letter becomes its capital. Titles and other abbreviations that end in a
// period start no sentence.
#pragma once

#include "core/strings/QSStringResourceID.h"

#include <cstdint>
#include <string>
#include <utility>

class QSKey;

// The string-table entry that lists the abbreviations, separated by white space, each with its
// period.
extern const QSStringResourceID kQSCapitalizerAbbreviations;

class QSSentenceCapitalizer {
public:
    QSSentenceCapitalizer();

    // Feeds one typed character; when it starts a sentence, the character becomes its capital
    // and the key that capital's key.
    void AddCharacter(QSKey& key, uint16_t& character);
    // Back to the middle of a sentence, with no word seen.
    void Reset();

    // Whether the buffer's first word, period included, is a listed abbreviation, case aside.
    static bool IsAbbreviation(const std::u16string& buffer);
    // The word around the position: (length, length) when no word is left after it.
    static std::pair<int, int> GetWordBounds(const std::u16string& text, int position,
                                             bool periodsInWords);

    int32_t GetState() const { return mState; }
    const std::u16string& GetBuffer() const { return mBuffer; }

private:
    static void LoadAbbreviations();

    int32_t mState = 0;
    std::u16string mBuffer;
};
