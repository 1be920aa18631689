/*
 * Checks the conversions between points and device units, and the resolutions behind them, against
 * a factory whose two answers the test picks. The fixture begins without a factory and Install
 * puts one in place, so a test that skips Install sees the failure path. The startup test makes
 * its own factory because its value outlives the test.
 */
#include "core/base/QSGraphics.h"

#include "ScopedFake.h"
#include "core/base/QSGraphicsFactory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
class FakeGraphicsFactory : public QSGraphicsFactory {
public:
    FakeGraphicsFactory(float device, float screen) : mDevice(device), mScreen(screen) {}
    float GetResolution() const override { return mDevice; }
    float GetScreenResolution() const override { return mScreen; }

    float mDevice;
    float mScreen;
};

class GraphicsTest : public ::testing::Test {
protected:
    void Install(float device, float screen) {
        mFactory.reset();
        mFactory.emplace(device, screen);
    }
    // Empty until Install runs, which the test without a factory depends on.
    std::optional<ScopedFake<QSGraphicsFactory, FakeGraphicsFactory>> mFactory;
};
} // namespace

TEST_F(GraphicsTest, ConvertsAtTheDeviceOrTheLargerRequestedResolution) {
    struct Case {
        const char* name;
        float device;
        int length;
        unsigned requested;
        // The larger of device and requested counts per 72 points: 36 points at 144 give 36 * 144
        // / 72 = 72 units, and 36 units give 36 * 72 / 144 = 18 points.
        float deviceUnits;
        float points;
    } cases[] = {
        {"no request at 72 dpi", 72, 36, 0, 36, 36},
        {"higher request wins", 72, 36, 144, 72, 18},
        {"lower request loses", 300, 72, 144, 300, 17.28f},
        {"negative length", 72, -36, 144, -72, -18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 96 matches no device value in the table, so converting with the screen resolution would
        // fail the first row.
        Install(c.device, 96);
        EXPECT_FLOAT_EQ(QSGraphics::PointsToDeviceUnits(c.length, c.requested), c.deviceUnits);
        EXPECT_FLOAT_EQ(QSGraphics::DeviceUnitsToPoints(c.length, c.requested), c.points);
    }
}

TEST_F(GraphicsTest, ScreenResolutionComesFromTheFactory) {
    Install(72, 96);
    EXPECT_DOUBLE_EQ(QSGraphics::GetScreenResolution(), 96.0);
    EXPECT_FLOAT_EQ(QSGraphics::GetResolution(0), 72);
}

// No other test asks for the startup resolution, so the first answer is this test's 120, and a
// later change of the factory's answer does not reach it.
TEST(GraphicsStartupTest, TheStartupResolutionIsReadOnceAndKept) {
    ScopedFake<QSGraphicsFactory, FakeGraphicsFactory> factory(120.0f, 96.0f);
    EXPECT_FLOAT_EQ(QSGraphics::GetStartupResolution(), 120);
    factory->mDevice = 300;
    EXPECT_FLOAT_EQ(QSGraphics::GetStartupResolution(), 120);
    EXPECT_FLOAT_EQ(QSGraphics::GetResolution(0), 300);
}

TEST_F(GraphicsTest, WithoutAFactoryConversionsFailClearly) {
    EXPECT_THROW(QSGraphics::PointsToDeviceUnits(36, 0), QSException);
}
