/*
 * Checks the modifier key and double-click functions against a fake QSPlatformInput. The fixture
 * installs the fake, and each test changes its fields before calling the free functions, which
 * read them through the interface.
 */
#include "core/events/QSPlatformInput.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {
class FakeInput : public QSPlatformInput {
public:
    uint32_t GetModifierFlags() const override { return mFlags; }
    double GetDoubleClickInterval() const override { return mInterval; }
    uint32_t GetPressedMouseButtons() const override { return 0; }

    uint32_t mFlags = 0;
    double mInterval = 0.5;
};

class PlatformInputTest : public ::testing::Test {
protected:
    ScopedFake<QSPlatformInput, FakeInput> mInput;
};
} // namespace

TEST_F(PlatformInputTest, ModifierKeysReadTheCurrentFlags) {
    mInput->mFlags = QSPlatformInput::kShiftFlag | QSPlatformInput::kCommandFlag;
    EXPECT_TRUE(QSIsModifierKeyDown(0x38));
    EXPECT_TRUE(QSIsModifierKeyDown(0x37));
    EXPECT_FALSE(QSIsModifierKeyDown(0x3A));
    EXPECT_FALSE(QSIsModifierKeyDown(0x3B));
    // With every flag set, a false answer can only come from the key code. 0x138 shares its low
    // byte with 0x38, so the whole code must be compared.
    mInput->mFlags = ~0u;
    EXPECT_FALSE(QSIsModifierKeyDown(0x00));
    EXPECT_FALSE(QSIsModifierKeyDown(0x138));
}

TEST_F(PlatformInputTest, DoubleClickIntervalInTenThousandthsOfASecond) {
    struct Case {
        double seconds;
        uint64_t units;
    } cases[] = {{0.5, 5000}, {0.25, 2500}, {0.33337, 3333}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        mInput->mInterval = c.seconds;
        EXPECT_EQ(QSGetDoubleClickInterval(), c.units);
    }
}
