/*
 * Turns a string into parallel arrays of code points, glyphs and advances, and does its measuring,
 * breaking and drawing from those. Shape comes first: Wrap and DrawLine take its result, and a
 * line's bounds are indexes into the same shaped text it was wrapped from. Measure, Shorten and
 * Draw take a plain string and shape it themselves. The painter keeps just the face, size, colour
 * and underline, so one object can serve many texts.
 */
#include "text/qt/QKTextPainter.h"

#include "text/formats/QSFontSpec.h"
#include "text/qt/QKGlyphRuns.h"
#include "text/qt/QKStyleBridge.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPointF>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
constexpr uint kEllipsis = 0x2026;

// Qt's toUcs4 gives uint where fromUcs4 takes char32_t; the assertion guards the cast between
// them.
QString FromCodePoints(const uint* codePoints, qsizetype count) {
    static_assert(sizeof(uint) == sizeof(char32_t));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints), count);
}

bool IsLineBreak(uint codePoint) {
    return codePoint == '\n' || codePoint == '\r' || codePoint == 0x2028 || codePoint == 0x2029;
}

// The no-break space U+00A0 is deliberately absent from this test: lines do not break after it and
// justification does not widen it.
bool IsBlank(uint codePoint) {
    return codePoint == ' ' || codePoint == '\t' || codePoint == 0x3000;
}

double WidthOf(const QKTextPainter::Text& text, int begin, int end) {
    double width = 0;
    for (int i = begin; i < end; ++i)
        width += text.mAdvances[i];
    return width;
}

// A line of [begin, end), its width without the blanks it ends in.
QKTextPainter::Line MakeLine(const QKTextPainter::Text& text, int begin, int end,
                             bool endsParagraph) {
    // The bounds keep the trailing blanks while the width leaves them out, so alignment by mWidth
    // goes by the visible text.
    int visibleEnd = end;
    while (visibleEnd > begin && IsBlank(text.mCodePoints[visibleEnd - 1]))
        --visibleEnd;
    return {begin, end, WidthOf(text, begin, visibleEnd), endsParagraph};
}

// Breaks one paragraph, [begin, end), into lines.
void WrapParagraph(const QKTextPainter::Text& text, int begin, int end, double width,
                   std::vector<QKTextPainter::Line>& lines) {
    // With advances of 10 and a width of 50, "ab cdef" reaches 50 at "d", and "e" would make 60.
    // The line ends after the blank, as [0, 3) with width 20, and the next starts with "cd"
    // already counted as 20.
    int lineStart = begin;
    int breakAfter = begin; // the end of the last run of blanks on the line
    double lineWidth = 0;
    for (int i = begin; i < end; ++i) {
        const uint codePoint = text.mCodePoints[i];
        if (IsBlank(codePoint)) {
            // Blanks add to the width but never start a new line themselves; the next visible
            // character does.
            lineWidth += text.mAdvances[i];
            breakAfter = i + 1;
            continue;
        }
        // Requiring a character on the line already gives one that is wider than the width a line
        // of its own, instead of an endless run of empty lines.
        if (i > lineStart && lineWidth + text.mAdvances[i] > width) {
            // Without a blank on this line the word itself is split, just before the current
            // character.
            const int lineEnd = breakAfter > lineStart ? breakAfter : i;
            lines.push_back(MakeLine(text, lineStart, lineEnd, false));
            lineStart = lineEnd;
            breakAfter = lineStart;
            lineWidth = WidthOf(text, lineStart, i);
        }
        lineWidth += text.mAdvances[i];
    }
    // Also runs for an empty paragraph, which gives an empty line and so keeps its place among the
    // others.
    lines.push_back(MakeLine(text, lineStart, end, true));
}
} // namespace

QKTextPainter::QKTextPainter(const QSFontSpec& spec, double scale)
    : QKTextPainter(QKFontFace::ForSpec(spec), spec, scale) {}

// The face is kept by address and not owned, so it must outlive the painter.
QKTextPainter::QKTextPainter(const QKFontFace& face, const QSFontSpec& spec, double scale)
    : mFace(&face), mSize(std::abs(spec.GetSize()) * scale),
      mColor(QKToQColor(spec.GetTextColor())),
      mUnderline((spec.GetStyle() & QSFontSpec::kUnderline) != 0) {}

double QKTextPainter::GetLineHeight() const {
    return mFace->GetAscent(mSize) + mFace->GetDescent(mSize) + mFace->GetLeading(mSize);
}

QKTextPainter::Text QKTextPainter::Shape(const QString& text) const {
    Text shaped;
    shaped.mCodePoints = text.toUcs4();
    shaped.mGlyphs = mFace->GetGlyphs(text);
    // The face gives one glyph for each code point; should it not, each is asked alone.
    if (shaped.mGlyphs.size() != shaped.mCodePoints.size()) {
        shaped.mGlyphs.clear();
        for (const uint codePoint : shaped.mCodePoints) {
            const QList<quint32> glyph = mFace->GetGlyphs(FromCodePoints(&codePoint, 1));
            // Glyph 0, the font's missing glyph, stands in for an empty answer and keeps the
            // arrays the same length.
            shaped.mGlyphs.append(glyph.isEmpty() ? 0 : glyph.first());
        }
    }
    shaped.mAdvances = mFace->GetAdvances(shaped.mGlyphs, mSize);
    for (int i = 0; i < shaped.mCodePoints.size(); ++i) {
        // A line break keeps its entry, so that indexes still match, but takes no room when the
        // text is measured as one line.
        if (IsLineBreak(shaped.mCodePoints[i]))
            shaped.mAdvances[i] = 0;
    }
    return shaped;
}

