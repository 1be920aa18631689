// The marks of a script's page breaks as the built program prints them into a PDF from the
// command line: "(MORE)" under a speech that goes on over the page and its cue with "(CONT'D)"
// above the rest, "(CONTINUED)" and "CONTINUED:" around the break of a scene, each only when
// the document's settings ask for it, and marks of any length kept to their own line.
#include "support/PDFReader.h"
#include "support/app/ProgramRun.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kTolerance = 0.5;
// The fixture keeps the usual smart quotes, so the mark at the top prints its curly apostrophe.
constexpr const char* kJohnContinued = "JOHN (CONT\u2019D)";

// Words of one page that share their top, left to right.
struct PrintedLine {
    std::string mText;
    std::vector<PDFWord> mWords;
    double mTop = 0;
    double mBottom = 0;

    double Left() const { return mWords.front().mLeft; }
    // The left edge of the line's first word that reads the text.
    double LeftOf(const std::string& word) const {
        const auto found = std::find_if(mWords.begin(), mWords.end(),
                                        [&word](const PDFWord& w) { return w.mText == word; });
        EXPECT_NE(found, mWords.end()) << word << " in " << mText;
        return found == mWords.end() ? -1 : found->mLeft;
    }
};

using Lines = std::vector<PrintedLine>;

// The page's lines from the top of the paper down.
Lines LinesOf(const PDFContents& pdf, int page) {
    std::vector<PDFWord> words;
    std::copy_if(pdf.mWords.begin(), pdf.mWords.end(), std::back_inserter(words),
                 [page](const PDFWord& word) { return word.mPage == page; });
    std::stable_sort(words.begin(), words.end(), [](const PDFWord& a, const PDFWord& b) {
        return a.mTop < b.mTop - kTolerance ||
               (std::abs(a.mTop - b.mTop) <= kTolerance && a.mLeft < b.mLeft);
    });
    Lines lines;
    for (const PDFWord& word : words) {
        if (!lines.empty() && std::abs(lines.back().mTop - word.mTop) <= kTolerance) {
            lines.back().mText += " " + word.mText;
            lines.back().mWords.push_back(word);
            lines.back().mBottom = std::max(lines.back().mBottom, word.mBottom);
            continue;
        }
        lines.push_back({word.mText, {word}, word.mTop, word.mBottom});
    }
    return lines;
}

// The index of the first line that reads the text; the count when none does.
size_t Find(const Lines& lines, const std::string& text) {
    return static_cast<size_t>(
        std::find_if(lines.begin(), lines.end(),
                     [&text](const PrintedLine& line) { return line.mText == text; }) -
        lines.begin());
}

// Whether a line holds the words, as a whole, anywhere in it.
bool Shows(const Lines& lines, const std::string& words) {
    return std::any_of(lines.begin(), lines.end(), [&words](const PrintedLine& line) {
        return (" " + line.mText + " ").find(" " + words + " ") != std::string::npos;
    });
}

// No line reaches into the one below it: a mark never stands over the text.
void ExpectLinesApart(const Lines& lines) {
    for (size_t n = 1; n < lines.size(); ++n)
        EXPECT_LE(lines[n - 1].mBottom, lines[n].mTop + kTolerance)
            << "'" << lines[n - 1].mText << "' over '" << lines[n].mText << "'";
}

// The fixture's settings as written: both dialogue marks and both scene marks on, and the
// scene mark at the top numbered from the scene's second continuation page.
using Settings = std::map<std::string, std::string>;

class PageMarksConversionTest : public ::testing::Test {
protected:
    PageMarksConversionTest() {
        for (const fs::path& folder : {Work(), User(), Cache()})
            fs::create_directories(folder);
    }

    fs::path Work() const { return mRoot.Path() / "work"; }
    fs::path User() const { return mRoot.Path() / "user"; }
    fs::path Cache() const { return mRoot.Path() / "cache"; }

