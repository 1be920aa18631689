/*
 * Exercises the PDF text interface against small documents, most of them built in memory: opening,
 * page boxes, text layout, word lists, embedded files and error messages. Layout settings and the
 * callback are set without naming a document, so they outlive a test unless the fixture's shutdown
 * clears them. Buffers the library hands back pass through one helper that copies and frees them.
 * Drawn positions count up from the page's foot, while plain word boxes count down from its top,
 * which is why 792 recurs in the arithmetic.
 */
#include "formats/pdf/QSPdf.h"

#include "support/core/QSTestFolders.h"
#include "support/formats/TinyPdfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {
namespace {

// Two pages: a heading, a line below a gap, a cue at the cue's column and a word turned a
// quarter far below; then one word.
const std::string& TwoPages() {
    // The baselines carry the layout tests: 700 to 676 is 24 points, two 12-point lines and so one
    // empty line, while 676 to 664 is a single line step.
    static const std::string pdf = TinyPdf({{{"INT.", 72, 700}, {"HOUSE", 108, 700},
                                             {"She", 72, 676}, {"JOHN", 252, 664},
                                             {"TURNED", 300, 200, 12, true}},
                                            {{"TWO", 72, 700}}});
    return pdf;
}

// unique_ptr calls its deleter only for a non-null pointer, so a failed open that leaves null
// closes nothing.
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
    // Clears settings an earlier test may have left, such as DOS line ends or a fixed pitch. The
    // matching call in TearDown runs after the test body's locals are gone, so documents are
    // closed before the shutdown.
    void SetUp() override { QSPdfShutdown(); }
    void TearDown() override { QSPdfShutdown(); }

    static Document Open(const std::string& bytes) {
        QSPdfDocument* document = nullptr;
        // ASSERT_EQ would not compile here, since it returns without a value. After a failed open
        // the test therefore goes on with whatever pointer the call left.
        EXPECT_EQ(QSPdfOpenMemory(&document, bytes.data(), bytes.size()), 0);
        return Document(document);
    }
    static std::string PageText(QSPdfDocument* document, int first, int last) {
        int length = -1;
        // The pointer is stored before Take is called because the order in which arguments are
        // evaluated is not fixed; nested in one call, length could be read while still -1.
        char* text = QSPdfGetPageText(document, first, last, &length);
        return Take(text, length);
    }
    // Reads page 1 over its full 612 by 792 area. Unlike PageText, the result carries no form feed
    // at the end.
    static std::string Region(QSPdfDocument* document) {
        int length = -1;
        char* text = QSPdfGetRegionText(document, 1, &length, 612, 792, 0, 0);
        return Take(text, length);
    }
};

TEST_F(QSPdfTest, OpeningSaysWhyItFailed) {
    // Starts as a non-null pointer that is only compared, never followed, so the null check after
    // the failed open proves that the call itself cleared it.
    QSPdfDocument* document = reinterpret_cast<QSPdfDocument*>(this);
    EXPECT_EQ(QSPdfOpenFile(&document, "/nonexistent/script.pdf"), kQSPdfFileUnreadable);
    EXPECT_EQ(document, nullptr);
    const std::string garbage = "%PDF-1.4 nothing more";
    EXPECT_EQ(QSPdfOpenMemory(&document, garbage.data(), garbage.size()), kQSPdfDataRefused);
    EXPECT_EQ(document, nullptr);
    EXPECT_EQ(QSPdfGetPageCount(nullptr), -1);

    const QSTemporaryFolder folder;
    folder.WriteFile("two.pdf", TwoPages());
    // ASSERT stops the test here, as the calls below need an open document.
    ASSERT_EQ(QSPdfOpenFile(&document, folder.Spec("two.pdf").GetPath().c_str()), 0);
    EXPECT_EQ(QSPdfGetPageCount(document), 2);
    for (auto ok : {QSPdfOkToCopy, QSPdfOkToPrint, QSPdfOkToChange, QSPdfOkToAddNotes})
        EXPECT_EQ(ok(document), 1);
    QSPdfClose(document);
    EXPECT_STRNE(QSPdfGetVersion(), "");
}

