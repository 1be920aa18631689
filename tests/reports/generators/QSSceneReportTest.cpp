// The scene report lists every scene with its number, heading, page, length and speakers, and
// its tags when asked, sorted as chosen, then the longest and shortest scene.
#include "reports/generators/QSSceneReport.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSReportStrings.h"
#include "reports/prefs/QSSceneReportPrefs.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/reports/ReportListing.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qs::test::ExpectListing;
using qs::test::ReportListing;
using S = QSElement;

// BuildScript makes one fixed script, with scene numbers and tags if wanted. Report runs the
// generator on it, returns the listing and leaves the records and the two extreme scenes in the
// members, so that a test can look at the values behind the printed lines. Each call of Report
// replaces what the last one left there.
class QSSceneReportTest : public qs::test::ScriptTextTest {
protected:
    // A transition before the first heading; INT by night, EXT by day, I/E at dusk and an
    // establishing shot; a listed character who never speaks; BOB speaks in two scenes.
    void BuildScript(bool numbered, bool tagged) {
        // Other methods refer to these paragraphs by their place in this list, counted from 0: 2
        // is Bob's cooking, 12 the cue in the car and 13 the line spoken there. A paragraph added
        // in the middle shifts those numbers.
        Build({
            {S::kTransition, "FADE IN:"},
            {S::kSceneHeading, "INT. KITCHEN - NIGHT"},
            {S::kAction, "Bob cooks eggs."},
            {S::kCharacter, "BOB"},
            {S::kDialogue, "Eggs again."},
            {S::kCharacter, "MARY (V.O.)"},
            {S::kDialogue, "Always eggs."},
            {S::kCharacter, "bob (CONT'D)"},
            {S::kDialogue, "Always."},
            {S::kSceneHeading, "EXT. GARDEN - DAY"},
            {S::kAction, "Silence."},
            {S::kSceneHeading, "I/E. CAR - DUSK"},
            {S::kCharacter, "BOB"},
            {S::kDialogue, "Drive."},
            {S::kSceneHeading, "EST. CITY"},
            {S::kAction, "Lights."},
        });
        QSRavuzArazLists& lists = mText->GetTextData().GetRavuzArazLists();
        // The separators and the times of day are set before the scene list is rebuilt. With them
        // INT. KITCHEN - NIGHT comes apart as INT, KITCHEN and NIGHT, while EST. CITY has no time.
        lists.mSceneIntroSeparator = ". ";
        lists.mTimeOfDaySeparator = " - ";
        for (const char* time : {"DAY", "NIGHT", "DUSK"})
            lists.mTimesOfDay.emplace_back(time);
        mScript->RebuildSceneList();
        // Scenes are counted from the first heading, so the garden is 1 here. In the report's
        // records it is 2, because the transition before the first heading takes entry 0.
        QSScene garden = mScript->GetScene(1);
        // The garden has no cue, so this listed name is the one thing that can put somebody in its
        // cast.
        garden.AddCastMember("MAILMAN", QSAttributedString(), false);
        if (numbered) {
            QSSceneNumberMgr& numbers = mText->GetTextData().GetSceneNumberMgr();
            // The labels are texts, which allows 2A between 2 and 3. There has to be one for each
            // of the four headings, as the loop goes by the same count.
            const char* labels[] = {"1", "2", "2A", "3"};
            for (int scene = 0; scene < 4; ++scene)
                numbers.SetParData(0, labels[scene],
                                   QSPositionSpec(mScript->GetScene(scene).GetParagraphIndex()));
        }
        if (tagged)
            TagScenes();
    }

