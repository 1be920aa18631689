/*
 * Measures runs under a fake clock and fake timers to check that a repeated run is not shaped
 * again, and that a timer turn drops lines left unused too long. The cache is one shared object,
 * so the fixture empties it before each test and starts its own purge.
 */
#include "engine/qt/QKEngineLineCache.h"

#include "engine/qt/QKEngineFonts.h"
#include "support/core/FakeClock.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"
#include "support/engine/qt/QtEngineRecord.h"

namespace {

// The fake clock counts in microseconds.
constexpr uint64_t kSecond = 1000000;

} // namespace

class QKEngineLineCacheTest : public ::testing::Test {
protected:
    QKEngineLineCacheTest() {
        QKEngineLineCache::The().Clear();
        mPurge.Start();
    }
    ~QKEngineLineCacheTest() override { mPurge.Stop(); }

    void Measure(const std::u16string& text) {
        const std::u16string family = u"Arial";
        pg_font_request font;
        font.name = reinterpret_cast<const uint16_t*>(family.data());
        font.name_length = int64_t(family.size());
        std::vector<float> positions(text.size() + 1);
        QKEngineMeasureRun(QKEngineFontEntryFor(font),
                           reinterpret_cast<const uint16_t*>(text.data()), int64_t(text.size()),
                           positions.data());
    }

    // Declared before the purge, the clock and the timer factory are there when it starts and are
    // destroyed after it.
    FakeClock mClock{1000 * kSecond};
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
    QKEngineLineCachePurge mPurge;
};

TEST_F(QKEngineLineCacheTest, ARunMeasuredTwiceIsShapedOnce) {
    // The count is compared with its value here, so shaping done by earlier tests does not matter.
    const int64_t shaped = QKEngineLineCache::The().GetShapedCount();
    Measure(u"hello");
    Measure(u"hello");
    EXPECT_EQ(QKEngineLineCache::The().GetShapedCount(), shaped + 1);
    Measure(u"world");
    EXPECT_EQ(QKEngineLineCache::The().GetShapedCount(), shaped + 2);
}

TEST_F(QKEngineLineCacheTest, ThePurgeDropsLinesUnusedForHalfAnHourOnATimerTurn) {
    // The constructor's Start made this one timer, which FireAll runs by hand.
    ASSERT_EQ(mTimers->Alive().size(), 1u);
    EXPECT_EQ(mTimers->Alive()[0]->mInterval, QKEngineLineCachePurge::kPeriodMs);
    Measure(u"old");
    mClock.Advance(1000 * kSecond);
    Measure(u"recent");
    // Lookups came less than three seconds ago: the purge waits.
    mClock.Advance(2 * kSecond);
    mTimers->FireAll();
    EXPECT_EQ(QKEngineLineCache::The().GetSize(), 2u);
    // "old" now went unused exactly 1800 seconds: it stays.
    mClock.Advance(798 * kSecond);
    mTimers->FireAll();
    EXPECT_EQ(QKEngineLineCache::The().GetSize(), 2u);
    // One microsecond over 1800 seconds is enough to drop "old". "recent", unused for 800 seconds,
    // stays.
    mClock.Advance(1);
    mTimers->FireAll();
    EXPECT_EQ(QKEngineLineCache::The().GetSize(), 1u);
}
