// Writes a QTextDocument as RTF in plain ASCII: a font and a colour table, one "\pard" per
// paragraph with its alignment, indents, space before and line spacing, and one group per run
// with its font, size, bold, italic, underline, strike-through and colours.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <string>
#include <vector>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

class QKRTFWriter {
public:
    explicit QKRTFWriter(const QTextDocument& document) : mDocument(document) {}

    // Paragraphs are separated by "\par"; the first "\pard" follows a line feed. Characters
    // outside printable ASCII are written as "\uN?", tabs as "\tab" and line separators as
    // "\line".
    [[nodiscard]] std::string Write();

private:
    // Appends the UTF-16 text with RTF's escapes.
    static void AppendEscaped(QStringView text, std::string& out);
    void WriteParagraph(const QTextBlock& block, std::string& out);
    void WriteCharacterWords(const QTextCharFormat& format, std::string& out);
    int FontIndex(const QString& family);
    int ColorIndex(const QColor& color);

    const QTextDocument& mDocument;
    std::vector<QString> mFonts;
    QHash<QString, int> mFontIndexes;
    // Entry 0 of the colour table is the automatic colour, so the first real colour is 1.
    std::vector<QRgb> mColors;
    QHash<QRgb, int> mColorIndexes;
};
