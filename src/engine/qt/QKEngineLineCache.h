// The runs the engine shaped to measure or draw them, kept so that measuring and drawing a
// run again costs no shaping, and dropped once unused for half an hour. The purge is a
// periodic action; nothing needs it to run (a conversion without an event loop never does).
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "text/qt/QKFontFace.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Main thread only: lookups and the purge both run there.
class QKEngineLineCache {
public:
    // A shaped run: its glyphs, the unit each glyph belongs to, and the advances at size 1.
    struct Line {
        QList<quint32> mGlyphs;
        std::vector<int64_t> mUnitOfGlyph;
        std::vector<double> mAdvances;
    };

    // The purge leaves the cache alone while lookups came within this time, and drops lines
    // unused for longer than the other (a line used exactly that long ago stays).
    static constexpr uint64_t kIdleBeforePurge = 3ull * 1000000;
    static constexpr uint64_t kLongestUnused = 1800ull * 1000000;

    // The cache held by QSAbstractSingleton<QKEngineLineCache>, made on first use.
    static QKEngineLineCache& The();

    const Line& Get(const QKFontFace& face, const uint16_t* units, int64_t count);
    void Purge();
    size_t GetSize() const { return mLines.size(); }
    // How many lines were shaped since the process began.
    int64_t GetShapedCount() const { return mShaped; }
    void Clear();

private:
    struct Entry {
        const QKFontFace* mFace;
        std::u16string mUnits;
        Line mLine;
        uint64_t mLastUse;
    };

    std::unordered_multimap<uint64_t, Entry> mLines;
    uint64_t mLastLookup = 0;
    int64_t mShaped = 0;
};

// Made on first use; emptied with the Qt application.
template <> struct QSSingletonCreator<QKEngineLineCache> {
    static std::unique_ptr<QKEngineLineCache> Create();
};

// Purges the line cache every ten seconds.
class QKEngineLineCachePurge : public QSPeriodicAction {
public:
    static constexpr int32_t kPeriodMs = 10000;

    void Perform() override { QKEngineLineCache::The().Purge(); }
    // Starts the timer through the installed periodic-action factory, when there is one.
    void Start();
    void Stop() { mInvoker.reset(); }

private:
    std::unique_ptr<QSPeriodicActionInvoker> mInvoker;
};
