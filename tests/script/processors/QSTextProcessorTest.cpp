/*
 * Drives QSTextProcessor over a text held in memory, with a subclass whose ProcessText records the
 * ranges it is handed. Work enters a priority and a background queue through AddRange or the
 * static Notify functions, which reach processors through a shared registry. A pass, run by
 * Perform or by a fake timer, takes ranges from these queues, and the tests compare what was
 * processed with what stayed queued. For an edit the text is changed first and the notification
 * sent second, because the queued range is fitted to the paragraphs of the changed text.
 */
#include "script/processors/QSTextProcessor.h"

#include "core/events/QSInputActivity.h"

#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"
#include "support/text/MemoryTextInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Range = QSGenericRange<int>;
using Ranges = std::vector<Range>;

namespace {

// A memory text whose visible range the test sets, and which counts its repaints.
class ShownText : public qs::test::MemoryTextInterface {
public:
    explicit ShownText(const std::string& text) : MemoryTextOf(text) {}

    QSGenericRange<int> GetVisibleRange() override { return mVisible; }
    void InvalidatePaintSurface() override { ++mRepaints; }

    // Empty until a test sets it, so by default nothing counts as in view.
    Range mVisible{0, 0};
    int mRepaints = 0;
};

// Records what it is handed; a test may give it more to do per range.
class RecordingProcessor : public QSTextProcessor {
public:
    // With registerProcessor false the processor stays off the registry, so notifications about
    // its text pass it by and only AddRange gives it work.
    RecordingProcessor(QSTextInterface* text, bool registerProcessor = true)
        : QSTextProcessor(text, registerProcessor) {
        SetEnabled(true);
    }

    Ranges mProcessed;
    std::function<void(const Range&, std::vector<Range>&)> mWork;

protected:
    void ProcessText(const Range& range, std::vector<Range>& requeue) override {
        // Recorded before mWork runs, so mProcessed keeps the order in which the pass hands out
        // its ranges, whatever the work then does.
        mProcessed.push_back(range);
        // An unset std::function throws when called, and most tests only need the record.
        if (mWork)
            mWork(range, requeue);
    }
};

// Works on its own timer, twice a second, as the script's processors do.
class TimedProcessor : public RecordingProcessor {
public:
    explicit TimedProcessor(QSTextInterface* text) : RecordingProcessor(text) {
        // Asks for the timer during construction, so a test that wants a fake timer must install
        // the fake factory before it creates the processor.
        StartPeriodicAction(2.0);
    }
};

// Paragraphs of the given lengths, each ending in a return.
std::string Paragraphs(const std::vector<int>& lengths) {
    std::string text;
    // A length counts the return, so it must be at least 1; {90, 50, 60} gives 200 units with
    // paragraphs starting at 0, 90 and 140.
    for (int length : lengths)
        text += std::string(static_cast<size_t>(length - 1), 'x') + "\r";
    return text;
}

} // namespace

// The edit's range is widened by two units on either side and then cut to its paragraph. Typing at
// 100 covers 100..101 and queues 98..103; at 90 the widened 88..93 loses the part before the
// paragraph, and at 139 the widened 137..142 stops at the return at 140. A deletion leaves an
// empty range at 120, which widens to 118..122.
TEST(QSTextProcessor, AnEditQueuesItsTextWithTwoUnitsOfContextInsideItsParagraphs) {
    struct Case {
        int position;
        int change;
        Range queued;
    };
    // Paragraphs 0..90, 90..141 (its return at 140 once a character is typed), 141..200.
    const Case cases[] = {
        {100, 1, {98, 103}},   // typing inside the paragraph
        {90, 1, {90, 93}},     // at its start: not into the paragraph before
        {139, 1, {137, 140}},  // at its end: not over its return
        {120, -5, {118, 122}}, // a deletion: the place where the text was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ShownText text(Paragraphs({90, 50, 60}));
        RecordingProcessor processor(&text);
        // A negative change is the number of units removed: position 120 with -5 takes out
        // 120..125.
        if (c.change > 0)
            text.Replace(c.position, c.position, u"y");
        else
            text.Replace(c.position, c.position - c.change, u"");
        QSTextProcessor::NotifyTextChanged(&text, c.position, c.change);
        EXPECT_EQ(processor.GetPriorityRanges().GetRanges(), Ranges{c.queued});
        EXPECT_TRUE(processor.GetBackgroundRanges().IsEmpty());
    }
}

// The text has no returns, so no paragraph boundary cuts the widened ranges. Removing ten units
// before 200..300 shifts it to 190..290; removing 180..300 then swallows it whole, and it is
// dropped rather than kept empty. Each deletion also queues its own four units as priority, and
// 48..52 stays where it is because it lies before the second edit.
TEST(QSTextProcessor, EditsMoveAndCutTheQueuedRanges) {
    ShownText text(std::string(500, 'x'));
    RecordingProcessor processor(&text);
    processor.AddRange({200, 300}, false);

    text.Replace(50, 60, u"");
    QSTextProcessor::NotifyTextChanged(&text, 50, -10);
    EXPECT_EQ(processor.GetBackgroundRanges().GetRanges(), (Ranges{{190, 290}}));

    text.Replace(180, 300, u"");
    QSTextProcessor::NotifyTextChanged(&text, 180, -120);
    EXPECT_TRUE(processor.GetBackgroundRanges().IsEmpty());
    EXPECT_EQ(processor.GetPriorityRanges().GetRanges(), (Ranges{{48, 52}, {178, 182}}));
}

