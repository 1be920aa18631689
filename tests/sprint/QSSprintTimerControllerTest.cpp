// The sprint timer on a clock and timers driven by hand: the count down, pause and resume, the
// end that cancels, the completion reported once, and the message shared about a sprint.
#include "sprint/QSSprintTimerController.h"

#include "core/prefs/QSPreference.h"
#include "sprint/QSSprintMgr.h"
#include "sprint/QSSprintTimerCommand.h"

#include "support/sprint/SprintFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The window system's part, recorded among the usage events.
class RecordingTimer : public QSSprintTimerController {
public:
    explicit RecordingTimer(std::vector<std::string>& calls) : mCalls(calls) {}
    void ShowSprintDialog() override { mCalls.push_back("show"); }
    void CloseSprintDialog() override { mCalls.push_back("close"); }
    void PostCompletionNotification() override { mCalls.push_back("notification"); }

private:
    std::vector<std::string>& mCalls;
};

// The timer writes into the fixture's mEvents, where the usage events go too, so a test can check
// the order of both together.
class QSSprintTimerControllerTest : public SprintFixture {
protected:
    // A sprint's end reaches the controller as a notification it must be observing. Without this
    // call the sprint would run out but nothing would be reported or shown.
    QSSprintTimerControllerTest() { mTimer.StartObserving(); }

    RecordingTimer mTimer{mEvents};
};

constexpr const char* kComposer = "https://twitter.com/intent/tweet?text=";
// What one completion leaves in the record, in order: the usage event, the notification, then the
// window shown again.
const std::vector<std::string> kCompletion = {"CompleteSprint", "notification", "show"};

} // namespace

TEST_F(QSSprintTimerControllerTest, CountsDownAndCompletesOnceWhenTheTimeIsUp) {
    mTimer.StartSprint(2);
    EXPECT_TRUE(mTimer.IsRunning());
    EXPECT_EQ(LiveTimersOf(mTimer), 1u);
    Wait(1);
    // A part of a second left counts as a whole one.
    mClock.Advance(kSecond / 2);
    EXPECT_EQ(mTimer.GetRemainingText(), "1:59");
    // Of the 120 seconds 1.5 are gone here. This wait makes 61.5, the half second after it 62, and
    // the last 58 end the sprint exactly.
    Wait(60);
    mClock.Advance(kSecond / 2);
    Wait(58);
    EXPECT_FALSE(mTimer.IsSprintActive());
    EXPECT_TRUE(mTimer.HasCompleted());
    EXPECT_EQ(LiveTimersOf(mTimer), 0u);
    // Waiting on past the end must add nothing: the completion is reported once.
    Wait(60);
    std::vector<std::string> expected = {"StartSprint"};
    expected.insert(expected.end(), kCompletion.begin(), kCompletion.end());
    EXPECT_EQ(mEvents, expected);
    // The start posts the full time, and each wait up to the end adds one message. Moving the
    // clock alone posts none, and only the last message is marked done.
    EXPECT_EQ(mProgress.mPosted, (std::vector<std::string>{"2:00", "1:59", "0:59", "0:00 done"}));
}

TEST_F(QSSprintTimerControllerTest, APauseStopsTheClockUntilTheSprintResumes) {
    mTimer.StartSprint(1);
    Wait(20);
    mTimer.PauseSprint();
    EXPECT_TRUE(mTimer.IsPaused());
    EXPECT_FALSE(mTimer.IsRunning());
    EXPECT_TRUE(mTimer.IsSprintActive());
    EXPECT_EQ(LiveTimersOf(mTimer), 0u);
    // However long the pause, the time left stays.
    Wait(600);
    EXPECT_EQ(mTimer.GetRemainingText(), "0:40");
    // A second pause and a resume of a running sprint change nothing.
    mTimer.PauseSprint();
    // The first call resumes the paused sprint and the second finds it running. It must not start
    // a second timer beside the first, hence the count of one below.
    mTimer.ResumeSprint();
    mTimer.ResumeSprint();
    EXPECT_TRUE(mTimer.IsRunning());
    EXPECT_EQ(LiveTimersOf(mTimer), 1u);
    // The pause began with 40 seconds left: 39 more leave the sprint active and the next one
    // completes it, so none of the 600 paused seconds were counted.
    Wait(39);
    EXPECT_TRUE(mTimer.IsSprintActive());
    Wait(1);
    EXPECT_TRUE(mTimer.HasCompleted());
    // One start and the three entries of a completion: pausing and resuming leave no events.
    EXPECT_EQ(mEvents.size(), 1u + kCompletion.size());
}

TEST_F(QSSprintTimerControllerTest, EndingCancelsTheSprintRunningOrPaused) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        // Both passes use the same timer and record, so the second must begin with an empty one.
        mEvents.clear();
        mTimer.StartSprint(1);
        Wait(10);
        if (paused)
            mTimer.PauseSprint();
        mTimer.EndSprint();
        EXPECT_FALSE(mTimer.IsSprintActive());
        EXPECT_FALSE(mTimer.IsPaused());
        EXPECT_EQ(mTimer.GetRemainingText(), "0:00");
        EXPECT_EQ(LiveTimersOf(mTimer), 0u);
        // The ended sprint had 50 seconds left, so a timer still alive would complete it within
        // this wait.
        Wait(120);
        EXPECT_FALSE(mTimer.HasCompleted());
        // Ending a sprint early reports no event of its own and does not count as a completion.
        EXPECT_EQ(mEvents, std::vector<std::string>{"StartSprint"});
    }
}

