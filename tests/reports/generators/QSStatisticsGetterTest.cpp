// The statistics gatherer over scripts built in code: words and their separators, counted
// paragraphs, element shares, speakers, silent appearances, long speeches, partners, locations
// and profane words; its steps of a hundred paragraphs, and that a finished gatherer is done.
#include "reports/generators/QSStatisticsGetter.h"

#include "script/elements/QSRavuzArazLists.h"
#include "script/scenes/QSScene.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qs::test {
namespace {

// The comma goes in only once something has been joined, so empty strings at the front leave no
// trace: {"", "a"} gives "a", not ",a". An empty list gives an empty string, which Describe shows
// as [].
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : ",") + part;
    return joined;
}

// A template, so it takes any container that can be walked as ints. The numbers keep the
// container's own order and repeats, so an expected pages [0] also proves that the page is held
// once.
template <typename Numbers> std::string JoinNumbers(const Numbers& numbers) {
    std::vector<std::string> parts;
    for (int number : numbers)
        parts.push_back(std::to_string(number));
    return Join(parts);
}

// One line per figure, so that a case names only the lines it is about.
std::vector<std::string> Describe(const QSScriptStatistics& s, QSSPText& text) {
    // The tests look up whole lines, so the wording here and the expected strings in the cases
    // must agree to the character. Change both together.
    std::vector<std::string> lines;
    lines.push_back("total " + std::to_string(s.mTotalWords) + " words " +
                    std::to_string(s.mTotalParagraphs) + " paragraphs");
    // The counts and percentages are held by element index with no names of their own, so the text
    // passed in must be the one the figures were gathered from, or the rows would get the wrong
    // names.
    const QSElementList* elements = text.GetElementList();
    for (std::size_t i = 0; i < s.mElementParagraphCounts.size(); ++i)
        lines.push_back("element " + elements->ElementAt(static_cast<int>(i)).GetName() + " " +
                        std::to_string(s.mElementParagraphCounts[i]) + " " +
                        std::to_string(s.mElementWordPercents[i]) + "%");
    for (const QSCharacterStatistics& c : s.mCharacters) {
        std::vector<std::string> scenes;
        // An entry reads heading, @, page, x, count: "INT. HOUSE - DAY@0x2" is page 0 with a count
        // of 2, not a hexadecimal number.
        for (const QSCharacterSceneEntry& e : c.mSceneEntries)
            scenes.push_back(e.mHeading + "@" + std::to_string(e.mPage) + "x" +
                             std::to_string(e.mCount));
        lines.push_back("character '" + c.mName + "' speeches " + std::to_string(c.mSpeechCount) +
                        " " + std::to_string(c.mSpeechPercent) + "% words " +
                        std::to_string(c.mDialogueWords) + " " +
                        std::to_string(c.mDialogueWordPercent) + "% silent " +
                        std::to_string(c.mNonSpeakingScenes) + " partner '" + c.mFrequentPartner +
                        "' long [" + JoinNumbers(c.mLongSpeechPages) + "] scenes [" +
                        Join(scenes) + "]");
    }
    // The page is printed as it is held, counted from 0. The entries of mSameLocationScenes are
    // ready-made texts that count from 1, so one expected line can hold both "page 0" and "page 1"
    // for the same page.
    for (const QSSceneStatistics& n : s.mScenes)
        lines.push_back("scene " + n.mHeading + " words " + std::to_string(n.mWords) + " page " +
                        std::to_string(n.mPage) + " cast [" + Join(n.mCharacters) + "] same [" +
                        Join(n.mSameLocationScenes) + "]");
    for (const QSProfanityStatistics& p : s.mProfanities) {
        // Join takes a vector, so the braces copy the range of speakers into a temporary one. A
        // word found outside any speech has no speakers and shows as by [].
        lines.push_back("profanity " + p.mWord + " " + std::to_string(p.mCount) + " by [" +
                        Join({p.mSpeakers.begin(), p.mSpeakers.end()}) + "] pages [" +
                        JoinNumbers(p.mPages) + "]");
    }
    return lines;
}

// Gives exactly count words with single spaces between and none at the end, so a case can set a
// paragraph's word count directly. Zero gives an empty string.
std::string Words(int count) {
    std::string words;
    for (int i = 0; i < count; ++i)
        words += (i == 0 ? "" : " ") + std::string("word");
    return words;
}

