#include "core/strings/QSStringResourceID.h"

#include <gtest/gtest.h>

TEST(QSStringResourceIDTest, CountedIdentifiersAreNumberedPerTableInDefinitionOrder) {
    const QSStringResourceID a0("Counted A");
    const QSStringResourceID b0("Counted B");
    const QSStringResourceID a1("Counted A");
    const QSStringResourceID a2("Counted A");
    const QSStringResourceID b1("Counted B");

    EXPECT_EQ(a0.GetIndex(), 0);
    EXPECT_EQ(a1.GetIndex(), 1);
    EXPECT_EQ(a2.GetIndex(), 2);
    EXPECT_EQ(b0.GetIndex(), 0);
    EXPECT_EQ(b1.GetIndex(), 1);
    EXPECT_EQ(a2.GetTable(), "Counted A");
}

TEST(QSStringResourceIDTest, ExplicitIndexLeavesTheCounterAlone) {
    const QSStringResourceID fixed("Counted C", 42);
    const QSStringResourceID counted("Counted C");

    EXPECT_EQ(fixed.GetIndex(), 42);
    EXPECT_EQ(counted.GetIndex(), 0);
    EXPECT_EQ(fixed, QSStringResourceID("Counted C", 42));
    EXPECT_NE(fixed, QSStringResourceID("Counted D", 42));
}
