// Text with its page layout: laid-out lines indented in tenths of an inch, paragraph spacing as
// empty lines, and with the option on, page breaks, headers and scene numbers in the margins.
#include "formats/export/QSLayoutTextExportObject.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSOTextStream.h"
#include "support/core/TestData.h"
#include "support/formats/TextImportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using qs::test::ReadTestData;

// Exports the imported script into memory, cuts the result into lines and looks up single lines by
// their text to judge indents, margins and page breaks. The flag given to the export switches page
// breaks, headers and scene numbers together, and the tests compare both settings. Scene number
// options live in the document, so a test sets them before it exports.
class QSLayoutTextExportObjectTest : public qs::test::TextImportTest {
protected:
    std::string Export(bool headersAndNumbers) {
        QSMemObject memory(0, 256);
        QSLayoutTextExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory),
                                          &memory, "Folder", headersAndNumbers);
        const char* bytes = nullptr;
        const int count = exporter.ExportToData(&bytes);
        // Copies the bytes out while the memory and the exporter still exist; both end with this
        // function.
        return std::string(bytes, static_cast<size_t>(count));
    }

    // The output's lines, each without its return, line feed.
    static std::vector<std::string> Lines(const std::string& output) {
        std::vector<std::string> lines;
        size_t start = 0;
        // Cuts at each return, line feed pair, and two pairs in a row give an empty line. For
        // "A\r\n\r\nB" the lines are "A" and "", and start stops at 5 while the size is 6, so the
        // unfinished B fails the check below.
        for (size_t end; (end = output.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(output.substr(start, end - start));
        EXPECT_EQ(start, output.size()) << "every line ends with return, line feed";
        return lines;
    }

    // Returns the first line containing the text, or null. The pointer leads into the caller's
    // vector, so that vector must be a named one that stays alive and unchanged while the pointer
    // is used.
    static const std::string* LineWith(const std::vector<std::string>& lines,
                                       const std::string& text) {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
        return it == lines.end() ? nullptr : &*it;
    }
};

// Leading spaces of the line.
size_t Indent(const std::string& line) {
    // A line that is empty or all spaces gives npos, so callers pass lines already known to hold
    // text.
    return line.find_first_not_of(' ');
}

} // namespace

TEST_F(QSLayoutTextExportObjectTest, LinesAreIndentedByTheirElementAndSpacedApart) {
    ASSERT_TRUE(Import(ReadTestData("short-screenplay.txt")));
    const std::vector<std::string> lines = Lines(Export(false));
    const std::string* heading = LineWith(lines, "INT. KITCHEN - DAY");
    const std::string* character = LineWith(lines, "BOB");
    const std::string* dialogue = LineWith(lines, "It needs more salt.");
    const std::string* parenthetical = LineWith(lines, "(quietly)");
    ASSERT_TRUE(heading && character && dialogue && parenthetical);
    // Equality over the rest of the line rules out both numbers: a left one would be the first
    // non-blank, a right one would follow DAY.
    EXPECT_EQ(heading->substr(Indent(*heading)), "INT. KITCHEN - DAY") << "no scene numbers";
    // Only the order of the indents is checked, from character through parenthetical and dialogue
    // down to heading, so other column values in the same order would pass.
    EXPECT_GT(Indent(*character), Indent(*parenthetical));
    EXPECT_GT(Indent(*parenthetical), Indent(*dialogue));
    EXPECT_GT(Indent(*dialogue), Indent(*heading));
    // The heading's space before becomes an empty line; no line is only blanks.
    const auto at = std::find(lines.begin(), lines.end(), *heading);
    // Guards the step back to the line before the heading.
    ASSERT_NE(at, lines.begin());
    EXPECT_EQ(*(at - 1), "");
    for (const std::string& line : lines)
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "[" << line << "]";
    EXPECT_EQ(Export(false).find('\f'), std::string::npos);
}

TEST_F(QSLayoutTextExportObjectTest, SceneNumbersStandInBothMarginsWithTheOptionOn) {
    ASSERT_TRUE(Import(ReadTestData("short-screenplay.txt")));
    QSSceneNumberMgr& numbers = mText->GetTextData().GetSceneNumberMgr();
    numbers.SetShowNumbersOnLeft(true);
    numbers.SetShowNumbersOnRight(true);
    const std::vector<std::string> lines = Lines(Export(true));
    const std::string* heading = LineWith(lines, "INT. KITCHEN - DAY");
    ASSERT_TRUE(heading);
    // The right number ends at the right number's column; the left one stands five columns
    // before the text.
    EXPECT_EQ(static_cast<int>(heading->size()),
              QSLayoutTextExportObjectBase::ToColumns(numbers.GetRightLocation()));
    // The 24 characters are the number, five spaces and the 18 of the heading, which leaves out
    // the right number at the end of the line.
    EXPECT_EQ(heading->substr(Indent(*heading), 24), "1     INT. KITCHEN - DAY");
    EXPECT_EQ(heading->back(), '1');

    numbers.SetShowNumbersOnLeft(false);
    // A second export is needed to pick up the changed option. It gets its own vector because
    // heading still points into the first one.
    const std::vector<std::string> rightLines = Lines(Export(true));
    const std::string* rightOnly = LineWith(rightLines, "INT. KITCHEN - DAY");
    ASSERT_TRUE(rightOnly);
    EXPECT_EQ(rightOnly->substr(Indent(*rightOnly), 18), "INT. KITCHEN - DAY");
    // Equal lengths mean that the right number keeps its column when the left one is gone.
    EXPECT_EQ(rightOnly->size(), heading->size());
}

TEST_F(QSLayoutTextExportObjectTest, LaterPagesBeginWithAFormFeedAndTheirHeader) {
    std::string script;
    for (int i = 0; i < 120; ++i)
        script += "INT. ROOM " + std::to_string(i) + " - DAY\n\nShe waits.\n\n";
    ASSERT_TRUE(Import(script));
    const int pages = mText->Pages().GetPageCount(true);
    ASSERT_GT(pages, 1);
    const std::string withHeaders = Export(true);
    // Breaks stand between pages and not before the first, so three pages would give two form
    // feeds.
    EXPECT_EQ(std::count(withHeaders.begin(), withHeaders.end(), '\f'), pages - 1);
    EXPECT_NE(withHeaders.front(), '\f');
    // Each page break is followed by the header line, then one empty line.
    const size_t second = withHeaders.find('\f');
    // Starts just behind the form feed; 200 bytes have to reach past the header and the empty line
    // after it.
    const std::string afterBreak = withHeaders.substr(second + 1, 200);
    const size_t headerEnd = afterBreak.find("\r\n");
    ASSERT_NE(headerEnd, std::string::npos);
    // The first pair ends the header line, and the second, directly behind it, is the empty line.
    EXPECT_EQ(afterBreak.substr(headerEnd, 4), "\r\n\r\n");
    const std::string header = afterBreak.substr(0, headerEnd);
    if (header.find_first_not_of(' ') != std::string::npos && header.size() < 70) {
        EXPECT_EQ(header.size(), 70u) << "a short header ends at column 70";
    }

    const std::string plain = Export(false);
    // The same script fills several pages, so it is the option and not a short text that keeps
    // form feeds out.
    EXPECT_EQ(plain.find('\f'), std::string::npos);
}
