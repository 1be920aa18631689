// The location report groups a script's scene headings by location, intro or time of day, with
// counts and pages, or lists them in script order.
#include "reports/generators/QSLocationCountReport.h"

#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/reports/ReportListing.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

namespace {

using qs::test::ExpectListing;
using qs::test::ReportListing;

// Report runs a whole location report into a page text of its own and hands back its listing,
// which the tests compare with a stored file or, through Groups, cut down to the group lines. The
// script comes from Build, so a test has to build before it reports.
class QSLocationCountReportTest : public qs::test::ScriptTextTest {
protected:
    // The report's text for the sort choice (1 to 6), or for a stored text of its own.
    std::string Report(int choice, const std::string& sortBy = {}) {
        QSLocationReportPrefs prefs;
        // The preference holds the wording of a choice, not its number, so a positive choice is
        // first turned into its text through the string tables. With choice 0 the sortBy text goes
        // in as it stands, which lets a test store a wording that matches no choice.
        prefs.SetSortBy(choice > 0 ? QSStringResourceMgr::GetString(
                                         QSReportStrings::LocationSortChoice(choice))
                                   : sortBy);
        QSMultiPageText output(nullptr, nullptr);
        {
            // The report has a block of its own, so that its destructor has run before the output
            // is listed.
            QSLocationCountReport report(*mText, &output, &prefs, "Pilot.qsx");
            int position = 0;
            while (report.TakeAction(position)) {
            }
        }
        return ReportListing(output);
    }
    // The group lines of a report, those in element 2.
    std::vector<std::string> Groups(int choice) {
        std::vector<std::string> groups;
        std::istringstream lines(Report(choice));
        // The group mark is looked for first, since cutting a line that has no bar would throw. A
        // bare || is an empty line and is dropped; what is kept starts at the first bar, as in |A
        // (5 Scenes)|.
        for (std::string line; std::getline(lines, line);)
            if (line.find(" 14 0x8003") != std::string::npos && line.substr(line.find('|')) != "||")
                groups.push_back(line.substr(line.find('|')));
        return groups;
    }
    // Headings split at the separators of a new script.
    void Build(const std::vector<Paragraph>& paragraphs) {
        // The base's Build has to be named in full, or this method would call itself without end.
        ScriptTextTest::Build(paragraphs);
        mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator = " ";
        mText->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
    }
    void BuildHeadings(const std::vector<std::string>& headings) {
        std::vector<Paragraph> paragraphs;
        for (const std::string& heading : headings)
            paragraphs.push_back({QSElement::kSceneHeading, heading});
        Build(paragraphs);
    }

    // The headings of a small script: one at the very start, one location with two intros, a
    // heading without location and an empty one.
    static std::vector<Paragraph> SmallScript() {
        return {
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
            {QSElement::kAction, "Eggs."},
            {QSElement::kSceneHeading, "EXT. KITCHEN - NIGHT"},
            {QSElement::kSceneHeading, "INT. GARDEN - DAY"},
            {QSElement::kSceneHeading, "EXT. "},
            {QSElement::kSceneHeading, ""},
            {QSElement::kAction, "Silence."},
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
        };
    }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
};


TEST_F(QSLocationCountReportTest, ByLocationGroupsIntrosUnderEachLocation) {
    Build(SmallScript());
    ExpectListing(Report(2), "location-by-location.txt");
}

TEST_F(QSLocationCountReportTest, SceneOrderListsEveryHeadingAsFound) {
    Build(SmallScript());
    ExpectListing(Report(1), "location-scene-order.txt");
}

TEST_F(QSLocationCountReportTest, EmptyKeysTakeTheLabelOfTheirLevel) {
    Build(SmallScript());
    // Choice 5 groups by intro and 6 by time of day. The heading EXT. has an intro but no time, so
    // its group in the second listing needs a label in place of the empty key.
    ExpectListing(Report(5), "location-by-intro.txt");
    ExpectListing(Report(6), "location-by-time.txt");
}

TEST_F(QSLocationCountReportTest, GroupsOrderedBySizeKeepAlphabeticalOrderAmongEqualSizes) {
    BuildHeadings({"INT. A - DAY", "INT. B - DAY", "INT. C - DAY", "INT. A - DAY", "INT. C - DAY",
                   "INT. A - DAY", "INT. C - DAY", "INT. B - DAY", "INT. A - DAY", "INT. C - DAY",
                   "INT. A - DAY", "INT. C - DAY"});
    // A and C have five headings each and B has two. The larger groups come first, with A before
    // C.
    EXPECT_EQ(Groups(3), (std::vector<std::string>{"|A (5 Scenes)|", "|C (5 Scenes)|",
                                                    "|B (2 Scenes)|"}));
    // The smallest group comes first, yet A still stands before C: this is not the order above
    // reversed, which would put C ahead of A.
    EXPECT_EQ(Groups(4), (std::vector<std::string>{"|B (2 Scenes)|", "|A (5 Scenes)|",
                                                    "|C (5 Scenes)|"}));
}

TEST_F(QSLocationCountReportTest, AStoredChoiceOfAnotherWordingSortsByLocation) {
    Build(SmallScript());
    // The report by location is the yardstick, because a stored text that matches no choice has to
    // fall back to choice 2.
    const std::string byLocation = Report(2);
    EXPECT_EQ(Report(0, "Nach Ort"), byLocation);
    EXPECT_EQ(Report(0, ""), byLocation);
}

TEST_F(QSLocationCountReportTest, AScriptWithoutHeadingsGetsItsTitleOnly) {
    Build({{QSElement::kAction, "Nothing happens."}, {QSElement::kAction, "Still nothing."}});
    // Both choices share one listing file: without headings there is neither a heading line nor a
    // group to print, so the sort choice leaves no trace.
    for (int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        ExpectListing(Report(choice), "location-no-headings.txt");
    }
}

} // namespace
