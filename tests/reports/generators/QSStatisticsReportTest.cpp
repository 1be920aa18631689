// The statistics report over a small script: its whole text against a listing with every
// section on, the sections the settings leave out, and the formats of its texts.
#include "reports/generators/QSStatisticsReport.h"

#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSStatisticsStrings.h"
#include "reports/prefs/QSStatisticsReportPrefs.h"
#include "script/elements/QSRavuzArazLists.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/reports/ReportListing.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

// A hundred and one words: a long speech.
std::string LongSpeech() {
    // One word more than 100, since a speech of exactly 100 words does not count as long.
    std::string words = "Home";
    for (int i = 0; i < 100; ++i)
        words += " again";
    return words + ".";
}

class StatisticsReportTest : public ScriptTextTest {
protected:
    // Builds the script that the tests use unless they call Build again. It has something for each
    // section: two speakers, a repeated profane word, a long speech and two scenes at one
    // location.
    void SetUp() override {
        using S = QSElement;
        Build({
            {S::kSceneHeading, "INT. HOUSE - DAY"},
            {S::kAction, "John waits. Damn rain."},
            {S::kCharacter, "JOHN"},
            {S::kDialogue, "Where is she?"},
            {S::kCharacter, "MARY (O.S.)"},
            {S::kDialogue, "Damn it, here!"},
            {S::kCharacter, "JOHN"},
            {S::kDialogue, "Good."},
            {S::kSceneHeading, "EXT. HOUSE - NIGHT"},
            {S::kCharacter, "JOHN"},
            {S::kDialogue, LongSpeech()},
        });
        // Set after Build, which makes the text these lists belong to. They cut both headings down
        // to HOUSE, so the two scenes share a location.
        mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator = ". ";
        mText->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
    }

    // Gathers, then writes every step of the report.
    std::string Generate() {
        // Reads the mText of the moment, so a test that wants another script must call Build
        // first. The report is local and is gone on return, so tests look at the script and
        // mOutput after its end.
        QSStatisticsReport report(*mText, &mOutput, &mPrefs, "Pilot.final.qsx");
        int progress = 0;
        // The gatherer has to run to its end before the report is written, because its figures
        // stay empty until its last step.
        while (report.GetGetter().TakeAction(progress)) {
        }
        // The gatherer leaves a text position in progress, while the report counts its own steps
        // from 0 and must end at 4.
        progress = 0;
        while (report.TakeAction(progress)) {
        }
        EXPECT_EQ(progress, 4);
        return ReportListing(mOutput);
    }

    // Members are built in this order and destroyed in reverse, so the string tables and the store
    // are there before mOutput and mPrefs and outlast them.
    ScopedStringTables mStrings;
    FakePrefsDataStore mStore;
    QSMultiPageText mOutput{nullptr, nullptr};
    QSStatisticsReportPrefs mPrefs;
};

TEST_F(StatisticsReportTest, EverySectionOn) {
    // All three settings are given outright, so the listing does not depend on their defaults.
    mPrefs.SetIncludeCharacters(true);
    mPrefs.SetIncludeScenes(true);
    mPrefs.SetIncludeProfanity(true);
    ExpectListing(Generate(), "StatisticsReportAllSections.txt");
}

TEST_F(StatisticsReportTest, SectionsLeftOutByTheSettings) {
    mPrefs.SetIncludeCharacters(false);
    mPrefs.SetIncludeScenes(false);
    mPrefs.SetIncludeProfanity(false);
    // The bars in the searches below mark the ends of a piece of text in the listing, so a title
    // matches only when it stands alone, not as part of a longer text. The element section is
    // expected even with all three settings off.
    const std::string none = Generate();
    for (const QSStringResourceID& title :
         {QSStatisticsStrings::kCharacterSectionTitle, QSStatisticsStrings::kSceneSectionTitle,
          QSStatisticsStrings::kProfanitySectionTitle})
        EXPECT_EQ(none.find("|" + QSStringResourceMgr::GetString(title) + "|"), std::string::npos);
    EXPECT_NE(none.find(QSStringResourceMgr::GetString(QSStatisticsStrings::kElementSectionTitle)),
              std::string::npos);

    // Without a profane word the section is left out even when asked for; the others stay,
    // empty or not.
    Build({{QSElement::kAction, "Clean words only."}});
    // mOutput is shared by the whole test and still holds the first report. It is emptied so that
    // the second listing shows the second run alone.
    mOutput.Editing().RemoveText(QSRangeSpec(0, mOutput.GetTextLength()));
    mPrefs.SetIncludeCharacters(true);
    mPrefs.SetIncludeScenes(true);
    mPrefs.SetIncludeProfanity(true);
    const std::string clean = Generate();
    EXPECT_EQ(
        clean.find(QSStringResourceMgr::GetString(QSStatisticsStrings::kProfanitySectionTitle)),
        std::string::npos);
    EXPECT_NE(
        clean.find("|" +
                   QSStringResourceMgr::GetString(QSStatisticsStrings::kCharacterSectionTitle) +
                   "|"),
        std::string::npos);
    EXPECT_NE(clean.find("|" +
                         QSStringResourceMgr::GetString(QSStatisticsStrings::kSceneSectionTitle) +
                         "|"),
              std::string::npos);
}

