/*
 * Checks how engine records are drawn through graphics objects and how the caret is handled around
 * a preparation step. The fixture swaps the record's cursor hook for one that logs its verbs, and
 * the graphics log their drawing, so each test compares ordered lists of entries.
 */
#include "enginetext/graphics/QSRozavGraphics.h"

#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavGraphicsImp.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using qs::test::RecordingRozavGraphics;

// The cursor verbs the record's caret procedure was called with, and where the preparation ran.
std::vector<std::string>* gCursorLog = nullptr;

// A plain function has no access to the fixture, so it reaches the log through the global pointer.
void RecordingCursorHook(rozav_rec*, t_select* selection, int64_t verb) {
    gCursorLog->push_back((selection ? "caret " : "no selection ") + std::to_string(verb));
}

class QSRozavGraphicsTest : public qs::test::EngineTextTest {
protected:
    QSRozavGraphicsTest() {
        gCursorLog = &mCursorLog;
        pg_record_hooks hooks;
        // The current hooks are read first and only the cursor one is replaced, which leaves the
        // rest as they were.
        PgEngineGetHooks(mText->GetRozavRef(), &hooks);
        hooks.cursor_hook = RecordingCursorHook;
        PgEngineSetHooks(mText->GetRozavRef(), &hooks, false);
    }
    ~QSRozavGraphicsTest() override { gCursorLog = nullptr; }

    std::shared_ptr<QSRozavText> mText = NewText();
    std::vector<std::string> mCursorLog;
};

} // namespace

TEST_F(QSRozavGraphicsTest, ATextIsDrawnOnlyThroughGraphicsThatDrawEngineRecords) {
    QSRozavGraphics rozav(std::make_shared<RecordingRozavGraphics>(mLog));
    rozav.DrawRozavText(*mText, {0, 0, 30, 40});
    QSRozavGraphics plain(std::make_shared<RecordingGraphicsImp>(mLog));
    plain.DrawRozavText(*mText, {0, 0, 30, 40});
    // Both calls share one log, so the single entry shows that the plain graphics drew nothing.
    EXPECT_EQ(mLog, (std::vector<std::string>{"draw record (0,0,30,40)"}));
}

TEST_F(QSRozavGraphicsTest, TheCaretIsTakenDownAroundThePreparationAndPutBackAfterIt) {
    RecordingRozavGraphics graphics(mLog);
    const mem_reference record = mText->GetRozavRef();

    // An empty preparation leaves the caret alone.
    graphics.DrawCursor(record, {});
    EXPECT_TRUE(mCursorLog.empty());

    // The preparation writes to the hook's log, which fixes its place between verb 0 and verb 1.
    graphics.DrawCursor(record, [this] { mCursorLog.push_back("prepared"); });
    EXPECT_EQ(mCursorLog, (std::vector<std::string>{"caret 0", "prepared", "caret 1"}));

    // A preparation that fails still puts the caret back, and the record is usable after it.
    mCursorLog.clear();
    EXPECT_THROW(graphics.DrawCursor(record, [] { throw std::runtime_error("no context"); }),
                 std::runtime_error);
    EXPECT_EQ(mCursorLog, (std::vector<std::string>{"caret 0", "caret 1"}));
    mText->InsertText("INT. HOUSE", qs::textinterface::range::DOCUMENT, false, false);
    EXPECT_EQ(mText->GetTextLength(), 10);
}
