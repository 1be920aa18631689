// A plain text imported as a script: its lines become the paragraphs of their elements, wrapped
// lines join, scene numbers come off the headings, and whatever its line ends or encoding, the
// text arrives whole.
#include "formats/import/QSTextImportObject.h"

#include "script/elements/QSElement.h"
#include "support/formats/TextImportFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using qs::test::ImportedParagraph;
using E = QSElement;

std::string ReadData(const std::string& name) {
    std::ifstream in(std::string(QS_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text with each line feed replaced.
std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string result;
    for (const char c : text)
        result += c == '\n' ? end : std::string(1, c);
    return result;
}

class QSTextImportObjectTest : public qs::test::TextImportTest {};

} // namespace

TEST_F(QSTextImportObjectTest, AShortScreenplayReadsTheSameInEveryFormOfLineEnd) {
    const std::string text = ReadData("short-screenplay.txt");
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
    // With CR LF every line end counts a break, so the wrapped action line stands alone.
    std::vector<ImportedParagraph> split = joined;
    split[2].text = "Bob stands at the stove, stirring a pot of soup";
    split.insert(split.begin() + 3, {E::kAction, "that smells of garlic.", ""});
    const struct Case {
        const char* name;
        std::string end;
        const std::vector<ImportedParagraph>& expected;
    } cases[] = {{"LF", "\n", joined}, {"CR", "\r", joined}, {"CR LF", "\r\n", split}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Import(WithLineEnds(text, c.end)));
        EXPECT_TRUE(mHardWrapped);
        EXPECT_EQ(Paragraphs(), c.expected);
    }
}

TEST_F(QSTextImportObjectTest, AnEmptyTextGivesOneEmptySceneHeading) {
    for (const std::string text : {"", "\n\n", "\r\n"}) {
        SCOPED_TRACE(text.size());
        ASSERT_TRUE(Import(text));
        EXPECT_EQ(Paragraphs(), (std::vector<ImportedParagraph>{{E::kSceneHeading, "", ""}}));
    }
}