TEST_F(QSPdfTest, BoxesByNameWithTheirCaseIgnored) {
    const Document document = Open(TwoPages());
    // Pages count from 1, so 0 and 3 lie just outside this two-page document and give 0. "mediax"
    // also gives 0, which shows that the whole name must match and not just its beginning.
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
    // A first page of 0 starts at page 1, and a last page of 9 runs to the end. For 2 to 1 the
    // last page lies before the first, so reading also runs to the end and yields page two alone.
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
    // The document is already open, so this shows that the line end is looked up when text is
    // extracted, not when the document is opened.
    QSPdfSetConfigLine("textEOL dos");
    EXPECT_NE(PageText(document.get(), 2, 2).find("TWO\r\n"), std::string::npos);
}

TEST_F(QSPdfTest, PhysicalLayoutPutsWordsAtTheirColumnsAndGapsAsEmptyLines) {
    QSPdfSetPhysicalLayout(1);
    QSPdfSetFixedPitch(7.2);
    // Set after the layout mode, yet page text still drops TURNED. Region text behaves
    // differently, as the next test shows.
    QSPdfSetDiscardDiagonalText(1);
    const Document document = Open(TwoPages());
    // Columns count from the leftmost word at 72: JOHN is (252 - 72) / 7.2 = 25 columns in, and
    // HOUSE is 36 / 7.2 = 5, one space after the four characters of "INT.". The form feed ends the
    // page.
    EXPECT_EQ(PageText(document.get(), 1, 1),
              "INT. HOUSE\n\nShe\n" + std::string(25, ' ') + "JOHN\n\f");
}

TEST_F(QSPdfTest, TheTextStateTakesADiscardFlagOnlyWithANewLayoutMode) {
    QSPdfSetPhysicalLayout(1);
    const Document document = Open(TwoPages());
    EXPECT_NE(Region(document.get()).find("TURNED"), std::string::npos);
    QSPdfSetDiscardDiagonalText(1);
    // The flag alone changes nothing for region text; the word goes only once a layout mode is set
    // again below.
    EXPECT_NE(Region(document.get()).find("TURNED"), std::string::npos);
    QSPdfSetSimpleLayout(1);
    const std::string region = Region(document.get());
    EXPECT_EQ(region.find("TURNED"), std::string::npos);
    // Guards against a missing or empty region, which would also lack TURNED.
    EXPECT_NE(region.find("HOUSE"), std::string::npos);
}

TEST_F(QSPdfTest, WordListsGiveTheWordsAndTheirBoxes) {
    const Document document = Open(TwoPages());
    // Before a list is made the direction is 0 and there is no word to get, even at index 0.
    EXPECT_EQ(QSPdfGetWordListDirection(document.get()), 0);
    EXPECT_EQ(QSPdfGetWord(document.get(), 0), nullptr);
    QSPdfMakeWordList(document.get(), 1);
    // The turned word counts as the fifth, since no discard flag is set here.
    ASSERT_EQ(QSPdfGetWordCount(document.get()), 5);
    EXPECT_EQ(QSPdfGetWordListDirection(document.get()), 1);
    const QSPdfWord* house = nullptr;
    std::string words;
    // Finds HOUSE by its text, so the box checks don't depend on its place in the list.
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
    // The baseline at 700 lies 792 - 700 = 92 from the top. The box must start above it and reach
    // below 80, so it overlaps the 12-point band over the baseline.
    EXPECT_LT(yMin, 792 - 700);
    EXPECT_GT(yMax, 792 - 700 - 12);
    EXPECT_EQ(QSPdfGetWordLength(house), 5);
    EXPECT_NEAR(QSPdfGetWordFontSize(house), 12, 0.5);
    EXPECT_EQ(QSPdfGetWord(document.get(), 5), nullptr);

    // A page past the end leaves the list; a rectangle in page coordinates keeps its words.
    QSPdfMakeWordList(document.get(), 3);
    EXPECT_EQ(QSPdfGetWordCount(document.get()), 5);
    // The rectangle spans 690 to 720 from the foot, which takes in INT. and HOUSE at 700 but not
    // She at 676. A count of 2 shows that the new list replaces the old one.
    QSPdfMakeWordListForRect(document.get(), 1, 60, 690, 200, 720);
    EXPECT_EQ(QSPdfGetWordCount(document.get()), 2);
}

