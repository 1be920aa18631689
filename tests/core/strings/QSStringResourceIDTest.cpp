#include "core/strings/QSStringResourceID.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A table that no identifier of the process has been counted in yet: the counters live for the
// process, which may run a test more than once.
std::string FreshTable(const std::string& name) {
    static int sRuns = 0;
    return name + " " + std::to_string(++sRuns);
}
} // namespace

TEST(QSStringResourceIDTest, CountedIdentifiersAreNumberedPerTableInDefinitionOrder) {
    const std::string tableA = FreshTable("Counted A");
    const std::string tableB = FreshTable("Counted B");
    const QSStringResourceID a0(tableA);
    const QSStringResourceID b0(tableB);
    const QSStringResourceID a1(tableA);
    const QSStringResourceID a2(tableA);
    const QSStringResourceID b1(tableB);

    EXPECT_EQ(a0.GetIndex(), 0);
    EXPECT_EQ(a1.GetIndex(), 1);
    EXPECT_EQ(a2.GetIndex(), 2);
    EXPECT_EQ(b0.GetIndex(), 0);
    EXPECT_EQ(b1.GetIndex(), 1);
    EXPECT_EQ(a2.GetTable(), tableA);
}

TEST(QSStringResourceIDTest, ExplicitIndexLeavesTheCounterAlone) {
    const std::string tableC = FreshTable("Counted C");
    const QSStringResourceID fixed(tableC, 42);
    const QSStringResourceID counted(tableC);

    EXPECT_EQ(fixed.GetIndex(), 42);
    EXPECT_EQ(counted.GetIndex(), 0);
    EXPECT_EQ(fixed, QSStringResourceID(tableC, 42));
    EXPECT_NE(fixed, QSStringResourceID("Counted D", 42));
}