// One pass handles 600 units unless SetBudget says otherwise: 100..700 is taken from 100..1100,
// and the remaining 400 units fit into the second pass.
TEST(QSTextProcessor, APassTakesTheBudgetAndLeavesTheRestQueued) {
    ShownText text(std::string(2000, 'x'));
    text.mVisible = {0, 2000};
    RecordingProcessor processor(&text);
    processor.AddRange({100, 1100}, false);
    EXPECT_TRUE(processor.HasWork());

    processor.Perform();
    EXPECT_EQ(processor.mProcessed, (Ranges{{100, 700}}));
    EXPECT_EQ(processor.GetBackgroundRanges().GetRanges(), (Ranges{{700, 1100}}));

    processor.Perform();
    EXPECT_EQ(processor.mProcessed.back(), Range(700, 1100));
    EXPECT_TRUE(processor.GetBackgroundRanges().IsEmpty());
    EXPECT_FALSE(processor.HasWork());
}

// The 600 units are shared by the ranges of a pass: 300..400 uses 100, so 600..1200 is cut at
// 1100. Nothing is left for 0..50, although it was queued first.
TEST(QSTextProcessor, PriorityRangesComeFirstAndSeveralFitOneBudget) {
    ShownText text(std::string(2000, 'x'));
    text.mVisible = {0, 2000};
    RecordingProcessor processor(&text);
    processor.AddRange({0, 50}, false);
    processor.AddRange({300, 400}, true);
    processor.AddRange({600, 1200}, true);

    processor.Perform();
    EXPECT_EQ(processor.mProcessed, (Ranges{{300, 400}, {600, 1100}}));
    EXPECT_EQ(processor.GetPriorityRanges().GetRanges(), (Ranges{{1100, 1200}}));
    EXPECT_EQ(processor.GetBackgroundRanges().GetRanges(), (Ranges{{0, 50}}));
}

TEST(QSTextProcessor, WorkOutOfViewWaitsInTheBackground) {
    ShownText text(std::string(2000, 'x'));
    text.mVisible = {0, 500};
    RecordingProcessor processor(&text);
    processor.AddRange({800, 900}, true);
    EXPECT_FALSE(processor.HasWork());

    // Even a pass that processes nothing has an effect: it moves the priority range that is out of
    // view to the background queue.
    processor.Perform();
    EXPECT_TRUE(processor.mProcessed.empty());
    EXPECT_TRUE(processor.GetPriorityRanges().IsEmpty());
    EXPECT_EQ(processor.GetBackgroundRanges().GetRanges(), (Ranges{{800, 900}}));

    // Scrolled into view, or with every range counting, it is done.
    text.mVisible = {700, 1200};
    EXPECT_TRUE(processor.HasWork());
    processor.Perform();
    EXPECT_EQ(processor.mProcessed, (Ranges{{800, 900}}));

    // With visibility switched off, the empty visible range no longer holds the work back.
    processor.SetVisibleOnly(false);
    text.mVisible = {0, 0};
    processor.AddRange({1500, 1600}, false);
    EXPECT_TRUE(processor.HasWork());
    processor.Perform();
    EXPECT_EQ(processor.mProcessed.back(), Range(1500, 1600));
}

// The queued range may reach past the end of the 100 units; ProcessText must still get 80..100, or
// it would work on positions that do not exist.
TEST(QSTextProcessor, RangesBeyondTheTextAreCutToIt) {
    ShownText text(std::string(100, 'x'));
    RecordingProcessor processor(&text);
    processor.SetVisibleOnly(false);
    processor.AddRange({80, 400}, false);
    processor.Perform();
    EXPECT_EQ(processor.mProcessed, (Ranges{{80, 100}}));
}

TEST(QSTextProcessor, ItsOwnEditsAreNotQueuedButWhatItHandsBackIs) {
    ShownText text(std::string(1000, 'x'));
    text.mVisible = {0, 1000};
    RecordingProcessor processor(&text);
    // Notifies from inside ProcessText, as an edit made by the processor would. If that were
    // queued, each pass would create work for the next one; the requeue list is the way to ask for
    // more, and its ranges land in the background.
    processor.mWork = [&](const Range& range, std::vector<Range>& requeue) {
        QSTextProcessor::NotifyRangeChanged(&text, {range.start, range.start + 5}, true);
        requeue.push_back({900, 950});
    };
    processor.AddRange({10, 20}, false);
    processor.Perform();
    EXPECT_EQ(processor.GetBackgroundRanges().GetRanges(), (Ranges{{900, 950}}));
    EXPECT_TRUE(processor.GetPriorityRanges().IsEmpty());
}