class StatisticsGetterTest : public ScriptTextTest {
protected:
    // Overrides the base fixture's set-up with nothing: each test calls Build with its own script
    // before it makes a gatherer.
    void SetUp() override {}

    // Drives the gatherer to its end and returns the figures by value, so they outlive the
    // gatherer. The loop has to run until TakeAction returns false, because the totals are filled
    // in only by that last call.
    QSScriptStatistics Gather(QSStatisticsGetter& getter, int* steps = nullptr) {
        int progress = 0;
        // Starts at 1 because the call that returns false ends the loop without being counted in
        // its body, though it is a step as well.
        int taken = 1;
        while (getter.TakeAction(progress))
            ++taken;
        if (steps != nullptr)
            *steps = taken;
        return getter.GetStatistics();
    }

    ScopedStringTables mStrings;
};

// A case passes when each of its expected lines turns up somewhere in the description; further
// lines and the order of lines are not checked. Scene words include the heading and cues: in the
// JOHN and MARY case the heading gives 4, as its dash counts, the cues 2, 1 and 1, and the
// dialogue 2, 1 and 3, which makes 14.
TEST_F(StatisticsGetterTest, FiguresOfSmallScripts) {
    using S = QSElement;
    // Shares are cut, not rounded: 2 speeches of 3 give 66%, and 115 dialogue words of 215 give
    // 53%. A share that is exactly whole must survive the cut, which is why one case has 57 words
    // of 100: in doubles 0.57 * 100 falls just below 57 and would be cut to 56.
    struct Case {
        const char* name;
        // In the long speech case JOHN's dialogue runs 60, 110, 115 words, and the parenthetical
        // between neither ends the speech nor adds to it. MARY's speech of exactly 100 words is
        // not long, so the limit has to be passed, not just reached.
        std::vector<Paragraph> paragraphs;
        // In the partners case scene A changes speaker twice between ANN and BOB, and scene B once
        // between BOB and CAL, so BOB's partner is ANN by 2 to 1.
        std::vector<std::string> expected;
        // Optional last changes to the built script. It defaults to null, so cases that need none
        // simply leave it out.
        std::function<void(QSSPText&, QSScript&)> prepare = nullptr;
    } cases[] = {
        {"an empty script: zero totals and a zero row per element",
         {},
         {"total 0 words 0 paragraphs", "element Scene Heading 0 0%", "element Dialogue 0 0%"}},
        {"words split at separators and trimmed of end punctuation",
         {{S::kAction, "Hello, world!"},
          {S::kAction, "..."},
          {S::kAction, "!?"},
          {S::kAction, ""},
          {S::kAction, "a/b (c) \"d\" e...f"}},
         {"total 7 words 5 paragraphs", "element Action 5 100%"}},
        {"cues in any case and with extensions are one character; shares are cut toward zero",
         {{S::kSceneHeading, "INT. HOUSE - DAY"},
          {S::kCharacter, "JOHN (V.O.)"},
          {S::kDialogue, "One two."},
          {S::kCharacter, "john"},
          {S::kDialogue, "Three."},
          {S::kCharacter, "MARY"},
          {S::kDialogue, "Four five six."}},
         {"character 'JOHN' speeches 2 66% words 3 50% silent 0 partner 'MARY' long [] "
          "scenes [INT. HOUSE - DAY@0x2]",
          "character 'MARY' speeches 1 33% words 3 50% silent 0 partner 'JOHN' long [] "
          "scenes [INT. HOUSE - DAY@0x1]",
          "scene INT. HOUSE - DAY words 14 page 0 cast [JOHN,MARY] same []"}},
        {"a share that is a whole percentage is reported whole",
         {{S::kAction, Words(29)}, {S::kAction, Words(28)}, {S::kDialogue, Words(43)}},
         {"total 100 words 3 paragraphs", "element Action 2 57%", "element Dialogue 1 43%"}},
        {"dialogue before any cue belongs to the empty name",
         {{S::kDialogue, "Nobody said this."}},
         {"character '' speeches 0 0% words 3 100% silent 0 partner '' long [] scenes []"}},
        {"partners count each change of speaker within a scene, not across a heading",
         {{S::kSceneHeading, "INT. A - DAY"},
          {S::kCharacter, "ANN"},
          {S::kDialogue, "a"},
          {S::kCharacter, "BOB"},
          {S::kDialogue, "b"},
          {S::kCharacter, "ANN"},
          {S::kDialogue, "c"},
          {S::kSceneHeading, "INT. B - DAY"},
          {S::kCharacter, "BOB"},
          {S::kDialogue, "d"},
          {S::kCharacter, "CAL"},
          {S::kDialogue, "e"}},
         {"character 'ANN' speeches 2 40% words 2 40% silent 0 partner 'BOB' long [] "
          "scenes [INT. A - DAY@0x2]",
          "character 'BOB' speeches 2 40% words 2 40% silent 0 partner 'ANN' long [] "
          "scenes [INT. A - DAY@0x1,INT. B - DAY@0x1]",
          "character 'CAL' speeches 1 20% words 1 20% silent 0 partner 'BOB' long [] "
          "scenes [INT. B - DAY@0x1]"}},
        {"a speech passes 100 words at its second paragraph; one page is listed once",
         {{S::kCharacter, "JOHN"},
          {S::kDialogue, Words(60)},
          {S::kParenthetical, "(beat)"},
          {S::kDialogue, Words(50)},
          {S::kDialogue, Words(5)},
          {S::kCharacter, "MARY"},
          {S::kDialogue, Words(100)}},
         {"character 'JOHN' speeches 1 50% words 115 53% silent 0 partner 'MARY' long [0] "
          "scenes []",
          "character 'MARY' speeches 1 50% words 100 46% silent 0 partner 'JOHN' long [] "
          "scenes []"}},
        {"a silent cast member counts a non-speaking scene",
         {{S::kSceneHeading, "INT. HOUSE - DAY"},
          {S::kCharacter, "JOHN"},
          {S::kDialogue, "Hi."},
          {S::kSceneHeading, "EXT. HOUSE - NIGHT"},
          {S::kAction, "Dark."}},
         {"character 'JOHN' speeches 1 100% words 1 100% silent 1 partner '' long [] "
          "scenes [INT. HOUSE - DAY@0x1,EXT. HOUSE - NIGHT@0x1]",
          "scene EXT. HOUSE - NIGHT words 5 page 0 cast [JOHN] same [INT. HOUSE - DAY page 1]",
          "scene INT. HOUSE - DAY words 6 page 0 cast [JOHN] same [EXT. HOUSE - NIGHT page 1]"},
         [](QSSPText& text, QSScript& script) {
             // With these separators the location is what lies between the intro and the time of
             // day, so "INT. HOUSE - DAY" and "EXT. HOUSE - NIGHT" both give HOUSE, and each scene
             // lists the other.
             text.GetTextData().GetRavuzArazLists().mSceneIntroSeparator = ". ";
             text.GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
             // Scenes are numbered from 0, so this is the night scene. JOHN joins its cast without
             // a cue there, which makes it his one silent scene; it still appears among his scenes
             // with a count of 1.
             QSScene night = script.GetScene(1);
             night.AddCastMember("JOHN", QSAttributedString(), false);
         }},
        {"locations: the last time-of-day separator ends the location; no intro separator is "
         "an empty location",
         {{S::kSceneHeading, "INT. HOUSE - DAY - LATER"},
          {S::kSceneHeading, "INT. HOUSE - DAY"},
          {S::kSceneHeading, "MONTAGE"},
          {S::kSceneHeading, "FLASHBACK"}},
         {"scene INT. HOUSE - DAY - LATER words 6 page 0 cast [] same []",
          "scene INT. HOUSE - DAY words 4 page 0 cast [] same []",
          "scene MONTAGE words 1 page 0 cast [] same [FLASHBACK page 1]",
          "scene FLASHBACK words 1 page 0 cast [] same [MONTAGE page 1]"},
         [](QSSPText& text, QSScript&) {
             // The location ends at the last " - ", so the first heading gives "HOUSE - DAY" and
             // the second "HOUSE", and they do not match. MONTAGE and FLASHBACK have no ". ", so
             // both have an empty location and count as the same place.
             text.GetTextData().GetRavuzArazLists().mSceneIntroSeparator = ". ";
             text.GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
         }},
        {"profane words match whole and in any case; cues count with their speaker",
         {{S::kAction, "Damn, DAMN damn damned Damnit"},
          {S::kCharacter, "DICK"},
          {S::kDialogue, "Oh crap."}},
         {"profanity Crap 1 by [DICK] pages [0]", "profanity Damn 3 by [] pages [0]",
          "profanity Damnit 1 by [] pages [0]", "profanity Dick 1 by [DICK] pages [0]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.paragraphs);
        // The changes need the text and script that Build has just made, and must be in place
        // before the gatherer starts reading.
        if (c.prepare)
            c.prepare(*mText, *mScript);
        QSStatisticsGetter getter(mText);
        const std::vector<std::string> lines = Describe(Gather(getter), *mText);
        // EXPECT rather than ASSERT, so one missing line does not hide the others; the message
        // prints the whole description to compare with.
        for (const std::string& line : c.expected)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                << line << "\nin:\n" << Join(lines);
    }
}

// With hidden text off, the heading's 4 words and the action's 2 give 6 words in 2 paragraphs. The
// outline paragraph adds to neither figure, yet its profane word is still listed.
TEST_F(StatisticsGetterTest, HiddenOutlineParagraphsAreNotCountedButTheirProfanitiesAre) {
    Build({{QSElement::kSceneHeading, "INT. HOUSE - DAY"},
           {QSElement::kOutline1, "Shit happens here"},
           {QSElement::kAction, "Two words."}});
    mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
    QSStatisticsGetter hidden(mText);
    const std::vector<std::string> lines = Describe(Gather(hidden), *mText);
    for (const char* line : {"total 6 words 2 paragraphs",
                             "scene INT. HOUSE - DAY words 6 page 0 cast [] same []",
                             "profanity Shit 1 by [] pages [0]"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;

    mText->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
    // A finished gatherer does not count again, so the changed setting needs a new one. The
    // outline's 3 words now join the other 6.
    QSStatisticsGetter shown(mText);
    EXPECT_EQ(Gather(shown).mTotalWords, 9);
}

TEST_F(StatisticsGetterTest, StepsTakeAHundredParagraphsAndAFinishedGathererIsDone) {
    std::vector<Paragraph> paragraphs(250, Paragraph{QSElement::kAction, "Go."});
    Build(paragraphs);
    QSStatisticsGetter getter(mText);
    // Progress is measured in text positions, not paragraphs, so the full amount of work is the
    // length of the text.
    EXPECT_EQ(getter.GetActionCount(), mText->GetTextLength());
    int progress = 0;
    std::vector<int> ends;
    // Records progress only after calls that return true. The third call reads the last 50
    // paragraphs and still returns true; the fourth reads nothing more, returns false and closes
    // the figures.
    while (getter.TakeAction(progress))
        ends.push_back(progress);
    // Each step stops at the start of the first paragraph not yet read: 100, then 200, then the
    // end of the text. The parentheses around the vector keep the commas in its braces from
    // splitting the macro's arguments.
    EXPECT_EQ(ends, (std::vector<int>{mStarts[100], mStarts[200], mText->GetTextLength()}));
    EXPECT_TRUE(getter.IsFinished());
    EXPECT_EQ(getter.GetStatistics().mTotalParagraphs, 250);

    // Stepping again adds nothing, whatever the progress says.
    progress = 0;
    // Progress is set back to 0 to tempt the gatherer into reading from the start. It must return
    // false, leave progress alone and keep the count at 250.
    EXPECT_FALSE(getter.TakeAction(progress));
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(getter.GetStatistics().mTotalParagraphs, 250);
    // One row for each element of the list, so the extra call has not added a second set of rows.
    EXPECT_EQ(getter.GetStatistics().mElementParagraphCounts.size(),
              static_cast<std::size_t>(mText->GetElementList()->GetCount()));
}

TEST_F(StatisticsGetterTest, ResultsStayEmptyUntilTheLastStep) {
    Build({{QSElement::kCharacter, "JOHN"}, {QSElement::kDialogue, "Hello there."}});
    QSStatisticsGetter getter(mText);
    int progress = 0;
    // This step already reads both paragraphs, but the public figures stay at zero. A caller that
    // stops here would see an empty result, not a partial one.
    EXPECT_TRUE(getter.TakeAction(progress));
    EXPECT_EQ(getter.GetStatistics().mTotalWords, 0);
    EXPECT_TRUE(getter.GetStatistics().mCharacters.empty());
    // The call that returns false publishes the figures: one word in the cue and two in the
    // dialogue make 3.
    EXPECT_FALSE(getter.TakeAction(progress));
    EXPECT_EQ(getter.GetStatistics().mTotalWords, 3);
}

} // namespace
} // namespace qs::test