// Reads the document's current list, so the caller must have made one first.
std::vector<std::string> WordTexts(QSPdfDocument* document) {
    std::vector<std::string> words;
    for (int i = 0; i < QSPdfGetWordCount(document); ++i) {
        int length = 0;
        char* buffer = QSPdfGetWordText(QSPdfGetWord(document, i), &length);
        words.push_back(Take(buffer, length));
    }
    return words;
}

TEST_F(QSPdfTest, WordListsReadAsTheTextDoesWhateverOrderThePageDrewThem) {
    // The foot's word drawn first, a line drawn right to left.
    const std::string pdf =
        TinyPdf({{{"FOOT", 72, 60}, {"two", 120, 676}, {"one", 72, 676}, {"TOP", 72, 700}}});
    const Document document = Open(pdf);
    QSPdfSetSimpleLayout(1);
    QSPdfMakeWordList(document.get(), 1);
    // Lines run from the highest baseline down, 700, 676, 60, and within the line at 676 by x, so
    // "one" at 72 precedes "two" at 120.
    EXPECT_EQ(WordTexts(document.get()), (std::vector<std::string>{"TOP", "one", "two", "FOOT"}));
}

// An action, two cues side by side, and the speeches under them in two columns, the left one
// longer; an action after an empty line.
const std::string& SideBySide() {
    // The left speech starts at 144 and the right one at 360, with rows 12 points apart. The left
    // has three rows against two, so "happens." has nothing beside it.
    static const std::string pdf = TinyPdf({{{"Rain.", 108, 700},
                                             {"MARA", 187, 676},
                                             {"TOBIAS", 403, 676},
                                             {"Keep", 144, 664},
                                             {"it", 174, 664},
                                             {"burning,", 186, 664},
                                             {"(quietly)", 382, 664},
                                             {"whatever", 144, 652},
                                             {"No.", 360, 652},
                                             {"happens.", 144, 640},
                                             {"Thunder.", 108, 616}}});
    return pdf;
}

TEST_F(QSPdfTest, SpeechesSideBySideReadColumnByColumnFromTheLeftSpeechsEdge) {
    const Document document = Open(SideBySide());
    QSPdfSetSimpleLayout(1);
    QSPdfSetFixedPitch(6);
    const std::string text = Region(document.get());
    // Builds one expected output line; empty words at column 0 stand for an empty line.
    const auto at = [](int column, const std::string& words) {
        return std::string(size_t(column), ' ') + words + "\n";
    };
    // Columns count from 144 at 6 points each: TOBIAS (403 - 144) / 6 is about 43 and "No." (360 -
    // 144) / 6 = 36. "Rain." at 108 lies left of that edge and stays at column 0. Pieces sharing a
    // row get lines of their own, left before right.
    EXPECT_EQ(text, at(0, "Rain.") + at(0, "") + at(7, "MARA") + at(43, "TOBIAS") +
                        at(0, "Keep it burning,") + at(40, "(quietly)") + at(0, "whatever") +
                        at(36, "No.") + at(0, "happens.") + at(0, "") + at(0, "Thunder."))
        << text;
    // The word list reads in the same order.
    QSPdfMakeWordList(document.get(), 1);
    EXPECT_EQ(WordTexts(document.get()),
              (std::vector<std::string>{"Rain.", "MARA", "TOBIAS", "Keep", "it", "burning,",
                                        "(quietly)", "whatever", "No.", "happens.", "Thunder."}));
}

