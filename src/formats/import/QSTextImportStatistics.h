// What the readings of an imported text learn about it as a whole: how long its lines are and
// how much of it is blank (first reading), and at which indents and widths its cues,
// parentheticals, dialogue and action stand (second reading). The classification of a line asks
// these once the second reading is over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QSTextImportLine;

class QSTextImportStatistics {
public:
    // --- First reading: every line as read.
    void CountLine(const std::string& read);
    // The counts become the whitespace percentage and the hard-wrapped flag.
    void EndFirstReading();
    int GetWhitespacePercentage() const { return mWhitespacePercentage; }
    // No line reaches 91 bytes: the text was wrapped by hand.
    bool IsHardWrapped() const { return mHardWrapped; }
    // The longest line's bytes, its leading blanks left out: the width the text was set in.
    int GetLongestLine() const { return mLongestLine; }

    // --- Second reading.
    void BeginSecondReading();
    // A line whose element a definite rule decided.
    void CountDefinite(const QSTextImportLine& line);
    // A line no definite rule decided, after a scene heading.
    void CountAfterSceneHeading(const QSTextImportLine& line);
    // The averages and the flags; the look-ups answer from now on.
    void EndSecondReading();
    // All-capital action lines outnumber the others.
    bool HasCapitalAction() const { return mCapitalAction; }
    // Dialogue lines mostly have an empty line before them.
    bool HasDoubleSpacedDialogue() const { return mDoubleSpacedDialogue; }
    bool IsMultiCamera() const { return mCapitalAction && mDoubleSpacedDialogue; }
    bool HasShortDialogue() const { return mShortDialogue; }
    bool HasShortAction() const { return mShortAction; }

    // --- Look-ups; 0 or -1 until the second reading is over.
    // The element type first seen at the indent, 0 when none.
    int32_t GetTypeOfIndent(int indent) const;
    // The indent first seen for the type, -1 when none.
    int GetIndentOfType(int32_t type) const;
    // How a length (UTF-16 units) compares with the lines of the type: 0 about average, 1
    // shorter, 2 longer than any, -1 otherwise or when the text says nothing about it.
    int CompareWidth(int length, int32_t type) const;

private:
    struct IndentEntry {
        int mCount;
        int mIndent;
        int32_t mType;
    };
    struct WidthEntry {
        int mCount;
        int mTotal;
        int mLongest;
        int32_t mType;
        int mAverage;
    };
    const WidthEntry* FindWidth(int32_t type) const;
    void CountAction(const QSTextImportLine& line);

    int mLines = 0;
    int mWhitespaceLines = 0;
    int mLongestLine = 0;
    int mWhitespacePercentage = 0;
    bool mHardWrapped = false;

    std::vector<IndentEntry> mIndents;
    std::vector<WidthEntry> mWidths;
    int mCapitalActionLines = 0;
    int mOtherActionLines = 0;
    int mDialogueAfterBreaks = 0;
    int mDialogueWithoutBreaks = 0;
    bool mCapitalAction = false;
    bool mDoubleSpacedDialogue = false;
    bool mShortDialogue = false;
    bool mShortAction = false;
    bool mEnabled = false;
};
