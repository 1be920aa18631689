/*
 * Checks that an offscreen graphics comes from the installed factory and hands out something to
 * draw on. The direct factory used here returns the target itself, so a fill made through the
 * offscreen object lands in the target's log.
 */
#include "text/graphics/QSOffscreenGraphics.h"

#include "core/base/QSException.h"
#include "support/core/ScopedFake.h"
#include "support/text/DirectOffscreenFactory.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

TEST(OffscreenGraphics, DrawsIntoTheTargetItWasMadeOver) {
    std::vector<std::string> log;
    QSGraphics target(std::make_unique<RecordingGraphicsImp>(log));
    ScopedFake<QSOffscreenGraphicsFactory, DirectOffscreenFactory> factory;
    const QSOffscreenGraphics offscreen(target);
    // Asserted, not just expected, because the pointer is used on the next line.
    ASSERT_EQ(offscreen.GetGraphics(), &target);
    offscreen.GetGraphics()->FillRect({0, 0, 5, 5}, QSColor(0, 0, 0));
    EXPECT_EQ(log, std::vector<std::string>{"fill (0,0,5,5) #000000000000"});
}

TEST(OffscreenGraphics, WithoutAFactoryFailsClearly) {
    std::vector<std::string> log;
    QSGraphics target(std::make_unique<RecordingGraphicsImp>(log));
    EXPECT_THROW(QSOffscreenGraphics offscreen(target), QSException);
}
