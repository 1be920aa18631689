/*
 * Drives the progress updater and the dialog holder against a recording factory and compares the
 * log of what was shown, updated and hidden.
 */
#include "core/ui/QSProgressUpdater.h"

#include "core/ui/QSProgressDialogHolder.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QSProgressUpdaterTest : public ::testing::Test {
protected:
    std::vector<std::string> mLog;
    // Has to stay below mLog, because members are built in order and the factory is handed the
    // log.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mFactory{mLog};
};

} // namespace

TEST_F(QSProgressUpdaterTest, UpdatesAreThinnedToMoreThanOneHundredth) {
    QSProgressUpdater updater;
    updater.Begin("Reading", true, 1000, false);
    // A hundredth of 1000 is 10, and a value must be more than that past the last one reported. So
    // 5 and 10 are dropped, 11 is reported, 21 is dropped and 22 is reported. 15 lies behind and
    // is dropped, and 5000 is cut to 1000.
    for (int value : {5, 10, 11, 21, 22, 15, 5000})
        updater.Update(value);
    EXPECT_EQ(mLog, (std::vector<std::string>{"show Reading 1000", "11", "22", "1000"}));
}

TEST_F(QSProgressUpdaterTest, NestedBeginsAreCountedAndEveryEndHides) {
    QSProgressUpdater updater;
    updater.Begin("outer", true, 10, false);
    // An inner Begin is counted but shows nothing, and its range of 99 is not used.
    updater.Begin("inner", true, 99, false);
    updater.SetMessage("halfway");
    updater.End();
    updater.End();
    updater.End(); // nothing open any more
    EXPECT_EQ(mLog, (std::vector<std::string>{"show outer 10", "'halfway'", "hide", "hide"}));

    mLog.clear();
    updater.Begin("zero", true, 0, false);
    updater.Update(0);
    // With a range of 0 the first update logs "0", and a later 3 adds nothing.
    updater.Update(3);
    EXPECT_EQ(mLog, (std::vector<std::string>{"show zero 0", "0"}));
}

TEST_F(QSProgressUpdaterTest, HolderOpensACancellableDisplayAndClosesIt) {
    {
        QSProgressDialogHolder holder("Compare", "Comparing scripts");
        holder.SetMessage("Page 3");
        EXPECT_TRUE(holder.IsCancelled());
    }
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"open Compare/Comparing scripts", "'Page 3'", "closed"}));
}

TEST(QSProgressUpdater, WithoutADialogFactoryNothingIsShown) {
    const ScopedService<QSDialogFactory> noDialogs;
    QSProgressUpdater updater;
    updater.Begin("x", true, 10, false);
    updater.Update(5);
    updater.End();
    QSProgressDialogHolder holder("t", "c");
    EXPECT_FALSE(holder.IsCancelled());
}
