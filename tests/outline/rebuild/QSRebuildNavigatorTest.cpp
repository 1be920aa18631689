/*
 * Checks the queue that collects change notifications about the active script and releases them
 * later under buffered names, one per timer turn. A test posts a plain notification, the navigator
 * turns it into an entry of name and subject or drops it, and a tick of the fake timers hands the
 * first entry to the notification center, where the listener writes it down. The center, the
 * timers and the displays are shared singletons, so the fixture puts fakes in place and its
 * objects have to unregister when they go. Ticks are fired by hand, which makes the release order
 * and the waiting exact.
 */
#include "outline/rebuild/QSRebuildNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/events/QSEvent.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/windows/display/FixedDisplays.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

using qs::test::FixedDisplays;
using qs::test::ScriptPlatformDocument;

namespace {

// A pane that does nothing but name its script, which is what the navigator needs to judge a panel
// switch. The script is not owned and has to outlive the pane.
class ScriptPane : public QSDisplayPane, public QSScriptPaneInterface {
public:
    explicit ScriptPane(QSScript* script) : mScript(script) {}
    std::vector<QSScene> GetSelectedScenes() override { return {}; }
    QSScene GetCurrentScene() override { return {}; }
    QSScript* GetScript() override { return mScript; }
    int GetDisplayMode() override { return 2; }

private:
    QSScript* mScript;
};

// Writes down the buffered notifications as they are released.
class Listener : public QSObserver {
public:
    // Registering with a null subject takes each name from whatever subject posts it.
    Listener() {
        for (const char* name :
             {"Buffered Script Changed Message", "Buffered Text Changed Message",
              "Buffered Selection Change Message", "Buffered Selected Scene Changed Message",
              "Buffered Document was Paginated", "Buffered Refresh Navigator Message",
              "Buffered Board Zoom was Changed"})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    // The center keeps a plain pointer to its observers, so a listener must be taken out before it
    // goes.
    ~Listener() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        mReleased.push_back({notification.GetName(), notification.GetSubject()});
    }

    // Subjects are kept as bare pointers to be compared, not called through.
    std::vector<std::pair<std::string, QSSubject*>> mReleased;
};

class QSRebuildNavigatorTest : public qs::test::EngineTextTest {
protected:
    void SetUp() override {
        // Input that is no key press: the key of an earlier test would make the user typing,
        // and the rebuild skips its turns while the user types.
        const QSEvent notTyping;
        // Makes this document the active one; changes of other scripts are not buffered.
        mDisplays->mDocument = mDocument.GetDocument();
        // A scene list still waiting for its rebuild would hold the queue back, so each test
        // starts with it up to date.
        Script().UpdateSceneList();
    }

    QSScript& Script() { return mDocument.Script(); }
    QSSubject* Text() { return Script().GetSPText().get(); }
    void Post(const std::string& name, QSSubject* subject) {
        QSNotificationCenter::The().PostNotification(name, subject);
    }
    // Lists the names from the front of the queue, so the result is also the order of release.
    std::vector<std::string> QueuedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : mRebuild->GetQueue())
            names.push_back(entry.mName);
        return names;
    }
    // One timer turn.
    void Tick() { mTimers->FireAll(); }

    // The order of these members matters. The navigator needs the timer factory in its
    // constructor, so the fakes come before it, and since members are destroyed in reverse, it is
    // gone before they are.
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
    ScopedFake<QSDisplayMgr, FixedDisplays> mDisplays;
    ScriptPlatformDocument mDocument;
    std::unique_ptr<QSRebuildNavigator> mRebuild = std::make_unique<QSRebuildNavigator>();
    Listener mListener;
};

// An entry is identified by name and subject together. The 21 posts up to the script change leave
// three entries, and the same name with two different subjects, one of them null, then makes two
// more.
TEST_F(QSRebuildNavigatorTest, ABurstOfChangesLeavesOneEntryPerNameAndSubject) {
    for (int n = 0; n < 10; ++n) {
        Post("Text Changed", Text());
        Post("Selection Did Change", Text());
    }
    Post("Script Changed", &Script());
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Buffered Text Changed Message",
                                                       "Buffered Selection Change Message",
                                                       "Buffered Script Changed Message"}));
    // A second subject is an entry of its own.
    QSSubject board;
    Post("Board Zoom Changed", &board);
    Post("Board Zoom Changed", nullptr);
    EXPECT_EQ(mRebuild->GetQueue().size(), 5u);
}

