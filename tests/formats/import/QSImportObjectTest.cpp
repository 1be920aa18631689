// The import framework: an importer runs to its end between the two opening notifications,
// reports its progress as it goes, and its caller learns from the stream alone whether it read
// everything.
#include "formats/import/QSImportObject.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSProgressMessages.h"
#include "core/streams/QSIStream.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Reads four bytes a step; stops itself after a given number of steps, or raises on its second.
class ChunkImporter : public QSImportObject {
public:
    // No text is passed, as the steps only read the stream. A stopAfter of -1 means the importer
    // does not stop itself: the count is lowered before it is compared with zero and moves away
    // from it.
    ChunkImporter(QSIStream* input, int stopAfter, bool raise)
        : QSImportObject(nullptr, input, "notes.txt"), mStopAfter(stopAfter), mRaise(raise) {}

    // Counted in bytes, the same unit in which a step reports its progress.
    int GetActionCount() override { return GetInput().Size(); }
    // Shared with the Recorder, so that steps and notifications appear in one sequence in the
    // order they happened.
    std::vector<std::string> mEvents;

protected:
    bool DoTakeAction(int& progress) override {
        mEvents.push_back("step");
        // The size counts all events, not just steps. With a Recorder attached the opening
        // notification is the first event, so the first step already makes two and raises before
        // it reads anything.
        if (mRaise && mEvents.size() == 2)
            throw std::runtime_error("Corrupted file");
        char bytes[4];
        // The last step takes what is left: of ten bytes the steps read 4, 4 and 2.
        const int count = std::min(4, GetInput().Size() - GetInput().Tell());
        GetInput().ReadBytes(bytes, count);
        // An absolute position, while the progress notifications carry the difference to the step
        // before: 4, 8, 10 are announced as +4, +4, +2.
        progress = GetInput().Tell();
        if (--mStopAfter == 0)
            SetStopped(true);
        return GetInput().Tell() < GetInput().Size();
    }

private:
    int mStopAfter;
    bool mRaise;
};

class Recorder : public QSObserver {
public:
    explicit Recorder(std::vector<std::string>& events) : mEvents(events) {
        for (const char* name : {QSNotificationNames::kDocumentIsBeingOpened,
                                 QSNotificationNames::kDocumentFinishedOpening,
                                 QSProgressMessages::kIncrementProgress})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    // The notification centre outlives the recorder and would otherwise keep a pointer to a
    // destroyed observer.
    ~Recorder() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // The cast gives null for the opening and closing notifications, which are then recorded
        // by name.
        const auto* step =
            dynamic_cast<const QSProgressMessages::QSIncrementProgressMessage*>(
                notification.GetMessage());
        mEvents.push_back(step != nullptr ? "+" + std::to_string(step->GetStep())
                                          : notification.GetName());
    }

private:
    // Refers to the importer's list, so the importer has to be declared before the recorder and
    // destroyed after it.
    std::vector<std::string>& mEvents;
};

// The stream reads the bytes from their start.
struct Input {
    explicit Input(const std::string& bytes) : mMemory(0, 256) {
        mMemory.Write(bytes.data(), static_cast<int>(bytes.size()));
        mStream.Rewind();
    }
    // Declared before the stream, which is constructed with its address. Members are initialised
    // in this order.
    QSMemObject mMemory;
    QSIStream mStream{&mMemory};
};

} // namespace

TEST(QSImportObjectTest, AnImportRunsEveryStepBetweenTheOpeningNotifications) {
    const ScopedStringTables tables;
    Input input("0123456789");
    ChunkImporter importer(&input.mStream, -1, false);
    Recorder recorder(importer.mEvents);
    EXPECT_EQ(importer.Import(true), 0);
    EXPECT_TRUE(importer.ConsumedInput());
    const std::vector<std::string> expected = {
        "document is being opened", "step", "+4", "step", "+4", "step", "+2",
        "document has finished opening"};
    EXPECT_EQ(importer.mEvents, expected);
}

// The return value is 0 just as for a complete import, so only ConsumedInput tells the two apart:
// the stream stands at 4 of 10 bytes.
TEST(QSImportObjectTest, AnImportThatStopsEarlyLeavesItsStreamUnread) {
    Input input("0123456789");
    ChunkImporter importer(&input.mStream, 1, false);
    EXPECT_EQ(importer.Import(false), 0);
    EXPECT_FALSE(importer.ConsumedInput());
    EXPECT_EQ(input.mStream.Tell(), 4);
}

// The displays that hold back their notices while a document opens hear that it finished.
TEST(QSImportObjectTest, AStepsFailurePassesThroughImportOnceTheOpeningHasFinished) {
    const ScopedStringTables tables;
    Input input("0123456789");
    ChunkImporter importer(&input.mStream, -1, true);
    Recorder recorder(importer.mEvents);
    EXPECT_THROW(importer.Import(true), std::runtime_error);
    EXPECT_FALSE(importer.ConsumedInput());
    // No progress entry follows the step because it raised before returning. The closing
    // notification is still sent before the exception reaches the caller.
    const std::vector<std::string> expected = {"document is being opened", "step",
                                               "document has finished opening"};
    EXPECT_EQ(importer.mEvents, expected);
}

// Position and size are both 0, so nothing counts as left unread.
TEST(QSImportObjectTest, AnEmptyStreamCountsAsConsumed) {
    Input input("");
    ChunkImporter importer(&input.mStream, -1, false);
    importer.Import(false);
    EXPECT_TRUE(importer.ConsumedInput());
}