TEST_F(QSSprintTimerControllerTest, ANewSprintReplacesTheOneThatRuns) {
    mTimer.StartSprint(1);
    Wait(50);
    // The first sprint has 10 seconds left here. If it survived, the 60 second wait below would
    // complete it, while the new one still has two minutes to go.
    mTimer.StartSprint(3);
    EXPECT_EQ(LiveTimersOf(mTimer), 1u);
    EXPECT_EQ(mTimer.GetRemainingText(), "3:00");
    Wait(60);
    EXPECT_TRUE(mTimer.IsSprintActive());
    EXPECT_EQ(mTimer.GetDuration(), 3);
}

TEST_F(QSSprintTimerControllerTest, ASprintOfNoMinutesCompletesAtTheFirstTurn) {
    mTimer.StartSprint(-5);
    // The clock is not moved: a negative length counts as no time at all, so firing the timers
    // once is enough to complete the sprint.
    mTimers->FireAll();
    EXPECT_TRUE(mTimer.HasCompleted());
    EXPECT_EQ(mEvents.size(), 1u + kCompletion.size());
}

TEST_F(QSSprintTimerControllerTest, TheMessageIsThePreferenceOrTheBuiltInOneWithTheMinutes) {
    struct Case {
        const char* name;
        const char* stored; // null: no preference
        int minutes;
        std::string message;
        // The preference once the message has been asked for. A missing or empty one is filled
        // with the built-in text, its placeholder still in place, and the writer's own text is
        // left as it was.
        std::string storedAfter;
    };
    const std::string builtIn = QSSprintTimerController::kBuiltInMessage;
    const Case cases[] = {
        {"no preference", nullptr, 25,
         "I just completed a 25 minute writing sprint on Quillstone! #writingsprint "
         "@QuillstoneApp",
         builtIn},
        {"empty preference", "", 10,
         "I just completed a 10 minute writing sprint on Quillstone! #writingsprint "
         "@QuillstoneApp",
         builtIn},
        {"the writer's own, twice", "#TIME# min, #TIME#!", 5, "5 min, 5!", "#TIME# min, #TIME#!"},
        {"negative minutes", "#TIME#", -3, "0", "#TIME#"},
        {"no placeholder", "Done", 15, "Done", "Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case leaves its text in the preferences, which would hide the case that has
        // none.
        mPreferences.mValues.clear();
        if (c.stored != nullptr)
            QSPreference().SetString(QSPreferenceKeys::kSprintTimerTwitterMsg, c.stored);
        // The message takes its minutes from the sprint last started. Every #TIME# is replaced, so
        // 5 minutes give "5 min, 5!", and negative minutes read as 0.
        mTimer.StartSprint(c.minutes);
        EXPECT_EQ(mTimer.GetShareMessage(), c.message);
        std::string stored;
        QSPreference().GetString(QSPreferenceKeys::kSprintTimerTwitterMsg, stored);
        EXPECT_EQ(stored, c.storedAfter);
    }
}

TEST_F(QSSprintTimerControllerTest, TheManagerSharesOnTwitterAloneAndOpensWithItsMaker) {
    // This timer records into a vector of its own, apart from mEvents, where the fixture's timer
    // writes.
    std::vector<std::string> calls;
    int made = 0;
    QSSprintMgr manager([&] {
        ++made;
        return std::make_shared<RecordingTimer>(calls);
    });
    // Nothing to share before the window is first opened.
    manager.ShareSprint(QSSprintResult::kTwitter);
    EXPECT_TRUE(mLauncher->mOpened.empty());
    EXPECT_EQ(manager.GetTimer(), nullptr);

    manager.OpenSprintTimer();
    manager.OpenSprintTimer();
    // The maker runs at the first opening only. The second opening shows the same timer again,
    // hence two shows.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "show"}));
    manager.GetTimer()->StartSprint(20);
    EXPECT_TRUE(manager.IsTimerRunning());

    // Drops the start's event, so that what is left comes from sharing alone.
    mEvents.clear();
    mPreferences.mValues.clear();
    QSPreference().SetString(QSPreferenceKeys::kSprintTimerTwitterMsg, "#TIME# & done");
    // Services other than Twitter open nothing and report nothing either: the single TweetSprint
    // below comes from the third call.
    manager.ShareSprint(1);
    manager.ShareSprint(-1);
    EXPECT_TRUE(mLauncher->mOpened.empty());
    manager.ShareSprint(QSSprintResult::kTwitter);
    EXPECT_EQ(mEvents, std::vector<std::string>{"TweetSprint"});
    EXPECT_EQ(mLauncher->mOpened,
              std::vector<std::string>{std::string(kComposer) +
                                       "20%20%26%20done%20https%3A%2F%2Fwww.quillstone.app%2F"
                                       "writing-sprints"});

    // The manager's timer hears its own completion.
    Wait(20 * 60);
    EXPECT_EQ(calls.back(), "show");
    EXPECT_FALSE(manager.IsTimerRunning());
}

TEST_F(QSSprintTimerControllerTest, TheCommandReportsAndOpensNothingWithoutAWindowSystem) {
    // This manager is given no maker, so it has nothing to create a timer with. The command still
    // succeeds and reports its use.
    const ScopedService<QSSprintMgr> headless;
    EXPECT_TRUE(QSSprintTimerCommand().Execute());
    EXPECT_EQ(mEvents, std::vector<std::string>{"SprintTimer"});
    EXPECT_EQ(QSSprintMgr::Instance().GetTimer(), nullptr);
}
