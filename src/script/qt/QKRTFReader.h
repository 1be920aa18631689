// Reads the common subset of RTF that word processors write into a QTextDocument: groups,
// ignorable and unknown destinations (skipped), "\'hh" through the document's code page,
// "\uN" with its "\ucN" fallbacks, the font and colour tables, and the character, paragraph,
// indent, alignment and spacing words. Embedded objects and pictures are left out.
#pragma once

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QTextDocument;

class QKRTFReader {
public:
    // Deeper groups are refused: no word processor nests anywhere near as deep.
    static constexpr size_t kMaxGroupDepth = 512;

    explicit QKRTFReader(const std::string& rtf) : mRTF(rtf) {}

    // Appends the RTF's paragraphs to the empty document. Throws "Corrupted file" when the data
    // does not open with "{\rtf" or nests its groups too deep; a missing closing brace is
    // forgiven, as readers do.
    void Read(QTextDocument& document);

    // The UTF-16 unit of the byte in the Windows code page, U+FFFD where it has none.
    static char16_t DecodeByte(unsigned char byte, int codePage);

private:
    // The font table's alternative names ("\falt") are read apart from the names.
    enum class Destination { kText, kSkip, kFontTable, kFontAlternative, kColorTable };

    struct LineSpacing {
        int mValue = 0;
        bool mMultiple = false;
        int mLeading = 0;
    };

    enum class Underline { kNone, kSingle, kDotted, kWord };

    // The character formats of RTF's words; a null family and an invalid colour are none.
    struct Characters {
        QString mFamily;
        int mHalfPoints = 0;
        bool mBold = false;
        bool mItalic = false;
        Underline mUnderline = Underline::kNone;
        bool mStrike = false;
        QColor mForeground;
        QColor mBackground;

        bool operator==(const Characters&) const = default;
        QTextCharFormat ToFormat() const;
    };

    struct State {
        Destination mDestination = Destination::kText;
        Characters mCharacters;
        QTextBlockFormat mParagraph;
        LineSpacing mSpacing;
        int mFallbackLength = 1;
    };

    void ReadControl();
    void HandleWord(const std::string& word, bool hasValue, int value);
    bool HandleCharacterWord(const std::string& word, bool hasValue, int value);
    bool HandleParagraphWord(const std::string& word, bool hasValue, int value);
    void AppendUnit(char16_t unit);
    void AppendByte(unsigned char byte);
    void EndParagraph();
    void Flush();
    void ApplyParagraphFormat();
    void EndFontEntry();
    void EndColorEntry();
    // The colour of the table's entry; invalid for the automatic one and past the table.
    QColor ColorAt(int index) const;

    State& Current() { return mStates.back(); }

    const std::string& mRTF;
    size_t mPosition = 0;
    std::vector<State> mStates;
    QTextCursor mCursor;
    QString mPending;
    Characters mPendingCharacters;
    int mCodePage = 1252;
    std::array<int32_t, 256> mDecoded{}; // 0 until the byte is first decoded
    // Fallback characters of the last "\uN" still to skip.
    int mFallbackToSkip = 0;

    std::map<int, QString> mFonts;
    int mFontNumber = 0;
    QString mFontName;
    QString mFontAlternative;
    // Entry 0 is the automatic colour, which "\cf0" and "\cb0" stand for.
    std::vector<QColor> mColors;
    std::array<int, 3> mComponents{-1, -1, -1};
};
