/*
 * Tests how messages travel from a dispatcher to the handlers registered for their name, and how
 * the two sides let go of each other. RecordingHandler writes an entry such as "b:m" to a log
 * shared by the test and then runs an optional hook, through which tests detach, destroy or throw
 * while a dispatch is running. SetDispatcher ties a handler to a dispatcher, and some tests also
 * call AddHandler directly. The log then shows who was called, and GetDispatcher whether the tie
 * still holds.
 */
#include "core/notify/QSMessageDispatcher.h"

#include "core/notify/QSEditMessages.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSMessageHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The log is held by reference and must outlive the handler. The entry is written before the hook
// runs, so a hook that throws or destroys another handler still leaves a trace of the call.
class RecordingHandler : public QSMessageHandler {
public:
    RecordingHandler(std::vector<std::string> names, std::vector<std::string>& log, std::string id)
        : mLog(log), mId(std::move(id)) {
        // An inherited member cannot be set in the initializer list, so it is filled here, before
        // the tests attach the handler.
        mMessageNames = std::move(names);
    }
    void HandleMessage(const QSMessage& message) override {
        mLog.push_back(mId + ":" + message.GetName());
        if (mOnMessage)
            mOnMessage();
    }

    std::function<void()> mOnMessage;

private:
    std::vector<std::string>& mLog;
    std::string mId;
};

} // namespace

TEST(QSMessageDispatcher, CallsOnlyTheHandlersOfTheName) {
    std::vector<std::string> log;
    QSMessageDispatcher dispatcher;
    RecordingHandler tab({"Tab Key Received"}, log, "tab");
    RecordingHandler both({"Tab Key Received", "Watermark Changed"}, log, "both");
    tab.SetDispatcher(&dispatcher);
    both.SetDispatcher(&dispatcher);
    dispatcher.AddHandler(&both); // twice has no further effect
    dispatcher.AddHandler(nullptr);

    dispatcher.DispatchMessage(QSWatermarkChangedMessage("DRAFT"));
    dispatcher.DispatchMessage(QSGenericMessage("nobody listens"));
    EXPECT_EQ(log, std::vector<std::string>{"both:Watermark Changed"});

    log.clear();
    dispatcher.DispatchMessage(QSTabKeyMessage(true));
    // The size alone is checked, since the order of the two calls is not part of this test.
    EXPECT_EQ(log.size(), 2u);
}

TEST(QSMessageDispatcher, HandlerThatRemovesItselfDoesNotDisturbTheOthers) {
    std::vector<std::string> log;
    QSMessageDispatcher dispatcher;
    auto a = std::make_unique<RecordingHandler>(std::vector<std::string>{"m"}, log, "a");
    auto b = std::make_unique<RecordingHandler>(std::vector<std::string>{"m"}, log, "b");
    auto c = std::make_unique<RecordingHandler>(std::vector<std::string>{"m"}, log, "c");
    for (auto* h : {a.get(), b.get(), c.get()}) {
        h->SetDispatcher(&dispatcher);
        // The hook copies the pointer because h is gone once the loop ends; it detaches the
        // handler in the middle of its own call.
        h->mOnMessage = [h] { h->SetDispatcher(nullptr); };
    }
    dispatcher.DispatchMessage(QSGenericMessage("m"));
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(a->GetDispatcher(), nullptr);

    log.clear();
    dispatcher.DispatchMessage(QSGenericMessage("m"));
    EXPECT_TRUE(log.empty());
}

TEST(QSMessageDispatcher, HandlerDestroyedByAnotherDuringDispatchIsNotCalled) {
    std::vector<std::string> log;
    QSMessageDispatcher dispatcher;
    // Both log the same id, because which of them runs first is left open; a single entry proves
    // that the other was skipped.
    auto first = std::make_unique<RecordingHandler>(std::vector<std::string>{"m"}, log, "x");
    auto second = std::make_unique<RecordingHandler>(std::vector<std::string>{"m"}, log, "x");
    first->SetDispatcher(&dispatcher);
    second->SetDispatcher(&dispatcher);
    // Whichever runs first destroys the other.
    first->mOnMessage = [&] { second.reset(); };
    second->mOnMessage = [&] { first.reset(); };

    dispatcher.DispatchMessage(QSGenericMessage("m"));
    EXPECT_EQ(log.size(), 1u);
}

TEST(QSMessageDispatcher, EitherSideMayBeDestroyedFirst) {
    std::vector<std::string> log;
    RecordingHandler handler({"m"}, log, "h");
    {
        // The dispatcher goes first here, and the handler must then answer null instead of a
        // dangling pointer.
        QSMessageDispatcher dispatcher;
        handler.SetDispatcher(&dispatcher);
        EXPECT_EQ(handler.GetDispatcher(), &dispatcher);
    }
    EXPECT_EQ(handler.GetDispatcher(), nullptr);

    QSMessageDispatcher dispatcher;
    {
        RecordingHandler shortLived({"m"}, log, "s");
        shortLived.SetDispatcher(&dispatcher);
        RecordingHandler unattached({"m"}, log, "u");
        dispatcher.AddHandler(&unattached); // never told the dispatcher it is leaving
    }
    dispatcher.DispatchMessage(QSGenericMessage("m"));
    EXPECT_TRUE(log.empty());
}

TEST(QSMessageDispatcher, MovingAHandlerDetachesItFromTheOldDispatcher) {
    std::vector<std::string> log;
    QSMessageDispatcher first;
    QSMessageDispatcher second;
    RecordingHandler handler({"m"}, log, "h");
    handler.SetDispatcher(&first);
    // No detach comes in between: this call alone must take the handler off the first dispatcher.
    handler.SetDispatcher(&second);
    first.DispatchMessage(QSGenericMessage("m"));
    EXPECT_TRUE(log.empty());
    second.DispatchMessage(QSGenericMessage("m"));
    EXPECT_EQ(log.size(), 1u);
}

TEST(QSMessageDispatcher, HandlerExceptionReachesTheSender) {
    std::vector<std::string> log;
    QSMessageDispatcher dispatcher;
    RecordingHandler handler({"m"}, log, "h");
    handler.SetDispatcher(&dispatcher);
    handler.mOnMessage = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(dispatcher.DispatchMessage(QSGenericMessage("m")), std::runtime_error);
}
