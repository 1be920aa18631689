/*
 * Keeps the glyphs, advances and unit offsets of text already shaped, so that measuring and
 * drawing the same run in the same face shapes it once while its entry lasts. Get finds an entry
 * by hash and then by full comparison, or shapes and adds one. Purge drops entries long unused,
 * and only once lookups have paused.
 */
#include "engine/qt/QKEngineLineCache.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSClock.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <functional>

namespace {

// The face counts by address, and the size has no part in the key. Different texts may share a
// key, so Get compares the face and units as well.
uint64_t KeyOf(const QKFontFace& face, const uint16_t* units, int64_t count) {
    const std::u16string_view text(reinterpret_cast<const char16_t*>(units), size_t(count));
    return std::hash<std::u16string_view>{}(text) ^ (std::hash<const void*>{}(&face) << 1);
}

// Whether the units are the same, compared as bytes, which the library compares many at a time
// rather than one character after another.
bool SameUnits(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

QKEngineLineCache::Line Shape(const QKFontFace& face, const uint16_t* units, int64_t count) {
    QKEngineLineCache::Line line;
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(units), count);
    line.mGlyphs = face.GetGlyphs(text);
    // Advances are taken at size 1.0, so one entry serves every size; QKEngineMeasureRun
    // multiplies them by the font size.
    line.mAdvances = face.GetAdvances(line.mGlyphs, 1.0);
    // One glyph for each character: a surrogate pair is one character of two units.
    int64_t unit = 0;
    for (qsizetype i = 0; i < line.mGlyphs.size(); ++i) {
        // For a letter, a surrogate pair and a letter the offsets are 0, 1 and 3. The clamp keeps
        // surplus glyphs on the last unit, as callers index arrays by these offsets.
        line.mUnitOfGlyph.push_back(std::min<int64_t>(unit, count - 1));
        const bool pair = unit + 1 < count && QChar::isHighSurrogate(units[unit]) &&
                          QChar::isLowSurrogate(units[unit + 1]);
        unit += pair ? 2 : 1;
    }
    return line;
}

} // namespace

std::unique_ptr<QKEngineLineCache> QSSingletonCreator<QKEngineLineCache>::Create() {
    // The lines hold glyphs of Qt's font database, so they go with the Qt application.
    static const bool sEmptiedAtExit = [] {
        // The static registers this routine once, even if Create runs again.
        qAddPostRoutine([] { QSAbstractSingleton<QKEngineLineCache>::Reset(); });
        return true;
    }();
    (void)sEmptiedAtExit;
    return std::make_unique<QKEngineLineCache>();
}

QKEngineLineCache& QKEngineLineCache::The() {
    return QSAbstractSingleton<QKEngineLineCache>::The();
}

const QKEngineLineCache::Line& QKEngineLineCache::Get(const QKFontFace& face, const uint16_t* units,
                                                      int64_t count) {
    const uint64_t now = QSClock();
    mLastLookup = now;
    const uint64_t key = KeyOf(face, units, count);
    const std::u16string_view text(reinterpret_cast<const char16_t*>(units), size_t(count));
    auto [first, last] = mLines.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (it->second.mFace == &face && SameUnits(it->second.mUnits, text)) {
            it->second.mLastUse = now;
            return it->second.mLine;
        }
    }
    ++mShaped;
    // The entry copies the text because units belongs to the caller. The returned reference lasts
    // until Purge or Clear removes the entry.
    auto added =
        mLines.emplace(key, Entry{&face, std::u16string(text), Shape(face, units, count), now});
    return added->second.mLine;
}

void QKEngineLineCache::Purge() {
    const uint64_t now = QSClock();
    // A hit or a miss in Get renews mLastLookup, so steady use holds off the whole sweep.
    if (now - mLastLookup < kIdleBeforePurge || mLines.empty())
        return;
    for (auto it = mLines.begin(); it != mLines.end();) {
        if (now - it->second.mLastUse > kLongestUnused)
            it = mLines.erase(it);
        else
            ++it;
    }
}

void QKEngineLineCache::Clear() {
    mLines.clear();
}

void QKEngineLineCachePurge::Start() {
    // Without a factory no repeating purge is set up.
    if (QSPeriodicActionFactory* factory = QSAbstractSingleton<QSPeriodicActionFactory>::Instance())
        mInvoker = factory->CreateRepeatingActionMs(*this, kPeriodMs);
}
