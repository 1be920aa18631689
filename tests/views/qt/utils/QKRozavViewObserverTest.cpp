/*
 * Checks that an observer turns notifications about one text into stale cursor rectangles on one
 * view. Each test starts with fresh rectangles, posts through the shared notification center and
 * reads IsStale straight after. The observer owns neither the text nor the view, so the tests also
 * let each of them go first.
 */
#include "views/qt/utils/QKRozavViewObserver.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "views/qt/utils/QKCursorRects.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <utility>

namespace {

using namespace QSNotificationNames;

class QKRozavViewObserverTest : public ::testing::Test {
protected:
    // Rectangles start stale; this update builds them, so that a later change to stale can be
    // seen. It also counts as the first rebuild.
    QKRozavViewObserverTest() { mRects.UpdateCursorAt({1, 1}); }

    void Post(const char* name, QSSubject* subject) {
        QSNotificationCenter::The().PostNotification(name, subject);
    }

    QWidget mView;
    int mRebuilds = 0;
    QKCursorRects mRects{&mView, [this](QKCursorRects&) { ++mRebuilds; }};
    std::shared_ptr<QSRozavText> mText =
        std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
};

TEST_F(QKRozavViewObserverTest, ChangesAndScrollsOfItsTextMarkTheCursorRectanglesStale) {
    const QKRozavUtils::QKRozavViewObserver observer(&mView, mText);
    for (const char* name : {kTextChanged, kScrollPositionChanged}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(mRects.IsStale());
        Post(name, mText->AsSubject());
        EXPECT_TRUE(mRects.IsStale());
        // Builds the rectangles again, so that the next name starts from fresh ones.
        mRects.UpdateCursorAt({1, 1});
    }
    // One rebuild comes from the constructor and one from each of the two notifications.
    EXPECT_EQ(mRebuilds, 3);
}

TEST_F(QKRozavViewObserverTest, OtherTextsAndOtherNotificationsAreIgnored) {
    const QKRozavUtils::QKRozavViewObserver observer(&mView, mText);
    const auto other = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    Post(kTextChanged, other->AsSubject());
    // The right text with another name; the line before has the right name with another text. Both
    // must match.
    Post(kSelectionChanged, mText->AsSubject());
    EXPECT_FALSE(mRects.IsStale());
}

TEST_F(QKRozavViewObserverTest, ATextReleasedBeforeItsObserverIsNotObserved) {
    // The exchange moves the only owner into a temporary that ends with this statement, so the
    // weak pointer has already expired when the observer gets it.
    const std::weak_ptr<QSRozavText> gone = std::exchange(mText, nullptr);
    {
        const QKRozavUtils::QKRozavViewObserver observer(&mView, gone);
        const auto later = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
        Post(kTextChanged, later->AsSubject());
        // With its text gone the observer has no subject, and a notification without one must not
        // pass for a match.
        Post(kTextChanged, nullptr);
    }
    EXPECT_FALSE(mRects.IsStale());
}

TEST_F(QKRozavViewObserverTest, AnObserverDestroyedStopsObserving) {
    { const QKRozavUtils::QKRozavViewObserver observer(&mView, mText); }
    Post(kTextChanged, mText->AsSubject());
    EXPECT_FALSE(mRects.IsStale());
}

// A change after the view is gone reaches nothing: AddressSanitizer reports a view followed
// after its deletion, and no other view's rectangles go stale in its place.
TEST_F(QKRozavViewObserverTest, AViewDeletedBeforeItsObserverIsForgotten) {
    auto view = std::make_unique<QWidget>();
    int rebuildsOfTheDeletedView = 0;
    // A child of the view: deleting the view deletes them.
    auto* rects = new QKCursorRects(
        view.get(), [&rebuildsOfTheDeletedView](QKCursorRects&) { ++rebuildsOfTheDeletedView; });
    // Builds the rectangles once, which is the single rebuild expected at the end.
    rects->UpdateCursorAt({1, 1});
    const QKRozavUtils::QKRozavViewObserver observer(view.get(), mText);
    view.reset();
    Post(kTextChanged, mText->AsSubject());
    // These rectangles belong to the fixture's own view, which was never observed here.
    EXPECT_FALSE(mRects.IsStale());
    EXPECT_EQ(rebuildsOfTheDeletedView, 1);
}

} // namespace