// The filter looks at the subject: a text, a script or a pane counts only if it belongs to the
// script of the active document.
TEST_F(QSRebuildNavigatorTest, OnlyTheActiveScriptsChangesAreBuffered) {
    ScriptPlatformDocument other;
    Post("Text Changed", other.Script().GetSPText().get());
    Post("Script Changed", &other.Script());
    Post("Document was Paginated", &other.Script());
    // No subject counts only for a script without text.
    Post("Text Changed", nullptr);
    ScriptPane otherPane(&other.Script());
    Post("switch panel type", &otherPane);
    EXPECT_TRUE(mRebuild->GetQueue().empty());

    // A switch to a pane of the active script is queued as a pagination, with the script and not
    // the pane as its subject.
    ScriptPane pane(&Script());
    Post("switch panel type", &pane);
    // Stops the test if nothing was queued, since front() on an empty queue is undefined.
    ASSERT_EQ(mRebuild->GetQueue().size(), 1u);
    EXPECT_EQ(mRebuild->GetQueue().front().mName, "Buffered Document was Paginated");
    EXPECT_EQ(mRebuild->GetQueue().front().mSubject, &Script());
}

// Selecting a note sets a flag that swallows changes. A pagination is dropped and leaves the flag
// set, the first script change is dropped and clears it, and the second gets through.
TEST_F(QSRebuildNavigatorTest, ASelectedScriptNoteSkipsOnlyTheNextChange) {
    Post("Select ScriptNote", nullptr);
    EXPECT_TRUE(mRebuild->GetQueue().empty());
    Post("Document was Paginated", &Script()); // not while the flag is set
    Post("Script Changed", &Script());         // clears it
    EXPECT_TRUE(mRebuild->GetQueue().empty());
    Post("Script Changed", &Script());
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Buffered Script Changed Message"}));
}

// What a purging name removes depends on its subject: the undo with the board takes out the
// board's entry alone, and the document change without a subject empties the queue.
TEST_F(QSRebuildNavigatorTest, PurgingNamesEmptyTheQueueOrTheirSubjectsEntries) {
    QSSubject board;
    Post("Text Changed", Text());
    Post("Board Zoom Changed", &board);
    Post("Undo Occurred", &board);
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Buffered Text Changed Message"}));
    Post("Active Document Changed", nullptr);
    EXPECT_TRUE(mRebuild->GetQueue().empty());

    Post("Text Changed", Text());
    // Called directly, a null subject means the whole queue.
    mRebuild->ClearQueue(nullptr);
    EXPECT_TRUE(mRebuild->GetQueue().empty());
}

// The message narrows by subject first and then by name. An empty list of names stands for all
// entries of the subject, but a null subject with no names removes nothing, unlike ClearQueue with
// null.
TEST_F(QSRebuildNavigatorTest, AClearMessageRemovesTheNamedEntriesOfItsSubject) {
    const auto clear = [](QSSubject* subject, std::vector<std::string> names) {
        // The message lives on the stack, so it has to be handled before this call returns;
        // dispatching does that.
        const QSClearBufferedMessages message(subject, std::move(names));
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    };
    Post("Text Changed", Text());
    Post("Selection Did Change", Text());
    Post("Selection Did Change", &Script());
    clear(nullptr, {});
    EXPECT_EQ(mRebuild->GetQueue().size(), 3u);
    // Script's entry of the same name stays, because the subject has to match as well.
    clear(Text(), {"Buffered Selection Change Message"});
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Buffered Text Changed Message",
                                                       "Buffered Selection Change Message"}));
    EXPECT_EQ(mRebuild->GetQueue().back().mSubject, &Script());
    clear(&Script(), {});
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"Buffered Text Changed Message"}));
}

TEST_F(QSRebuildNavigatorTest, EachTickReleasesTheFirstEntry) {
    EXPECT_FALSE(mRebuild->HasWork());
    Post("Script Changed", &Script());
    Post("Selection Did Change", Text());
    EXPECT_TRUE(mRebuild->HasWork());
    Tick();
    ASSERT_EQ(mListener.mReleased.size(), 1u);
    EXPECT_EQ(mListener.mReleased[0].first, "Buffered Script Changed Message");
    EXPECT_EQ(mListener.mReleased[0].second, &Script());
    Tick();
    // A third turn finds the queue empty and must release nothing, so the count below stays at 2.
    Tick();
    ASSERT_EQ(mListener.mReleased.size(), 2u);
    EXPECT_EQ(mListener.mReleased[1].first, "Buffered Selection Change Message");
    EXPECT_TRUE(mRebuild->GetQueue().empty());
}

