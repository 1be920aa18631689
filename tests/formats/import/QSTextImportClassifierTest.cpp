// The classification of one imported line from its own text and the lines around it, before
// the statistics of a whole text say anything: the keyword rules, the scene numbers, and what
// follows a cue.
#include "formats/import/QSTextImportClassifier.h"

#include "core/strings/QSStringUtils.h"
#include "formats/import/QSTextImportLine.h"
#include "formats/import/QSTextImportSeparators.h"
#include "formats/import/QSTextImportStatistics.h"
#include "script/elements/QSElement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = QSElement;
using Line = QSTextImportLine;

// The tests turn strings into analysed lines and check what the classifier makes of them.
// Analysing a line already separates its scene number from its text. Classifying then sets the
// line's type from its words, the next line, the previous line with its type, and the statistics
// of the whole text. Skipping is decided from a single line alone.
const QSTextImportSeparators kSeparators(u'\n');

// A type passed in replaces the one left by the analysis. This lets a test present a previous line
// as already classified, which the rules for what follows a cue depend on.
Line Analysed(const std::string& text, int32_t type = Line::kNoType) {
    Line line;
    line.Analyse(text, false, kSeparators);
    if (type != Line::kNoType)
        line.mType = type;
    return line;
}

} // namespace

TEST(QSTextImportClassifierTest, EachLineTakesTheElementOfTheFirstRuleThatFits) {
    const struct Case {
        const char* line;
        const char* next;
        const char* previous;
        int32_t previousType;
        int32_t expected;
    } cases[] = {
        {"INT. HOUSE - DAY", "John walks in.", "", Line::kNoType, E::kSceneHeading},
        {"EXT.", "John walks in.", "", Line::kNoType, E::kSceneHeading},
        // Its fifth character is no separator: a short capital line over action is a cue.
        {"INTERIOR HOUSE", "John walks in.", "", Line::kNoType, E::kCharacter},
        {"1000 INT. HOUSE - DAY 1000", "", "", Line::kNoType, E::kSceneHeading},
        {"CUT TO:", "", "He leaves.", E::kAction, E::kTransition},
        {"FADE OUT.", "", "He leaves.", E::kAction, E::kTransition},
        {"SMASH CUT TO:", "", "He leaves.", E::kAction, E::kTransition},
        {"AND THEN WE SLOWLY CUT TO BLACK:", "", "He leaves.", E::kAction, E::kSceneHeading},
        {"JOHN (V.O.)", "Hello.", "", Line::kNoType, E::kCharacter},
        {"JOHN (CONT'D)", "Hello.", "", Line::kNoType, E::kCharacter},
        {"TEASER", "", "", Line::kNoType, E::kNewAct},
        {"END OF ACT ONE", "", "", Line::kNoType, E::kEndOfAct},
        {"ACT ONE", "", "", Line::kNoType, E::kNewAct},
        {"(beat)", "", "JOHN", E::kCharacter, E::kParenthetical},
        {"I told you.", "", "JOHN", E::kCharacter, E::kDialogue},
        {"(beat) I told you.", "", "JOHN", E::kCharacter, E::kDialogue},
        {"It smells of smoke.", "", "INT. HOUSE - DAY", E::kSceneHeading, E::kAction},
        {"(to Mary)", "", "(beat)", E::kParenthetical, E::kParenthetical},
        {"Come here.", "", "(beat)", E::kParenthetical, E::kDialogue},
        // A heading that goes on on the next line stays one heading.
        {"LATER", "", "INT. HOUSE - MOMENTS", E::kSceneHeading, E::kSceneHeading},
        {"NIGHT", "", "EXT. STREET -", E::kSceneHeading, E::kSceneHeading},
        // A cue over a speech, and a cue named with its extension.
        {"MARY", "(softly)", "He leaves.", E::kAction, E::kCharacter},
        {"MARY (cont'd)", "I know.", "He leaves.", E::kAction, E::kCharacter},
    };
    // Nothing is counted into these statistics by the test, so the cases rest on the lines
    // themselves.
    QSTextImportStatistics statistics;
    QSTextImportDualBlock dual;
    QSTextImportClassifier classifier(statistics, dual, kSeparators, false, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Classifying writes the result into the line, so each case analyses its three lines anew.
        Line line = Analysed(c.line);
        Line next = Analysed(c.next);
        Line previous = Analysed(c.previous, c.previousType);
        classifier.Classify(line, next, previous);
        EXPECT_EQ(line.mType, c.expected);
    }
}

