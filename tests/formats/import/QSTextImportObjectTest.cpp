// A plain text imported as a script: its lines become the paragraphs of their elements, wrapped
// lines join, scene numbers come off the headings, and whatever its line ends or encoding, the
// text arrives whole.
#include "formats/import/QSTextImportObject.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSProgressMessages.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSOTextStream.h"
#include "formats/export/QSTextExportObject.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "text/formats/QSParagraphSpec.h"
#include "support/core/TestData.h"
#include "support/formats/TextImportFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using qs::test::ImportedParagraph;
using qs::test::ReadTestData;
using E = QSElement;

// The text with each line feed replaced.
std::string WithLineEnds(const std::string& text, const std::string& end) {
    // Expects bare line feeds. A text that already ends its lines in "\r\n" would keep its
    // returns, so with "\r\n" as the end each line would come out as "\r\r\n". Other control
    // characters pass through as they are.
    std::string result;
    for (const char c : text)
        result += c == '\n' ? end : std::string(1, c);
    return result;
}

// Import, Paragraphs, mHardWrapped, mScript and mText come from the base; this class only gives
// the tests a suite name of their own. Import takes an optional second argument, which is true for
// text in the PDF layout.
class QSTextImportObjectTest : public qs::test::TextImportTest {};

} // namespace

TEST_F(QSTextImportObjectTest, AShortScreenplayReadsTheSameInEveryFormOfLineEnd) {
    const std::string text = ReadTestData("short-screenplay.txt");
    // The third field is the scene number. It is taken off the heading, so "INT. KITCHEN - DAY"
    // carries "1" beside its text and not in it. It stays empty for a paragraph without a number.
    const std::vector<ImportedParagraph> joined = {
        {E::kTransition, "FADE IN:", ""},
        {E::kSceneHeading, "INT. KITCHEN - DAY", "1"},
        {E::kAction, "Bob stands at the stove, stirring a pot of soup that smells of garlic.", ""},
        {E::kCharacter, "BOB", ""},
        {E::kParenthetical, "(quietly)", ""},
        {E::kDialogue, "It needs more salt.", ""},
        {E::kCharacter, "MARY (O.S.)", ""},
        {E::kDialogue, "It always needs more salt.", ""},
        {E::kAction, "Bob laughs.", ""},
        {E::kTransition, "CUT TO:", ""},
        {E::kSceneHeading, "EXT. GARDEN - NIGHT", "2"},
        {E::kAction, "The wind moves through the trees.", ""},
    };
    // Whatever ends its lines, and a form feed that starts a new page between two of them, the
    // wrapped action line joins its paragraph and no empty paragraph comes of the page break.
    std::string paged = text;
    // The data file must hold "CUT TO:". If it didn't, find would give npos and insert would throw
    // std::out_of_range. The form feed lands right before the "C", so it has to be dropped without
    // becoming part of the transition's text.
    paged.insert(paged.find("CUT TO:"), "\f");
    const struct Case {
        const char* name;
        std::string text;
    } cases[] = {{"LF", text},
                 {"CR", WithLineEnds(text, "\r")},
                 {"CR LF", WithLineEnds(text, "\r\n")},
                 {"form feed, CR LF", WithLineEnds(paged, "\r\n")}};
    // The four forms go through one fixture, and the whole list is compared each time. An import
    // that left paragraphs of the one before it would therefore fail here, as would a form feed
    // counted as an empty paragraph.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Import(c.text));
        EXPECT_TRUE(mHardWrapped);
        EXPECT_EQ(Paragraphs(), joined);
    }
}

// Texts with no words still give one paragraph, and its type is the scene heading. Two line breaks
// add nothing to it, and neither does a CR LF.
TEST_F(QSTextImportObjectTest, AnEmptyTextGivesOneEmptySceneHeading) {
    for (const std::string text : {"", "\n\n", "\r\n"}) {
        SCOPED_TRACE(text.size());
        ASSERT_TRUE(Import(text));
        EXPECT_EQ(Paragraphs(), (std::vector<ImportedParagraph>{{E::kSceneHeading, "", ""}}));
    }
}