// While the scene list waits for its rebuild, entries stay queued and there is no work to report.
// A waiting selection entry lifts that hold for the queue as a whole, but does not jump ahead of
// older entries.
TEST_F(QSRebuildNavigatorTest, ADirtySceneListHoldsTheQueueUnlessASelectionWaits) {
    Post("Script Changed", &Script());
    Script().SetSceneListNeedsRebuild();
    EXPECT_FALSE(mRebuild->HasWork());
    Tick();
    EXPECT_TRUE(mListener.mReleased.empty());

    // A selection entry makes the queue run, and the first entry goes first.
    Post("selected scene changed", nullptr);
    EXPECT_TRUE(mRebuild->HasWork());
    Tick();
    ASSERT_EQ(mListener.mReleased.size(), 1u);
    EXPECT_EQ(mListener.mReleased[0].first, "Buffered Script Changed Message");
}

TEST_F(QSRebuildNavigatorTest, AScriptThatNeverSettlesIsWaitedForTenTicks) {
    Post("Script Changed", &Script());
    Script().SetSceneListNeedsRebuild();
    // Counts from 1, so it stops one turn short of the limit: with ten, nine turns pass and
    // nothing may be released or rebuilt yet.
    for (int n = 1; n < QSRebuildNavigator::kMaxWaitingTicks; ++n)
        Tick();
    EXPECT_TRUE(mListener.mReleased.empty());
    EXPECT_TRUE(Script().DoesSceneListNeedRebuild());
    // The turn that reaches the limit does both: it brings the scene list up to date and releases
    // the first entry.
    Tick();
    EXPECT_FALSE(Script().DoesSceneListNeedRebuild());
    ASSERT_EQ(mListener.mReleased.size(), 1u);
    EXPECT_EQ(mListener.mReleased[0].first, "Buffered Script Changed Message");
}

TEST_F(QSRebuildNavigatorTest, AnEntryWhoseSubjectIsGoneIsDropped) {
    {
        // The inner scope destroys the subject while its entry is still queued.
        QSSubject board;
        Post("Board Zoom Changed", &board);
    }
    Post("General Refresh Navigator", nullptr);
    // One turn is enough for both: dropping the dead entry does not use it up, so the next entry
    // is released at once.
    Tick();
    ASSERT_EQ(mListener.mReleased.size(), 1u);
    EXPECT_EQ(mListener.mReleased[0].first, "Buffered Refresh Navigator Message");
    // An entry posted without a subject is valid and must not be mistaken for one whose subject is
    // gone.
    EXPECT_EQ(mListener.mReleased[0].second, nullptr);
}

TEST_F(QSRebuildNavigatorTest, RunsFiveTimesASecondUntilDestroyed) {
    // Shares ownership of the timer record, so it can still be read after the navigator is
    // destroyed.
    std::shared_ptr<FakePeriodicActionFactory::Timer> timer;
    for (const auto& alive : mTimers->Alive())
        if (alive->mAction == static_cast<QSPeriodicAction*>(mRebuild.get()))
            timer = alive;
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->mKind, FakePeriodicActionFactory::Kind::kPeriodic);
    EXPECT_EQ(timer->mInterval, 5.0);
    mRebuild.reset();
    // Destroying the navigator has to stop its timer, or the next turn would call into a dead
    // object.
    EXPECT_FALSE(timer->mAlive);
}

TEST_F(QSRebuildNavigatorTest, NoRegistrationsOutliveIt) {
    // The rebuild lives in storage of the test's own, so its address stays valid to compare
    // once it is gone; the centre compares it and never calls through it.
    alignas(QSRebuildNavigator) unsigned char storage[sizeof(QSRebuildNavigator)];
    auto* rebuild = new (storage) QSRebuildNavigator;
    // Taken while the object is alive, because the conversion to a base should not be made once it
    // is destroyed.
    QSObserver* observer = rebuild;
    // The storage belongs to the array, so the destructor is called by hand and nothing is
    // deleted.
    rebuild->~QSRebuildNavigator();
    EXPECT_FALSE(QSNotificationCenter::The().IsRegistered(observer));
    // A registration left behind would make the center call the destroyed object here; the
    // fixture's own navigator still receives the post.
    Post("Text Changed", Text());
}

TEST_F(QSRebuildNavigatorTest, WithoutATimerFactoryItFailsClearly) {
    // Takes the factory away after the fixture's navigator was built, so only the new one below
    // meets its absence, and it has to throw instead of running without a timer.
    QSAbstractSingleton<QSPeriodicActionFactory>::Reset();
    EXPECT_THROW(QSRebuildNavigator rebuild, QSException);
}

} // namespace
