/*
 * Checks how the sprint controller's base class turns progress notifications into calls on its
 * subclass. The fake controller and the usage event recorder append to one vector, so a single
 * comparison covers which calls were made and in what order. Progress goes through the real
 * notification center, which a controller hears only after StartObserving.
 */
#include "sprint/QSSprintController.h"

#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Records the calls the base makes on it, beside the events it reports.
class FakeSprintController : public QSSprintController {
public:
    // Keeps a reference to the vector, which must therefore outlive the controller. The flag is
    // the answer the base gets when it asks whether to post a notification.
    FakeSprintController(std::vector<std::string>& calls, bool postNotification)
        : mCalls(calls), mPostNotification(postNotification) {}
    void ShowSprintDialog() override { mCalls.push_back("show"); }
    void CloseSprintDialog() override { mCalls.push_back("close"); }
    void EndSprint() override { mCalls.push_back("end"); }
    void PostCompletionNotification() override { mCalls.push_back("notification"); }
    bool ShouldPostCompletionNotification() override { return mPostNotification; }
    std::string GetShareMessage() override { return std::string(); }
    bool IsSprintActive() override { return true; }

private:
    std::vector<std::string>& mCalls;
    bool mPostNotification;
};

void PostProgress(const std::string& name, bool completed) {
    // Overriding the name lets a message of the right type go out under another name, which shows
    // that the controller goes by the name.
    class NamedProgress : public QSSprintProgressMessage {
    public:
        NamedProgress(std::string name, bool completed)
            : QSSprintProgressMessage("25:00", completed), mName(std::move(name)) {}
        std::string GetName() const override { return mName; }

    private:
        std::string mName;
    };
    // The message lives in this call's frame, so receivers may use it only while it is being
    // dispatched.
    const NamedProgress message(name, completed);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}
} // namespace

TEST(QSSprintController, CompletesOnceForEachCompletedProgressMessage) {
    struct Case {
        const char* name;
        bool completed;
        bool postNotification;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {QSSprintProgressMessage::kName, false, true, {}},
        {QSSprintProgressMessage::kName, true, true, {"CompleteSprint", "notification", "show"}},
        {QSSprintProgressMessage::kName, true, false, {"CompleteSprint", "show"}},
        {"Sprint Progress Updated", true, true, {}},
    };
    for (const Case& c : cases) {
        // Everything is built anew for each case and destroyed at its end, so no controller of an
        // earlier case hears a later message.
        std::vector<std::string> calls;
        const ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(calls);
        FakeSprintController controller(calls, c.postNotification);
        controller.StartObserving();
        PostProgress(c.name, c.completed);
        EXPECT_EQ(calls, c.calls) << c.name << " " << c.completed;
    }
}

TEST(QSSprintController, StartReportsAndADestroyedControllerHearsNothing) {
    std::vector<std::string> calls;
    const ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(calls);
    auto controller = std::make_unique<FakeSprintController>(calls, true);
    controller->StartObserving();
    controller->StartSprint(25);
    // Had the destroyed controller stayed registered, the completed message below would reach it.
    // Only the start may be in the record.
    controller.reset();
    PostProgress(QSSprintProgressMessage::kName, true);
    EXPECT_EQ(calls, std::vector<std::string>{"StartSprint"});
}