TEST_F(QSTextImportObjectTest, WrappedLinesJoinByTheShapeOfTheText) {
    // One hundred lower-case letters with no space and no stop, so only what is appended in each
    // place (a full stop or nothing) and the first letter of the following line decide about
    // joining.
    const std::string longAction(100, 'x');
    // The two literals make one line of 95 bytes that ends in a full stop.
    const std::string longSpeech =
        "This is a very long line of dialogue that goes on well past seventy bytes, and past "
        "ninety too.";
    // In the first case, "He sits." and "She sits." join in the middle of the text, while "They
    // wait." and "The end." have the same shape but stand last and stay apart. In the last case,
    // "She walks away." follows the speech with no empty line between them, and still has to
    // become action and not more dialogue.
    const struct Case {
        const char* name;
        std::string text;
        std::vector<ImportedParagraph> expected;
    } cases[] = {
        {"the rest of a heading",
         "INT. HOUSE - MOMENTS\nLATER\n\nHe sits.\nShe sits.\n\nThey wait.\nThe end.\n",
         {{E::kSceneHeading, "INT. HOUSE - MOMENTS LATER", ""},
          {E::kAction, "He sits. She sits.", ""},
          {E::kAction, "They wait.", ""},
          {E::kAction, "The end.", ""}}},
        // Lines of any length: a sentence goes on only in lower case after no full stop.
        {"long action lines",
         "INT. HOUSE - DAY\n\n" + longAction + "\nand on.\n" + longAction + ".\nand on.\n" +
             longAction + "\nOn.\n\nEnd.\n",
         {{E::kSceneHeading, "INT. HOUSE - DAY", ""},
          {E::kAction, longAction + " and on.", ""},
          {E::kAction, longAction + ".", ""},
          {E::kAction, "and on.", ""},
          {E::kAction, longAction, ""},
          {E::kAction, "On.", ""},
          {E::kAction, "End.", ""}}},
        {"mixed case after a long speech",
         "INT. HOUSE - DAY\n\nJOHN\n" + longSpeech + "\nShe walks away.\n\nThe end.\n",
         {{E::kSceneHeading, "INT. HOUSE - DAY", ""},
          {E::kCharacter, "JOHN", ""},
          {E::kDialogue, longSpeech, ""},
          {E::kAction, "She walks away.", ""},
          {E::kAction, "The end.", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Import(c.text));
        EXPECT_EQ(Paragraphs(), c.expected);
    }
}

TEST_F(QSTextImportObjectTest, EveryEncodingArrivesAsTheSameText) {
    const std::vector<ImportedParagraph> expected = {
        {E::kSceneHeading, "INT. CAFÉ - DAY", ""},
        {E::kAction, "Zoë orders a crème brûlée and waits.", ""},
        {E::kAction, "The waiter never comes.", ""},
    };
    const std::string utf8 =
        "INT. CAF\u00C9 - DAY\n\nZo\u00EB orders a cr\u00E8me br\u00FBl\u00E9e and waits.\n\n"
        "The waiter never comes.\n";
    // Each accented letter is two bytes in UTF-8 but one unit here, which lets the loop below
    // write every other encoding from the same units.
    const std::u16string units = QSStringUtils::ToU16String(utf8);
    // The byte order mark goes first: FF FE announces the low byte first, FE FF the high byte
    // first.
    std::string littleEndian = "\xFF\xFE";
    std::string bigEndian = "\xFE\xFF";
    std::string latin1;
    // "É" is U+00C9, so it becomes C9 00 in little-endian, 00 C9 in big-endian and the single byte
    // C9 in Latin-1. The braces append two chars as a list, which keeps the zero bytes; appended
    // as a C string, the text would stop at them.
    for (const char16_t unit : units) {
        littleEndian += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        bigEndian += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
        // Dropping the high byte gives Latin-1 only because the text has no character above
        // U+00FF. A curly quote or a long dash added to the text would turn into another character
        // here.
        latin1 += static_cast<char>(unit);
    }
    // Latin-1 is the one form here that is neither UTF-8 nor marked, so it can be told only by its
    // bytes: C9 followed by a space is not valid UTF-8. The marks must not show up in the text, or
    // the first heading would differ from the expected one.
    const struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 little-endian", littleEndian},
        {"UTF-16 big-endian", bigEndian},
        {"Latin-1", latin1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Import(c.bytes));
        EXPECT_EQ(Paragraphs(), expected);
    }
}

TEST_F(QSTextImportObjectTest, ALineLongerThanABlockKeepsTheCharacterTheBlockEndCuts) {
    // The "é" takes bytes 1023 and 1024: the first block would end inside it.
    const std::string start = "Zo" + std::string(1021, 'o');
    // The long line has a heading before it, so the 1023 bytes count from the start of the line
    // and not from the start of the text.
    ASSERT_TRUE(Import("INT. HOUSE - DAY\n\n" + start + "\u00E9 waits.\n\nThe end.\nReally.\n"));
    const std::vector<ImportedParagraph> paragraphs = Paragraphs();
    // The four are the heading, the long line, "The end." and "Really.". The size is asserted
    // first because the next check reads paragraphs[1], which would be out of range in a shorter
    // list.
    ASSERT_EQ(paragraphs.size(), 4u) << ::testing::PrintToString(paragraphs);
    // Each block is a line of its own, and the second goes on in lower case.
    EXPECT_EQ(paragraphs[1].text, start + " \u00E9 waits.");
}

TEST_F(QSTextImportObjectTest, AnIndentedLayoutJoinsItsWrappedSpeechesAndAction) {
    std::string text;
    for (int scene = 0; scene < 3; ++scene) {
        // The indents tell the parts from each other: action stands at the margin, the speech
        // further in and the cue furthest. The action and the speech each break in the middle of a
        // sentence, so each has to join its second line with one space and lose the indent.
        text += "INT. KITCHEN - NIGHT\n\n"
                "She pours the coffee, looks at the clock over the sink and\n"
                "waits for the phone to ring.\n\n"
                "                      MARGARET\n"
                "          If he calls, tell him I left an\n"
                "          hour ago.\n\n"
                "The rain keeps on against the window.\n\n";
    }
    text += "FADE OUT.\n\nTHE END\n";
    // The second argument is left out, so this indented text goes through the ordinary import and
    // not the PDF layout.
    ASSERT_TRUE(Import(text));
    std::vector<ImportedParagraph> expected;
    for (int scene = 0; scene < 3; ++scene) {
        expected.push_back({E::kSceneHeading, "INT. KITCHEN - NIGHT", ""});
        expected.push_back({E::kAction,
                            "She pours the coffee, looks at the clock over the sink and waits "
                            "for the phone to ring.",
                            ""});
        expected.push_back({E::kCharacter, "MARGARET", ""});
        expected.push_back({E::kDialogue, "If he calls, tell him I left an hour ago.", ""});
        expected.push_back({E::kAction, "The rain keeps on against the window.", ""});
    }
    expected.push_back({E::kTransition, "FADE OUT.", ""});
    // "THE END" has a type of its own and is neither action nor a transition like the line before
    // it. The full list is 3 times 5 paragraphs and these two.
    expected.push_back({E::kEndOfAct, "THE END", ""});
    EXPECT_EQ(Paragraphs(), expected);
}

TEST_F(QSTextImportObjectTest, AMultiCameraTextGivesTheScriptDoubleSpacedDialogue) {
    // Looks the element up anew on each call, so the spacing is the one in force after the latest
    // import. A value or pointer kept from before an import could be out of date.
    const auto dialogueSpacing = [this] {
        return mScript->GetElementList().GetElementOfType(E::kDialogue)->GetParagraphSpec()
            .GetSpacing();
    };
    // Capital action, and an empty line between each cue and its speech.
    ASSERT_TRUE(
        Import("INT. STAGE - DAY\n\nJOHN ENTERS.\n\nJOHN\n\nHello there.\n\nMARY\n\nHi.\n"));
    EXPECT_EQ(dialogueSpacing(), QSParagraphSpec::kDoubleSpacing);
    // The second import runs in the same fixture, so this also shows that the double spacing of
    // the first text does not carry over to a script with ordinary dialogue.
    ASSERT_TRUE(Import(ReadTestData("short-screenplay.txt")));
    EXPECT_NE(dialogueSpacing(), QSParagraphSpec::kDoubleSpacing);
}

TEST_F(QSTextImportObjectTest, ProgressRunsForwardToTwiceTheSizeOfTheText) {
    // Collects the steps in the order they arrive. It registers itself by its own address, so it
    // has to take itself out again before it is destroyed, or the center could notify an object
    // that is gone.
    class Steps : public QSObserver {
    public:
        Steps() { QSNotificationCenter::The().AddObserver(this, "Increment Progress", nullptr); }
        ~Steps() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
        void Notify(const QSNotification& notification) override {
            // The cast gives null for a message of another type and for a notification with no
            // message, and both are skipped.
            const auto* step = dynamic_cast<const QSProgressMessages::QSIncrementProgressMessage*>(
                notification.GetMessage());
            if (step != nullptr)
                mSteps.push_back(step->GetStep());
        }
        std::vector<int> mSteps;
    };
    const std::string text = ReadTestData("short-screenplay.txt");
    std::string utf16 = "\xFF\xFE";
    // Putting a zero after each byte makes UTF-16 only from ASCII, so the data file must hold no
    // other characters. With the mark, n bytes become 2n + 2.
    for (const char c : text)
        utf16 += {c, '\0'};
    for (const std::string& bytes : {text, utf16}) {
        SCOPED_TRACE(bytes.size());
        // A new observer for each text keeps the totals apart. It has to exist before Import is
        // called, or the first steps would be missed.
        Steps steps;
        ASSERT_TRUE(Import(bytes));
        int total = 0;
        for (const int step : steps.mSteps) {
            EXPECT_GE(step, 0);
            total += step;
        }
        // The total follows the bytes handed in and not the characters decoded from them: a text
        // of 500 bytes has to give 1000, and the same text in UTF-16 has 1002 bytes and has to
        // give 2004. Together with no step being negative, this means the progress never runs back
        // or past its end.
        EXPECT_EQ(total, 2 * static_cast<int>(bytes.size()));
    }
}

TEST_F(QSTextImportObjectTest, InThePdfLayoutASceneNumberOnLinesOfItsOwnGoesToTheHeadingBetween) {
    // The number stands on the line above the heading and again on the line below. Both lines have
    // to go, leaving one "12" on the heading and no paragraph of their own.
    ASSERT_TRUE(Import("12\n          INT. HALL - NIGHT\n12\n\n          Anna waits by the door.\n"
                       "\n          She knocks.\n",
                       true));
    EXPECT_EQ(Paragraphs(), (std::vector<ImportedParagraph>{
                                {E::kSceneHeading, "INT. HALL - NIGHT", "12"},
                                {E::kAction, "Anna waits by the door.", ""},
                                {E::kAction, "She knocks.", ""}}));
}

TEST_F(QSTextImportObjectTest, InThePdfLayoutSceneNumbersInBothMarginsOfTheHeadingLineAreTaken) {
    // The program's own PDFs print a heading's numbers on the heading's line.
    ASSERT_TRUE(Import("12     INT. HALL - NIGHT                                  12\n\n"
                       "          Anna waits by the door.\n\n"
                       "12A    EXT. PORCH - NIGHT                                 12A\n\n"
                       "          3 dogs bark at 3\n",
                       true));
    // A number may end in a letter, and "12A" is taken whole. Digits at both ends of a line are
    // not enough to make it a heading: "3 dogs bark at 3" keeps them and has no scene number.
    EXPECT_EQ(Paragraphs(), (std::vector<ImportedParagraph>{
                                {E::kSceneHeading, "INT. HALL - NIGHT", "12"},
                                {E::kAction, "Anna waits by the door.", ""},
                                {E::kSceneHeading, "EXT. PORCH - NIGHT", "12A"},
                                {E::kAction, "3 dogs bark at 3", ""}}));
}

// The lines of the two speeches alternate in the text, so they have to be sorted by their indent
// before they can join. The cue, the parenthetical and the speech on the right each start at a
// different column.
TEST_F(QSTextImportObjectTest, InThePdfLayoutASpeechUnderAParentheticalKeepsAllItsLines) {
    // Two speeches side by side as the program's own PDF lays them out, the right one under a
    // parenthetical, its lines at an indent of their own.
    ASSERT_TRUE(Import("      IRIS\n"
                       "                                     OWEN\n"
                       "Two tickets to\n"
                       "                                  (over her)\n"
                       "the island,\n"
                       "                               One ticket. She's\n"
                       "please.\n"
                       "                               staying here.\n"
                       "\n"
                       "        The CLERK slides the shutter down.\n",
                       true));
    // While an export runs, the dual dialogue is its paragraphs one after another.
    QSMemObject memory(0, 256);
    // Never used by name, but needed: Paragraphs() gives the two speeches one after the other only
    // while this object is alive, so it must stay in scope until the comparison is done. It is
    // declared after the memory it writes to, and so is destroyed first.
    const QSTextExportObject expanding(mText, std::make_unique<QSOTextStream>(&memory), &memory,
                                       "Expanded");
    EXPECT_EQ(Paragraphs(), (std::vector<ImportedParagraph>{
                                {E::kCharacter, "IRIS", ""},
                                {E::kDialogue, "Two tickets to the island, please.", ""},
                                {E::kCharacter, "OWEN", ""},
                                {E::kParenthetical, "(over her)", ""},
                                {E::kDialogue, "One ticket. She's staying here.", ""},
                                {E::kAction, "The CLERK slides the shutter down.", ""}}));
}
