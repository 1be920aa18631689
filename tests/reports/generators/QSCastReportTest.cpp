// The cast report counts each character's dialogues and scenes, prints the columns asked for at
// their stops, and sorts as chosen; equal counts keep the order the characters were met in.
#include "reports/generators/QSCastReport.h"

#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSCastReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"
#include "script/scenes/QSScene.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/reports/ReportListing.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qs::test::ReportListing;
using S = QSElement;

// SetUp builds a script of two scenes with three characters, Report runs the generator over it
// into mOutput, and Lines cuts the character lines out of the listing.
class QSCastReportTest : public qs::test::ScriptTextTest {
protected:
    // ANNA speaks twice in the kitchen and is listed silent in the garden; BOB speaks once in
    // each scene and is also listed there; CARL is only ever listed.
    void SetUp() override {
        // "ANNA (V.O.)" and "anna" must both count for ANNA: the extension and the case of a cue
        // are ignored, which gives her two dialogues.
        Build({
            {S::kSceneHeading, "INT. KITCHEN - DAY"},
            {S::kCharacter, "BOB"},
            {S::kDialogue, "Eggs."},
            {S::kCharacter, "ANNA (V.O.)"},
            {S::kDialogue, "Again?"},
            {S::kCharacter, "anna"},
            {S::kDialogue, "Again."},
            {S::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {S::kCharacter, "BOB"},
            {S::kDialogue, "Quiet."},
        });
        // Scenes are fetched by index from this list, so it has to be rebuilt after the text and
        // before GetScene.
        mScript->RebuildSceneList();
        QSScene kitchen = mScript->GetScene(0);
        // BOB already speaks in this scene. Being listed as well must not add a non-speaking
        // scene, so his figures stay at 2 speaking, 0 non-speaking and 2 in total.
        kitchen.AddCastMember("BOB", QSAttributedString(), false);
        QSScene garden = mScript->GetScene(1);
        garden.AddCastMember("ANNA", QSAttributedString(), false);
        garden.AddCastMember("CARL", QSAttributedString(), false);
    }

    // Sets the preferences, runs the report to its end and returns the listing. mOutput is not
    // emptied here, so a test calls this once.
    std::string Report(const std::string& sortBy, bool columns = true) {
        mPrefs.SetSortBy(sortBy);
        // Goes through the setters by member pointer and gives the four number columns the same
        // switch.
        for (auto set :
             {&QSCastReportPrefs::SetTotalDialogues, &QSCastReportPrefs::SetSpeakingScenes,
              &QSCastReportPrefs::SetNonSpeakingScenes,
              &QSCastReportPrefs::SetTotalSceneAppearances})
            (mPrefs.*set)(columns);
        QSCastReport report(*mText, &mOutput, &mPrefs, "Pilot.qsx");
        int position = 0;
        // The work is done in the condition: TakeAction does one step, moves position on and
        // returns false when nothing is left.
        while (report.TakeAction(position)) {
        }
        return ReportListing(mOutput);
    }
    // The character lines: those after the headings' empty line.
    std::vector<std::string> Lines(const std::string& listing) {
        std::vector<std::string> lines;
        // The search starts from the name heading, so an empty line further up in the report is
        // not taken for the one that ends the headings.
        size_t at = listing.find("||\n", listing.find(mNameHeading));
        for (at = listing.find('\n', at) + 1; at < listing.size();) {
            const size_t end = listing.find('\n', at);
            const std::string line = listing.substr(at, end - at);
            // Drops the formatting in front of the first bar: " t539:3 |ANNA\t|" becomes
            // "|ANNA\t|".
            lines.push_back(line.substr(line.find('|')));
            at = end + 1;
        }
        return lines;
    }
    static std::string Choice(int entry) { return QSReportStrings::Text(entry); }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    QSCastReportPrefs mPrefs;
    QSMultiPageText mOutput{nullptr, nullptr};
    // Looked up while the fixture is being constructed, so it must stay declared after mTables,
    // which supplies the strings.
    std::string mNameHeading = QSReportStrings::Text(QSReportStrings::kCastNameHeading);
};

// "no such order" matches no sort choice, so the lines show the order of gathering: BOB has the
// first cue, ANNA the second, and CARL comes in with the garden's cast list.
TEST_F(QSCastReportTest, CountsDialoguesAndScenesPerCharacter) {
    // Dialogues, speaking, non-speaking, total; first met first.
    EXPECT_EQ(Lines(Report("no such order")),
              (std::vector<std::string>{"|BOB\t\t2\t2\t0\t2|", "|ANNA\t\t2\t1\t1\t2|",
                                        "|CARL\t\t0\t0\t1\t1|"}));
}

TEST_F(QSCastReportTest, SortChoicesKeepFirstMetOrderAmongEqualCounts) {
    struct Case {
        std::string sortBy;
        std::vector<std::string> names;
    };
    // The last row is a text that is none of the choices; it must leave the entries as they were.
    const std::vector<Case> cases = {
        {Choice(QSReportStrings::kCastSortByName), {"ANNA", "BOB", "CARL"}},
        {Choice(QSReportStrings::kCastSortMostScenes), {"BOB", "ANNA", "CARL"}},
        {Choice(QSReportStrings::kCastSortFewestScenes), {"CARL", "BOB", "ANNA"}},
        {Choice(QSReportStrings::kCastSortMostSpeakingScenes), {"BOB", "ANNA", "CARL"}},
        {Choice(QSReportStrings::kCastSortFewestSpeakingScenes), {"CARL", "ANNA", "BOB"}},
        // Equal counts in name order.
        {QSReportStrings::kDialogueFrequencySort, {"ANNA", "BOB", "CARL"}},
        {"Nach Namen", {"BOB", "ANNA", "CARL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortBy);
        // SortEntries works in place, so each case starts from fresh entries in the order met.
        std::vector<QSCastReport::Entry> entries;
        for (const char* name : {"BOB", "ANNA", "CARL"})
            entries.push_back({name, 0, {}, {}});
        entries[0].mDialogueCount = entries[1].mDialogueCount = 2;
        entries[0].mSpeakingScenes = {0, 1};
        // BOB and ANNA tie at two scenes and CARL has one. "Fewest" must therefore give CARL, BOB,
        // ANNA; simply reversing the "most" order would put ANNA before BOB.
        entries[0].mAppearanceScenes = {0, 1};
        // Speaking scenes are 2, 1 and 0, so these two sort choices have no ties to settle.
        entries[1].mSpeakingScenes = {0};
        entries[1].mAppearanceScenes = {0, 1};
        entries[2].mAppearanceScenes = {1};
        QSCastReport::SortEntries(entries, c.sortBy);
        std::vector<std::string> names;
        for (const QSCastReport::Entry& entry : entries)
            names.push_back(entry.mName);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(QSCastReportTest, WithoutColumnsEachLineIsTheNameAndOneTab) {
    const std::string listing = Report(Choice(QSReportStrings::kCastSortByName), false);
    EXPECT_EQ(Lines(listing),
              (std::vector<std::string>{"|ANNA\t|", "|BOB\t|", "|CARL\t|"}));
    // Only the right edge's stop.
    EXPECT_NE(listing.find(" t539:3 |ANNA\t|"), std::string::npos) << listing;
    EXPECT_NE(listing.find("|\t|\n"), std::string::npos) << listing;
}

TEST_F(QSCastReportTest, NumberStopsStandFromTheRightEdgeLeftwards) {
    const std::string listing = Report(Choice(QSReportStrings::kCastSortByName));
    const size_t line = listing.find("|ANNA\t");
    // The position is used for cutting below, so the test has to stop here if the line is missing.
    ASSERT_NE(line, std::string::npos);
    // Cuts out what stands between the start of ANNA's line and its first bar, which is where the
    // tab stops are listed.
    const std::string head =
        listing.substr(listing.rfind('\n', line) + 1, line - listing.rfind('\n', line) - 1);
    // Five right stops, the first at the right indent less one point.
    EXPECT_NE(head.find(" t539:3"), std::string::npos) << head;
    size_t stops = 0;
    // A stop is listed as position, colon, kind. The colon keeps a position such as 315 or 385
    // from being counted for its own 3.
    for (size_t at = head.find(":3"); at != std::string::npos; at = head.find(":3", at + 1))
        ++stops;
    EXPECT_EQ(stops, 5u) << head;
}

// The test graphics measure seven points a byte: the four columns take 77, 70, 98 and 56 points
// of the 468 between the indents, and their stops stand at 539, 483, 385, 315 and 238.
TEST_F(QSCastReportTest, NamesAreFittedToWhatTheColumnsLeave) {
    const std::string listing = Report(Choice(QSReportStrings::kCastSortByName));
    // The columns take 77 + 70 + 98 + 56 = 301 of the 468 points, which leaves 167 for the name.
    EXPECT_NE(std::find(mLog.begin(), mLog.end(), "truncate 'ANNA' to 167"), mLog.end());
    // Each stop is the one before it less the width of the column between them, starting with the
    // rightmost: 539 - 56 = 483, then - 98 = 385, - 70 = 315 and - 77 = 238.
    EXPECT_NE(listing.find(" t539:3 t483:3 t385:3 t315:3 t238:3 |ANNA"), std::string::npos)
        << listing;
}

TEST_F(QSCastReportTest, TheHeaderStartsOnPageTwoAndTheDateIsInEveryFooter) {
    // Run for what it leaves in mOutput; the listing itself is not needed.
    Report(Choice(QSReportStrings::kCastSortByName));
    QSHeaderMgr& headers = mOutput.GetHeaderMgr();
    EXPECT_FALSE(headers.GetHeaderOnFirstPage());
    EXPECT_TRUE(headers.GetDrawFooterOnFirstPage());
    const std::string header = headers.GetOrMakeHeaderText().GetText(
        qs::textinterface::range::DOCUMENT, 0);
    // rfind with position 0 tests for a beginning. The header takes the file name without its
    // extension, "Pilot" from "Pilot.qsx".
    EXPECT_EQ(header.rfind("Pilot -- " + Choice(QSReportStrings::kCastReportName), 0), 0u)
        << header;
    // The column headings are repeated in the header, so the pages that carry it have them too.
    EXPECT_NE(header.find(mNameHeading), std::string::npos) << header;
}

TEST_F(QSCastReportTest, AScriptWithoutCharactersHasHeadingsOnly) {
    // Replaces the script from SetUp; the scene list is rebuilt after it so that the old scenes
    // and their cast are gone.
    Build({{S::kAction, "Nobody here."}});
    mScript->RebuildSceneList();
    const std::string listing = Report(Choice(QSReportStrings::kCastSortByName));
    EXPECT_TRUE(Lines(listing).empty()) << listing;
    EXPECT_NE(listing.find("|" + mNameHeading + "\t"), std::string::npos) << listing;
}

TEST_F(QSCastReportTest, GetCastDataGathersWithoutAnOutput) {
    // Without an output the report can still gather, which lets a caller have the figures alone.
    QSCastReport report(*mText, nullptr, &mPrefs, "Pilot.qsx");
    const std::vector<QSCastReport::Entry> data = report.GetCastData();
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].mName, "BOB");
    EXPECT_EQ(data[1].mDialogueCount, 2);
    int position = 0;
    // Running it through must also end normally and do nothing with the null output.
    while (report.TakeAction(position)) {
    }
    EXPECT_EQ(mOutput.GetTextLength(), 0);
}

} // namespace
