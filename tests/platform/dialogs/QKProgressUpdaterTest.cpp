#include "platform/dialogs/QKProgressUpdater.h"

#include "support/core/RecordingDialogFactory.h"

#include <gtest/gtest.h>

namespace {

class ProgressUpdaterTest : public ::testing::Test {
protected:
    std::vector<std::string> mLog;
    QKProgressUpdater mUpdater{[this] { return std::make_unique<RecordingProgressDialog>(mLog); }};
};

} // namespace

TEST_F(ProgressUpdaterTest, PositionsAdvanceTheWindowByTheirGrowth) {
    mUpdater.Show("Reading", false, 100, false);
    mUpdater.SetValue(10);
    mUpdater.SetValue(25);
    mUpdater.SetMessage("Laying out");
    mUpdater.Hide();
    EXPECT_FALSE(mUpdater.IsShown());
    EXPECT_EQ(mLog, (std::vector<std::string>{"range 0-100", "'Reading'", "+10", "+15",
                                              "'Laying out'", "closed"}));
}

TEST_F(ProgressUpdaterTest, EachShowingStartsFromItsBeginning) {
    mUpdater.Show("First", false, 100, false);
    mUpdater.SetValue(80);
    mUpdater.Hide();
    mLog.clear();
    mUpdater.Show("Second", false, 100, false);
    mUpdater.SetValue(10);
    EXPECT_EQ(mLog, (std::vector<std::string>{"range 0-100", "'Second'", "+10"}));
}

TEST_F(ProgressUpdaterTest, NothingIsShownBeforeShowOrAfterHide) {
    mUpdater.SetValue(10);
    mUpdater.SetMessage("Nobody");
    mUpdater.Show("Reading", false, 100, false);
    mUpdater.Hide();
    mUpdater.SetValue(20);
    EXPECT_EQ(mLog, (std::vector<std::string>{"range 0-100", "'Reading'", "closed"}));
}
