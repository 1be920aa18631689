/*
 * Checks two steps that adjust an engine style just before it is drawn: one turns tracked-change
 * writer numbers into colour, underline and strikeout, the other swaps the text colour for the
 * theme's. Each case fills a style_info by hand, runs one step on it in place and reads the colour
 * back through FromRozavColor. The theme cases go through the shared QSThemes singleton, so they
 * put the earlier theme back when done.
 */
#include "enginetext/procs/QSStyleDrawProc.h"

#include "core/prefs/QSThemes.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "support/enginetext/TwoWriterTracker.h"

#include <gtest/gtest.h>

namespace {

// Three colours that differ from one another, so that a result shows which source won: a writer,
// the other writer or the run itself.
const QSColor kAnn(65535, 0, 0);
const QSColor kBob(0, 0, 65535);
const QSColor kOwn(100, 200, 300);

TEST(QSStyleDrawProcTest, TrackedRunsShowInTheirWritersColourUnderlinedOrStruckThrough) {
    qs::test::TwoWriterTracker tracker;
    tracker.mWriters.SetWriterAt(1, QSWriter("Ann", kAnn, "ann"));
    tracker.mWriters.SetWriterAt(2, QSWriter("Bob", kBob, "bob"));
    // Writer numbers count from 1, and 0 means no mark. When both marks are set the deleter's
    // colour wins: added 1 and deleted 2 give Bob's blue, with the underline and the strikeout
    // both on.
    const struct Case {
        const char* name;
        int16_t added;
        int16_t deleted;
        QSColor color;
        bool underlined;
        bool struck;
    } cases[] = {
        {"untracked", 0, 0, kOwn, false, false},
        {"Ann's insertion", 1, 0, kAnn, true, false},
        {"Bob's deletion", 0, 2, kBob, false, true},
        {"Ann's insertion that Bob deleted", 1, 2, kBob, true, true},
        {"a writer past the list", 3, 0, QSWriter::GetDefaultColor(), true, false},
        {"a negative number", 0, -4, QSWriter::GetDefaultColor(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        style_info style{};
        style.fg_color = ToRozavColor(kOwn);
        style.styles[QSStyleEntries::kTrackedAddition] = c.added;
        style.styles[QSStyleEntries::kTrackedDeletion] = c.deleted;
        QSShowTrackedMarks(style, &tracker);
        EXPECT_EQ(FromRozavColor(style.fg_color), c.color);
        EXPECT_EQ(style.styles[kPgStyleUnderline] != 0, c.underlined);
        EXPECT_EQ(style.styles[kPgStyleStrikeout] != 0, c.struck);
    }
}

TEST(QSStyleDrawProcTest, WithoutWritersATrackedRunTakesTheDefaultWriterColour) {
    style_info style{};
    style.styles[QSStyleEntries::kTrackedAddition] = 1;
    QSShowTrackedMarks(style, nullptr);
    EXPECT_EQ(FromRozavColor(style.fg_color), QSWriter::GetDefaultColor());
    QSChangeTracker bare;
    QSShowTrackedMarks(style, &bare);
    EXPECT_EQ(FromRozavColor(style.fg_color), QSWriter::GetDefaultColor());
}

// At night the script's black text turns white, as the dark page needs; other colours and the
// day's black stay as the writer chose them.
TEST(QSStyleDrawProcTest, BlackTextShowsInTheThemesColourForBlack) {
    QSThemes& themes = QSThemes::The();
    // Held as a copy of the name, so it still names the old theme after the loop has switched.
    const std::string before = themes.GetCurrentThemeName();
    const struct Case {
        const char* theme;
        QSColor color;
        QSColor shown;
    } cases[] = {
        {QSThemes::kNightMode, QSColor::Black(), QSColor::White()},
        {QSThemes::kNightMode, kOwn, kOwn},
        {QSThemes::kFileMode, QSColor::Black(), QSColor::Black()},
        {QSThemes::kPrintingMode, QSColor::Black(), QSColor::Black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + " " + c.color.ToHexString());
        themes.SetCurrentTheme(c.theme);
        style_info style{};
        style.fg_color = ToRozavColor(c.color);
        QSShowThemedText(style);
        EXPECT_EQ(FromRozavColor(style.fg_color), c.shown);
    }
    // Later tests in the same process share the singleton and would otherwise run in the last
    // case's theme.
    themes.SetCurrentTheme(before);
}

} // namespace
