#include "enginetext/text/QSRozavTextInvalidation.h"

#include "support/text/RecordingGraphicsImp.h"
#include "text/textinterface/QSTextEvent.h"
#include "text/textinterface/QSTextEventTarget.h"

#include <gtest/gtest.h>

#include <vector>

using Invalidation = QSRozavTextInvalidation;

namespace {

class CollectingTarget : public QSTextEventTarget {
public:
    void HandleTextEvent(const QSTextEvent& event) override {
        mReasons.push_back(event.GetReasons());
    }
    std::vector<int> mReasons;
};

class QSRozavTextInvalidationTest : public ::testing::Test {
protected:
    QSRozavTextInvalidationTest() { mInvalidation.SetInitialised(true); }

    CollectingTarget mTarget;
    Invalidation mInvalidation{&mTarget};
    const QSPaintSurface mShown = ViewSurface({0, 0, 200, 100});
    const QSPaintSurface mMoved = ViewSurface({0, 0, 300, 100});
};

} // namespace

// The reasons of one surface go out together; a request for another surface sends those of the
// first before it collects its own, unless it only scrolls.
TEST_F(QSRozavTextInvalidationTest, ABatchBelongsToOneSurface) {
    mInvalidation.Invalidate(Invalidation::kTextChangedReason, false, mShown);
    mInvalidation.Invalidate(Invalidation::kSelectionReason, false, mShown);
    EXPECT_TRUE(mTarget.mReasons.empty());

    mInvalidation.Invalidate(Invalidation::kAppearanceReason, false, mMoved);
    EXPECT_EQ(mTarget.mReasons, std::vector<int>{3});
    mInvalidation.Invalidate(Invalidation::kScrollReason, false, mShown);
    EXPECT_EQ(mTarget.mReasons, std::vector<int>{3});
    mInvalidation.Invalidate(Invalidation::kSelectionReason, true, mShown);
    EXPECT_EQ(mTarget.mReasons, (std::vector<int>{3, 4 | 8 | 2}));
}

// While stopped, as while the text is written, requests are dropped, and so is what was pending
// when it stopped; restarting collects afresh.
TEST_F(QSRozavTextInvalidationTest, StoppedRequestsAreDropped) {
    mInvalidation.Invalidate(Invalidation::kTextChangedReason, false, mShown);
    mInvalidation.Stop();
    mInvalidation.Invalidate(Invalidation::kSelectionReason, true, mShown);
    EXPECT_TRUE(mTarget.mReasons.empty());

    mInvalidation.Restart();
    mInvalidation.Invalidate(Invalidation::kAppearanceReason, true, mShown);
    EXPECT_EQ(mTarget.mReasons, std::vector<int>{4});
}
