/*
 * Sends progress messages through the notification centre and checks which calls reach a display.
 * Constructing a display registers it as an observer and destroying it takes it out again, so the
 * tests never register one by hand.
 */
#include "core/ui/QSProgressInterface.h"

#include "core/notify/QSMessage.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSProgressMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QSProgressMessages;

namespace {

// Turns each call into a short string, so that comparing one vector checks values and order
// together. A step of 5 becomes "+5", and captions are quoted to stand apart from the rest.
class FakeDisplay : public QSProgressInterface {
public:
    void SetRange(const QSGenericRange<int>& r) override {
        mCalls.push_back("range " + std::to_string(r.start) + "-" + std::to_string(r.end));
    }
    void Increment(int step) override {
        mCalls.push_back(std::string("+").append(std::to_string(step)));
    }
    void SetCaption(const std::string& caption) override { mCalls.push_back("'" + caption + "'"); }
    void SetPercent(int percent) override { mCalls.push_back(std::to_string(percent) + "%"); }

    std::vector<std::string> mCalls;
};

void Dispatch(const QSMessage& message) {
    // The notification is given the address of the message, which in these tests is a temporary
    // that ends with the calling statement.
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

} // namespace

TEST(QSProgressInterface, FollowsTheProgressNotificationsOfAnyOperation) {
    FakeDisplay display;
    Dispatch(QSStartProgressMessage("Opening Pilot", {0, 40}));
    Dispatch(QSIncrementProgressMessage(5));
    // A step that carries a caption gives two calls, first "+2" and then the caption.
    Dispatch(QSIncrementProgressMessage(2, "Reading pages"));
    Dispatch(QSGenericMessage("Stop Progress"));
    EXPECT_EQ(display.mCalls, (std::vector<std::string>{"range 0-40", "'Opening Pilot'", "+5", "+2",
                                                        "'Reading pages'", "100%"}));
}

TEST(QSProgressInterface, MessagesOfTheWrongKindAreIgnored) {
    FakeDisplay display;
    // The text is that of a step, but the object is a plain QSGenericMessage, so the display must
    // not take it for one.
    Dispatch(QSGenericMessage("Increment Progress", "5"));
    Dispatch(QSGenericMessage("Start Progress"));
    EXPECT_TRUE(display.mCalls.empty());
}

TEST(QSProgressInterface, DestroyedDisplayLeavesTheCentre) {
    auto display = std::make_unique<FakeDisplay>();
    // Serves only as a key for the lookup after the display is gone, and must not be dereferenced
    // then.
    QSObserver* raw = display.get();
    EXPECT_TRUE(QSNotificationCenter::The().IsRegistered(raw));
    display.reset();
    EXPECT_FALSE(QSNotificationCenter::The().IsRegistered(raw));

    FakeDisplay direct;
    QSProgressInterface::StartProgress(direct, "Saving", {0, 0});
    EXPECT_EQ(direct.mCalls, (std::vector<std::string>{"range 0-0", "'Saving'"}));
}
