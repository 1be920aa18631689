// Reads the words of a text for the spelling checker and knows the word-break characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QSTextInterface;

// A word read by QSWordScanner::GetNextWord.
struct QSScannedWord {
    std::string mWord; // UTF-8, curly quotes straightened
    int32_t mStart = 0;
    int32_t mEnd = 0;
    bool mSecondFlag = false; // left false by the scanner
    bool mFound = false;
};

// The unit at an offset of a text; a space at the end of the text or where the text
// gives no unit.
uint16_t GetCharacterAtOffset(QSTextInterface& text, int32_t offset);

class QSWordScanner {
public:
    // The longest word the scanner returns, in UTF-16 units; longer runs are read in pieces.
    static constexpr int32_t kMaxWordUnits = 255;

    explicit QSWordScanner(QSTextInterface* text);

    // True for a unit of the word-break set, and with punctuation also for a return,
    // '!', ',', '.', ';' and '?'.
    static bool IsWordBreak(uint16_t unit, bool withPunctuation);

    // The first word at or after the position.
    QSScannedWord GetNextWord(int32_t position) const;
    // The words GetNextWord finds one after another from the start, each scan going on from
    // the end of the word before, up to the first that starts at or past the end. The text is
    // read once for them all.
    std::vector<QSScannedWord> GetWordsStartingIn(int32_t start, int32_t end) const;

private:
    QSTextInterface* mText; // not owned
};
