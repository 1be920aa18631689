// One usage event reported through the tracker the windowed program installs: dropped at once
// while the writer has not consented, appended to the usage log while the session runs.
#include "analytics/QSAnalyticsSession.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "support/core/FakePreferences.h"
#include "core/files/QSDirectoryFactory.h"
#include "support/core/ScopedFake.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// Names as varied as the call sites', with and without a category.
const std::array<const std::string*, 6> kNames = {
    &QSUsageEvents::kEventUndo,         &QSUsageEvents::kEventAddTag,
    &QSUsageEvents::kEventDblClkAddBeat, &QSUsageEvents::kEventApplyFontSizeAll,
    &QSUsageEvents::kEventScriptPageView, &QSUsageEvents::kEventCompleteSprint};
// Must keep six entries, since ReportEvents indexes it with a literal 6.
const std::array<const std::string*, 6> kCategories = {
    &QSUsageEvents::kCategoryNavigator, &QSUsageEvents::kCategoryTags,
    &QSUsageEvents::kCategoryRuruRired, &QSUsageEvents::kCategoryCards,
    &QSUsageEvents::kCategoryImage,     &QSUsageEvents::kCategoryCombine};
const std::string kEmpty;

// Every folder role in one fresh temporary folder, removed at the end.
class BenchFolders : public QSDirectoryFactory {
public:
    BenchFolders() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qs-bench-XXXXXX").string();
        // mRoot is set only once mkdtemp has made the folder and put its real name into pattern.
        if (::mkdtemp(pattern.data()) != nullptr)
            mRoot = pattern;
    }
    ~BenchFolders() override {
        std::error_code error;
        // The error_code overload reports a failed removal instead of throwing a filesystem_error,
        // which would end the program if it left a destructor.
        std::filesystem::remove_all(mRoot, error);
    }
    QSDirectory GetBundleDataDirectory() override { return Root(); }
    QSDirectory GetTemplatesDirectory() override { return Root(); }
    QSDirectory GetResourcesDirectory() override { return Root(); }
    QSDirectory GetSpellingDirectory() override { return Root(); }
    QSDirectory GetTutorialDirectory() override { return Root(); }
    QSDirectory GetUserApplicationSupportDirectory() override { return Root(); }
    QSDirectory GetApplicationDataDirectory() override {
        // A subfolder of the same root, so it goes when the root is removed.
        return QSDirectory(QSFileSpec(mRoot / "Quillstone 12"));
    }
    QSDirectory GetUserTemplatesDirectory() override { return Root(); }
    QSDirectory GetDocumentsDirectory() override { return Root(); }
    QSDirectory GetTemporaryDirectory() override { return Root(); }
    QSDirectory GetSharedDirectory() override { return QSDirectory(); }
    QSDirectory GetNoDirectory() override { return QSDirectory(); }

private:
    QSDirectory Root() const { return QSDirectory(QSFileSpec(mRoot)); }
    std::filesystem::path mRoot;
};

// Runs the same loop for both cases, so that they differ only in the stored consent. The fakes are
// destroyed in reverse order: the tracker's first, then the folders', then the preferences.
void ReportEvents(benchmark::State& state, bool consent) {
    FakePreferences preferences;
    // Stored before the tracker is installed and the session started, so that either finds this
    // run's choice.
    preferences.mValues[QSAnalyticsSession::kConsentKey] = consent;
    const ScopedFake<QSDirectoryFactory, BenchFolders> folders;
    // Declared after the folders so that it goes before them. The lambda hands the tracker fixed
    // class names, as no window is opened here.
    const ScopedFake<QSAnalyticsTracker, QSAnalyticsSessionTracker> tracker(
        [] { return QSAnalyticsSession::WindowClasses{"QKScriptWindow", "QKRozavTextView"}; });
    // Starting and stopping stay outside the loop, so only the reporting of events is timed.
    StartUsageAnalytics(QSAnalyticsSession::kEdition);
    size_t i = 0;
    for (auto _ : state) {
        // Even turns pass no category and odd ones do: i = 7 sends kNames[1] with kCategories[1],
        // i = 8 sends kNames[2] with kEmpty. The sequence repeats every six events.
        TrackAnalyticsEvent(*kNames[i % kNames.size()], i % 2 == 0 ? kEmpty : *kCategories[i % 6],
                            kEmpty);
        ++i;
    }
    StopUsageAnalytics();
}

void BM_TrackAnalyticsEventWhileOff(benchmark::State& state) {
    ReportEvents(state, false);
}
// One session serves the whole run, so the events of all its iterations go to the same temporary
// root.
void BM_TrackAnalyticsEventToTheLog(benchmark::State& state) {
    ReportEvents(state, true);
}
} // namespace

BENCHMARK(BM_TrackAnalyticsEventWhileOff);
BENCHMARK(BM_TrackAnalyticsEventToTheLog);
// Supplies the main function, which reads the benchmark flags and runs both cases registered
// above.
BENCHMARK_MAIN();
