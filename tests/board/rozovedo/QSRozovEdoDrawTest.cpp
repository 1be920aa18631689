/*
 * Records what the timeline strip paints as one string per graphics call, then searches those
 * strings by their opening words. Draw renders into the shared log and hands back a copy, so a
 * test can either filter the returned value or go on searching mLog for the same pass. The label
 * step, the mark colours and the label decision are asked of the strip directly, with eighths
 * filled in by hand where no layout is needed.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "support/board/RozovEdoBoard.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

class RozovEdoDrawTest : public RozovEdoTest {
protected:
    // Clears the log first, so a result holds one pass and a test may call this repeatedly. The
    // area matches the strip's 2000 pixel width at a height of 75.
    std::vector<std::string> Draw(bool overlay = false) {
        mLog.clear();
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(mLog));
        const QSGenericRect<int> all(0, 0, 2000, 75);
        if (overlay)
            mStrip->DrawOverlay(graphics, all);
        else
            mStrip->DrawBackground(graphics, all);
        return mLog;
    }
    static std::vector<std::string> Starting(const std::vector<std::string>& log,
                                             const std::string& prefix) {
        std::vector<std::string> found;
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // prefix test. The order of the calls is kept, so the first label found is the first one
        // drawn.
        for (const std::string& call : log)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }
    std::vector<std::string> mLog;
};

// 2000 pixels over 120 pages give about 16.7 per page, and 72 / 16.7 is about 4.3, which becomes
// step 5. Labels then fall on page 1 and on 5, 10 and so on up to 120: 1 + 24 = 25.
TEST_F(RozovEdoDrawTest, At120PagesEveryFifthPageIsLabelledAndEveryFourthEighthTicked) {
    mScript.SetTargetScriptLength(120);
    mStrip->SetDisplayArea({0, 0, 0, 75});
    EXPECT_EQ(mStrip->GetLabelStep(), 5);
    const std::vector<std::string> labels = Starting(Draw(), "text '");
    ASSERT_EQ(labels.size(), 25u);
    EXPECT_EQ(labels[0].rfind("text '1' in", 0), 0u);
    EXPECT_EQ(labels[1].rfind("text '5' in", 0), 0u);
    EXPECT_EQ(labels.back().rfind("text '120' in", 0), 0u);
    // Eighth 1 stands between ticks: no line rises from the ruler's bottom there.
    const int x1 = static_cast<int>(mStrip->GetEighths()[1].mX);
    const QSGenericRect<int> ruler = mStrip->GetRulerRect();
    // The ruler's bottom is y + height, so the text looked for is that number between a comma and
    // a closing bracket, as a logged end point is written. The comma after x in the prefix keeps 2
    // from matching 20.
    const std::string bottom = "," + std::to_string(ruler.y + ruler.height) + ")";
    for (const std::string& line : Starting(mLog, "line (" + std::to_string(x1) + ","))
        EXPECT_EQ(line.find(bottom), std::string::npos) << line;
    const int x4 = static_cast<int>(mStrip->GetEighths()[4].mX);
    EXPECT_FALSE(Starting(mLog, "line (" + std::to_string(x4) + ",").empty());
}

// The quotient is not simply rounded up to the next step: 60 pages give 72 / 33.3 = 2.16 and keep
// step 2, 300 pages give 10.8 and keep 10, while 1000 pages give 36 and go to 50.
TEST_F(RozovEdoDrawTest, TheLabelStepGrowsAsPagesNarrow) {
    struct Case {
        int pages;
        int step;
    };
    // 72 / pixels per page decides: 2000 pixels over the pages.
    const Case cases[] = {{10, 1}, {60, 2}, {120, 5}, {300, 10}, {1000, 50}, {9999, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        mScript.SetTargetScriptLength(c.pages);
        EXPECT_EQ(mStrip->GetLabelStep(), c.step);
    }
}

// The two rows with number 121 differ in mUnnumbered alone, so that flag outranks being past the
// target. Likewise an inserted page takes its own grey although 5 lies within the 120 pages, and a
// negative number counts as within the target.
TEST_F(RozovEdoDrawTest, PagesAreMarkedByHowTheyAreNumbered) {
    mScript.SetTargetScriptLength(120);
    const QSColor text = mStrip->GetThemeColors().text;
    struct Case {
        const char* name;
        int64_t number;
        bool unnumbered;
        bool inserted;
        QSColor color;
    };
    const Case cases[] = {
        {"within the target", 120, false, false, text},
        {"past the target", 121, false, false, QSColor(60909, 7967, 9252)},
        {"unnumbered", 121, true, false, QSColor(59881, 44204, 21074)},
        {"inserted", 5, false, true, QSColor(52000, 52000, 52000)},
        {"a locked page's level", -1, false, false, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSRozovEdoEighth eighth;
        eighth.mPageNumber = c.number;
        eighth.mUnnumbered = c.unnumbered;
        eighth.mInsertedPage = c.inserted;
        EXPECT_EQ(mStrip->GetPageMarkColor(eighth), c.color);
    }
}

// Page 1 is no multiple of 5 and yet is labelled at step 5, but not at step 2. An inserted page
// gets no label even at step 1, and page 10 fits step 5 but is refused because its label is empty.
TEST_F(RozovEdoDrawTest, PageOneIsLabelledAtEveryStepButTwo) {
    QSRozovEdoEighth first;
    first.mLabel = "1";
    first.mPageNumber = 1;
    EXPECT_TRUE(mStrip->ShouldDrawPageLabel(5, first));
    EXPECT_FALSE(mStrip->ShouldDrawPageLabel(2, first));
    first.mInsertedPage = true;
    EXPECT_FALSE(mStrip->ShouldDrawPageLabel(1, first));
    QSRozovEdoEighth unlabelled;
    unlabelled.mPageNumber = 10;
    EXPECT_FALSE(mStrip->ShouldDrawPageLabel(5, unlabelled));
}

TEST_F(RozovEdoDrawTest, TheHintShowsOnlyWhileTheRuruRiredIsOnScreen) {
    struct Case {
        const char* name;
        bool found;
        QSGenericRect<int> visible;
        bool hint;
    };
    const Case cases[] = {
        {"visible", true, {0, 0, 800, 600}, true},
        {"no view", false, {0, 0, 0, 0}, false},
        {"no height", true, {0, 0, 800, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before drawing, because the overlay pass has to see this case's visible area.
        mDelegate->mVisibleArea = {c.found, c.visible};
        const std::vector<std::string> hints =
            Starting(Draw(true), "text 'Drag beats here to outline a story'");
        EXPECT_EQ(hints.size(), c.hint ? 1u : 0u);
    }
    // Back to the area that showed the hint, so the beat added next is the one thing that can hide
    // it. The search then uses the shorter prefix, which proves that the overlay writes no text of
    // its own at all.
    mDelegate->mVisibleArea = {true, {0, 0, 800, 600}};
    mStrip->AddBeatCard(Beat(1, 1));
    EXPECT_TRUE(Starting(Draw(true), "text '").empty());
}

} // namespace
