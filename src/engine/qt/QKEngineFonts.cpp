#include "engine/qt/QKEngineFonts.h"

#include "engine/qt/QKEngineLineCache.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKFontResolver.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QHash>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// A page of text uses a handful of fonts; the entries start again beyond this.
constexpr size_t kMostEntries = 256;
constexpr double kCourierPitch = 0.6;

QString FamilyOf(const pg_font_request& font) {
    if (font.name_length <= 0)
        return QString::fromLatin1(QSFontMappingMgr::kScriptFontName);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(font.name), font.name_length);
}

// A request as the entries know it: the name as the document gives it (none for the script
// font), the size and the two traits. Lookups compare the request's own characters, so that
// finding an entry makes no string.
struct RequestKey {
    std::u16string_view mName;
    double mSize;
    bool mBold;
    bool mItalic;
};

RequestKey KeyOf(const pg_font_request& font) {
    const auto* name = reinterpret_cast<const char16_t*>(font.name);
    return {font.name_length > 0 ? std::u16string_view(name, size_t(font.name_length))
                                 : std::u16string_view(),
            font.size, font.bold, font.italic};
}

struct StoredKey {
    std::u16string mName;
    double mSize;
    bool mBold;
    bool mItalic;

    RequestKey View() const { return {mName, mSize, mBold, mItalic}; }
};

struct KeyHash {
    using is_transparent = void;
    size_t operator()(const RequestKey& key) const {
        return std::hash<std::u16string_view>{}(key.mName) ^ (std::hash<double>{}(key.mSize) << 2) ^
               (size_t(key.mBold) << 1) ^ size_t(key.mItalic);
    }
    size_t operator()(const StoredKey& key) const { return (*this)(key.View()); }
};

struct KeyEqual {
    using is_transparent = void;
    // Sizes compare by their bits, so that a size that is not a number still finds its entry.
    // The names compare as bytes, which the library compares many at a time rather than one
    // character after another; an empty name, the script font's, has no characters to compare.
    static bool Same(const RequestKey& a, const RequestKey& b) {
        return std::bit_cast<uint64_t>(a.mSize) == std::bit_cast<uint64_t>(b.mSize) &&
               a.mBold == b.mBold && a.mItalic == b.mItalic && a.mName.size() == b.mName.size() &&
               (a.mName.empty() || std::memcmp(a.mName.data(), b.mName.data(),
                                               a.mName.size() * sizeof(char16_t)) == 0);
    }
    bool operator()(const StoredKey& a, const StoredKey& b) const {
        return Same(a.View(), b.View());
    }
    bool operator()(const RequestKey& a, const StoredKey& b) const { return Same(a, b.View()); }
    bool operator()(const StoredKey& a, const RequestKey& b) const { return Same(a.View(), b); }
};

using EntryMap =
    std::unordered_map<StoredKey, std::unique_ptr<QKEngineFontEntry>, KeyHash, KeyEqual>;

// The entries by request, and the one found last: a line measures and draws its runs one
// after the other in mostly one font, so the last entry answers most requests without hashing
// the name.
struct FontEntries {
    EntryMap mMap;
    const EntryMap::value_type* mLast = nullptr;

    void Clear() {
        mLast = nullptr;
        mMap.clear();
    }
};

FontEntries& Entries() {
    // A plain static: a cache of font entries by request, which no test needs to see.
    static FontEntries sEntries;
    // The faces belong to Qt's font database: the entries go with the Qt application.
    static const bool sEmptiedAtExit = [] {
        qAddPostRoutine([] { Entries().Clear(); });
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
    const RequestKey key = KeyOf(font);
    FontEntries& entries = Entries();
    if (entries.mLast != nullptr && KeyEqual::Same(key, entries.mLast->first.View()))
        return *entries.mLast->second;
    const auto found = entries.mMap.find(key);
    if (found != entries.mMap.end()) {
        entries.mLast = &*found;
        return *found->second;
    }
    if (entries.mMap.size() >= kMostEntries) {
        // The line cache holds on to faces by address only; faces outlive the entries.
        entries.Clear();
    }
    const QString family = FamilyOf(font);
    QSFontSpec spec = QSFontSpec::MakeApplicationFont();
    spec.SetName(family.toStdString());
    spec.SetStyle((font.bold ? QSFontSpec::kBold : 0) | (font.italic ? QSFontSpec::kItalic : 0));
    auto entry = std::make_unique<QKEngineFontEntry>();
    entry->mFamily = family;
    entry->mFace = &QKFontFace::ForSpec(spec);
    entry->mSize = font.size;
    entry->mKind = QKEngineFontKind(family, *entry->mFace);
    if ((entry->mKind & 0x0F) == kQKFontCourier)
        entry->mCourierAdvance = QKEngineCourierAdvance(*entry);
    StoredKey stored{std::u16string(key.mName), key.mSize, key.mBold, key.mItalic};
    entries.mLast = &*entries.mMap.emplace(std::move(stored), std::move(entry)).first;
    return *entries.mLast->second;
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
        const double advance = entry.mCourierAdvance;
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