// The report is set in the script font, whose characters are all 0.6 of the size wide: each
// column title of the element table must end a space short of the next column's stop, or
// the tab after it finds no stop left and the titles run together.
TEST_F(StatisticsReportTest, TheElementColumnTitlesEachFitTheirColumn) {
    Generate();
    // The tab after the first title picks out the row of column titles, not some other place where
    // the same words occur.
    const std::string first =
        QSStringResourceMgr::GetString(QSStatisticsStrings::kElementColumnTitle) + "\t";
    const int length = mOutput.GetTextLength();
    const std::string all = mOutput.GetText(QSRangeSpec(0, length), 0);
    const size_t found = all.find(first);
    ASSERT_NE(found, std::string::npos);
    // The search gives a byte offset into a std::string, but text positions count UTF-16 units. An
    // é before the title takes two bytes in UTF-8 and one unit here, so the text in front is
    // converted and measured.
    const int at = static_cast<int>(QSStringUtils::ToU16String(all.substr(0, found)).size());
    const QSGenericRange<int> paragraph = mOutput.GetParagraphRange(at);
    std::string line = mOutput.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
    // The paragraph's range takes in its end mark, which would otherwise count as part of the last
    // title.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const double pitch = 0.6 * mOutput.GetFontSpec(QSRangeSpec(at, at + 1)).GetSize();
    // The first column begins at the left indent and the others at the tab stops, so column n runs
    // from stops[n] to stops[n + 1].
    std::vector<int> stops{mOutput.GetParagraphSpec(QSRangeSpec(at, at)).GetLeftIndent()};
    for (const QSTabstop& tab : mOutput.Formats().GetTabStops(QSRangeSpec(at, at)))
        stops.push_back(tab.GetPosition());
    std::vector<std::string> titles;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // For the last title tab is npos, and substr cuts the oversized length at the end of the
        // line: "A\tB" gives "A" and then "B".
        titles.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    // Ends the test if there are too few stops, since the loop below reads stops[column + 1]. The
    // last title is not measured, as no tab follows it.
    ASSERT_LE(titles.size(), stops.size()) << line;
    for (size_t column = 0; column + 1 < titles.size(); ++column) {
        SCOPED_TRACE(titles[column]);
        // The added one is the space that must stay free. At a size of 12 the pitch is 7.2, so a
        // title of 10 characters needs 79.2.
        EXPECT_LE((titles[column].size() + 1) * pitch, stops[column + 1] - stops[column]);
    }
}

// Both columns of a dual dialogue count as speeches while the report runs; the script gets its
// dual dialogue back afterwards.
TEST_F(StatisticsReportTest, DualDialoguesAreCountedLikeOtherSpeeches) {
    Build({{QSElement::kSceneHeading, "INT. HALL - DAY"},
           {QSElement::kCharacter, "ANN"},
           {QSElement::kDialogue, "Left side."},
           {QSElement::kCharacter, "BOB"},
           {QSElement::kDialogue, "Right side."}});
    // The dual dialogue goes in at ANN's cue. ASSERT, because without it the rest would only test
    // ordinary speeches.
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[1]), false, 0, false),
        mStarts[1]);
    // Measured after the insertion, so the check at the end compares with the script that holds
    // the dual dialogue.
    const int length = mText->GetTextLength();
    mPrefs.SetIncludeCharacters(true);
    const std::string listing = Generate();
    // The words are 4 in the heading, 1 and 2 for ANN, 1 and 2 for BOB, 10 in all. Each has one
    // speech of two, hence 50%.
    for (const char* line : {"|ANN|", "|BOB|", "|Words: 10|", "Speeches: 1 (50%"})
        EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
    EXPECT_EQ(mText->GetTextLength(), length);
}

TEST_F(StatisticsReportTest, EachFormatTakesTheValuesItIsGiven) {
    namespace s = QSStatisticsStrings;
    const auto text = [](const QSStringResourceID& id) {
        return QSStringResourceMgr::GetString(id);
    };
    // Counts go in as ready-made text with their thousands separators, percentages as plain ints
    // whose % sign comes from the format. The order and kind of the arguments must match the
    // string resource.
    const std::string speech =
        QSStringUtils::Format(text(s::kSpeechLine).c_str(), "1,234", 56, "7,890", 12);
    EXPECT_NE(speech.find("1,234"), std::string::npos);
    EXPECT_NE(speech.find("56%"), std::string::npos);
    EXPECT_NE(speech.find("7,890"), std::string::npos);
    EXPECT_NE(speech.find("12%"), std::string::npos);
    // Both formats take the same arguments, so either can be chosen by the count alone. 14 and 3
    // share no digit, so neither check can be met by the other value.
    for (const QSStringResourceID& id : {s::kSceneOnce, s::kSceneSeveralTimes}) {
        const std::string line = QSStringUtils::Format(text(id).c_str(), "", "14", 3);
        EXPECT_NE(line.find("14"), std::string::npos) << line;
        EXPECT_NE(line.find('3'), std::string::npos) << line;
        EXPECT_EQ(line.back(), '\r');
    }
    const std::string count = QSStringUtils::Format(text(s::kOccurrenceCount).c_str(), 42);
    EXPECT_NE(count.find("42"), std::string::npos);
    // The format itself carries the '\r' that ends the paragraph; without it the next line would
    // run on in the same one.
    EXPECT_EQ(count.back(), '\r');
}

} // namespace
} // namespace qs::test