    // Converts the fixture, each named attribute of its "MoresAndContinueds" given the value,
    // and reads the PDF back.
    PDFContents Convert(const Settings& settings) const {
        std::ifstream in(fs::path(QS_TEST_DATA_DIR) / "speeches-across-pages.qsx",
                         std::ios::binary);
        std::string script(std::istreambuf_iterator<char>(in), {});
        for (const auto& [name, value] : settings)
            script = std::regex_replace(script, std::regex(" " + name + "=\"[^\"]*\""),
                                        " " + name + "=\"" + value + "\"");
        std::ofstream(Work() / "script.qsx", std::ios::binary) << script;
        const ProgramResult result =
            RunProgram({"--qsx-src", "script.qsx", "--pdf-dest", "script.pdf"}, Work(),
                       ProgramEnvironment(User(), Cache()));
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_EQ(result.mErrors, "");
        const PDFContents pdf = ReadPDF((Work() / "script.pdf").string());
        EXPECT_TRUE(pdf.mLoaded);
        EXPECT_EQ(pdf.mPageSizes.size(), 3u);
        return pdf;
    }

    QSTemporaryFolder mRoot;
};

const Settings kDialogueMarksOnly = {{"SceneBottomOfPage", "No"}, {"SceneTopOfNext", "No"}};
const Settings kSceneMarksOnly = {{"BottomOfPage", "No"}, {"TopOfNext", "No"}};

