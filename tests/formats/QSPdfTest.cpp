#include "formats/pdf/QSPdf.h"

#include "support/core/QSTestFolders.h"
#include "support/formats/TinyPdfWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qs::test {
namespace {

// Two pages: a heading, a line below a gap, a cue at the cue's column and a word turned a
// quarter far below; then one word.
const std::string& TwoPages() {
    static const std::string pdf = TinyPdf({{{"INT.", 72, 700}, {"HOUSE", 108, 700},
                                             {"She", 72, 676}, {"JOHN", 252, 664},
                                             {"TURNED", 300, 200, 12, true}},
                                            {{"TWO", 72, 700}}});
    return pdf;
}

struct Closer {
    void operator()(QSPdfDocument* document) const { QSPdfClose(document); }
};
using Document = std::unique_ptr<QSPdfDocument, Closer>;

std::string Take(char* buffer, int length) {
    std::string text = buffer ? std::string(buffer, size_t(length)) : std::string("<none>");
    QSPdfFree(buffer);
    return text;
}

class QSPdfTest : public ::testing::Test {
protected:
    void SetUp() override { QSPdfShutdown(); }
    void TearDown() override { QSPdfShutdown(); }

    static Document Open(const std::string& bytes) {
        QSPdfDocument* document = nullptr;
        EXPECT_EQ(QSPdfOpenMemory(&document, bytes.data(), bytes.size()), 0);
        return Document(document);
    }
    static std::string PageText(QSPdfDocument* document, int first, int last) {
        int length = -1;
        char* text = QSPdfGetPageText(document, first, last, &length);
        return Take(text, length);
    }
    static std::string Region(QSPdfDocument* document) {
        int length = -1;
        char* text = QSPdfGetRegionText(document, 1, &length, 612, 792, 0, 0);
        return Take(text, length);
    }
};

TEST_F(QSPdfTest, OpeningSaysWhyItFailed) {
    QSPdfDocument* document = reinterpret_cast<QSPdfDocument*>(this);
    EXPECT_EQ(QSPdfOpenFile(&document, "/nonexistent/script.pdf"), kQSPdfFileUnreadable);
    EXPECT_EQ(document, nullptr);
    const std::string garbage = "%PDF-1.4 nothing more";
    EXPECT_EQ(QSPdfOpenMemory(&document, garbage.data(), garbage.size()), kQSPdfDataRefused);
    EXPECT_EQ(document, nullptr);
    EXPECT_EQ(QSPdfGetPageCount(nullptr), -1);

    const QSTemporaryFolder folder;
    folder.WriteFile("two.pdf", TwoPages());
    ASSERT_EQ(QSPdfOpenFile(&document, folder.Spec("two.pdf").GetPath().c_str()), 0);
    EXPECT_EQ(QSPdfGetPageCount(document), 2);
    for (auto ok : {QSPdfOkToCopy, QSPdfOkToPrint, QSPdfOkToChange, QSPdfOkToAddNotes})
        EXPECT_EQ(ok(document), 1);
    QSPdfClose(document);
    EXPECT_STRNE(QSPdfGetVersion(), "");
}

TEST_F(QSPdfTest, BoxesByNameWithTheirCaseIgnored) {
    const Document document = Open(TwoPages());
    const struct {
        const char* box;
        int page;
        double x2;
    } cases[] = {{"media", 1, 612}, {"MEDIA", 1, 612}, {"Crop", 2, 612}, {"art", 1, 612},
                 {"mediax", 1, 0},  {"media", 0, 0},   {"media", 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.page));
        EXPECT_EQ(QSPdfGetPageBoxX2(document.get(), c.page, c.box), c.x2);
    }
    EXPECT_EQ(QSPdfGetPageBoxY2(document.get(), 1, "media"), 792);
    EXPECT_EQ(QSPdfGetPageCropHeight(document.get(), 1), 792);
    EXPECT_EQ(QSPdfGetPageRotation(document.get(), 1), 0);
    EXPECT_EQ(QSPdfGetPageUserUnit(document.get(), 1), 1);
}

