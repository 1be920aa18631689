/*
 * Prints into a PDF through QKPrintToPDFContext and checks when the file appears, what it holds
 * and what is left on disk when something goes wrong. One context can take several documents in a
 * row; their pages are gathered and written as one file by Finish, or by the destructor if a page
 * has ended. Most tests print through PrintObject and then either read the PDF back or count the
 * entries in a temporary folder. The last tests cover the job name and the creation date taken
 * from the environment.
 */
#include "platform/printing/QKPrintToPDFContext.h"

#include "core/base/QSException.h"
#include "platform/printing/QKPDFCreationDate.h"
#include "platform/printing/QKPrintFactory.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSPrintContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {
using Rect = QSGenericRect<int>;

QSFontSpec ScriptFont(uint64_t style = 0) {
    QSFontSpec font;
    font.SetName("Courier Quillstone");
    font.SetSize(12);
    font.SetStyle(style);
    return font;
}

std::shared_ptr<LPrintSpec> LetterRecord(bool landscape = false) {
    auto record = std::make_shared<LPrintSpec>();
    record->mPaper = QKPrintFactory::CreateDocumentPaper();
    record->mLandscape = landscape;
    return record;
}

// One print object: a job of one page per text, each drawn an inch in and 100 points down.
void PrintObject(QSPrintContext& context, const std::string& name,
                 const std::vector<std::string>& pages) {
    // A failure here leaves this helper only; the calling test carries on.
    ASSERT_TRUE(context.BeginDocument(name));
    for (const std::string& text : pages) {
        context.BeginPage();
        QSGraphics graphics = context.GetGraphics();
        graphics.DrawTextAt(text, {72, 100}, ScriptFont(), false);
        graphics.DrawTextAt("bold", {300, 100}, ScriptFont(QSFontSpec::kBold), false);
        context.EndPage();
    }
    EXPECT_TRUE(context.EndDocument());
}

// Each context gets a record of its own, so a paper size set on one can't reach another.
QSPrintContext NewContext(const QSFileSpec& file, bool landscape = false) {
    return QSPrintContext(std::make_unique<QKPrintToPDFContext>(LetterRecord(landscape), file));
}

class PDFJobTest : public testing::Test {
protected:
    QSTemporaryFolder mFolder;
};
} // namespace

TEST_F(PDFJobTest, TwoPrintObjectsMakeOneDocumentWithTheirPagesInOrder) {
    const QSFileSpec file(std::filesystem::path(QS_TEST_OUT_DIR) / "two-jobs.pdf");
    // The output folder outlasts a run, and a file from an earlier one would spoil the check that
    // nothing is written before the finish.
    std::filesystem::remove(file.GetPath());
    QSPrintContext context = NewContext(file);
    PrintObject(context, "Act One.final.qsx", {"INT. KITCHEN - DAY"});
    PrintObject(context, "Act One.final.qsx", {"EXT. GARDEN - NIGHT"});
    EXPECT_FALSE(std::filesystem::exists(file.GetPath())) << "nothing before the finish";
    context.Finish();

    const PDFContents pdf = ReadPDF(file.GetPath());
    ASSERT_TRUE(pdf.mLoaded);
    EXPECT_EQ(pdf.mTitle, "Act One.final");
    ASSERT_EQ(pdf.mPageSizes.size(), 2u);
    for (const auto& [width, height] : pdf.mPageSizes) {
        EXPECT_DOUBLE_EQ(width, 612);
        EXPECT_DOUBLE_EQ(height, 792);
    }
    // In this fixed-width font at 12 points a character is 7.2 wide, so "INT. " with its five
    // characters puts KITCHEN at 72 + 36 = 108. The second text is on page 1, which shows that the
    // second document was added after the first.
    struct Expected {
        const char* word;
        int page;
        double left;
    } expected[] = {{"INT.", 0, 72},
                    {"KITCHEN", 0, 72 + 5 * 7.2},
                    {"bold", 0, 300},
                    {"EXT.", 1, 72},
                    {"GARDEN", 1, 72 + 5 * 7.2}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.word);
        const auto found = std::find_if(pdf.mWords.begin(), pdf.mWords.end(),
                                        [&e](const PDFWord& w) { return w.mText == e.word; });
        ASSERT_NE(found, pdf.mWords.end());
        EXPECT_EQ(found->mPage, e.page);
        EXPECT_NEAR(found->mLeft, e.left, 0.5);
        EXPECT_NEAR(found->mTop, 100, 0.5);
    }
    // With no fonts listed the loop would pass without checking anything.
    ASSERT_FALSE(pdf.mFonts.empty());
    for (const PDFFont& font : pdf.mFonts) {
        SCOPED_TRACE(font.mName);
        EXPECT_TRUE(font.mEmbedded);
    }
    // The bold text needs a bold face of its own in the file, and that face appears under another
    // name than the one the script font asks for.
    EXPECT_TRUE(std::any_of(pdf.mFonts.begin(), pdf.mFonts.end(), [](const PDFFont& font) {
        return font.mName.find("FreeMonoBold") != std::string::npos;
    }));
}