    // The style number becomes the look of the category, which the report later uses for the
    // category's line. The new id is returned because Tag needs it to find or create definitions.
    QSUUID Category(const std::string& name, uint64_t style) {
        const QSUUID id = QSUUIDTools::Generate();
        const QSFontDesc look = QSFontDesc::MakeExactStyle(static_cast<int32_t>(style));
        mScript->GetTagManager().InsertCategory(QSTagCategory(name, id, &look, 1));
        return id;
    }
    void Tag(int paragraph, const std::string& word, const QSUUID& category,
             const std::string& name) {
        QSTagManager& tags = mScript->GetTagManager();
        // A definition is looked up by name within its category first, so that a second tag with
        // the same name joins the one that exists. A nil id means that there is none yet.
        QSUUID id = tags.FindDefinitionIDByName(name, category, QSUUIDTools::Nil());
        if (id.is_nil())
            id = tags.CreateDefinition(name, category);
        const std::string text = mText->GetText(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                 QSRangeSpec(mStarts[paragraph], mStarts[paragraph])),
            0);
        // In Bob cooks eggs. the word eggs is found at 10, so the tag covers 10 to 14 from the
        // start of the paragraph. The word must stand there in the same case, and the text before
        // it must be plain ASCII, since find counts bytes.
        const int start = mStarts[paragraph] + static_cast<int>(text.find(word));
        tags.AddTag(id, QSGenericRange<int>(start, start + static_cast<int>(word.size())), false);
    }
    // Props and wardrobe in the kitchen, nothing in the garden.
    void TagScenes() {
        const QSUUID props = Category("Props", 0x1);
        const QSUUID wardrobe = Category("Wardrobe", 0x2);
        Tag(2, "eggs", props, "Eggs");
        Tag(2, "cooks", wardrobe, "Apron");
        // The word belongs to paragraph 13, so this prop falls in the car scene and not in the
        // kitchen.
        Tag(13, "Drive", props, "Car Keys");
    }

    std::string Report(const std::string& sortBy, bool includeTags) {
        QSSceneReportPrefs prefs;
        prefs.SetSortBy(sortBy);
        prefs.SetIncludeTags(includeTags);
        QSMultiPageText output(nullptr, nullptr);
        {
            QSSceneReport report(*mText, &output, &prefs, "Pilot.final.qsx");
            int progress = 0;
            while (report.TakeAction(progress)) {
            }
            // The results are taken over while the report still exists; the block ends its life
            // before the output is listed.
            mRecords = report.GetRecords();
            mLongest = report.GetLongest();
            mShortest = report.GetShortest();
        }
        return ReportListing(output);
    }
    // Sort choices are stored by their wording, so the tests name an entry of the string table and
    // pass on its text.
    static std::string Choice(int entry) { return QSReportStrings::Text(entry); }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    std::vector<QSSceneRecord> mRecords;
    QSSceneRecord mLongest;
    QSSceneRecord mShortest;
};

TEST_F(QSSceneReportTest, ListsEverySceneWithItsSpeakersAndTheExtremes) {
    BuildScript(true, true);
    ExpectListing(Report(Choice(108), false), "scene-report.txt");
    // Four headings and the part before the first one make five records. The test stops on another
    // count, because the lines below index into the list.
    ASSERT_EQ(mRecords.size(), 5u);
    // The transition before the first heading is an entry of its own.
    EXPECT_EQ(mRecords[0].mNumber, "0");
    EXPECT_EQ(mRecords[0].mHeading, "");
    EXPECT_EQ(mRecords[0].mOrder, 0);
    // Speeches counted by name in any case, extensions cut; the listed MAILMAN never speaks.
    const std::vector<QSSceneCastEntry>& kitchen = mRecords[1].mCast;
    ASSERT_EQ(kitchen.size(), 2u);
    // BOB and bob (CONT'D) are one speaker with two speeches, and MARY (V.O.) is counted as MARY
    // with one.
    EXPECT_EQ(kitchen[0].mName, "BOB");
    EXPECT_EQ(kitchen[0].mCount, 2);
    EXPECT_EQ(kitchen[1].mName, "MARY");
    EXPECT_EQ(kitchen[1].mCount, 1);
    ASSERT_EQ(mRecords[2].mCast.size(), 1u);
    // Nobody speaks in the garden, yet the listed name is kept in the cast with a count of 0.
    EXPECT_EQ(mRecords[2].mCast[0].mName, "MAILMAN");
    EXPECT_EQ(mRecords[2].mCast[0].mCount, 0);
}

// Under tracked changes the writer typed "Mary" over BOB in the car: the deleted name stays in
// the text, marked, and the scene's speaker is the one the writer sees.
TEST_F(QSSceneReportTest, ACueTypedOverCountsUnderTheNameTheWriterSees) {
    BuildScript(false, false);
    qs::test::TwoWriterTracker tracker;
    mText->Changes().SetChangeTracker(&tracker);
    const int cue = mStarts[12];
    // The tracker keeps the three deleted letters in the text, so the new name goes in behind them
    // at cue + 3 and the paragraph holds BOBMary. Reading it without regard to the marks would
    // give a speaker of that name.
    mText->DeleteText(QSRangeSpec(cue, cue + 3), -1);
    mText->InsertText("Mary", QSRangeSpec(cue + 3, cue + 3), false, false);
    Report(Choice(108), false);
    // The tracker is a local object and the text holds a plain pointer to it, so it is taken off
    // before the first check that can leave the test early.
    mText->Changes().SetChangeTracker(nullptr);
    ASSERT_EQ(mRecords.size(), 5u);
    const std::vector<QSSceneCastEntry>& car = mRecords[3].mCast;
    ASSERT_EQ(car.size(), 1u);
    // The name was typed as Mary and is reported in capitals, as the other speakers are.
    EXPECT_EQ(car[0].mName, "MARY");
    EXPECT_EQ(car[0].mCount, 1);
}

