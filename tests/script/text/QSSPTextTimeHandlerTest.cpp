// The script text's timed redraw: once when it comes due, and never after the text has gone.
#include "core/events/QSEvent.h"
#include "core/events/QSInputActivity.h"
#include "support/core/FakeClock.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qs::test;

// A script text that counts the redraws of its paint surface.
class RedrawCountingText : public QSSPText {
public:
    RedrawCountingText() : QSSPText(nullptr, false) {}
    void InvalidatePaintSurface() override { ++mRedraws; }
    int mRedraws = 0;
};

class SPTextTimeHandlerTest : public ScriptTextTest {
protected:
    ScopedFake<QSInputActivity, QSInputActivity> mNoRecentInput;
    FakeClock mClock{1000000};
};

TEST_F(SPTextTimeHandlerTest, TheTimedRedrawDrawsThePaintSurfaceOnceWhenItComesDue) {
    RedrawCountingText text;
    text.RedrawTimer().RedrawAt(1002500);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(text.mRedraws, 0);
    mClock.Set(1002500);
    EXPECT_FALSE(QSTimeHandler::RunTimeHandlers());
    EXPECT_EQ(text.mRedraws, 1);
}

TEST_F(SPTextTimeHandlerTest, ATextThatGoesLeavesNoTimedRedrawBehind) {
    {
        RedrawCountingText text;
        text.RedrawTimer().RedrawAt(1002500);
    }
    mClock.Set(1002500);
    EXPECT_FALSE(QSTimeHandler::RunTimeHandlers());
}

} // namespace