double QKTextPainter::Measure(const QString& text) const {
    const Text shaped = Shape(text);
    return WidthOf(shaped, 0, static_cast<int>(shaped.mCodePoints.size()));
}

std::vector<QKTextPainter::Line> QKTextPainter::Wrap(const Text& text, double width) const {
    std::vector<Line> lines;
    const int count = static_cast<int>(text.mCodePoints.size());
    int begin = 0;
    // Each pass takes one paragraph, and the loop ends only after the one that reaches the end of
    // the text. So an empty text gives one empty line, and "a" followed by a line feed gives [0,
    // 1) and the empty [2, 2).
    while (true) {
        int end = begin;
        while (end < count && !IsLineBreak(text.mCodePoints[end]))
            ++end;
        WrapParagraph(text, begin, end, width, lines);
        if (end == count)
            break;
        // A return and a line feed together end one paragraph.
        begin = end + 1;
        if (text.mCodePoints[end] == '\r' && begin < count && text.mCodePoints[begin] == '\n')
            ++begin;
    }
    return lines;
}

QString QKTextPainter::Shorten(const QString& text, double width) const {
    if (width < 2 || text.isEmpty())
        return {};
    const Text shaped = Shape(text);
    const int count = static_cast<int>(shaped.mCodePoints.size());
    if (count == 1 || WidthOf(shaped, 0, count) <= width)
        return text;
    const double ellipsis = Measure(FromCodePoints(&kEllipsis, 1));
    // At least one character has to go, as the whole text did not fit. Eight characters of 10 with
    // an ellipsis of 10 and a width of 50 drop from 7 to 4 kept, since 40 + 10 just fits. The
    // first character stays even if it and the ellipsis are wider than the width.
    int kept = count - 1;
    double keptWidth = WidthOf(shaped, 0, kept);
    while (kept > 1 && keptWidth + ellipsis > width) {
        --kept;
        keptWidth -= shaped.mAdvances[kept];
    }
    QList<uint> result = shaped.mCodePoints.mid(0, kept);
    result.append(kEllipsis);
    return FromCodePoints(result.constData(), result.size());
}

void QKTextPainter::DrawLine(QPainter& painter, const Text& text, const Line& line,
                             const QPointF& baselineStart, double extraSpace) const {
    if (mSize <= 0 || line.mEnd <= line.mBegin)
        return;
    int innerBlanks = 0;
    if (extraSpace > 0) {
        // Trailing blanks are not counted as sharers, or part of the extra space would vanish past
        // the last visible glyph.
        int visibleEnd = line.mEnd;
        while (visibleEnd > line.mBegin && IsBlank(text.mCodePoints[visibleEnd - 1]))
            --visibleEnd;
        for (int i = line.mBegin; i < visibleEnd; ++i)
            innerBlanks += IsBlank(text.mCodePoints[i]) ? 1 : 0;
    }
    // An extra space of 12 over three inner blanks adds 4 to each; a line without inner blanks
    // ignores it, which also avoids dividing by zero.
    const double perBlank = innerBlanks > 0 ? extraSpace / innerBlanks : 0;

    QList<quint32> glyphs;
    QList<QPointF> positions;
    // The text the glyphs stand for, in UTF-16, and where each glyph's code point begins in it.
    QString shown;
    std::vector<int> offsets;
    double x = 0;
    for (int i = line.mBegin; i < line.mEnd; ++i) {
        const uint codePoint = text.mCodePoints[i];
        if (IsLineBreak(codePoint))
            continue;
        glyphs.append(text.mGlyphs[i]);
        positions.append(QPointF(x, 0));
        // Taken before the append. Code points above U+FFFF add two units to the shown text, so
        // offsets can run ahead of glyph indexes.
        offsets.push_back(int(shown.size()));
        const char32_t unit = codePoint;
        shown += QString::fromUcs4(&unit, 1);
        x += text.mAdvances[i] + (IsBlank(codePoint) ? perBlank : 0);
    }
    QGlyphRun run;
    run.setRawFont(mFace->GetRawFont(mSize));
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(mUnderline);
    // The caller's pen comes back with the restore below.
    painter.save();
    painter.setPen(mColor);
    QKDrawGlyphRun(painter, baselineStart, run, shown, offsets);
    painter.restore();
}

void QKTextPainter::Draw(QPainter& painter, const QString& text,
                         const QPointF& baselineStart) const {
    const Text shaped = Shape(text);
    // DrawLine reads only the bounds of a line, so the width can stay 0. Line breaks in the text
    // are skipped there, and the paragraphs run together.
    const Line whole{0, static_cast<int>(shaped.mCodePoints.size()), 0, true};
    DrawLine(painter, shaped, whole, baselineStart);
}
