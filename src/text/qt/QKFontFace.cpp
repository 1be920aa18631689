/*
 * Caches one face per family, weight and italic flag, and measures text from design metrics scaled
 * to the size asked. Glyph advances and sized raw fonts are filled in on demand by const methods
 * through mutable members, without locks.
 */
#include "text/qt/QKFontFace.h"

#include "text/qt/QKFontResolver.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>
#include <limits>
#include <memory>

namespace {
// A page draws in a handful of sizes; beyond this the cache starts again.
constexpr size_t kMostSizes = 32;
// The design advance of a glyph not asked of Qt yet.
constexpr double kNotAsked = std::numeric_limits<double>::quiet_NaN();

using FaceCache = QHash<QString, std::shared_ptr<QKFontFace>>;

// A plain static: a cache of raw fonts. They belong to Qt's font database, so the cache empties
// with the Qt application rather than after it.
FaceCache& Faces() {
    static FaceCache sFaces;
    // Initialising this static registers the clean-up exactly once, on the first call. References
    // handed out by Get end when the routine clears the cache.
    static const bool sEmptiedAtExit = [] {
        qAddPostRoutine([] { Faces().clear(); });
        return true;
    }();
    (void)sEmptiedAtExit;
    return sFaces;
}

QString FaceKey(const QFont& font) {
    return font.family() + '|' + QString::number(font.weight()) + '|' +
           (font.italic() ? QLatin1Char('i') : QLatin1Char('r'));
}
} // namespace

const QKFontFace& QKFontFace::Get(const QFont& font) {
    FaceCache& faces = Faces();
    const QString key = FaceKey(font);
    // The hash stores shared pointers, so growing it moves the pointers and not the faces;
    // references returned earlier stay valid.
    auto found = faces.find(key);
    if (found == faces.end())
        found = faces.insert(key, std::make_shared<QKFontFace>(font));
    return **found;
}

const QKFontFace& QKFontFace::ForSpec(const QSFontSpec& spec) {
    return Get(QKFontResolver::ResolveSpec(spec));
}

QKFontFace::QKFontFace(const QFont& font) : mFont(font), mDesign(QRawFont::fromFont(font)) {
    // When the test fails, the units per em stay 1, so Scaled never divides by zero.
    if (mDesign.isValid() && mDesign.unitsPerEm() > 0) {
        mUnitsPerEm = mDesign.unitsPerEm();
        mDesign.setPixelSize(mUnitsPerEm);
    }
}

QList<quint32> QKFontFace::GetGlyphs(const QString& text) const {
    return mDesign.glyphIndexesForString(text);
}

double QKFontFace::DesignAdvance(quint32 glyph) const {
    // The table is indexed by glyph: asking an empty one for glyph 40 makes 41 entries, all marked
    // as not asked. Widening before adding 1 keeps the largest index from wrapping to 0.
    if (glyph >= mDesignAdvances.size())
        mDesignAdvances.resize(size_t(glyph) + 1, kNotAsked);
    double& advance = mDesignAdvances[glyph];
    // NaN is unequal even to itself, hence isnan. An advance of zero counts as an answer and is
    // not asked for again.
    if (std::isnan(advance)) {
        QPointF design;
        mDesign.advancesForGlyphIndexes(&glyph, &design, 1, QRawFont::UseDesignMetrics);
        advance = design.x();
    }
    return advance;
}

std::vector<double> QKFontFace::GetAdvances(const QList<quint32>& glyphs, double size) const {
    std::vector<double> advances;
    advances.reserve(size_t(glyphs.size()));
    // With 1000 units per em, a design advance of 600 at size 12 gives 600 * 12 / 1000 = 7.2.
    for (const quint32 glyph : glyphs)
        advances.push_back(Scaled(DesignAdvance(glyph), size));
    return advances;
}

double QKFontFace::MeasureWidth(const QString& text, double size) const {
    double width = 0;
    // Sums single glyph advances, with no kerning or shaping; empty text measures 0.
    for (const double advance : GetAdvances(GetGlyphs(text), size))
        width += advance;
    return width;
}

QRawFont QKFontFace::GetRawFont(double size) const {
    const auto found = mSized.find(size);
    if (found != mSized.end())
        return found->second;
    // The thirty-third size empties the whole map first. Raw fonts are returned by value, so those
    // already handed out survive this.
    if (mSized.size() >= kMostSizes)
        mSized.clear();
    QRawFont sized = QRawFont::fromFont(mFont);
    sized.setPixelSize(size);
    mSized.emplace(size, sized);
    return sized;
}