TEST_F(QSPdfTest, TwoCuesOverOneWideLineAreNoSpeechesSideBySide) {
    // The line under the cues runs across the gutter: one column of text, read line by line.
    const Document document = Open(TinyPdf({{{"MARA", 187, 676},
                                             {"TOBIAS", 403, 676},
                                             {"Everyone runs out into the rain, and the "
                                              "lamp goes dark.", 108, 664}}}));
    QSPdfSetSimpleLayout(1);
    const std::string text = Region(document.get());
    // Equal offsets in the first line and in the whole text put TOBIAS on the first line, beside
    // MARA, where the side-by-side page gives it a line of its own.
    EXPECT_EQ(text.substr(0, text.find('\n')).find("TOBIAS"), text.find("TOBIAS")) << text;
}

TEST_F(QSPdfTest, AFixedLineSpacingSetsTheStepOfEmptyLines) {
    QSPdfSetPhysicalLayout(1);
    QSPdfSetFixedPitch(7.2);
    QSPdfSetDiscardDiagonalText(1);
    // With a step of 24 the gap from 700 to 676 is a single step, so the empty line of the
    // 12-point case disappears. JOHN, only half a step below She, still gets its own line.
    QSPdfSetFixedLineSpacing(24);
    const Document document = Open(TwoPages());
    EXPECT_EQ(PageText(document.get(), 1, 1),
              "INT. HOUSE\nShe\n" + std::string(25, ' ') + "JOHN\n\f");
}

TEST_F(QSPdfTest, AWordsBoxInPageCoordinatesAndItsFont) {
    const Document document = Open(TwoPages());
    QSPdfMakeWordList(document.get(), 1);
    const QSPdfWord* heading = QSPdfGetWord(document.get(), 0);
    ASSERT_NE(heading, nullptr);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QSPdfGetWordBBox(heading, &xMin, &yMin, &xMax, &yMax);
    double userXMin = 0, userYMin = 0, userXMax = 0, userYMax = 0;
    QSPdfGetWordBBoxUser(heading, &userXMin, &userYMin, &userXMax, &userYMax);
    EXPECT_DOUBLE_EQ(userXMin, xMin);
    EXPECT_DOUBLE_EQ(userXMax, xMax);
    // Turning the vertical axis over swaps the edges: the bottom edge, yMax from the top, becomes
    // the smaller value from the foot.
    EXPECT_DOUBLE_EQ(userYMin, 792 - yMax);
    EXPECT_DOUBLE_EQ(userYMax, 792 - yMin);
    EXPECT_LT(userYMin, 700);
    EXPECT_GT(userYMax, 700);
    // Character 1 of "INT." has neighbours on both sides, so its box must lie strictly inside the
    // word's.
    QSPdfGetCharBBoxUser(heading, 1, &userXMin, &userYMin, &userXMax, &userYMax);
    EXPECT_GT(userXMin, xMin);
    EXPECT_LT(userXMax, xMax);
    const double before = userXMin;
    // Indexes run from 0 to 3 here; 4 is one past the end and must leave the outputs as they were.
    QSPdfGetCharBBoxUser(heading, 4, &userXMin, &userYMin, &userXMax, &userYMax);
    EXPECT_EQ(userXMin, before);

    int length = 0;
    char* font = QSPdfGetWordFontName(heading, &length);
    EXPECT_EQ(Take(font, length), "Helvetica");
    EXPECT_EQ(QSPdfGetWordFontName(nullptr, &length), nullptr);
    // The length still held the 9 of "Helvetica", so 0 shows that the failing call writes it too.
    EXPECT_EQ(length, 0);
}