TEST_F(PDFJobTest, DestructionWritesTheFileOnlyOnceAPageEnded) {
    const QSFileSpec printed = mFolder.Spec("printed.pdf");
    const QSFileSpec empty = mFolder.Spec("empty.pdf");
    {
        QSPrintContext context = NewContext(printed);
        PrintObject(context, "Script.qsx", {"FADE IN:"});
        // A page is begun here but not ended, which doesn't count as printed, so destroying this
        // context leaves no file.
        QSPrintContext unused = NewContext(empty);
        ASSERT_TRUE(unused.BeginDocument("Script.qsx"));
        unused.BeginPage();
    }
    // Finish was not called; the file comes from the context's destruction at the end of the
    // scope.
    EXPECT_EQ(ReadPDF(printed.GetPath()).mPageSizes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(empty.GetPath()));
}

TEST_F(PDFJobTest, AJobThatThrowsLeavesTheOldFileAsItWas) {
    mFolder.WriteFile("script.pdf", "the old PDF");
    try {
        QSPrintContext context = NewContext(mFolder.Spec("script.pdf"));
        // A page has ended by now, so an ordinary destruction would write the file. Here the
        // context is destroyed while the exception unwinds, and it must then leave the target
        // alone.
        PrintObject(context, "Script.qsx", {"FADE IN:"});
        throw std::runtime_error("the printer object failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(mFolder.ReadFile("script.pdf"), "the old PDF");
    // One entry means that no partial or temporary file stays beside the old one.
    EXPECT_EQ(QSEntryCount(mFolder.Path()), 1);
}

TEST_F(PDFJobTest, AFinishThatCannotWriteRaisesAndLeavesNoFile) {
    // A folder already bearing the file's name makes the final write fail.
    std::filesystem::create_directory(mFolder.Path() / "taken.pdf");
    struct Case {
        const char* name;
        QSFileSpec file;
    } cases[] = {
        {"a folder where the file should be", mFolder.Spec("taken.pdf")},
        {"a folder that does not exist", QSFileSpec(mFolder.Path() / "missing" / "script.pdf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSPrintContext context = NewContext(c.file);
        PrintObject(context, "Script.qsx", {"FADE IN:"});
        EXPECT_THROW(context.Finish(), QSException);
        // The failed attempt uses up the finish: a second call does nothing, neither trying again
        // nor raising again.
        EXPECT_NO_THROW(context.Finish()) << "it runs once";
    }
    EXPECT_TRUE(std::filesystem::is_directory(mFolder.Path() / "taken.pdf"));
    // The folder made above is the one entry, so neither failure left anything behind.
    EXPECT_EQ(QSEntryCount(mFolder.Path()), 1);
}

TEST_F(PDFJobTest, AJobWithoutPagesOrPaperWritesNothing) {
    QSPrintContext noPages = NewContext(mFolder.Spec("none.pdf"));
    ASSERT_TRUE(noPages.BeginDocument("Script.qsx"));
    // Beginning a document isn't enough; a finish without an ended page raises instead of writing
    // an empty PDF.
    EXPECT_THROW(noPages.Finish(), QSException);

    auto record = LetterRecord();
    // Paper with no width counts as no paper, and BeginDocument refuses it with false.
    record->mPaper->mWidth = 0;
    QSPrintContext noPaper(std::make_unique<QKPrintToPDFContext>(record, mFolder.Spec("x.pdf")));
    EXPECT_FALSE(noPaper.BeginDocument("Script.qsx"));
    EXPECT_EQ(QSEntryCount(mFolder.Path()), 0);
}

TEST_F(PDFJobTest, WithASourceDateTheSameJobGivesTheSameBytes) {
    // SOURCE_DATE_EPOCH fixes the creation date, in seconds since 1970 in UTC. The two files have
    // different names, so equal bytes also show that the file name doesn't enter the PDF.
    ASSERT_EQ(::setenv("SOURCE_DATE_EPOCH", "1700000000", 1), 0);
    for (const char* name : {"first.pdf", "second.pdf"}) {
        QSPrintContext context = NewContext(mFolder.Spec(name));
        PrintObject(context, "Script.qsx", {"FADE IN:", "THE END"});
        context.Finish();
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
    const std::string first = mFolder.ReadFile("first.pdf");
    EXPECT_EQ(first, mFolder.ReadFile("second.pdf"));
    // 1700000000 seconds is 14 November 2023, 22:13:20 UTC, written as a PDF date whose Z stands
    // for UTC.
    EXPECT_NE(first.find("/CreationDate (D:20231114221320Z)"), std::string::npos);
}

TEST_F(PDFJobTest, ThePageIsThePaperAtTheOrigin) {
    QSPrintContext portrait = NewContext(mFolder.Spec("p.pdf"));
    QSPrintContext landscape = NewContext(mFolder.Spec("l.pdf"), true);
    // The bounds are available before a document is begun, and landscape swaps 612 by 792 to 792
    // by 612.
    EXPECT_EQ(portrait.GetGraphics().GetBounds(), Rect(0, 0, 612, 792));
    EXPECT_EQ(landscape.GetGraphics().GetBounds(), Rect(0, 0, 792, 612));
    EXPECT_EQ(portrait.GetPageOffset(), QSGenericPoint<int>());
    EXPECT_TRUE(portrait.IsPrintingToFile());
    EXPECT_EQ(portrait.GetPageRect(), Rect(0, 0, 612, 792));

    // A set size takes effect at once, both in the page rectangle and in the graphics handed out
    // afterwards.
    portrait.SetPaperSize({0, 0, 300, 400});
    EXPECT_EQ(portrait.GetPageRect(), Rect(0, 0, 300, 400));
    EXPECT_EQ(portrait.GetGraphics().GetBounds(), Rect(0, 0, 300, 400));
}

TEST_F(PDFJobTest, ASetPaperSizeShapesTheNextPages) {
    const QSFileSpec file = mFolder.Spec("sizes.pdf");
    QSPrintContext context = NewContext(file);
    PrintObject(context, "Script.qsx", {"letter"});
    // The letter page has already ended and keeps its 612 points; the new size holds for the pages
    // that follow, in the same file.
    context.SetPaperSize({0, 0, 300, 400});
    PrintObject(context, "Script.qsx", {"small"});
    context.Finish();
    const PDFContents pdf = ReadPDF(file.GetPath());
    ASSERT_EQ(pdf.mPageSizes.size(), 2u);
    EXPECT_DOUBLE_EQ(pdf.mPageSizes[0].first, 612);
    EXPECT_DOUBLE_EQ(pdf.mPageSizes[1].first, 300);
    EXPECT_DOUBLE_EQ(pdf.mPageSizes[1].second, 400);
}

TEST(PDFJobName, IsTheDocumentNameCutBeforeItsLastDot) {
    // Only the last dot cuts, so "Act One.final.qsx" keeps its first one, and a name without a dot
    // stays whole.
    struct Case {
        const char* name;
        const char* job;
    } cases[] = {
        {"Act One.final.qsx", "Act One.final"},
        {"Script", "Script"},
        {".qsx", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QKPrintToPDFContext::MakeJobName(c.name), c.job);
    }
}

TEST(PDFCreationDate, TheSourceDateIsAWholeCountOfSecondsOrNothing) {
    // The whole text has to be a number: "12 o'clock" is refused despite its leading digits. A
    // negative count and one too large for the type give nothing as well, whereas 0 is a valid
    // date and must not be mistaken for a missing one.
    const struct Case {
        const char* value; // null: unset
        std::optional<std::time_t> expected;
    } cases[] = {
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"0", 0},
        {"1700000000", 1700000000},
        {"-1", std::nullopt},
        {"12 o'clock", std::nullopt},
        {"soon", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        // The variable belongs to the whole process, so each case sets or clears it afresh, and it
        // is cleared at the end lest later tests see it.
        if (c.value)
            ASSERT_EQ(::setenv("SOURCE_DATE_EPOCH", c.value, 1), 0);
        else
            ::unsetenv("SOURCE_DATE_EPOCH");
        EXPECT_EQ(QKSourceDateEpoch(), c.expected);
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
}