TEST_F(QSSceneReportTest, LocationKeysFollowIntroAndTimeOfDay) {
    struct Case {
        const char* intro;
        const char* time;
        int32_t key;
    };
    // The key is a part for the intro plus a part for the time: EXT gives 1000, I/E 2000 and INT
    // 3000; DAY adds 20, NIGHT 10 and anything else here 90. INT by NIGHT is thus 3010. An intro
    // outside these three gives 10090 even with DAY, so its time does not count.
    for (const Case& c : {Case{"INT", "NIGHT", 3010}, Case{"EXT", "DAY", 1020},
                          Case{"I/E", "DUSK", 2090}, Case{"EST", "DAY", 10090},
                          Case{"INT", "", 3090}, Case{"", "", 10090}}) {
        SCOPED_TRACE(std::string(c.intro) + "/" + c.time);
        EXPECT_EQ(QSSceneReport::LocationKey(c.intro, c.time), c.key);
    }
    BuildScript(false, false);
    Report(Choice(108), false);
    ASSERT_EQ(mRecords.size(), 5u);
    EXPECT_EQ(mRecords[1].mLocationKey, 3010);
    EXPECT_EQ(mRecords[2].mLocationKey, 1020);
    EXPECT_EQ(mRecords[3].mLocationKey, 2090);
    // EST. CITY shows the same key when it is read from a script, as its intro is not one of the
    // three known ones.
    EXPECT_EQ(mRecords[4].mLocationKey, 10090);
}

