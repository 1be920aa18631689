// The character report over a small script: the whole text against listings with every part
// on and with only arc beats, the parts the settings leave out, cues with extensions and in any
// case, silent scenes, scene numbers, dual dialogues and a character without figures.
#include "reports/generators/QSCharacterReport.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSCharacterReportPrefs.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedStringTables.h"
#include "support/reports/ReportListing.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace qs::test {
namespace {

QSAttributedString Beat(const std::string& text) {
    return QSAttributedString(text, {});
}

// Generate runs the report for one character with the chosen parts on, and the tests compare the
// whole listing or look for single lines in it.
class CharacterReportTest : public ScriptTextTest {
protected:
    // Three scenes: JOHN speaks three times in the first (numbered 12A), is silent in the
    // second, and speaks once in the third; MARY speaks between.
    void SetUp() override {
        using S = QSElement;
        // JOHN's first speech comes before any heading and so belongs to no scene. Inside the
        // house his cues vary in case and extension, and an action splits one speech in two, so
        // both the matching of names and the joining of dialogue are exercised.
        Build({
            {S::kCharacter, "JOHN"},
            {S::kDialogue, "Before any scene."},
            {S::kSceneHeading, "INT. HOUSE - DAY"},
            {S::kCharacter, "JOHN (V.O.)"},
            {S::kDialogue, "First."},
            {S::kAction, "He sits."},
            {S::kDialogue, "Still first."},
            {S::kCharacter, "MARY"},
            {S::kDialogue, "Hers."},
            {S::kCharacter, "john (cont'd)"},
            {S::kParenthetical, "(quietly)"},
            {S::kDialogue, "Second."},
            {S::kCharacter, "JOHN"},
            {S::kDialogue, "Third."},
            {S::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {S::kAction, "John watches."},
            {S::kSceneHeading, "INT. SHED - DAY"},
            {S::kCharacter, "JOHN"},
            {S::kDialogue, "Last."},
        });
        // mStarts holds the start of each paragraph built above; index 2 is the first scene
        // heading, after the cue and speech that precede it.
        mText->GetTextData().GetSceneNumberMgr().SetSceneNumberOfScene("12A",
                                                                       QSPositionSpec(mStarts[2]));
        QSScene house = mScript->GetScene(0);
        // Gathers the speaking characters first, so that JOHN is in the cast list when his beat is
        // set. In the garden he does not speak and has to be added by hand, together with his
        // beat.
        house.RebuildCastList();
        house.SetArcBeat("JOHN", Beat("Wants the house."));
        QSScene garden = mScript->GetScene(1);
        garden.AddCastMember("JOHN", Beat("Keeps watch."), false);
    }

    std::string Generate(bool headings, bool dialogue, bool arcBeats,
                         const std::string& name = "JOHN") {
        QSCharacterReportPrefs prefs;
        prefs.SetCharacterName(name);
        prefs.SetIncludeSceneHeadings(headings);
        prefs.SetIncludeDialogue(dialogue);
        prefs.SetIncludeArcBeats(arcBeats);
        // Output and preferences are local, so one call leaves nothing behind for the next.
        QSMultiPageText output(nullptr, nullptr);
        {
            QSCharacterReport report(*mText, &output, &prefs, "Pilot.qsx");
            int progress = 0;
            // The getter has to finish before the report writes, since the report is made from
            // what it gathered.
            while (report.GetGetter().TakeAction(progress)) {
            }
            // Both passes count from the start of the text, so the second needs its own zero.
            progress = 0;
            while (report.TakeAction(progress)) {
            }
            // The writing pass must end exactly at the end of the script; this is checked in every
            // test that generates.
            EXPECT_EQ(progress, mText->GetTextLength());
            // Copied out because the report is gone when this block ends, before the output is
            // listed.
            mReportName = report.GetReportName();
        }
        return ReportListing(output);
    }

    std::string mReportName;
    ScopedStringTables mStrings;
    FakePrefsDataStore mStore;
};

TEST_F(CharacterReportTest, EveryPartOn) {
    ExpectListing(Generate(true, true, true), "CharacterReportAllParts.txt");
    EXPECT_EQ(mReportName, "Character Report: JOHN");
}

TEST_F(CharacterReportTest, OnlyArcBeats) {
    // The silent scene's empty beat writes nothing and spares the next beat its blank line.
    QSScene garden = mScript->GetScene(1);
    garden.SetArcBeat("JOHN", Beat(""));
    QSScene shed = mScript->GetScene(2);
    // As in SetUp, the cast list has to hold JOHN before his beat can be set.
    shed.RebuildCastList();
    shed.SetArcBeat("JOHN", Beat("Gives up."));
    ExpectListing(Generate(false, false, true), "CharacterReportArcBeats.txt");
}

TEST_F(CharacterReportTest, WithEveryPartOffTheBodyIsItsHeadingAlone) {
    const std::string listing = Generate(false, false, false);
    // The report's name contains JOHN, so the search begins at the Scenes heading. If that heading
    // were missing, substr would throw and the test would fail.
    const std::string body = listing.substr(listing.find("|Scenes|"));
    EXPECT_EQ(body.find("JOHN"), std::string::npos) << body;
    EXPECT_EQ(body.find("INT."), std::string::npos) << body;
}

TEST_F(CharacterReportTest, ACharacterWithoutFiguresGetsTheSummaryHeadingAlone) {
    // The name occurs nowhere in the script, so there are neither speeches to total nor scenes to
    // list, although every part is on.
    const std::string listing = Generate(true, true, true, "NOBODY");
    EXPECT_EQ(listing.find("speeches"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("INT."), std::string::npos) << listing;
}

// A scene over a page break names both pages; one within a page names it alone.
TEST_F(CharacterReportTest, SceneLinesNameTheScenesPages) {
    std::vector<Paragraph> paragraphs = {{QSElement::kSceneHeading, "INT. LONG - DAY"},
                                         {QSElement::kCharacter, "JOHN"},
                                         {QSElement::kDialogue, "Here."}};
    // Sixty action paragraphs carry the first scene over the page break and put the second one
    // wholly on page 2.
    paragraphs.insert(paragraphs.end(), 60, Paragraph{QSElement::kAction, "Time passes."});
    paragraphs.push_back({QSElement::kSceneHeading, "INT. SHORT - DAY"});
    paragraphs.push_back({QSElement::kCharacter, "JOHN"});
    paragraphs.push_back({QSElement::kDialogue, "There."});
    Build(paragraphs);
    const std::string listing = Generate(true, false, false);
    // The closing bar belongs to the search: "P.2|" in the next check would not match a range such
    // as "P.2-3|".
    EXPECT_NE(listing.find("|Scene: INT. LONG - DAY\tP.1-2|"), std::string::npos) << listing;
    EXPECT_NE(listing.find("|Scene: INT. SHORT - DAY\tP.2|"), std::string::npos) << listing;
}

TEST_F(CharacterReportTest, ADualDialogueSpeechIsReportedLikeAnyOther) {
    Build({{QSElement::kSceneHeading, "INT. HALL - DAY"},
           {QSElement::kCharacter, "ANN"},
           {QSElement::kDialogue, "Left side."},
           {QSElement::kCharacter, "BOB"},
           {QSElement::kDialogue, "Right side."}});
    // Index 1 is ANN's cue. Getting the same position back shows that the pair was made there;
    // without it the rest would test two ordinary speeches.
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[1]), false, 0, false),
        mStarts[1]);
    // BOB is the second speaker, the one a report that reads just the first side of the pair would
    // lose.
    const std::string listing = Generate(true, true, false, "BOB");
    EXPECT_NE(listing.find("BOB: Right side."), std::string::npos) << listing;
    EXPECT_NE(listing.find("Scene: INT. HALL - DAY"), std::string::npos) << listing;
}

} // namespace
} // namespace qs::test
