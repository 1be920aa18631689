#include "engine/qt/QKEngineFonts.h"

#include "engine/qt/QKEngineLineCache.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKFontResolver.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QHash>

#include <cmath>
#include <memory>

namespace {

// A page of text uses a handful of fonts; the entries start again beyond this.
constexpr qsizetype kMostEntries = 256;
constexpr double kCourierPitch = 0.6;

QString FamilyOf(const pg_font_request& font) {
    if (font.name_length <= 0)
        return QString::fromLatin1(QSFontMappingMgr::kScriptFontName);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(font.name), font.name_length);
}

QString KeyOf(const QString& family, const pg_font_request& font) {
    return family + '|' + QString::number(font.size, 'g', 12) + '|' + (font.bold ? 'b' : '-') +
           (font.italic ? 'i' : '-');
}

QHash<QString, std::shared_ptr<QKEngineFontEntry>>& Entries() {
    // A plain static: a cache of font entries by request, which no test needs to see.
    static QHash<QString, std::shared_ptr<QKEngineFontEntry>> sEntries;
    // The faces belong to Qt's font database: the entries go with the Qt application.
    static const bool sEmptiedAtExit = [] {
        qAddPostRoutine([] { Entries().clear(); });
        return true;
    }();
    (void)sEmptiedAtExit;
    return sEntries;
}

QHash<QString, int>& Kinds() {
    // A plain static: a cache of font kinds by family, which no test needs to see.
    static QHash<QString, int> sKinds;
    return sKinds;
}

} // namespace

int QKEngineFontKind(const QString& family, const QKFontFace& face) {
    const auto found = Kinds().constFind(family);
    if (found != Kinds().constEnd())
        return *found;
    int kind = kQKFontProportional;
    if (QFontInfo(face.GetFont()).fixedPitch())
        kind = kQKFontFixedPitch;
    if (family.contains(QLatin1String("Courier"), Qt::CaseInsensitive))
        kind = kQKFontCourier;
    if (family.contains(QLatin1String("Devanagari"), Qt::CaseInsensitive))
        kind = kQKFontDevanagari;
    if (family.contains(QLatin1String("Quillstone"), Qt::CaseInsensitive))
        kind |= kQKFontProgramFamily;
    Kinds().insert(family, kind);
    return kind;
}

bool QKEngineShapesItself(const QString& family) {
    return family == QLatin1String("Sans Devanagari Quillstone") ||
           family == QLatin1String("Noto Sans Tamil");
}

const QKEngineFontEntry& QKEngineFontEntryFor(const pg_font_request& font) {
    const QString family = FamilyOf(font);
    const QString key = KeyOf(family, font);
    auto& entries = Entries();
    const auto found = entries.constFind(key);
    if (found != entries.constEnd())
        return **found;
    if (entries.size() >= kMostEntries) {
        // The line cache holds on to faces by address only; faces outlive the entries.
        entries.clear();
    }
    QSFontSpec spec;
    spec.SetName(family.toStdString());
    spec.SetStyle((font.bold ? QSFontSpec::kBold : 0) | (font.italic ? QSFontSpec::kItalic : 0));
    auto entry = std::make_shared<QKEngineFontEntry>();
    entry->mFamily = family;
    entry->mFace = &QKFontFace::ForSpec(spec);
    entry->mSize = font.size;
    entry->mKind = QKEngineFontKind(family, *entry->mFace);
    return **entries.insert(key, entry);
}

double QKEngineCourierAdvance(const QKEngineFontEntry& entry) {
    const double pitch = entry.mFace->MeasureWidth(QStringLiteral(" "), entry.mSize);
    const double measured = pitch > 0 ? pitch : entry.mSize * kCourierPitch;
    return double(std::lround(measured));
}

void QKEngineMeasureRun(const QKEngineFontEntry& entry, const uint16_t* units, int64_t count,
                        float* positions) {
    positions[0] = 0;
    if (count <= 0)
        return;
    if ((entry.mKind & 0x0F) == kQKFontCourier) {
        const double advance = QKEngineCourierAdvance(entry);
        for (int64_t i = 0; i <= count; ++i)
            positions[i] = float(double(i) * advance);
        return;
    }
    const QKEngineLineCache::Line& line = QKEngineLineCache::The().Get(*entry.mFace, units, count);
    std::vector<double> widths(size_t(count), 0.0);
    for (qsizetype g = 0; g < line.mGlyphs.size(); ++g)
        widths[size_t(line.mUnitOfGlyph[size_t(g)])] += line.mAdvances[size_t(g)] * entry.mSize;
    double x = 0;
    for (int64_t i = 0; i < count; ++i) {
        x += widths[size_t(i)];
        positions[i + 1] = float(x);
    }
}
