/*
 * Checks what a beat board draws by comparing recorded text lines instead of pixels. A recording
 * graphics backend writes its drawing calls to a log, which each test compares with the exact
 * lines expected, in order. The tests cover the hint on an empty board, the background and its
 * grid, the fallback for unusable grid sizes, and the shading of a card under a drag. Tests that
 * draw several times clear the log in between, because the fixture keeps one log for a whole test.
 */
#include "board/ruru/QSBeatDisplayBoard.h"

#include "core/prefs/QSThemes.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include "RuruRiredTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::RuruRiredTest;

namespace {
using Log = std::vector<std::string>;

// Also notes the font of drawn text and the alpha of filled colours.
class FontRecordingGraphics : public RecordingGraphicsImp {
public:
    explicit FontRecordingGraphics(Log& log) : RecordingGraphicsImp(log), mLog(log) {}
    void DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect, int alignment,
                        const QSFontSpec& font, bool truncate) override {
        // The base class logs its own line first, so the font line directly follows the "text"
        // line it belongs to.
        RecordingGraphicsImp::DrawTextInRect(text, rect, alignment, font, truncate);
        mLog.push_back("font " + font.GetName() + " " + std::to_string(font.GetSize()) + " style " +
                       std::to_string(font.GetStyle()) + " " + ToText(font.GetTextColor()) +
                       " on " + ToText(font.GetBackgroundColor()) + " aligned " +
                       std::to_string(alignment) + (truncate ? " truncated" : ""));
    }
    void FillRect(const QSGenericRect<int>& rect, const QSColor& color) override {
        RecordingGraphicsImp::FillRect(rect, color);
        mLog.push_back("alpha " + std::to_string(color.GetAlpha()));
    }

private:
    Log& mLog;
};

class BeatDisplayBoardDrawTest : public RuruRiredTest {
protected:
    QSGraphics& Graphics() { return mGraphics; }
    // Declared before mGraphics, whose backend keeps a reference to it: members are built in order
    // and destroyed in reverse, so the log outlives its writer.
    Log mLog;
    QSGraphics mGraphics{std::make_shared<FontRecordingGraphics>(mLog)};
};
} // namespace

TEST_F(BeatDisplayBoardDrawTest, AnEmptyBoardOverlaysItsHintInGreyHelveticaBold) {
    // The hint is centred: (500 - 12) / 2 = 244 down, and (1000 - 203) / 2 = 398.5 across,
    // expected as 399.
    mBoard->DrawOverlay(Graphics(), {0, 0, 1000, 500});
    const Log expected = {
        "measure 'Double-click to create a beat'",
        "text 'Double-click to create a beat' in (399,244,203,12)",
        "font Helvetica 24 style 1 " + ToText(QSColor(0x8C00, 0x8C00, 0x8C00)) + " on " +
            ToText(QSColor::White()) + " aligned 1",
    };
    EXPECT_EQ(mLog, expected);

    mLog.clear();
    AddCard(*mBoard, "beat", {0, 0, 240, 100});
    mBoard->DrawOverlay(Graphics(), {0, 0, 1000, 500});
    // One card is enough to silence the hint: not even the measuring call is made.
    EXPECT_TRUE(mLog.empty());
}

TEST_F(BeatDisplayBoardDrawTest, TheBackgroundIsFilledThenRuled) {
    mBoard->SetGridSize(2);
    // With a size of 2 the lines fall on 1, 3 and 5. Vertical and horizontal lines alternate until
    // the height of 4 is used up, so x = 5 has no partner.
    mBoard->DrawBackground(Graphics(), {0, 0, 6, 4});
    const std::string pen = " pen 1x1 " +
                            ToText(QSThemes::The().GetColor(nullptr, QSThemes::kBoardForeColor)) +
                            " style 0";
    const Log expected = {
        "fill (0,0,6,4) " + ToText(QSThemes::The().GetColor(nullptr, QSThemes::kBoardBkgColor)),
        "alpha 1.000000",
        "line (1,0)-(1,4)" + pen,
        "line (0,1)-(6,1)" + pen,
        "line (3,0)-(3,4)" + pen,
        "line (0,3)-(6,3)" + pen,
        "line (5,0)-(5,4)" + pen,
    };
    EXPECT_EQ(mLog, expected);
}

TEST_F(BeatDisplayBoardDrawTest, GridSizesThatWouldNeverEndAreRefused) {
    for (int size : {0, 1, -40}) {
        SCOPED_TRACE(size);
        mBoard->SetGridSize(size);
        EXPECT_EQ(mBoard->GetGridSize(), 40);
        mLog.clear();
        mBoard->DrawGrid(Graphics(), {0, 0, 100, 60});
        // Three lines fit a spacing of 40 in 100 by 60: two vertical and one horizontal.
        EXPECT_EQ(mLog.size(), 3u);
    }
}

TEST_F(BeatDisplayBoardDrawTest, OnlyTheBeatUnderDraggedCardsIsShaded) {
    const QSUUID target = AddCard(*mBoard, "target", {300, 0, 240, 100});
    const QSUUID dragged = AddCard(*mBoard, "dragged", {0, 0, 240, 100});
    const QSUUID point = AddCard(*mBoard, "point", {600, 0, 240, 100}, 4);
    mBoard->SelectItemByID(dragged);
    struct Case {
        const char* name;
        QSUUID drawn;
        QSGenericPoint<int> pointer;
        int mode;
        Log log;
    } cases[] = {
        {"the beat under the pointer",
         target,
         {350, 50},
         QSDisplayBoard::kDragging,
         {"fill (300,0,240,100) " + ToText(QSColor(0, 0, 0)), "alpha 0.250000"}},
        {"not while lassoing", target, {350, 50}, QSDisplayBoard::kLasso, {}},
        {"another card than the one under the pointer",
         target,
         {50, 50},
         QSDisplayBoard::kDragging,
         {}},
        {"a selected card", dragged, {50, 50}, QSDisplayBoard::kDragging, {}},
        {"a structure point", point, {650, 50}, QSDisplayBoard::kDragging, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.clear();
        mBoard->SetTrackingMode(c.mode);
        // Mode and pointer are set directly, so no mouse events are needed. The point (350,50)
        // lies in the target, which spans 300 to 540, and (50,50) lies in the dragged card.
        mBoard->SetLastDragPoint(c.pointer);
        mBoard->DrawItemOverlay(Graphics(), c.drawn);
        EXPECT_EQ(mLog, c.log);
    }
}