TEST_F(QSPdfTest, APageRangeRunsToTheEndUnlessItsLastPageIsInsideIt) {
    const Document document = Open(TwoPages());
    const struct {
        int first, last;
        bool one, two;
    } cases[] = {{0, 9, true, true}, {2, 1, false, true}, {1, 1, true, false}, {1, 2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        const std::string text = PageText(document.get(), c.first, c.last);
        EXPECT_EQ(text.find("HOUSE") != std::string::npos, c.one) << text;
        EXPECT_EQ(text.find("TWO") != std::string::npos, c.two) << text;
    }
    QSPdfSetConfigLine("textEOL dos");
    EXPECT_NE(PageText(document.get(), 2, 2).find("TWO\r\n"), std::string::npos);
}

TEST_F(QSPdfTest, PhysicalLayoutPutsWordsAtTheirColumnsAndGapsAsEmptyLines) {
    QSPdfSetPhysicalLayout(1);
    QSPdfSetFixedPitch(7.2);
    QSPdfSetDiscardDiagonalText(1);
    const Document document = Open(TwoPages());
    EXPECT_EQ(PageText(document.get(), 1, 1),
              "INT. HOUSE\n\nShe\n" + std::string(25, ' ') + "JOHN\n\f");
}

TEST_F(QSPdfTest, TheTextStateTakesADiscardFlagOnlyWithANewLayoutMode) {
    QSPdfSetPhysicalLayout(1);
    const Document document = Open(TwoPages());
    EXPECT_NE(Region(document.get()).find("TURNED"), std::string::npos);
    QSPdfSetDiscardDiagonalText(1);
    EXPECT_NE(Region(document.get()).find("TURNED"), std::string::npos);
    QSPdfSetSimpleLayout(1);
    const std::string region = Region(document.get());
    EXPECT_EQ(region.find("TURNED"), std::string::npos);
    EXPECT_NE(region.find("HOUSE"), std::string::npos);
}

TEST_F(QSPdfTest, WordListsGiveTheWordsAndTheirBoxes) {
    const Document document = Open(TwoPages());
    EXPECT_EQ(QSPdfGetWordListDirection(document.get()), 0);
    EXPECT_EQ(QSPdfGetWord(document.get(), 0), nullptr);
    QSPdfMakeWordList(document.get(), 1);
    ASSERT_EQ(QSPdfGetWordCount(document.get()), 5);
    EXPECT_EQ(QSPdfGetWordListDirection(document.get()), 1);
    const QSPdfWord* house = nullptr;
    std::string words;
    for (int i = 0; i < 5; ++i) {
        int length = 0;
        char* buffer = QSPdfGetWordText(QSPdfGetWord(document.get(), i), &length);
        const std::string text = Take(buffer, length);
        words += text + " ";
        if (text == "HOUSE")
            house = QSPdfGetWord(document.get(), i);
    }
    ASSERT_NE(house, nullptr) << words;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QSPdfGetWordBBox(house, &xMin, &yMin, &xMax, &yMax);
    EXPECT_NEAR(xMin, 108, 1);
    EXPECT_LT(yMin, 792 - 700);
    EXPECT_GT(yMax, 792 - 700 - 12);
    EXPECT_EQ(QSPdfGetWordLength(house), 5);
    EXPECT_NEAR(QSPdfGetWordFontSize(house), 12, 0.5);
    EXPECT_EQ(QSPdfGetWord(document.get(), 5), nullptr);

    // A page past the end leaves the list; a rectangle in page coordinates keeps its words.
    QSPdfMakeWordList(document.get(), 3);
    EXPECT_EQ(QSPdfGetWordCount(document.get()), 5);
    QSPdfMakeWordListForRect(document.get(), 1, 60, 690, 200, 720);
    EXPECT_EQ(QSPdfGetWordCount(document.get()), 2);
}

} // namespace
} // namespace qs::test
