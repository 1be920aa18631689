// Writes a QTextDocument as RTF in plain ASCII: a font and a colour table, one "\pard" per
// paragraph with its alignment, indents, space before and line spacing, and one group per run
// with its font, size, bold, italic, underline, strike-through and colours. On a page, the
// document also has its paper and margins.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <string>
#include <vector>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

// The paper of a document and its margins above and below the text, in points. The left and
// right margins are the least of the paragraphs' indents, which are then measured from them.
struct QKRTFPage {
    double mWidth = 0;
    double mHeight = 0;
    double mTopMargin = 0;
    double mBottomMargin = 0;
};

class QKRTFWriter {
public:
    // Without a page, the paragraphs' indents are written as the document has them. With one,
    // the document's left and right margins of its blocks are measured from the edges of the
    // paper.
    explicit QKRTFWriter(const QTextDocument& document, const QKRTFPage* page = nullptr)
        : mDocument(document), mPage(page) {}

    // Paragraphs are separated by "\par"; the first "\pard" follows a line feed. Characters
    // outside printable ASCII are written as "\uN?", tabs as "\tab" and line separators as
    // "\line". A fixed-pitch family is named a modern one, with a common family of its kind
    // for readers that do not have it.
    [[nodiscard]] std::string Write();

private:
    void WriteFontTable(std::string& out) const;
    // The page's paper and margins, with the side margins the least of the paragraphs' indents.
    void WritePage(std::string& out);
    // Appends the UTF-16 text with RTF's escapes.
    static void AppendEscaped(QStringView text, std::string& out);
    void WriteParagraph(const QTextBlock& block, std::string& out);
    void WriteCharacterWords(const QTextCharFormat& format, std::string& out);
    int FontIndex(const QString& family);
    int ColorIndex(const QColor& color);

    const QTextDocument& mDocument;
    const QKRTFPage* mPage;
    // On a page, what the paragraphs' left and right indents are measured from.
    double mLeftMargin = 0;
    double mRightMargin = 0;
    std::vector<QString> mFonts;
    QHash<QString, int> mFontIndexes;
    // Entry 0 of the colour table is the automatic colour, so the first real colour is 1.
    std::vector<QRgb> mColors;
    QHash<QRgb, int> mColorIndexes;
};
