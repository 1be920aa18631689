/*
 * Checks how notifications are passed on to the platform's own centre. The fixture installs a fake
 * platform centre that appends each name and object to a log, then posts through a
 * QSNotificationCenter and reads the log back. Further tests call the function that chooses the
 * object for a subject directly, and compare the wrappers that carry plain subjects.
 */
#include "core/notify/QSPlatformNotificationCenter.h"

#include "core/notify/QSMessage.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSSubject.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Mirrored {
    std::string name;
    QSPlatformNotificationObject object;
};

class FakePlatformCenter : public QSPlatformNotificationCenter {
public:
    explicit FakePlatformCenter(std::vector<Mirrored>& log) : mLog(log) {}
    void PostNotification(const std::string& name,
                          const QSPlatformNotificationObject& object) override {
        mLog.push_back({name, object});
    }

private:
    // Refers to the fixture's log, which must outlive the fake. That is why mLog is declared
    // before mPlatform there.
    std::vector<Mirrored>& mLog;
};

class Counterpart : public QSPlatformObject {};

// Either member may be left null, which gives the tests three kinds of platform subject: one with
// a counterpart, one reporting another subject, and one with neither.
class PlatformSubject : public QSSubject, public QSPlatformSubject {
public:
    std::shared_ptr<QSPlatformObject> GetPlatformCounterpart() const override {
        return mCounterpart;
    }
    QSSubject* GetReportedSubject() const override { return mReported; }

    std::shared_ptr<QSPlatformObject> mCounterpart;
    QSSubject* mReported = nullptr;
};

class QSPlatformNotificationCenterTest : public ::testing::Test {
protected:
    std::vector<Mirrored> mLog;
    ScopedFake<QSPlatformNotificationCenter, FakePlatformCenter> mPlatform{mLog};
    QSNotificationCenter mCenter;
};

// std::get throws if the object holds a platform counterpart instead of a wrapper, so a wrong
// alternative fails the test rather than passing as null.
QSSubject* WrappedSubject(const QSPlatformNotificationObject& object) {
    return std::get<QSSubjectWrapper>(object).GetSubject();
}

} // namespace

TEST_F(QSPlatformNotificationCenterTest, EveryDispatchIsMirroredUnderItsName) {
    QSSubject subject;
    mCenter.PostNotification("Text Changed", &subject);
    mCenter.PostNotification("Theme changed", nullptr);
    // An assertion that stops the test, since the lines below index the log.
    ASSERT_EQ(mLog.size(), 2u);
    EXPECT_EQ(mLog[0].name, "Text Changed");
    EXPECT_EQ(WrappedSubject(mLog[0].object), &subject);
    EXPECT_EQ(mLog[1].name, "Theme changed");
    EXPECT_EQ(WrappedSubject(mLog[1].object), nullptr);
}

TEST_F(QSPlatformNotificationCenterTest, BlockedDispatchesAreMirroredBlockedPostsAreNot) {
    // With this filter in force a posted notification never reaches the mirror, while one handed
    // straight to DispatchNotification still does. The log therefore holds one entry, not two.
    QSNotificationFilterScope suppress(mCenter, true);
    mCenter.PostNotification("posted", nullptr);
    QSGenericMessage message("dispatched");
    mCenter.DispatchNotification(QSNotification(&message, nullptr));
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].name, "dispatched");
}

TEST_F(QSPlatformNotificationCenterTest, PlatformSubjectsStandForThemselves) {
    QSSubject other;
    PlatformSubject withCounterpart, reporting, plain;
    withCounterpart.mCounterpart = std::make_shared<Counterpart>();
    reporting.mReported = &other;

    // The counterpart itself is passed on, with no wrapper around it. Without one, the reported
    // subject is wrapped, and failing that the subject itself.
    EXPECT_EQ(std::get<std::shared_ptr<QSPlatformObject>>(
                  QSPlatformNotificationObjectFor(&withCounterpart)),
              withCounterpart.mCounterpart);
    EXPECT_EQ(WrappedSubject(QSPlatformNotificationObjectFor(&reporting)), &other);
    EXPECT_EQ(WrappedSubject(QSPlatformNotificationObjectFor(&plain)), &plain);
}

TEST(QSSubjectWrapper, EqualWhenWrappingTheSameSubject) {
    QSSubject a, b;
    EXPECT_EQ(QSSubjectWrapper(&a), QSSubjectWrapper(&a));
    EXPECT_FALSE(QSSubjectWrapper(&a) == QSSubjectWrapper(&b));
    // A default wrapper holds no subject, the same as one built from null.
    EXPECT_EQ(QSSubjectWrapper(), QSSubjectWrapper(nullptr));
}