TEST_F(PageMarksConversionTest, ABrokenSpeechEndsInMoreAndGoesOnUnderItsCueContinued) {
    const PDFContents pdf = Convert(kDialogueMarksOnly);
    // Page 1 breaks inside John's one paragraph, page 2 between two of Mary's.
    const struct Case {
        int page;
        const char* cue;
        const char* lastLine;
        const char* firstLine;
    } cases[] = {
        {0, "JOHN", "nobody answered when I knocked.", "I walked the whole line from the"},
        {1, "MARY", "Line 40 of what I wrote down.", "Line 41 of what I wrote down."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        const Lines page = LinesOf(pdf, c.page);
        const Lines next = LinesOf(pdf, c.page + 1);
        ExpectLinesApart(page);
        ExpectLinesApart(next);
        const size_t cue = Find(page, c.cue);
        ASSERT_LT(cue, page.size());

        // "(MORE)" is the page's last line, under the speech's last line, at the cue's indent.
        ASSERT_GE(page.size(), 2u);
        EXPECT_EQ(page[page.size() - 2].mText, c.lastLine);
        EXPECT_EQ(page.back().mText, "(MORE)");
        EXPECT_NEAR(page.back().Left(), page[cue].Left(), kTolerance);

        // The cue with "(CONT'D)" is the next page's first line, over the speech's next line.
        ASSERT_GE(next.size(), 2u);
        EXPECT_EQ(next[0].mText, std::string(c.cue) + " (CONT\u2019D)");
        EXPECT_NEAR(next[0].Left(), page[cue].Left(), kTolerance);
        EXPECT_EQ(next[1].mText, c.firstLine);
    }
    // The speech ends on the last page: no page follows to go on to.
    EXPECT_FALSE(Shows(LinesOf(pdf, 2), "(MORE)"));
}

TEST_F(PageMarksConversionTest, AContinuedSceneIsMarkedAtEachBreakAndNumberedFromItsSecond) {
    const PDFContents pdf = Convert(kSceneMarksOnly);
    const Lines first = LinesOf(pdf, 0);
    ASSERT_FALSE(first.empty());
    // The heading with its number in both margins.
    EXPECT_EQ(first.front().mText, "1 INT. STATION - NIGHT 1");
    // The mark at the top stands at the heading's indent, between the scene's numbers.
    const struct Case {
        int page;
        const char* top;
        bool bottom;
    } cases[] = {{0, nullptr, true}, {1, "1 CONTINUED: 1", true}, {2, "1 CONTINUED: (2) 1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const Lines page = LinesOf(pdf, c.page);
        ASSERT_GE(page.size(), 2u);
        ExpectLinesApart(page);
        if (c.top) {
            EXPECT_EQ(page.front().mText, c.top);
            EXPECT_NEAR(page.front().LeftOf("CONTINUED:"), first.front().LeftOf("INT."),
                        kTolerance);
        }
        EXPECT_EQ(page.back().mText == "(CONTINUED)", c.bottom) << page.back().mText;
        EXPECT_FALSE(Shows(page, "(MORE)"));
    }
}

TEST_F(PageMarksConversionTest, EachMarkPrintsOnlyWhenItsSettingIsOn) {
    const struct Case {
        const char* name;
        Settings settings;
        std::vector<std::string> printed;
    } cases[] = {
        {"all on", {}, {"(MORE)", kJohnContinued, "(CONTINUED)", "CONTINUED:"}},
        {"all off",
         {{"BottomOfPage", "No"},
          {"TopOfNext", "No"},
          {"SceneBottomOfPage", "No"},
          {"SceneTopOfNext", "No"}},
         {}},
        {"dialogue only", kDialogueMarksOnly, {"(MORE)", kJohnContinued}},
        {"scenes only", kSceneMarksOnly, {"(CONTINUED)", "CONTINUED:"}},
        {"foot of the page only",
         {{"TopOfNext", "No"}, {"SceneTopOfNext", "No"}},
         {"(MORE)", "(CONTINUED)"}},
        {"top of the next page only",
         {{"BottomOfPage", "no"}, {"SceneBottomOfPage", "NO"}},
         {kJohnContinued, "CONTINUED:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PDFContents pdf = Convert(c.settings);
        Lines all;
        for (int page = 0; page < 3; ++page) {
            const Lines lines = LinesOf(pdf, page);
            ExpectLinesApart(lines);
            all.insert(all.end(), lines.begin(), lines.end());
        }
        for (const std::string mark : {"(MORE)", kJohnContinued, "(CONTINUED)", "CONTINUED:"})
            EXPECT_EQ(Shows(all, mark),
                      std::find(c.printed.begin(), c.printed.end(), mark) != c.printed.end())
                << mark;
    }
}

// 500 characters of the word and blanks.
std::string LongMark(const std::string& word) {
    std::string mark;
    while (mark.size() + word.size() + 1 <= 500)
        mark += word + " ";
    mark.resize(500, 'X');
    return mark;
}

TEST_F(PageMarksConversionTest, MarkTextsThatAreEmptyOrTooLongNeverPrintOverTheText) {
    // An empty mark text in the file keeps the usual mark.
    const PDFContents usual = Convert(
        {{"DialogueBottom", ""}, {"DialogueTop", ""}, {"SceneBottom", ""}, {"SceneTop", ""}});
    const Lines usualFirst = LinesOf(usual, 0);
    const Lines usualSecond = LinesOf(usual, 1);
    EXPECT_TRUE(Shows(usualFirst, "(MORE)"));
    EXPECT_TRUE(Shows(usualFirst, "(CONTINUED)"));
    EXPECT_TRUE(Shows(usualSecond, "CONTINUED:"));
    EXPECT_TRUE(Shows(usualSecond, kJohnContinued));

    // A long one is cut to its line, which stays where the usual mark stands, and stops short
    // of the scene's number beside it.
    const PDFContents cut = Convert({{"DialogueBottom", LongMark("MORE")},
                                     {"DialogueTop", LongMark("ON")},
                                     {"SceneBottom", LongMark("NEXT")},
                                     {"SceneTop", LongMark("AGAIN")}});
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const Lines lines = LinesOf(cut, page);
        const Lines before = LinesOf(usual, page);
        ExpectLinesApart(lines);
        ASSERT_EQ(lines.size(), before.size());
        for (size_t n = 0; n < lines.size(); ++n)
            EXPECT_NEAR(lines[n].mTop, before[n].mTop, kTolerance) << lines[n].mText;
    }
    const Lines first = LinesOf(cut, 0);
    const Lines second = LinesOf(cut, 1);
    ASSERT_GE(first.size(), 2u);
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(first[first.size() - 2].mText.rfind("MORE MORE", 0), 0u);
    EXPECT_EQ(first.back().mText.rfind("NEXT NEXT", 0), 0u);
    EXPECT_EQ(second[0].mText.rfind("1 AGAIN AGAIN", 0), 0u);
    const std::vector<PDFWord>& top = second[0].mWords;
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(top.back().mText, "1");
    EXPECT_LE(top[top.size() - 2].mRight, top.back().mLeft + kTolerance);
    EXPECT_EQ(second[1].mText.rfind("JOHN ON ON", 0), 0u);
}

} // namespace
