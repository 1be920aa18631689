// Lays out and draws the short texts of the drawing context (labels, headers, cards): one line at
// a point, paragraphs wrapped or shortened to a width, in one face at one size. Glyphs sit at the
// face's design advances, so drawn text is exactly as wide as it measures.
#pragma once

#include "text/qt/QKFontFace.h"

#include <QColor>
#include <QList>
#include <QString>

#include <vector>

class QPainter;
class QPointF;
class QSFontSpec;

class QKTextPainter {
public:
    // A text with the glyph and the advance of each of its code points.
    struct Text {
        QList<uint> mCodePoints;
        QList<quint32> mGlyphs;
        std::vector<double> mAdvances;
    };

    // A run of the text's code points, [begin, end).
    struct Line {
        int mBegin = 0;
        int mEnd = 0;
        double mWidth = 0;
        // Whether the line ends its paragraph, which justification leaves ragged.
        bool mEndsParagraph = true;
    };

    // The spec's face at its size times the scale, in its text colour, underlined by its style
    // bit 0x4. A negative size (the interface font's) counts by its absolute value.
    QKTextPainter(const QSFontSpec& spec, double scale);
    // The same, in the face the spec resolves to, found already.
    QKTextPainter(const QKFontFace& face, const QSFontSpec& spec, double scale);

    const QKFontFace& GetFace() const { return *mFace; }
    double GetSize() const { return mSize; }
    double GetAscent() const { return mFace->GetAscent(mSize); }
    double GetDescent() const { return mFace->GetDescent(mSize); }
    double GetLineHeight() const;

    Text Shape(const QString& text) const;
    // The width of the text as one line.
    double Measure(const QString& text) const;
    // The paragraphs of the text (split at line breaks) broken after blanks into lines no wider
    // than the width, blanks at a line's end not counted; a word wider than the width is broken
    // between characters.
    std::vector<Line> Wrap(const Text& text, double width) const;
    // The text itself when it fits the width or has one character; else the longest start of
    // it, at least one character, followed by "…"; empty for a width below 2 or an empty text.
    QString Shorten(const QString& text, double width) const;

    // Draws a line of the text with the start of its baseline at the point; extra space is
    // shared among the line's inner blanks (for justified text).
    void DrawLine(QPainter& painter, const Text& text, const Line& line,
                  const QPointF& baselineStart, double extraSpace = 0) const;
    // The whole text as one line.
    void Draw(QPainter& painter, const QString& text, const QPointF& baselineStart) const;

    void SetColor(const QColor& color) { mColor = color; }

private:
    const QKFontFace* mFace;
    double mSize;
    QColor mColor = Qt::black;
    bool mUnderline = false;
};
