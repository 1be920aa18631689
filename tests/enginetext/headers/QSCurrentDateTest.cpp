#include "enginetext/headers/QSCurrentDate.h"

#include "support/core/FakeClock.h"

#include <gtest/gtest.h>

TEST(QSCurrentDate, ComesFromTheLocaleData) {
    const std::string date = QSStringUtils::GetCurrentDateString();
    EXPECT_FALSE(date.empty());
    EXPECT_NE(date.find_first_of("0123456789"), std::string::npos);
}

TEST(QSCurrentDate, FollowsTheWallClock) {
    // Noon of 15 June 2026 and of 15 June 2027, far from any midnight of the local time zone.
    FakeWallClock clock(1781524800);
    const std::string date = QSStringUtils::GetCurrentDateString();
    EXPECT_EQ(QSStringUtils::GetCurrentDateString(), date);
    EXPECT_NE(date.find("15"), std::string::npos);
    clock.Advance(365 * 24 * 3600.0);
    EXPECT_NE(QSStringUtils::GetCurrentDateString(), date);
}
