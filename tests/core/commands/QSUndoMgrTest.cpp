/*
 * Checks the undo manager through a text model whose changes each record a handler that restores
 * the previous text. A recording scope opens a step, handlers go into it, and closing the
 * outermost scope puts it on the undo stack, tells the delegate and posts a notification. Undoing
 * runs the handler, which in turn records the way back for redo. The tests also cover continued
 * steps, refusing or failing delegates, exceptions, the size limit and the saved state.
 */
#include "core/commands/QSUndoMgr.h"

#include "core/base/QSAnalytics.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"

#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A model holding one text; every change records a handler that restores the previous text.
class TextModel : public QSUndoable, public QSSubject {
public:
    // The manager is not owned and must outlive the model, whose handlers use it as well.
    explicit TextModel(QSUndoMgr* manager) : mManager(manager) {}
    QSUndoMgr* GetUndoMgr() override { return mManager; }

    void Set(const std::string& text, const std::string& actionName = "Typing") {
        // Stays open until the method returns, so the text change and its handler form one step.
        QSUndoRecordingScope scope(*this, actionName);
        Record(text);
    }
    // Changes the text inside whatever recording is open.
    void Record(const std::string& text) {
        // Must come before the assignment, since it copies the text that undo is to bring back.
        SetUndoHandler(Restore(mText));
        mText = text;
    }
    // Going from "a" to "ab" records Restore("a"). Undo then stores Restore("ab") for redo before
    // it sets the text to "a", and redo does the same the other way round. The value is copied,
    // but the model is captured by pointer and must outlive the history.
    QSUndoObject::Handler Restore(std::string value) {
        return [this, value](QSUndoObject&, QSUndoObject& redo) {
            redo.SetUndoHandler(Restore(mText));
            mText = value;
            // Notes the manager's state while a handler runs: 1 during an undo and 2 during a
            // redo.
            mStatesSeen.push_back(mManager->GetState());
        };
    }

    std::string mText;
    std::vector<int> mStatesSeen;

private:
    QSUndoMgr* mManager;
};

class CountingObserver : public QSObserver {
public:
    void Notify(const QSNotification& n) override { mSubjects.push_back(n.GetSubject()); }
    std::vector<QSSubject*> mSubjects;
};

class RecordingDelegate : public QSUndoMgrDelegate {
public:
    void WillStartRecording(QSUndoMgr&, std::int32_t actionId, bool, QSUndoable*) override {
        mStarts.push_back(actionId);
    }
    // False refuses the step that is about to close; a step that is being continued stays
    // regardless.
    bool WillStopRecording(QSUndoMgr&, QSUndoable*) override { return mKeep; }
    bool WillUndo(QSUndoMgr&) override { return mAllowUndo; }
    void DidRecord(QSUndoMgr&) override { ++mRecorded; }

    std::vector<std::int32_t> mStarts;
    bool mKeep = true;
    bool mAllowUndo = true;
    int mRecorded = 0;
};

class FakeTracker : public QSAnalyticsTracker {
public:
    // The events live in the test, so they can still be read after the tracker has been destroyed.
    explicit FakeTracker(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string& a, const std::string& b) override {
        mEvents.push_back(event + "|" + a + "|" + b);
    }

private:
    std::vector<std::string>& mEvents;
};

class QSUndoMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a null subject, the observer hears this notification from models it was not told
        // about.
        QSNotificationCenter::The().AddObserver(&mChanges, "Undo Redo Changed", nullptr);
    }
    // The center holds a plain pointer to the observer, so it has to be removed before the fixture
    // is destroyed.
    void TearDown() override { QSNotificationCenter::The().RemoveObserver(&mChanges, ""); }

    static std::string Title(const QSStringResourceID& title, const std::string& name) {
        return QSStringResourceMgr::GetString(title) + " " + name;
    }

    ScopedStringTables mTables;
    QSUndoMgr mManager;
    // Declared after the manager, so the model is destroyed first and its pointer stays valid
    // throughout.
    TextModel mModel{&mManager};
    CountingObserver mChanges;
};

} // namespace

