// A script with two revision sets, a deleted-text place and two writers' tracked changes, some
// in a dual dialogue's columns, printed into a PDF by the built program from the command line:
// its words stand where the checked-in listing has them, the revision mark "*" stands at the
// mark location on exactly the lines that hold revised text or a place, the header names the
// active set, and the tracked texts print in their writers' colours, the insertions underlined
// and the deletion struck through, while the revised text prints in black with its set's style
// (the conversion prints no coloured revisions).
#include "support/PDFReader.h"
#include "support/PDFWordListing.h"
#include "support/app/ProgramRun.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kTolerance = 0.5;
constexpr const char* kScript = "revisions-tracked";
// 7.75 inches from the left of the page area, which is the paper's.
constexpr double kMarkLocation = 558;

// The first word that reads the text, on the first page.
PDFWord Word(const PDFContents& pdf, const std::string& text) {
    const std::vector<PDFWord> words = WordsReading(pdf, text);
    EXPECT_FALSE(words.empty()) << text;
    return words.empty() ? PDFWord{} : words.front();
}

// The first page drawn at 72 dots per inch: one pixel to a point.
class RenderedPage {
public:
    RenderedPage(const fs::path& pdf) {
        const std::unique_ptr<poppler::document> document(
            poppler::document::load_from_file(pdf.string()));
        if (!document)
            return;
        const std::unique_ptr<poppler::page> page(document->create_page(0));
        poppler::page_renderer renderer;
        renderer.set_render_hints(0);
        mImage = renderer.render_page(page.get(), 72, 72);
        mImage = mImage.copy();
    }

    bool IsValid() const { return mImage.is_valid(); }

    // Whether a pixel inside the word's box (grown by the margin below it) has the colour, each
    // component within 60 of it; the row of the first such pixel, or -1.
    int RowWith(const PDFWord& word, int red, int green, int blue, int below = 0) const {
        for (int y = int(word.mTop); y <= int(word.mBottom) + below; ++y)
            for (int x = int(word.mLeft); x <= int(word.mRight); ++x)
                if (Near(x, y, red, green, blue))
                    return y;
        return -1;
    }
    // How many pixels across the word's width in the row have the colour.
    int CountInRow(const PDFWord& word, int y, int red, int green, int blue) const {
        int count = 0;
        for (int x = int(word.mLeft); x <= int(word.mRight); ++x)
            count += Near(x, y, red, green, blue);
        return count;
    }

private:
    bool Near(int x, int y, int red, int green, int blue) const {
        if (x < 0 || y < 0 || x >= mImage.width() || y >= mImage.height())
            return false;
        const auto* row = reinterpret_cast<const unsigned char*>(mImage.const_data()) +
                          size_t(y) * size_t(mImage.bytes_per_row());
        // ARGB32 in the machine's order: blue, green, red, alpha.
        const unsigned char* pixel = row + size_t(x) * 4;
        return std::abs(pixel[2] - red) < 60 && std::abs(pixel[1] - green) < 60 &&
               std::abs(pixel[0] - blue) < 60;
    }

    poppler::image mImage;
};

// Whether the first page's first word that reads the text is set in a bold font; none when no
// word reads it.
std::optional<bool> IsBold(const fs::path& pdf, const std::string& text) {
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(pdf.string()));
    const std::unique_ptr<poppler::page> page(document ? document->create_page(0) : nullptr);
    if (!page)
        return std::nullopt;
    for (const poppler::text_box& word : page->text_list(poppler::page::text_list_include_font))
        if (ToUTF8(word.text()) == text && word.has_font_info())
            return word.get_font_name(0).find("Bold") != std::string::npos;
    return std::nullopt;
}

class RevisionsConversionTest : public ::testing::Test {
protected:
    RevisionsConversionTest() {
        for (const fs::path& folder : {Work(), User(), Cache()})
            fs::create_directories(folder);
    }

    fs::path Work() const { return mRoot.Path() / "work"; }
    fs::path User() const { return mRoot.Path() / "user"; }
    fs::path Cache() const { return mRoot.Path() / "cache"; }
    fs::path Pdf() const { return Work() / "script.pdf"; }

    PDFContents Convert() const {
        fs::copy_file(fs::path(QS_PRINTING_DATA_DIR) / (std::string(kScript) + ".qsx"),
                      Work() / "script.qsx", fs::copy_options::overwrite_existing);
        const ProgramResult result =
            RunProgram({"--qsx-src", "script.qsx", "--pdf-dest", "script.pdf"}, Work(),
                       ProgramEnvironment(User(), Cache()));
        EXPECT_EQ(result.mStatus, 0);
        EXPECT_EQ(result.mErrors, "");
        const PDFContents pdf = ReadPDF(Pdf().string());
        EXPECT_TRUE(pdf.mLoaded);
        return pdf;
    }

    QSTemporaryFolder mRoot;
};