TEST(QSTextProcessor, ADisplayChangeInViewRepaintsTheText) {
    ShownText text(std::string(1000, 'x'));
    text.mVisible = {0, 500};
    RecordingProcessor processor(&text);
    Range change;
    // Reads change by reference, so each pass below reports the range assigned just before it.
    processor.mWork = [&](const Range&, std::vector<Range>&) {
        processor.NoteDisplayChange(change);
    };

    // 600..700 lies outside the visible 0..500, so no repaint is asked for; 400..450 lies inside
    // and costs exactly one.
    change = {600, 700};
    processor.AddRange({10, 20}, false);
    processor.Perform();
    EXPECT_EQ(text.mRepaints, 0);

    change = {400, 450};
    processor.AddRange({10, 20}, false);
    processor.Perform();
    EXPECT_EQ(text.mRepaints, 1);
}

TEST(QSTextProcessor, DisabledUnregisteredAndTextlessProcessorsDoNothing) {
    ShownText text(std::string(1000, 'x'));
    text.mVisible = {0, 1000};

    RecordingProcessor disabled(&text);
    disabled.SetEnabled(false);
    disabled.AddRange({0, 10}, false);
    EXPECT_FALSE(disabled.HasWork());
    disabled.Perform();
    EXPECT_TRUE(disabled.mProcessed.empty());

    RecordingProcessor unregistered(&text, false);
    QSTextProcessor::NotifyRangeChanged(&text, {0, 10}, true);
    QSTextProcessor::NotifyWholeTextChanged(&text);
    EXPECT_TRUE(unregistered.GetPriorityRanges().IsEmpty());
    EXPECT_TRUE(unregistered.GetBackgroundRanges().IsEmpty());
    // Being disabled stops the work, not the queueing: this processor is still registered and took
    // in the notification for the whole text.
    EXPECT_EQ(disabled.GetBackgroundRanges().GetRanges(), (Ranges{{0, 1000}}));

    // Without a text there is nothing to be in view, so the pass moves the priority range to the
    // background instead of losing it.
    RecordingProcessor textless(nullptr);
    textless.AddRange({0, 10}, true);
    textless.Perform();
    EXPECT_TRUE(textless.mProcessed.empty());
    EXPECT_EQ(textless.GetBackgroundRanges().GetRanges(), (Ranges{{0, 10}}));

    // A budget of nothing processes nothing; the priority ranges go to the background.
    RecordingProcessor starved(&text);
    starved.SetBudget(0);
    starved.AddRange({5, 15}, true);
    starved.Perform();
    EXPECT_TRUE(starved.mProcessed.empty());
    EXPECT_EQ(starved.GetBackgroundRanges().GetRanges(), (Ranges{{5, 15}}));
}

TEST(QSTextProcessor, TheRegistryKeepsProcessorsInOrderForAsLongAsTheyLive) {
    // The registry is shared by the whole program, so sizes are compared with the count found
    // here, not with zero.
    const size_t before = QSTextProcessor::GetRegistry().size();
    ShownText text("abc\r");
    auto first = std::make_unique<RecordingProcessor>(&text);
    {
        RecordingProcessor second(&text);
        EXPECT_EQ(QSTextProcessor::GetRegistry().size(), before + 2);
        EXPECT_EQ(QSTextProcessor::GetRegistry().back(), &second);
    }
    // The second processor took itself out when its scope ended, which leaves the first as the
    // newest entry.
    EXPECT_EQ(QSTextProcessor::GetRegistry().back(), first.get());
    first.reset();
    EXPECT_EQ(QSTextProcessor::GetRegistry().size(), before);
}

TEST(QSTextProcessor, ItsTimerRunsAPassEachTurnForAsLongAsItLives) {
    // A key typed by an earlier test would make the timer skip its turns.
    const ScopedFake<QSInputActivity, QSInputActivity> noRecentInput;
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    ShownText text(std::string(100, 'x'));
    text.mVisible = {0, 100};
    {
        TimedProcessor processor(&text);
        ASSERT_EQ(timers->Alive().size(), 1u);
        EXPECT_EQ(timers->Alive()[0]->mInterval, 2.0);
        processor.AddRange({10, 20}, true);
        // Firing the fake timer stands for one turn, so the queued range is processed without a
        // direct call to Perform.
        timers->FireAll();
        EXPECT_EQ(processor.mProcessed, (Ranges{{10, 20}}));
    }
    EXPECT_TRUE(timers->Alive().empty());

    // Without the platform's timers only the owner runs a pass.
    ScopedService<QSPeriodicActionFactory> noTimers;
    // The constructor asks for a timer here too; getting none must not keep a pass run by hand
    // from working.
    TimedProcessor untimed(&text);
    untimed.AddRange({10, 20}, true);
    untimed.Perform();
    EXPECT_EQ(untimed.mProcessed, (Ranges{{10, 20}}));
}