TEST_F(QSUndoMgrTest, UndoAndRedoRestoreTheChangeAndNameTheAction) {
    mModel.Set("a", "Typing");
    mModel.Set("ab", "Style Change");
    EXPECT_EQ(mManager.GetUndoCount(), 2u);
    EXPECT_EQ(mManager.GetUndoTitle(), "Undo Style Change");
    EXPECT_EQ(mManager.GetRedoTitle(), "");
    // One notification per step, with the model as its subject and not the manager.
    EXPECT_EQ(mChanges.mSubjects, (std::vector<QSSubject*>{&mModel, &mModel}));

    mManager.Undo();
    EXPECT_EQ(mModel.mText, "a");
    EXPECT_EQ(mManager.GetRedoTitle(), Title(QSCoreStrings::kRedo, "Style Change"));
    mManager.Undo();
    EXPECT_EQ(mModel.mText, "");
    EXPECT_FALSE(mManager.CanUndo());

    mManager.Redo();
    mManager.Redo();
    EXPECT_EQ(mModel.mText, "ab");
    EXPECT_EQ(mManager.GetUndoTitle(), Title(QSCoreStrings::kUndo, "Style Change"));
    EXPECT_EQ(mModel.mStatesSeen, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(mManager.GetState(), QSUndoMgr::kIdle);

    // A new step after an undo forgets what could have been redone.
    mManager.Undo();
    EXPECT_TRUE(mManager.CanRedo());
    // The redo stack holds "ab" at this point; recording a new step from "a" empties it.
    mModel.Set("x");
    EXPECT_FALSE(mManager.CanRedo());
}

TEST_F(QSUndoMgrTest, NestedScopesMakeOneStepAndPostOnce) {
    RecordingDelegate delegate;
    mManager.PushDelegate(&delegate);
    {
        QSUndoRecordingScope outer(mModel, "Delete Word");
        {
            QSUndoRecordingScope inner(mModel, QSUndoMgr::kNoAction);
            EXPECT_TRUE(mManager.IsRecording());
        }
        // Closing the inner scope only lowers the depth; the step is not on the stack before the
        // outer one closes.
        EXPECT_EQ(mManager.GetUndoCount(), 0u);
        mModel.Record("changed");
    }
    EXPECT_EQ(mManager.GetUndoCount(), 1u);
    EXPECT_EQ(mChanges.mSubjects.size(), 1u);
    EXPECT_EQ(delegate.mStarts, (std::vector<std::int32_t>{-1, -1})); // told of every level
    EXPECT_EQ(delegate.mRecorded, 1);
    EXPECT_FALSE(mManager.IsRecording());
    mManager.Undo();
    EXPECT_EQ(mModel.mText, "");
}

TEST_F(QSUndoMgrTest, RecordingThatChangedNothingLeavesNoStep) {
    mModel.Set("a");
    mManager.Undo();
    { QSUndoRecordingScope scope(mModel, "Typing"); }
    EXPECT_EQ(mManager.GetUndoCount(), 0u);
    // The empty recording is dropped, and it also leaves the undone step available for redo.
    EXPECT_EQ(mManager.GetRedoCount(), 1u);
    // The one notification is from the edit; neither the undo nor the empty recording posts this
    // one.
    EXPECT_EQ(mChanges.mSubjects.size(), 1u);
}

TEST_F(QSUndoMgrTest, ContinuingMergesIntoTheNewestStep) {
    mModel.Set("a");
    mModel.Set("ab");
    mManager.Undo();
    ASSERT_TRUE(mManager.CanRedo());
    {
        // The true asks to continue the newest step, here the one that made "a", instead of
        // opening a new one.
        QSUndoRecordingScope scope(mModel, "Typing", true);
        EXPECT_FALSE(mManager.CanRedo()); // emptied at the start
        // The step being recorded is the top of the stack itself, so new handlers are added to it
        // and the count stays at 1.
        EXPECT_EQ(mManager.GetCurrentUndo(), mManager.GetTopUndo());
    }
    EXPECT_EQ(mManager.GetUndoCount(), 1u);
    EXPECT_EQ(mChanges.mSubjects.size(), 2u); // the continued stop posts nothing

    // Nothing to continue: nothing opens, and the stop does nothing.
    QSUndoMgr empty;
    TextModel other(&empty);
    {
        QSUndoRecordingScope scope(other, "Typing", true);
        EXPECT_FALSE(empty.IsRecording());
        // The text still changes, but its handler has no step to go to, so this change cannot be
        // undone.
        other.Record("lost");
    }
    EXPECT_EQ(empty.GetUndoCount(), 0u);
}

TEST_F(QSUndoMgrTest, DelegateRefusalDiscardsANewStepButNotAContinuedOne) {
    RecordingDelegate delegate;
    delegate.mKeep = false;
    mManager.PushDelegate(&delegate);
    // The refusal drops the step and not the edit: the model keeps the new text without a way
    // back.
    mModel.Set("refused");
    EXPECT_EQ(mManager.GetUndoCount(), 0u);

    mManager.PopDelegate();
    mModel.Set("kept");
    mManager.PushDelegate(&delegate);
    { QSUndoRecordingScope scope(mModel, "Typing", true); }
    EXPECT_EQ(mManager.GetUndoCount(), 1u);

    delegate.mAllowUndo = false;
    // The delegate forbids this undo, so the step is not run and the text stays.
    mManager.Undo();
    EXPECT_EQ(mModel.mText, "kept");
}

// A delegate that cannot answer whether to keep a step (a collaboration peer that went away).
class FailingStopDelegate : public QSUndoMgrDelegate {
public:
    // Thrown while a scope is closing, so the exception must not leave the scope's destructor.
    bool WillStopRecording(QSUndoMgr&, QSUndoable*) override {
        throw std::runtime_error("peer gone");
    }
};

TEST_F(QSUndoMgrTest, DelegateFailingAtTheStopStillClosesTheRecording) {
    FailingStopDelegate failing;
    mManager.PushDelegate(&failing);
    {
        QSUndoRecordingScope outer(mModel, "Paste");
        { QSUndoRecordingScope inner(mModel, "Paste"); }
        mModel.Record("pasted");
    }
    // The nesting depth has to return to 0 even though the delegate threw; otherwise later scopes
    // would count as nested.
    EXPECT_FALSE(mManager.IsRecording());
    EXPECT_EQ(mModel.mText, "pasted");

    // Later edits make steps of their own instead of piling into a recording left open.
    mManager.PopDelegate();
    mModel.Set("typed");
    mModel.Set("typed more");
    // These are the two typed steps; the paste whose stop failed left none, although its text
    // stayed.
    EXPECT_EQ(mManager.GetUndoCount(), 2u);
    mManager.Undo();
    EXPECT_EQ(mModel.mText, "typed");
}

TEST_F(QSUndoMgrTest, HistoryDroppedDuringAContinuedRecordingIsNotWrittenInto) {
    struct Case {
        const char* name;
        void (*drop)(QSUndoMgr&);
    } cases[] = {
        {"Clear", [](QSUndoMgr& m) { m.Clear(); }},
        {"ClearUndo", [](QSUndoMgr& m) { m.ClearUndo(); }},
        {"PopUndo", [](QSUndoMgr& m) { m.PopUndo(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSUndoMgr manager;
        TextModel model(&manager);
        model.Set("a");
        {
            QSUndoRecordingScope scope(model, "Typing", true);
            c.drop(manager); // as a collaboration session that gives up the history mid-edit
            // The continued step no longer exists, so the handler and the value below must be
            // ignored instead of reaching a destroyed object.
            model.Record("ab");
            manager.SetCurrentUndoValue(1, 2);
        }
        EXPECT_FALSE(manager.IsRecording());
        EXPECT_EQ(manager.GetUndoCount(), 0u);
        // The edit itself goes through; it just has no undo step.
        EXPECT_EQ(model.mText, "ab");
    }
}

TEST_F(QSUndoMgrTest, DelegateStackKeepsItsDefault) {
    QSUndoMgrDelegate* base = mManager.GetDelegate();
    ASSERT_NE(base, nullptr);
    mManager.PushDelegate(nullptr);
    mManager.PopDelegate();
    // One pop more than there were pushes: the default delegate is never removed, so GetDelegate
    // does not become null.
    mManager.PopDelegate();
    EXPECT_EQ(mManager.GetDelegate(), base);

    base->PushTarget(&mModel);
    EXPECT_EQ(base->GetTarget(), &mModel);
    base->PopTarget();
    // Popping the empty target stack changes nothing, and the target then reads as null.
    base->PopTarget();
    EXPECT_EQ(base->GetTarget(), nullptr);
}

TEST_F(QSUndoMgrTest, UndoAfterAFailedCommand) {
    mModel.Set("before");
    auto failingCommand = [&] {
        QSUndoRecordingScope scope(mModel, "Paste");
        mModel.Record("half pasted");
        // Unwinding closes the scope, which keeps the half-finished change as a step, so the user
        // can undo it.
        throw std::runtime_error("disk gone");
    };
    EXPECT_THROW(failingCommand(), std::runtime_error);
    EXPECT_FALSE(mManager.IsRecording());
    EXPECT_EQ(mManager.GetUndoTitle(), Title(QSCoreStrings::kUndo, "Paste"));
    mManager.Undo();
    EXPECT_EQ(mModel.mText, "before");

    // A command that fails before it changes anything leaves the history as it was.
    auto failsEarly = [&] {
        QSUndoRecordingScope scope(mModel, "Paste");
        // Nothing was recorded before the throw, so the step is dropped. The count of 1 below is
        // the step that set "before".
        throw std::runtime_error("no clipboard");
    };
    EXPECT_THROW(failsEarly(), std::runtime_error);
    EXPECT_EQ(mManager.GetUndoCount(), 1u);
}

TEST_F(QSUndoMgrTest, ThrowingUndoObjectClearsTheHistory) {
    struct Case {
        const char* name;
        void (*fail)();
    };
    const Case cases[] = {
        {"standard exception", [] { throw std::runtime_error("x"); }},
        {"anything else", [] { throw 42; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mModel.Set("a");
        {
            QSUndoRecordingScope scope(mModel, "Broken");
            // A step whose undo throws, placed above a good one, to see what happens to the rest
            // of the history.
            mModel.SetUndoHandler([&c](QSUndoObject&, QSUndoObject&) { c.fail(); });
        }
        // The exception stays inside Undo. Since the document may be half restored, both stacks
        // are emptied, including the good step that set "a".
        mManager.Undo();
        mManager.Undo(); // there is nothing left to undo
        EXPECT_FALSE(mManager.CanUndo());
        EXPECT_FALSE(mManager.CanRedo());
        // The state must return to idle after the failure, or the manager would appear to be
        // undoing still.
        EXPECT_EQ(mManager.GetState(), QSUndoMgr::kIdle);
        EXPECT_EQ(mModel.mText, "a");
    }
}

TEST_F(QSUndoMgrTest, HistoryIsCappedOnceItReachesAThousandSteps) {
    for (int i = 0; i < 1000; ++i)
        mModel.Set(std::to_string(i));
    EXPECT_EQ(mManager.GetUndoCount(), 1000u);
    // Step 1001 brings the count from 1000 to 995: the six oldest go and the new one is added.
    mModel.Set("1000");
    EXPECT_EQ(mManager.GetUndoCount(), 995u);
    for (int i = 1001; i < 1021; ++i)
        mModel.Set(std::to_string(i));
    // Twenty more steps end at 995 again, so twenty more were dropped.
    EXPECT_EQ(mManager.GetUndoCount(), 995u);
    for (int i = 0; i < 995; ++i)
        mManager.Undo();
    EXPECT_EQ(mManager.GetRedoCount(), 995u);
    // Steps 0 to 25 are gone, so undoing the remaining 995 stops at the text that step 25 set.
    EXPECT_EQ(mModel.mText, "25"); // of 1021 steps the 26 oldest were dropped
}

TEST_F(QSUndoMgrTest, ObjectsComeFromTheCallerTheNameOrTheModel) {
    auto prepared = std::make_unique<QSUndoObject>("Prepared");
    {
        // The scope receives the pointer by reference and empties it when it needs the object for
        // a new step.
        QSUndoRecordingScope scope(mModel, prepared);
        EXPECT_EQ(prepared, nullptr); // taken
        mModel.Record("p");
    }
    EXPECT_EQ(mManager.GetTopUndo()->GetName(), "Prepared");

    auto unused = std::make_unique<QSUndoObject>("Unused");
    {
        QSUndoRecordingScope scope(mModel, unused, true); // continues; the object is not needed
    }
    EXPECT_NE(unused, nullptr);

    EXPECT_THROW(
        {
            try {
                // The model supplies no undo object for the number 42, so the scope's constructor
                // throws.
                QSUndoRecordingScope scope(mModel, 42);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Undo object could not be created.");
                // Passed on after the message check, so that the outer EXPECT_THROW sees it as
                // well.
                throw;
            }
        },
        std::runtime_error);
    // A scope whose constructor throws gets no destructor call, so the failed start itself must
    // leave no recording open.
    EXPECT_FALSE(mManager.IsRecording());

    // Values and handlers go nowhere while nothing is recording.
    mManager.SetCurrentUndoValue(26, 3);
    mModel.SetUndoHandler([](QSUndoObject&, QSUndoObject&) {});
    EXPECT_EQ(mManager.GetUndoCount(), 1u);
}

TEST_F(QSUndoMgrTest, NullObjectAndEveryUndoIsReported) {
    std::vector<std::string> events;
    {
        const ScopedFake<QSAnalyticsTracker, FakeTracker> tracker(events);
        // The history is empty, yet the request is reported, with both extra texts empty.
        mManager.Undo();
        mManager.Redo();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Undo||", "Redo||"}));

    QSNullUndoObject null;
    EXPECT_TRUE(null.IsEmpty());
    // Undoing a null object gives another null object, so the result can be used without a null
    // check.
    EXPECT_NE(dynamic_cast<QSNullUndoObject*>(null.Undo().get()), nullptr);
}

TEST_F(QSUndoMgrTest, TheSavedStateIsReachedAgainOnlyByUndoAndRedo) {
    EXPECT_TRUE(mManager.IsAtSavedState()) << "a new manager";
    const struct Case {
        const char* name;
        // s saves, e records a step, c continues the newest step, u undoes, r redoes, x clears
        // the history, b records a step whose undo fails.
        const char* steps;
        // After each step: S in the saved state, m modified.
        const char* states;
    } cases[] = {
        {"undone back to the saved state", "seu", "SmS"},
        {"redone after that", "seur", "SmSm"},
        {"undone after saving, then redone", "esur", "mSmS"},
        {"several steps undone and redone", "seeuurr", "SmmmSmm"},
        {"a new step after undoing past the saved state", "eesuueuurrr", "mmSmmmmmmmm"},
        {"the saved step continued", "escu", "mSmm"},
        {"a later step continued", "secu", "SmmS"},
        {"the history cleared in the saved state, then a step undone", "esxeu", "mSSmS"},
        {"the history cleared after a change", "esexr", "mSmmm"},
        {"an undo that fails", "sbu", "Smm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own manager, which begins in the saved state with an empty history.
        QSUndoMgr manager;
        TextModel model(&manager);
        std::string states;
        // One letter is added per step, so both strings of a case have the same length. In "secu"
        // the save is at the empty history; e and c make one step, and a single undo returns to S.
        // In "escu" the save follows e, so undoing the merged step goes past the saved state,
        // which gives m.
        for (const char* step = c.steps; *step != '\0'; ++step) {
            switch (*step) {
            case 's':
                manager.MarkSavedState();
                break;
            case 'e':
                model.Set(model.mText + "e");
                break;
            case 'c': {
                // The braces end the recording before the state is read below the switch.
                QSUndoRecordingScope scope(model, "Typing", true);
                model.Record(model.mText + "c");
                break;
            }
            case 'u':
                manager.Undo();
                break;
            case 'r':
                manager.Redo();
                break;
            case 'x':
                // Clearing keeps the current answer: a saved document stays saved, and a modified
                // one can no longer get back by undo.
                manager.Clear();
                break;
            case 'b': {
                QSUndoRecordingScope scope(model, "Broken");
                model.SetUndoHandler(
                    [](QSUndoObject&, QSUndoObject&) { throw std::runtime_error("broken"); });
                break;
            }
            }
            // For b followed by u the answer stays m: the failed undo empties the history without
            // restoring the saved content.
            states += manager.IsAtSavedState() ? 'S' : 'm';
        }
        EXPECT_EQ(states, c.states);
    }
}
