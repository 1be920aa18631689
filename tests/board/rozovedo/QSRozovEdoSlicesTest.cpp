#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/items/QSRozovEdoSceneItem.h"
#include "core/base/QSScopedAction.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "script/text/QSSPText.h"
#include "support/board/RozovEdoBoard.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cards = std::vector<std::pair<int, QSGenericRect<int>>>;

// A script of a dozen scenes over several pages, its strip laid out after each pause in slices
// of one scene, on timers the test turns by hand.
class RozovEdoSlicesTest : public qs::test::RozovEdoTest {
protected:
    RozovEdoSlicesTest() {
        std::vector<Paragraph> paragraphs;
        for (int scene = 0; scene < 12; ++scene) {
            paragraphs.push_back(
                {QSElement::kSceneHeading, "INT. ROOM " + std::to_string(scene) + " - DAY"});
            for (int line = 0; line < 4 + scene % 5 * 6; ++line)
                paragraphs.push_back({QSElement::kAction, "Rain falls on the roof again."});
        }
        Write(paragraphs);
        mScript.SetTargetScriptLength(4);
        const QSGenericMessage loaded(QSNotificationNames::kScriptLoaded);
        mStrip->Notify(QSNotification(&loaded, &mScript));
        mStrip->SetSliceLength(std::chrono::microseconds(0));
        Paginate();
    }

    QSSPText& Text() { return *mScript.GetSPText(); }

    // The pause's buffered notice of the new pagination, as the navigator releases it.
    void Paused() {
        const QSGenericMessage paginated("Buffered Document was Paginated");
        mStrip->Notify(QSNotification(&paginated, &Text()));
    }

    // Turns of the timers until the strip has measured and laid itself out.
    void Settle() {
        for (int turn = 0; turn < 1000 && mStrip->IsMeasuringInSlices(); ++turn)
            mTimers->FireAll();
        ASSERT_FALSE(mStrip->IsMeasuringInSlices());
    }

    // The scene cards as the last layout left them.
    Cards Placed() {
        Cards cards;
        for (const QSUUID& id : mStrip->GetItemIDs())
            if (const std::shared_ptr<QSItem> item = mStrip->FindItem(id);
                item && item->GetItemType() == QSRozovEdoSceneItem::kItemType)
                cards.emplace_back(item->GetIndex(), item->GetRect());
        return cards;
    }

    // The same strip laid out again at once.
    Cards Whole() {
        mStrip->SetNeedsRefresh();
        Paginate();
        return Placed();
    }

    int Start(int scene) { return mScript.GetSceneRange(scene).start; }

    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
};

TEST_F(RozovEdoSlicesTest, AStripMeasuredInSlicesIsLaidOutAsAWholeRefreshLaysItOut) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        // Whether another pause comes before the measuring is done, or only the edit's own
        // notices.
        bool pausedAgain;
    };
    std::string page;
    for (int line = 0; line < 60; ++line)
        page += "\rThunder.";
    const Case cases[] = {
        {"nothing edited", [] {}, false},
        {"a key typed mid-script",
         [this] {
             const int at = Start(6) + 3;
             Text().InsertText("x", QSRangeSpec(at, at), false, false);
         },
         false},
        {"returns typed over in the second scene, which moves the scenes after it up",
         [this] {
             const int action = Text().GetParagraphRange(Start(1)).end;
             for (int line = 0; line < 6; ++line) {
                 const int at = Text().GetParagraphRange(action).end - 1;
                 Text().InsertText(" ", QSRangeSpec(at, at + 1), false, false);
             }
         },
         false},
        {"a page pasted into the first scene",
         [this, &page] {
             const int at = Start(1) - 1;
             Text().InsertText(page, QSRangeSpec(at, at), false, false);
         },
         true},
        {"the same page taken out again",
         [this, &page] {
             const int at = Start(1) - 1 - static_cast<int>(page.size());
             Text().DeleteText(QSRangeSpec(at, at + static_cast<int>(page.size())), 0);
         },
         false},
        {"a return splitting a heading",
         [this] {
             const int at = Start(3) + 5;
             Text().InsertText("\r", QSRangeSpec(at, at), false, false);
         },
         true},
        {"three scenes deleted from the middle of one to the middle of another",
         [this] {
             const int from = Start(4) + 20;
             Text().DeleteText(QSRangeSpec(from, Start(7) + 2), 0);
         },
         false},
        {"the last scene's heading deleted whole",
         [this] {
             const int last = mScript.GetSceneCount() - 1;
             const int from = Start(last);
             Text().DeleteText(QSRangeSpec(from - 1, Text().GetParagraphRange(from).end - 1), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paused();
        // Half the scenes measured, then the writer goes on.
        for (int turn = 0; turn < 6; ++turn)
            mTimers->FireAll();
        ASSERT_TRUE(mStrip->IsMeasuringInSlices());
        c.edit();
        mScript.RebuildSceneList();
        Text().Pages().GetPageCount(true);
        if (c.pausedAgain)
            Paused();
        Settle();
        const Cards sliced = Placed();
        ASSERT_GT(sliced.size(), 5u);
        EXPECT_EQ(sliced, Whole());
    }
}

TEST_F(RozovEdoSlicesTest, WithoutTimersTheStripIsLaidOutAtOnce) {
    const std::string page(400, 'x');
    Text().InsertText(page, QSRangeSpec(Start(1) - 1, Start(1) - 1), false, false);
    mScript.RebuildSceneList();
    Text().Pages().GetPageCount(true);
    {
        const ScopedService<QSPeriodicActionFactory> noTimers;
        Paused();
        EXPECT_FALSE(mStrip->IsMeasuringInSlices());
    }
    const Cards atOnce = Placed();
    EXPECT_EQ(atOnce, Whole());
}

// The window lays the pages out ahead between the strip's slices, a block at a time, after a
// word typed in the first scene left the pages after it to lay out again: the strip is laid out
// as a whole refresh lays it out, and the window's layouts, which move nothing it measured, do
// not start it over.
TEST_F(RozovEdoSlicesTest, TheWindowLayingOutAheadBetweenSlicesStartsNoMeasuringOver) {
    engine_globals& globals = *PgEngineGetRecordGlobals(Text().GetRozavRef());
    const int64_t blockChars = globals.max_block_chars;
    globals.max_block_chars = 200;
    const QSScopedAction restored([&globals, blockChars] { globals.max_block_chars = blockChars; });
    Text().RecomputeRange(qs::textinterface::range::DOCUMENT);
    Text().Pages().GetPageCount(true);
    const int at = Start(0) + 3;
    Text().InsertText("Rain ", QSRangeSpec(at, at), false, false);
    mScript.RebuildSceneList();
    Paused();
    int turns = 0;
    int layouts = 0;
    for (; mStrip->IsMeasuringInSlices(); ++turns) {
        ASSERT_LT(turns, 1000);
        mTimers->FireAll();
        layouts += Text().LayOutAhead(std::chrono::steady_clock::time_point{}) ? 0 : 1;
    }
    EXPECT_GT(layouts, 2);
    // A slice measures a scene; the turn that ends the measuring lays the strip out.
    EXPECT_LE(turns, mScript.GetSceneCount() + 2);
    const Cards sliced = Placed();
    EXPECT_EQ(sliced, Whole());
}

} // namespace
