// One line of a plain text being imported as a script: its text and the features the line
// classification reads (indent, capitals, parentheses, final punctuation, words, scene number,
// the line breaks before it), and what the classification decided for it.
#pragma once

#include <cstdint>
#include <string>

class QSTextImportSeparators;

class QSTextImportLine {
public:
    // The element types a line can take (the script's element types), 0 for none.
    static constexpr int32_t kNoType = 0;
    // The sides of a dual dialogue; kNoSide when the line is in none.
    static constexpr int kLeftSide = 0;
    static constexpr int kRightSide = 1;
    static constexpr int kNoSide = 2;

    // Reads the features of the line as read (UTF-8). A line that is empty as read is a scene
    // heading and has no features. In the PDF layout a line that is only a scene number becomes
    // empty and keeps the number; in plain text a number at both ends of a line comes off it.
    void Analyse(const std::string& read, bool pdfLayout, const QSTextImportSeparators& separators);

    // The text as read, and the text after trimming and taking off the scene numbers.
    std::string mRead;
    std::u16string mText;
    // The spaces and tabs before the text.
    int mIndent = 0;
    int mWordCount = 0;
    bool mAllCaps = false;
    bool mHasOpenParen = false;
    bool mStartsWithOpenParen = false;
    bool mHasCloseParen = false;
    bool mEndsWithCloseParen = false;
    // Ends with '.', '!' or '?'.
    bool mEndsWithPunctuation = false;
    bool mFirstWordAllCaps = false;
    bool mEndsWithUpper = false;
    bool mFirstLetterUpper = false;
    bool mHasSceneNumber = false;
    bool mSceneNumberAtBothEnds = false;
    std::string mSceneNumber;
    // The line breaks beyond the first between the line before and this one.
    int mBreakCount = 0;

    // What the classification decided.
    int32_t mType = kNoType;
    bool mDefinite = false;
    bool mInDualDialogue = false;
    bool mStartsDualBlock = false;
    bool mDualContinuation = false;
    bool mJoinsPrevious = false;
    int mDualSide = kNoSide;

    bool IsEmpty() const { return mRead.empty(); }
    bool Is(char16_t only) const { return mText.size() == 1 && mText[0] == only; }
    bool EndsWith(char16_t last) const { return !mText.empty() && mText.back() == last; }
    bool StartsWith(const std::u16string& start) const { return mText.starts_with(start); }
    int Length() const { return static_cast<int>(mText.size()); }

private:
    void TakeSceneNumbers(bool pdfLayout);
    void ReadFeatures(const QSTextImportSeparators& separators);
};
