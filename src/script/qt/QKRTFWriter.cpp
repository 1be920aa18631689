/*
 * Turns a QTextDocument into RTF text. The paragraphs are written into a buffer before the tables,
 * because fonts and colours get their numbers as runs first use them; the finished tables are then
 * placed in front. On a page, the side margins are found before any paragraph is written, since
 * paragraph indents are measured from them.
 */
#include "script/qt/QKRTFWriter.h"

#include "script/qt/QKAttributedString.h"
#include "text/qt/QKFontResolver.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kTwipsPerPoint = 20.0;
// RTF counts proportional line spacing in 240ths of a line.
constexpr double kSingleLine = 240.0;
// What a reader without a fixed-pitch family of the document sets it in.
constexpr const char* kFixedPitchFallback = "Courier New";

// No space is added, so the caller must end the word with another backslash, a brace, or a space
// before text.
void AppendWord(std::string& out, const char* word) { out += word; }

void AppendWord(std::string& out, const char* word, long long value) {
    out += word;
    out += std::to_string(value);
}

long long Twips(double points) { return std::llround(points * kTwipsPerPoint); }

} // namespace

void QKRTFWriter::AppendEscaped(QStringView text, std::string& out) {
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        switch (unit) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += static_cast<char>(unit);
            break;
        case u'\t':
            // The space ends the word and is consumed by the reader, which keeps a following
            // letter from joining it.
            out += "\\tab ";
            break;
        case 0x2028:
            out += "\\line ";
            break;
        default:
            if (unit >= 0x20 && unit < 0x7F) {
                out += static_cast<char>(unit);
            } else {
                // RTF's \u takes a signed 16-bit number; "?" is what readers without Unicode show.
                out += "\\u";
                out += std::to_string(static_cast<int16_t>(unit));
                out += '?';
            }
            break;
        }
    }
}

std::string QKRTFWriter::Write() {
    mFonts.clear();
    mFontIndexes.clear();
    mColors.clear();
    mColorIndexes.clear();
    // The default font takes index 0, which "\deff0" below names.
    FontIndex(mDocument.defaultFont().family());

    std::string page;
    if (mPage)
        WritePage(page);
    std::string body;
    for (QTextBlock block = mDocument.begin(); block.isValid(); block = block.next()) {
        WriteParagraph(block, body);
        // The last paragraph gets no "\par", because a reader such as QKRTFReader would open
        // another, empty one after it.
        if (block.next().isValid())
            body += "\\par\n";
    }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
    WriteFontTable(out);
    // The bare ";" takes number 0, which puts mColors[0] at number 1, as ColorIndex counts.
    out += "\n{\\colortbl;";
    for (const QRgb color : mColors) {
        AppendWord(out, "\\red", qRed(color));
        AppendWord(out, "\\green", qGreen(color));
        AppendWord(out, "\\blue", qBlue(color));
        out += ';';
    }
    out += "}\n";
    out += page;
    out += body;
    out += "}";
    return out;
}

void QKRTFWriter::WriteFontTable(std::string& out) const {
    const std::vector<std::string>& ownFamilies = QKFontResolver::GetProgramFamilies();
    out += "{\\fonttbl";
    for (size_t index = 0; index < mFonts.size(); ++index) {
        AppendWord(out, "{\\f", static_cast<long long>(index));
        const std::string family = mFonts[index].toStdString();
        const bool fixedPitch =
            QFontDatabase::isFixedPitch(QKFontResolver::GetFaceFamily(family));
        out += fixedPitch ? "\\fmodern\\fprq1 " : "\\fnil ";
        // Other programs have none of the program's own families, and readers pass over the
        // alternative name: such a family goes by the common one of its kind, which reads back
        // as the script font, with its own name as the alternative.
        const bool own =
            std::find(ownFamilies.begin(), ownFamilies.end(), family) != ownFamilies.end();
        QString name = mFonts[index];
        QString alternative = QLatin1String(kFixedPitchFallback);
        // For a program family the two names trade places, giving "Courier New" with the own name
        // as alternative, and EndFontEntry in QKRTFReader turns that back. Another fixed-pitch
        // family keeps its name and gets "Courier New" as the alternative.
        if (fixedPitch && own)
            std::swap(name, alternative);
        // A ";" ends the name in the table, so the name's own are written as escapes.
        std::string escaped;
        AppendEscaped(name, escaped);
        for (const char c : escaped)
            out += c == ';' ? std::string("\\'3b") : std::string(1, c);
        // "Courier New" itself would be its own alternative, so it goes without.
        if (fixedPitch && name != alternative) {
            out += "{\\*\\falt ";
            AppendEscaped(alternative, out);
            out += "}";
        }
        out += ";}";
    }
    out += "}";
}