TEST_F(QSPdfTest, EmbeddedFilesGiveTheirNamesAndBytes) {
    const std::string pdf =
        TinyPdf({{{"ONE", 72, 700}}}, 612, 792, {{"cast.txt", "MARA"}, {"notes.txt", "Act one."}});
    const Document document = Open(pdf);
    ASSERT_EQ(QSPdfGetEmbeddedFileCount(document.get()), 2);
    int length = 0;
    char* name = QSPdfGetEmbeddedFileName(document.get(), 1, &length);
    EXPECT_EQ(Take(name, length), "notes.txt");
    char* data = QSPdfGetEmbeddedFileData(document.get(), 0, &length);
    EXPECT_EQ(Take(data, length), "MARA");
    // Embedded files count from 0, unlike pages, so -1 and 2 sit on either side of the valid 0 and
    // 1.
    for (const int outside : {-1, 2}) {
        EXPECT_EQ(QSPdfGetEmbeddedFileName(document.get(), outside, &length), nullptr);
        EXPECT_EQ(QSPdfGetEmbeddedFileData(document.get(), outside, &length), nullptr);
        EXPECT_EQ(length, 0);
    }

    const QSTemporaryFolder folder;
    const std::string path = (folder.Path() / "notes.txt").string();
    EXPECT_EQ(QSPdfSaveEmbeddedFile(document.get(), 1, path.c_str()), 1);
    EXPECT_EQ(folder.ReadFile("notes.txt"), "Act one.");
    // Aims at the file just saved, so the last read below also proves that a refused index leaves
    // existing content alone.
    EXPECT_EQ(QSPdfSaveEmbeddedFile(document.get(), 5, path.c_str()), 0);
    EXPECT_EQ(QSPdfSaveEmbeddedFile(document.get(), 1, "/nonexistent/folder/notes.txt"), 0);
    EXPECT_EQ(folder.ReadFile("notes.txt"), "Act one.");

    // The temporary document lives until the end of the full expression, so it closes only after
    // the count is read.
    EXPECT_EQ(QSPdfGetEmbeddedFileCount(Open(TwoPages()).get()), 0);
}

TEST_F(QSPdfTest, PageTextIsWrittenThroughATemporaryNameOrNotAtAll) {
    const Document document = Open(TwoPages());
    const QSTemporaryFolder folder;
    const std::string path = (folder.Path() / "text.txt").string();
    EXPECT_EQ(QSPdfWritePageText(document.get(), 2, 2, path.c_str()), 1);
    EXPECT_EQ(folder.ReadFile("text.txt"), PageText(document.get(), 2, 2));
    EXPECT_EQ(QSPdfWritePageText(document.get(), 1, 1, "/nonexistent/folder/text.txt"), 0);
    EXPECT_EQ(QSPdfWritePageText(document.get(), 1, 1, nullptr), 0);
    // Uses the good path on purpose: the file must still hold page two afterwards.
    EXPECT_EQ(QSPdfWritePageText(nullptr, 1, 1, path.c_str()), 0);
    EXPECT_EQ(folder.ReadFile("text.txt"), PageText(document.get(), 2, 2));
    // A single entry, text.txt itself, means that no temporary file stays behind after the
    // successful write or the failed ones.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The data pointer is the one registered with the callback. The message is copied into a string,
// so the list doesn't depend on the library's memory.
void Collect(void* data, int, long long, const char* message) {
    static_cast<std::vector<std::string>*>(data)->push_back(message);
}

TEST_F(QSPdfTest, TheLibrarysMessagesReachTheCallbackUntilItIsTakenAway) {
    // A page whose drawing holds an operator the library does not know.
    const Document document = Open(TinyPdf({{{"ONE) Tj zzz (TWO", 72, 700}}}));
    std::vector<std::string> messages;
    QSPdfSetErrorCallback(Collect, &messages);
    PageText(document.get(), 1, 1);
    EXPECT_FALSE(messages.empty());
    // The vector is declared after the document and so is destroyed before it closes; the callback
    // must be gone by then, or a late message would reach a dead vector.
    QSPdfSetErrorCallback(nullptr, nullptr);
    const size_t heard = messages.size();
    // The same page gave messages a moment ago, so an unchanged count means the callback is no
    // longer called.
    PageText(document.get(), 1, 1);
    EXPECT_EQ(messages.size(), heard);
}

} // namespace
} // namespace qs::test