TEST_F(RevisionsConversionTest, TheWordsAndMarksStandWhereTheListingHasThem) {
    const PDFContents pdf = Convert();
    const std::vector<ListedWord> listed =
        ReadListing(fs::path(QS_PRINTING_DATA_DIR) / (std::string(kScript) + ".words"));
    // What was printed goes beside the test's output, for a reader to compare or check in.
    fs::create_directories(QS_TEST_OUT_DIR);
    std::ofstream(fs::path(QS_TEST_OUT_DIR) / (std::string(kScript) + ".words"))
        << ListingOf(pdf.mWords);
    ASSERT_EQ(pdf.mWords.size(), listed.size());
    for (size_t n = 0; n < listed.size(); ++n) {
        SCOPED_TRACE(listed[n].mText);
        EXPECT_EQ(pdf.mWords[n].mText, listed[n].mText);
        EXPECT_NEAR(pdf.mWords[n].mLeft, listed[n].mLeft, kTolerance);
        EXPECT_NEAR(pdf.mWords[n].mBottom, listed[n].mBottom, kTolerance);
    }
}

TEST_F(RevisionsConversionTest, AMarkStandsBesideExactlyTheLinesWithRevisedTextOrAPlace) {
    const PDFContents pdf = Convert();
    // The first words of the lines that hold set 1's text, set 2's text (the second line of its
    // paragraph only), set 2's place and set 2's text in a dual dialogue's column (its third
    // line only, neither the holder's line nor the other column's).
    const std::vector<std::string> marked = {"Mara", "every", "Rain", "whole"};
    const std::vector<PDFWord> marks = WordsReading(pdf, "*");
    ASSERT_EQ(marks.size(), marked.size());
    for (size_t n = 0; n < marks.size(); ++n) {
        SCOPED_TRACE(marked[n]);
        EXPECT_NEAR(marks[n].mLeft, kMarkLocation, kTolerance);
        EXPECT_NEAR(marks[n].mBottom, Word(pdf, marked[n]).mBottom, kTolerance);
    }
    // The header's label names the active set.
    const PDFWord active = Word(pdf, "Pink");
    EXPECT_LT(active.mBottom, Word(pdf, "INT.").mTop);
}

TEST_F(RevisionsConversionTest, TrackedTextPrintsInItsWritersColourAndRevisedTextInBlack) {
    const PDFContents pdf = Convert();
    const RenderedPage page(Pdf());
    ASSERT_TRUE(page.IsValid());
    // Ann's insertion in red, underlined: a red row under the letters' foot.
    const PDFWord spare = Word(pdf, "spare");
    EXPECT_GE(page.RowWith(spare, 255, 0, 0), 0);
    EXPECT_EQ(page.RowWith(spare, 0, 0, 255), -1);
    int underline = -1;
    for (int y = int(spare.mBottom) - 4; y <= int(spare.mBottom) + 2; ++y)
        if (page.CountInRow(spare, y, 255, 0, 0) > (spare.mRight - spare.mLeft) * 0.8)
            underline = y;
    EXPECT_GE(underline, 0) << "an underline across the word";
    // Ben's deletion in blue, struck through: a blue row across the middle of the word.
    const PDFWord old = Word(pdf, "old");
    EXPECT_GE(page.RowWith(old, 0, 0, 255), 0);
    int strike = -1;
    for (int y = int(old.mTop) + 2; y <= int(old.mBottom) - 3; ++y)
        if (page.CountInRow(old, y, 0, 0, 255) > (old.mRight - old.mLeft) * 0.8)
            strike = y;
    EXPECT_GE(strike, 0) << "a line through the word";
    // Ben's insertion in a dual dialogue's column: blue and underlined too.
    const PDFWord burning = Word(pdf, "burning");
    EXPECT_GE(page.RowWith(burning, 0, 0, 255), 0);
    int columnUnderline = -1;
    for (int y = int(burning.mBottom) - 4; y <= int(burning.mBottom) + 2; ++y)
        if (page.CountInRow(burning, y, 0, 0, 255) > (burning.mRight - burning.mLeft) * 0.8)
            columnUnderline = y;
    EXPECT_GE(columnUnderline, 0) << "an underline across the column's word";
    // Revised text in the printing text colour: neither set's colour.
    for (const char* revised : {"Mara", "toward", "whole"}) {
        SCOPED_TRACE(revised);
        const PDFWord word = Word(pdf, revised);
        EXPECT_GE(page.RowWith(word, 0, 0, 0), 0);
        EXPECT_EQ(page.RowWith(word, 255, 0, 0), -1);
        EXPECT_EQ(page.RowWith(word, 0, 0, 255), -1);
    }
    // Set 2 is bold: so is its text in the column, and only its text.
    EXPECT_EQ(IsBold(Pdf(), "toward"), std::optional<bool>(true));
    EXPECT_EQ(IsBold(Pdf(), "whole"), std::optional<bool>(true));
    EXPECT_EQ(IsBold(Pdf(), "catches"), std::optional<bool>(false));
}

} // namespace