TEST_F(QSSceneReportTest, SortOrdersKeepScriptOrderAmongEqualKeys) {
    const auto record = [](const char* heading, double length, int32_t order, int32_t key,
                           const char* intro, const char* location) {
        QSSceneRecord r;
        r.mHeading = heading;
        r.mLength = length;
        r.mOrder = order;
        r.mLocationKey = key;
        r.mIntro = intro;
        r.mLocation = location;
        return r;
    };
    // The records are built by hand with pairs of equal lengths and equal keys, which a parsed
    // script would hardly give so neatly. One heading has a small letter, so that case can make a
    // difference.
    const std::vector<QSSceneRecord> script = {
        record("", 0.2, 0, 0, "", ""),
        record("INT. KITCHEN - NIGHT", 0.5, 1, 3010, "INT", "KITCHEN"),
        record("EXT. GARDEN - DAY", 0.25, 2, 1020, "EXT", "GARDEN"),
        record("INT. attic - NIGHT", 0.5, 3, 3010, "INT", "attic"),
        record("EST. CITY", 0.25, 4, 10090, "EST", "CITY"),
        record("DREAM. SEA", 0.1, 5, 10090, "DREAM", "SEA"),
    };
    struct Case {
        int entry;
        std::vector<int32_t> orders;
    };
    ScopedStringTables tables;
    // By heading, attic stands before KITCHEN, so case is ignored. By length, 2 stays before 4 and
    // 1 before 3 in both directions, which a plain reversal would not give. By location the key
    // decides first; then DREAM precedes EST, though SEA follows CITY, so the intro counts before
    // the location. Among equal intros the location decides, and attic comes before KITCHEN.
    for (const Case& c : {Case{108, {0, 1, 2, 3, 4, 5}}, Case{109, {0, 5, 4, 2, 3, 1}},
                          Case{110, {5, 0, 2, 4, 1, 3}}, Case{111, {1, 3, 2, 4, 0, 5}},
                          Case{112, {0, 2, 3, 1, 5, 4}}, Case{0, {0, 1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.entry);
        // Each order starts from a new copy in script order; sorting the last result again would
        // carry its order into the ties.
        std::vector<QSSceneRecord> sorted = script;
        // A wording that belongs to no choice leaves the records in script order.
        QSSceneReport::SortRecords(sorted, c.entry > 0 ? Choice(c.entry) : "Nach Länge");
        std::vector<int32_t> orders;
        for (const QSSceneRecord& r : sorted)
            orders.push_back(r.mOrder);
        EXPECT_EQ(orders, c.orders);
    }
}

TEST_F(QSSceneReportTest, WithoutSceneNumbersThereIsNoNumberColumn) {
    BuildScript(false, false);
    const std::string listing = Report(Choice(108), false);
    // The caption is searched for by its text from the table, so the check holds for whatever
    // wording the table gives.
    EXPECT_EQ(listing.find(Choice(QSReportStrings::kSceneNumberCaption)), std::string::npos);
    EXPECT_NE(listing.find("|Scene Heading\tPage\tLength|"), std::string::npos) << listing;
    // The line starts straight with the heading, where a numbered script would have its scene
    // number.
    EXPECT_NE(listing.find("|INT. KITCHEN - NIGHT\t1\t1/8|"), std::string::npos) << listing;
    // Only the page and length stops, no number stop; the cast lines sit one step in.
    EXPECT_NE(listing.find(" t539:3 t484:3 |"), std::string::npos) << listing;
    EXPECT_EQ(listing.find(":1 "), std::string::npos) << listing;
    // The speakers of a scene share one line, each with the number of speeches in brackets.
    EXPECT_NE(listing.find(" 90/0    10 0x8003 a0 |BOB (2), MARY (1)|"), std::string::npos);
}

TEST_F(QSSceneReportTest, TagsAreListedByCategoryOnlyWhenAsked) {
    BuildScript(false, true);
    // The same tagged script is reported twice, so the preference is the sole difference between
    // the two listings.
    const std::string without = Report(Choice(108), false);
    EXPECT_EQ(without.find("Props: "), std::string::npos);
    const std::string with = Report(Choice(108), true);
    EXPECT_NE(with.find("|Props: Eggs|"), std::string::npos) << with;
    // The definition's name is printed and not the word marked in the script: the tag on cooks
    // appears as Apron, the one on Drive as Car Keys.
    EXPECT_NE(with.find("|Wardrobe: Apron|"), std::string::npos) << with;
    EXPECT_NE(with.find("|Props: Car Keys|"), std::string::npos) << with;
    // The category's style on the report's face: Props bold, Wardrobe italic.
    EXPECT_NE(with.find(" 12 0x0001 a0 |Props: Eggs|"), std::string::npos) << with;
    EXPECT_NE(with.find(" 12 0x0002 a0 |Wardrobe: Apron|"), std::string::npos) << with;
}

TEST_F(QSSceneReportTest, EqualLengthsSummariseTheEarliestScene) {
    Build({{S::kSceneHeading, "INT. A - DAY"}, {S::kAction, "One."},
           {S::kSceneHeading, "INT. B - DAY"}, {S::kAction, "Two."},
           {S::kSceneHeading, "INT. C - DAY"}, {S::kAction, "Three."}});
    // Build comes straight from the base fixture here, so the scene list is rebuilt by hand before
    // the report reads it.
    mScript->RebuildSceneList();
    Report(Choice(108), false);
    ASSERT_EQ(mRecords.size(), 3u);
    // The three scenes are equally long, so the first is both the longest and the shortest. A
    // later scene of the same length does not replace it.
    EXPECT_EQ(mLongest.mHeading, "INT. A - DAY");
    EXPECT_EQ(mShortest.mHeading, "INT. A - DAY");
}

// A script of one action and one whose single paragraph is empty both give a record numbered 0
// with the length 0. The summary of the longest scene is printed even then.
TEST_F(QSSceneReportTest, ScriptsWithoutHeadingsOrTextGiveOnePrologueEntry) {
    for (const std::vector<Paragraph>& paragraphs :
         {std::vector<Paragraph>{{S::kAction, "Nothing but action."}},
          std::vector<Paragraph>{{S::kAction, ""}}}) {
        Build(paragraphs);
        mScript->RebuildSceneList();
        const std::string listing = Report(Choice(108), false);
        ASSERT_EQ(mRecords.size(), 1u);
        EXPECT_EQ(mRecords[0].mNumber, "0");
        EXPECT_EQ(mRecords[0].mLengthText, "0");
        EXPECT_NE(listing.find(Choice(QSReportStrings::kLongestSceneCaption)), std::string::npos);
    }
}

} // namespace
