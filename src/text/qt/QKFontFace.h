// A face the program measures and draws text with: its design metrics scaled to any size, and
// the raw fonts that draw it. Measuring at the size asked would round each advance to 1/64 of a
// pixel (FreeMono at 12 gives 7.1875, not 7.2), which loses 3/4 point over a script line.
#pragma once

#include <QFont>
#include <QList>
#include <QRawFont>
#include <QString>

#include <map>
#include <vector>

class QSFontSpec;

// Main thread only: faces are cached for the process.
class QKFontFace {
public:
    // The face of a resolved font (family, weight and italic; the size does not count).
    static const QKFontFace& Get(const QFont& font);
    // The face of a font spec, resolved through QKFontResolver.
    static const QKFontFace& ForSpec(const QSFontSpec& spec);

    explicit QKFontFace(const QFont& font);

    const QFont& GetFont() const { return mFont; }
    // The face actually drawn, which can differ from the family and style asked for.
    QString GetFamilyName() const { return mDesign.familyName(); }
    QString GetStyleName() const { return mDesign.styleName(); }

    // Metrics at a size in points (or in any unit the drawing uses).
    double GetAscent(double size) const { return Scaled(mDesign.ascent(), size); }
    double GetDescent(double size) const { return Scaled(mDesign.descent(), size); }
    double GetLeading(double size) const { return Scaled(mDesign.leading(), size); }

    // One glyph for each character of the text; a character the face lacks gets glyph 0.
    QList<quint32> GetGlyphs(const QString& text) const;
    std::vector<double> GetAdvances(const QList<quint32>& glyphs, double size) const;
    double MeasureWidth(const QString& text, double size) const;

    // A raw font that draws at the size. It comes from the Qt font, never from a file, so that
    // a PDF embeds the face and its text stays searchable.
    QRawFont GetRawFont(double size) const;

private:
    double Scaled(double designValue, double size) const {
        return designValue * size / mUnitsPerEm;
    }

    // The design advance of each glyph, asked of Qt once: Qt loads the glyph from the face
    // every time it is asked.
    double DesignAdvance(quint32 glyph) const;

    QFont mFont;
    // At a pixel size of its units per em, so that design metrics come out unrounded.
    QRawFont mDesign;
    double mUnitsPerEm = 1;
    mutable std::vector<double> mDesignAdvances;
    mutable std::map<double, QRawFont> mSized;
};
