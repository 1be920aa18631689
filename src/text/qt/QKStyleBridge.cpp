/*
 * Translates colours, character styles and alignments value by value, keeping no state. An
 * attributed string passes through all the layers: each of its runs is clamped to the text, its
 * font description becomes a character format, and the colours in that go through the colour
 * conversion.
 */
#include "text/qt/QKStyleBridge.h"

#include "text/formats/QSAttributedString.h"
#include "text/formats/QSFontDesc.h"

#include <QBrush>
#include <QString>

#include <algorithm>

#include <cmath>

namespace {
constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;
constexpr int kJustified = 3;

// Rounds to the nearest step, since truncation could lose one on the way back from Qt: 0.5 gives
// 32767.5 and so 32768.
int ToCoreComponent(float component) {
    return static_cast<int>(std::rint(component * 65535.0f));
}
} // namespace

QColor QKToQColor(const QSColor& color) {
    return QColor::fromRgbF(static_cast<float>(color.GetRed() / 65535.0),
                            static_cast<float>(color.GetGreen() / 65535.0),
                            static_cast<float>(color.GetBlue() / 65535.0), 1.0f);
}

QSColor QKFromQColor(const QColor& color) {
    if (!color.isValid())
        return QSColor::kInvalid;
    const QColor rgb = color.toRgb();
    return QSColor(ToCoreComponent(rgb.redF()), ToCoreComponent(rgb.greenF()),
                   ToCoreComponent(rgb.blueF()));
}

QTextCharFormat QKToCharFormat(const QSFontDesc& format) {
    QTextCharFormat look;
    const uint64_t valid = format.GetValidStyleMask();
    const uint64_t style = format.GetStyle();
    // A valid style that is off is written out as normal weight, which is not the same as leaving
    // the property unset.
    if ((valid & QSFontSpec::kBold) != 0)
        look.setFontWeight((style & QSFontSpec::kBold) != 0 ? QFont::Bold : QFont::Normal);
    if ((valid & QSFontSpec::kItalic) != 0)
        look.setFontItalic((style & QSFontSpec::kItalic) != 0);
    constexpr uint64_t kUnderlines =
        QSFontSpec::kUnderline | QSFontSpec::kWordUnderline | QSFontSpec::kDottedUnderline;
    // One valid underline bit is enough to decide the property. With only the dotted bit valid and
    // clear, the result is an explicit "no underline", even if the style has the plain bit set.
    if ((valid & kUnderlines) != 0) {
        const uint64_t underline = style & valid & kUnderlines;
        if ((underline & QSFontSpec::kWordUnderline) != 0)
            look.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        else if ((underline & QSFontSpec::kDottedUnderline) != 0)
            look.setUnderlineStyle(QTextCharFormat::DotLine);
        else if (underline != 0)
            look.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        else
            look.setUnderlineStyle(QTextCharFormat::NoUnderline);
    }
    if ((valid & QSFontSpec::kStrikeout) != 0)
        look.setFontStrikeOut((style & QSFontSpec::kStrikeout) != 0);
    if (format.IsTextColorValid())
        look.setForeground(QBrush(QKToQColor(format.GetTextColor())));
    if (format.IsBackgroundColorValid())
        look.setBackground(QBrush(QKToQColor(format.GetBackgroundColor())));
    return look;
}

QList<QTextLayout::FormatRange> QKToFormatRanges(const QSAttributedString& text) {
    // Counted in UTF-16 units, as QTextLayout counts, and not in the bytes of the UTF-8 text.
    const int length = static_cast<int>(QString::fromStdString(text.GetText()).size());
    QList<QTextLayout::FormatRange> looks;
    for (const QSAttributeRun& run : text.GetRuns()) {
        const int start = std::clamp(run.mRange.start, 0, length);
        // Using start as the lower bound turns a reversed run into an empty one. In a text of 10
        // units, a run from 8 to 14 becomes 2 units at 8, and one from 12 to 14 collapses at 10
        // and is skipped.
        const int end = std::clamp(run.mRange.end, start, length);
        if (end > start)
            looks.push_back({start, end - start, QKToCharFormat(run.mFormat)});
    }
    return looks;
}

Qt::Alignment QKToQtAlignment(int alignment) {
    switch (alignment) {
    case kCentre:
        return Qt::AlignHCenter;
    case kRight:
        return Qt::AlignRight;
    case kJustified:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

int QKFromQtAlignment(Qt::Alignment alignment) {
    // The mask removes vertical flags, so right combined with vertically centred still matches
    // right.
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter:
        return kCentre;
    case Qt::AlignRight:
        return kRight;
    case Qt::AlignJustify:
        return kJustified;
    default:
        return kLeft;
    }
}
