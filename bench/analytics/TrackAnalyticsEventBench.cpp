// One usage event reported through the tracker the windowed program installs: dropped at once
// while the writer has not consented, appended to the usage log while the session runs.
#include "analytics/QSAnalyticsSession.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {
// Names as varied as the call sites', with and without a category.
const std::array<const std::string*, 6> kNames = {
    &QSUsageEvents::kEventUndo,         &QSUsageEvents::kEventAddTag,
    &QSUsageEvents::kEventDblClkAddBeat, &QSUsageEvents::kEventApplyFontSizeAll,
    &QSUsageEvents::kEventScriptPageView, &QSUsageEvents::kEventCompleteSprint};
const std::array<const std::string*, 6> kCategories = {
    &QSUsageEvents::kCategoryNavigator, &QSUsageEvents::kCategoryTags,
    &QSUsageEvents::kCategoryRuruRired, &QSUsageEvents::kCategoryCards,
    &QSUsageEvents::kCategoryImage,     &QSUsageEvents::kCategoryCombine};
const std::string kEmpty;

void ReportEvents(benchmark::State& state, bool consent) {
    FakePreferences preferences;
    preferences.mValues[QSAnalyticsSession::kConsentKey] = consent;
    QSTemporaryFolder folder;
    const ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> folders(folder.Path());
    const ScopedFake<QSAnalyticsTracker, QSAnalyticsSessionTracker> tracker(
        [] { return QSAnalyticsSession::WindowClasses{"QKScriptWindow", "QKRozavTextView"}; });
    StartUsageAnalytics(QSAnalyticsSession::kEdition);
    size_t i = 0;
    for (auto _ : state) {
        TrackAnalyticsEvent(*kNames[i % kNames.size()], i % 2 == 0 ? kEmpty : *kCategories[i % 6],
                            kEmpty);
        ++i;
    }
    StopUsageAnalytics();
}

void BM_TrackAnalyticsEventWhileOff(benchmark::State& state) {
    ReportEvents(state, false);
}
void BM_TrackAnalyticsEventToTheLog(benchmark::State& state) {
    ReportEvents(state, true);
}
} // namespace

BENCHMARK(BM_TrackAnalyticsEventWhileOff);
BENCHMARK(BM_TrackAnalyticsEventToTheLog);
BENCHMARK_MAIN();
