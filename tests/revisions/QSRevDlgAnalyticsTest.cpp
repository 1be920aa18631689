/*
 * Checks that the revisions dialogs' usage codes are collected as a set and sent to the analytics
 * tracker when Report is called. A recording tracker stands in for the real one and writes each
 * event as text into a vector the fixture owns, so a test can compare names, groups and order in
 * one go. Codes are recorded first and reported afterwards, and reporting empties the set.
 */
#include "revisions/QSRevDlgAnalytics.h"

#include "core/base/QSAnalytics.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps each event with its group.
class GroupRecorder : public QSAnalyticsTracker {
public:
    explicit GroupRecorder(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string& group,
                    const std::string& text) override {
        // The text is added only when there is one, so an event without it reads
        // "ModeOnOff/RevisionsDialog".
        mEvents.push_back(event + "/" + group + (text.empty() ? "" : "/" + text));
    }

private:
    std::vector<std::string>& mEvents;
};

class QSRevDlgAnalyticsTest : public ::testing::Test {
protected:
    std::vector<std::string> mEvents;
    // The recorder keeps a reference to mEvents, so mEvents must be declared first to outlive it.
    ScopedFake<QSAnalyticsTracker, GroupRecorder> mTracker{mEvents};
};

TEST_F(QSRevDlgAnalyticsTest, EachCodeIsReportedOnceInCodeOrder) {
    QSRevDlgAnalytics analytics;
    analytics.Record(QSRevDlgAnalytics::kChangeMarkLoc);
    analytics.Record(QSRevDlgAnalytics::kModeOnOff);
    // Recorded a second time and before ModeOnOff's turn in code order, yet ChangeMarkLoc comes
    // out once and last.
    analytics.Record(QSRevDlgAnalytics::kChangeMarkLoc);
    analytics.Report();
    EXPECT_EQ(mEvents, (std::vector<std::string>{"ModeOnOff/RevisionsDialog",
                                                 "ChangeMarkLoc/RevisionsDialog"}));
    mEvents.clear();
    analytics.Report();
    EXPECT_TRUE(mEvents.empty()) << "reporting empties the set";
}

TEST_F(QSRevDlgAnalyticsTest, DisplayModesAndEditCodesNameTheirEvents) {
    QSRevDlgAnalytics analytics;
    for (int mode = 0; mode <= 4; ++mode)
        analytics.RecordDisplayMode(mode);
    // EditMark is recorded before EditLabel but reported after it, because the order follows the
    // codes. These two go out under the RevisionsEditDialog group.
    analytics.Record(QSRevDlgAnalytics::kEditMark);
    analytics.Record(QSRevDlgAnalytics::kEditLabel);
    analytics.Record(24);
    analytics.Record(-1);
    analytics.Report();
    EXPECT_EQ(mEvents, (std::vector<std::string>{
                           "TMActiveOnly/RevisionsDialog", "TMCollated/RevisionsDialog",
                           "TMAllSets/RevisionsDialog", "TMAllAfterFull/RevisionsDialog",
                           "TMNone/RevisionsDialog", "EditLabel/RevisionsEditDialog",
                           "EditMark/RevisionsEditDialog"}))
        << "codes outside the table are skipped";
}

} // namespace