// "ACT ONE" between empty lines is a new act in the table above. Here the same line becomes an
// act, and the statistics are what differs.
TEST(QSTextImportClassifierTest, AMultiCameraTextMakesActOneAnAct) {
    QSTextImportStatistics statistics;
    // The lines have to be counted between the beginning and the end of the second reading, and
    // the verdict is asked for after it.
    statistics.BeginSecondReading();
    // Capital action and dialogue after empty lines.
    Line action = Analysed("HE ENTERS.", E::kAction);
    statistics.CountDefinite(action);
    Line dialogue = Analysed("Hello.", E::kDialogue);
    // Marks the speech as coming after an empty line, which together with the action in capitals
    // makes the text count as multi-camera.
    dialogue.mBreakCount = 1;
    statistics.CountDefinite(dialogue);
    statistics.EndSecondReading();
    // If this did not hold, the final check would be testing the ordinary rule for acts, so the
    // test stops here.
    ASSERT_TRUE(statistics.IsMultiCamera());
    QSTextImportDualBlock dual;
    QSTextImportClassifier classifier(statistics, dual, kSeparators, false, nullptr);
    Line line = Analysed("ACT ONE");
    Line next = Analysed("");
    Line previous = Analysed("");
    classifier.Classify(line, next, previous);
    EXPECT_EQ(line.mType, E::kAct);
}

// The whole line has to fit: "Page 3" is skipped but "Page 3 of 9" is not. A number needs its full
// stop, as "12." and "500" show, and a heading between two numbers stays.
TEST(QSTextImportClassifierTest, PageNumbersAndPageBreakWordsAreSkipped) {
    const struct Case {
        const char* line;
        bool skipped;
    } cases[] = {
        {"Page 3", true},      {"12.", true},          {"CONTINUED:", true},
        {"(CONTINUED)", true}, {"(MORE)", true},       {"MORE", true},
        {"Page 3 of 9", false}, {"500", false},        {"Page three", false},
        {"12 INT. HOUSE 12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(QSTextImportClassifier::IsSkipped(Analysed(c.line)), c.skipped);
    }
}

// The numbers are removed from the text only if they are kept as the scene number. Otherwise the
// line stays as it was, as with "2 INT. ROOM 12", where comparing only the endings would wrongly
// match 2 with 12.
TEST(QSTextImportClassifierTest, ANumberAtBothEndsOfAHeadingIsItsSceneNumber) {
    const struct Case {
        const char* line;
        const char* text;
        const char* number;
    } cases[] = {
        {"12 INT. HOUSE - DAY 12", "INT. HOUSE - DAY", "12"},
        {"12A  EXT. ROAD - NIGHT  12A", "EXT. ROAD - NIGHT", "12A"},
        {"1000 INT. HOUSE - DAY 1000", "1000 INT. HOUSE - DAY 1000", ""},
        // Not the same number: one only ends like the other.
        {"2 INT. ROOM 12", "2 INT. ROOM 12", ""},
        // Lower case between them: not a heading's numbers.
        {"3 little pigs 3", "3 little pigs 3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Line line = Analysed(c.line);
        EXPECT_EQ(QSStringUtils::FromU16String(line.mText), c.text);
        EXPECT_EQ(line.mSceneNumber, c.number);
        // The expected flag follows from the table: it is set exactly when a number is expected.
        EXPECT_EQ(line.mSceneNumberAtBothEnds, *c.number != '\0');
    }
}
