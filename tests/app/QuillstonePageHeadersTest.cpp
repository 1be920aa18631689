// The header and footer of a converted script, read back from its PDF: each laid out with its own
// paragraph format, on the pages its settings name, numbered from its starting page, and the
// title page's own pair on the title page.
#include "support/PDFReader.h"
#include "support/app/ProgramRun.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where the printed glyphs may lie from their place, in points.
constexpr double kTolerance = 0.5;
constexpr double kPageHeight = 792;
// Both margins are half an inch.
constexpr double kHeaderMargin = 36;
constexpr double kFooterMargin = 36;

// A line of the page as one word: the words whose tops lie at the height, left to right.
PDFWord LineAt(const PDFContents& pdf, int page, double top) {
    PDFWord line;
    for (const PDFWord& word : pdf.mWords) {
        if (word.mPage != page || std::abs(word.mTop - top) > 1)
            continue;
        if (line.mText.empty()) {
            line = word;
            continue;
        }
        line.mText += " " + word.mText;
        line.mRight = word.mRight;
    }
    return line;
}

// The words of the page that lie above the line at the height.
int WordsAbove(const PDFContents& pdf, int page, double top) {
    int count = 0;
    for (const PDFWord& word : pdf.mWords)
        count += word.mPage == page && word.mBottom <= top + kTolerance ? 1 : 0;
    return count;
}

class QuillstonePageHeadersTest : public ::testing::Test {
protected:
    QuillstonePageHeadersTest() {
        for (const fs::path& folder : {Work(), User(), Cache()})
            fs::create_directories(folder);
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "right-aligned-page-number.qsx",
                      Work() / "script.qsx");
    }

    fs::path Work() const { return mRoot.Path() / "work"; }
    fs::path User() const { return mRoot.Path() / "user"; }
    fs::path Cache() const { return mRoot.Path() / "cache"; }

    PDFContents Convert(bool titlePage) const {
        std::vector<std::string> arguments = {"--qsx-src", "script.qsx", "--pdf-dest",
                                              "script.pdf"};
        if (titlePage)
            arguments.push_back("--pdf-include-title-page");
        const ProgramResult result =
            RunProgram(arguments, Work(), ProgramEnvironment(User(), Cache()));
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_EQ(result.mErrors, "");
        return ReadPDF((Work() / "script.pdf").string());
    }

    QSTemporaryFolder mRoot;
};

} // namespace

// The header is a right-aligned "Page #" label and "." between 1.50 and 7.50 inches, left out
// of the first page and numbered from 3; the footer is centred between the same indents.
TEST_F(QuillstonePageHeadersTest, TheNumberEndsAtTheRightIndentAndTheFooterIsCentred) {
    for (const bool titlePage : {false, true}) {
        SCOPED_TRACE(titlePage ? "with the title page" : "without the title page");
        const PDFContents pdf = Convert(titlePage);
        ASSERT_TRUE(pdf.mLoaded);
        const int first = titlePage ? 1 : 0;
        ASSERT_EQ(pdf.mPageSizes.size(), static_cast<size_t>(first + 3));
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(page);
            const int at = first + page;
            const PDFWord header = LineAt(pdf, at, kHeaderMargin);
            if (page == 0) {
                EXPECT_EQ(WordsAbove(pdf, at, 72), 0) << header.mText;
            } else {
                EXPECT_EQ(header.mText, std::to_string(page + 3) + ".");
                EXPECT_NEAR(header.mRight, 7.50 * 72, kTolerance);
                EXPECT_NEAR(header.mTop, kHeaderMargin, kTolerance);
                // Nothing else is drawn above the text: the header is there once.
                EXPECT_EQ(WordsAbove(pdf, at, 72), 1);
            }
            const PDFWord footer = LineAt(pdf, at, kPageHeight - kFooterMargin - 12);
            EXPECT_EQ(footer.mText, "BLUE DRAFT");
            EXPECT_NEAR((footer.mLeft + footer.mRight) / 2, (1.50 + 7.50) / 2 * 72, kTolerance);
            EXPECT_NEAR(footer.mBottom, kPageHeight - kFooterMargin, kTolerance);
        }
    }
}

// The title page has a header of its own on its only page, right-aligned at 7.50 inches, and a
// footer centred between 1.00 and 7.50 inches.
TEST_F(QuillstonePageHeadersTest, TheTitlePageShowsItsOwnHeaderAndFooter) {
    const PDFContents pdf = Convert(true);
    ASSERT_TRUE(pdf.mLoaded);
    const PDFWord header = LineAt(pdf, 0, kHeaderMargin);
    EXPECT_EQ(header.mText, "CONFIDENTIAL");
    EXPECT_NEAR(header.mRight, 7.50 * 72, kTolerance);
    EXPECT_NEAR(header.mTop, kHeaderMargin, kTolerance);
    EXPECT_EQ(WordsAbove(pdf, 0, 72), 1);
    const PDFWord footer = LineAt(pdf, 0, kPageHeight - kFooterMargin - 12);
    EXPECT_EQ(footer.mText, "REGISTERED");
    EXPECT_NEAR((footer.mLeft + footer.mRight) / 2, (1.00 + 7.50) / 2 * 72, kTolerance);
    // Exactly one pair: nothing of the header lies anywhere else on the page.
    int headers = 0;
    for (const PDFWord& word : pdf.mWords)
        headers += word.mPage == 0 && word.mText == "CONFIDENTIAL" ? 1 : 0;
    EXPECT_EQ(headers, 1);
}
