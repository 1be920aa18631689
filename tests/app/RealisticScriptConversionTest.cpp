// The benchmarks' script written like a real one, of 30 pages, converted by the built program:
// it reads, paginates to about the pages it was written for, and every word of its content
// reaches the PDF, through the emphasised runs, the speeches broken over pages and the dual
// dialogues. With its fonts in four styles, it also shows that a conversion at a given date
// gives the same bytes at every run.
#include "support/PDFReader.h"
#include "support/app/ProgramRun.h"
#include "support/core/QSTestFolders.h"
#include "support/xml/RealisticScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using WordCounts = std::map<std::string, int>;

constexpr const char* kPrintedContinued = "(CONT\u2019D)";

void CountWords(const std::string& text, WordCounts& counts) {
    std::istringstream words(text);
    for (std::string word; words >> word;)
        ++counts[word];
}

// The text between each open and close, removed.
void RemoveElements(std::string& xml, const std::string& open, const std::string& close) {
    for (size_t start; (start = xml.find(open)) != std::string::npos;) {
        const size_t end = xml.find(close, start);
        ASSERT_NE(end, std::string::npos) << open;
        xml.erase(start, end + close.size() - start);
    }
}

// The words of the script's printed content: the text of its runs, without the title page and
// the scenes' properties, which the conversion does not print.
WordCounts ContentWords(std::string xml) {
    RemoveElements(xml, "<TitlePage>", "</TitlePage>");
    RemoveElements(xml, "<SceneProperties", "</SceneProperties>");
    WordCounts counts;
    for (size_t run = 0; (run = xml.find("<Text", run)) != std::string::npos;) {
        const size_t start = xml.find('>', run) + 1;
        run = xml.find("</Text>", start);
        CountWords(xml.substr(start, run - start), counts);
    }
    return counts;
}

class RealisticScriptConversionTest : public ::testing::Test {
protected:
    static constexpr int kPages = 30;

    RealisticScriptConversionTest() {
        for (const char* folder : {"work", "user", "cache"})
            fs::create_directories(mRoot.Path() / folder);
        std::ofstream(mRoot.Path() / "work" / "script.qsx", std::ios::binary) << mXML;
    }

    // The script converted into the named PDF in the work folder, with the extra environment.
    void Convert(const std::string& pdf, const std::vector<std::string>& extra = {}) const {
        const ProgramResult result =
            RunProgram({"--qsx-src", "script.qsx", "--pdf-dest", pdf}, mRoot.Path() / "work",
                       ProgramEnvironment(mRoot.Path() / "user", mRoot.Path() / "cache", extra));
        ASSERT_EQ(result.mStatus, 0) << result.mErrors;
    }

    std::string BytesOf(const std::string& pdf) const {
        std::ifstream in(mRoot.Path() / "work" / pdf, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    const std::string mXML = qs::bench::RealisticScriptXML(kPages);
    QSTemporaryFolder mRoot;
};

TEST_F(RealisticScriptConversionTest, ThirtyPagesConvertWithEveryWordOfTheirContent) {
    ASSERT_NO_FATAL_FAILURE(Convert("script.pdf"));
    const PDFContents pdf = ReadPDF((mRoot.Path() / "work" / "script.pdf").string());
    ASSERT_TRUE(pdf.mLoaded);
    const int pages = int(pdf.mPageSizes.size());
    EXPECT_GE(pages, kPages * 4 / 5);
    EXPECT_LE(pages, kPages * 6 / 5);

    // Page marks and numbers only add words; each word of the content prints at least as often
    // as the script has it. A typed "(CONT'D)" prints as the program's own mark, with its curly
    // apostrophe.
    WordCounts printed;
    for (const PDFWord& word : pdf.mWords)
        ++printed[word.mText == kPrintedContinued ? "(CONT'D)" : word.mText];
    const WordCounts written = ContentWords(mXML);
    ASSERT_GT(written.size(), 50u);
    for (const auto& [word, count] : written)
        EXPECT_GE(printed[word], count) << word;
}

TEST_F(RealisticScriptConversionTest, RunsAtOneDateGiveTheSameBytes) {
    // Three runs, so that fonts written in an order of chance would rarely agree by luck.
    const std::vector<std::string> date = {"SOURCE_DATE_EPOCH=1700000000"};
    for (const char* pdf : {"first.pdf", "second.pdf", "third.pdf"})
        ASSERT_NO_FATAL_FAILURE(Convert(pdf, date));
    const std::string first = BytesOf("first.pdf");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(BytesOf("second.pdf") == first);
    EXPECT_TRUE(BytesOf("third.pdf") == first);
}

} // namespace