// Must run before WriteParagraph, which subtracts the margins found here. With left margins of 72
// and 108 points the page gets "\margl1440", and the second paragraph "\li720" for the 36 points
// beyond it.
void QKRTFWriter::WritePage(std::string& out) {
    // A document has at least one block; a negative indent reaches into the margin.
    mLeftMargin = std::numeric_limits<double>::max();
    mRightMargin = std::numeric_limits<double>::max();
    for (QTextBlock block = mDocument.begin(); block.isValid(); block = block.next()) {
        mLeftMargin = std::min(mLeftMargin, std::max(0.0, block.blockFormat().leftMargin()));
        mRightMargin = std::min(mRightMargin, std::max(0.0, block.blockFormat().rightMargin()));
    }
    AppendWord(out, "\\paperw", Twips(mPage->mWidth));
    AppendWord(out, "\\paperh", Twips(mPage->mHeight));
    AppendWord(out, "\\margl", Twips(mLeftMargin));
    AppendWord(out, "\\margr", Twips(mRightMargin));
    AppendWord(out, "\\margt", Twips(mPage->mTopMargin));
    AppendWord(out, "\\margb", Twips(mPage->mBottomMargin));
    out += '\n';
}

void QKRTFWriter::WriteParagraph(const QTextBlock& block, std::string& out) {
    const QTextBlockFormat format = block.blockFormat();
    // "\pard" clears what the previous paragraph set, so left alignment and zero values need no
    // word.
    out += "\\pard";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        AppendWord(out, "\\qc");
    else if (alignment & Qt::AlignRight)
        AppendWord(out, "\\qr");
    else if (alignment & Qt::AlignJustify)
        AppendWord(out, "\\qj");
    if (const long long left = Twips(format.leftMargin() - mLeftMargin))
        AppendWord(out, "\\li", left);
    if (const long long first = Twips(format.textIndent()))
        AppendWord(out, "\\fi", first);
    if (const long long right = Twips(format.rightMargin() - mRightMargin))
        AppendWord(out, "\\ri", right);
    if (const long long before = Twips(format.topMargin()))
        AppendWord(out, "\\sb", before);
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // 150 percent gives 150 * 240 / 100 = 360.
        AppendWord(out, "\\sl", std::llround(format.lineHeight() * kSingleLine / 100.0));
        AppendWord(out, "\\slmult1");
        break;
    case QTextBlockFormat::MinimumHeight:
        AppendWord(out, "\\sl", Twips(format.lineHeight()));
        AppendWord(out, "\\slmult0");
        break;
    case QTextBlockFormat::FixedHeight:
        // The minus sign marks an exact height; the same number without it would mean a minimum.
        AppendWord(out, "\\sl", -Twips(format.lineHeight()));
        AppendWord(out, "\\slmult0");
        break;
    case QTextBlockFormat::LineDistanceHeight:
        AppendWord(out, "\\slleading", Twips(format.lineHeight()));
        break;
    default:
        break;
    }
    // Ends the last word, at least "\pard", so this space is not read as text.
    out += ' ';
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        // The group confines a run's words, so the next run starts from the paragraph's plain
        // state and needs no words to switch anything off.
        out += '{';
        const size_t wordsStart = out.size();
        WriteCharacterWords(fragment.charFormat(), out);
        // The space ends the last word; without a word it would be text.
        if (out.size() > wordsStart)
            out += ' ';
        AppendEscaped(fragment.text(), out);
        out += '}';
    }
}

void QKRTFWriter::WriteCharacterWords(const QTextCharFormat& format, std::string& out) {
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        AppendWord(out, "\\f", FontIndex(families.first()));
    if (format.fontPointSize() > 0)
        AppendWord(out, "\\fs", std::llround(format.fontPointSize() * 2.0));
    if (format.fontWeight() >= QFont::Bold)
        AppendWord(out, "\\b");
    if (format.fontItalic())
        AppendWord(out, "\\i");
    if (format.boolProperty(QKAttributedString::kWordUnderlineProperty))
        AppendWord(out, "\\ulw");
    else if (format.underlineStyle() == QTextCharFormat::DotLine)
        AppendWord(out, "\\uld");
    else if (format.fontUnderline())
        AppendWord(out, "\\ul");
    if (format.fontStrikeOut())
        AppendWord(out, "\\strike");
    // Without the property foreground() would still return a brush with a colour, and the run
    // would be given one it does not have.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        AppendWord(out, "\\cf", ColorIndex(format.foreground().color()));
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        AppendWord(out, "\\cb", ColorIndex(format.background().color()));
}

// Numbers equal positions in mFonts, which is what WriteFontTable writes; a family first met after
// the table is written would have a number without an entry.
int QKRTFWriter::FontIndex(const QString& family) {
    const auto found = mFontIndexes.constFind(family);
    if (found != mFontIndexes.constEnd())
        return found.value();
    const int index = static_cast<int>(mFonts.size());
    mFonts.push_back(family);
    mFontIndexes.insert(family, index);
    return index;
}

int QKRTFWriter::ColorIndex(const QColor& color) {
    // Transparency is masked off, since the table holds red, green and blue alone; colours that
    // differ just in alpha share an entry.
    const QRgb rgb = color.rgb() & RGB_MASK;
    const auto found = mColorIndexes.constFind(rgb);
    if (found != mColorIndexes.constEnd())
        return found.value();
    mColors.push_back(rgb);
    const int index = static_cast<int>(mColors.size());
    mColorIndexes.insert(rgb, index);
    return index;
}
