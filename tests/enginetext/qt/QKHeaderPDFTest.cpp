/*
 * Prints the headers and footers of a multi-page text to a real PDF and reads the words back, to
 * check what they say and where they stand. The fixture builds a long body and a header holding a
 * page-number label; WriteHeaders hangs a PDF painter on the text's engine record, draws the bands
 * page by page and returns the file's path. Each test sets up the header and footer before that
 * call, since the file shows the text as it stood then.
 */
#include "enginetext/pages/QSMultiPageText.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "support/PDFReader.h"
#include "support/core/ScopedFake.h"
#include "support/text/AlignedParagraph.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr int kPages = 3;
// Where the printed glyphs may lie from their place, in points.
constexpr double kTolerance = 0.5;

class QKHeaderPDFTest : public ::testing::Test {
protected:
    QKHeaderPDFTest() {
        // 200 short paragraphs make the body run on past its first page, as the tests draw the
        // headers of several pages.
        std::string lines;
        for (int i = 0; i < 200; ++i)
            lines += "line\r";
        mText.InsertText(lines, qs::textinterface::range::DOCUMENT, false, false);
        QSRozavText& header = mText.GetHeaderMgr().GetOrMakeHeaderText();
        header.InsertText("Page .", qs::textinterface::range::DOCUMENT, false, false);
        // Offset 5 lies between the blank and the full stop of "Page .", so page index 0 prints
        // "Page 1.".
        header.Embedded().InsertEmbeddedRef(
            QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel), QSPositionSpec(5));
        // The first drawn page is checked like the others, so its header must be on.
        mText.GetHeaderMgr().SetHeaderOnFirstPage(true);
        mText.GetHeaderMgr().SetDrawFooter(false);
    }

    // Draws the headers of the first pages, one PDF page each, as the printed pages show them.
    std::string WriteHeaders() {
        std::filesystem::create_directories(QS_TEST_OUT_DIR);
        // One file per test, since the tests may run side by side.
        const std::string path = std::string(QS_TEST_OUT_DIR) + "/headers-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".pdf";
        QPdfWriter writer(QString::fromStdString(path));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // At 72 dots per inch one device unit is one point, and with no margins the origin is the
        // corner of the sheet. A Letter page is then 612 by 792 units, the rectangle drawn below,
        // and the positions read back compare directly with points.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QKEngineDevice device;
        device.SetPainter(&painter);
        // The record finds its painter through this context, so it is set before the graphics are
        // made from the record.
        PgEngineRecordLock(mText.GetRozavRef())->port.context = &device;
        QSRozavGraphics graphics(
            QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(mText.GetRozavRef()));
        for (int page = 0; page < kPages; ++page) {
            // The writer opens with its first page already begun; a call for page 0 would put an
            // empty page in front.
            if (page > 0)
                writer.newPage();
            // Lives for one turn of the loop, so each page is drawn in a pass of its own.
            const auto pass = QSRozavDrawingGuard::Make(mText.GetRozavRef());
            mText.DrawHeaderFooterAreas(graphics, page, {0, 0, 612, 792});
        }
        // Ending the painter completes the PDF, which the caller opens as soon as it has the path.
        painter.end();
        // The device is local to this method while the text lives on in the fixture, so the record
        // must not keep its address.
        PgEngineRecordLock(mText.GetRozavRef())->port.context = nullptr;
        return path;
    }

    // Order matters here: the fake takes the log, and it must be in place before the text is built
    // and until the text is gone. Members are destroyed in reverse order.
    std::vector<std::string> mLog;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mGraphics{mLog};
    QSMultiPageText mText{nullptr, nullptr};
};

} // namespace

TEST_F(QKHeaderPDFTest, EachPrintedPageShowsItsNumberInTheHeaderBand) {
    const PDFContents pdf = ReadPDF(WriteHeaders());
    ASSERT_TRUE(pdf.mLoaded);
    ASSERT_EQ(pdf.mPageSizes.size(), static_cast<size_t>(kPages));
    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::string> header;
        // The band runs from 36 to 72 points below the top edge. The number and the full stop
        // touch, so they read back as one word, "1." on page 0.
        for (const PDFWord& word : pdf.mWords)
            if (word.mPage == page && word.mTop >= 36 && word.mBottom <= 72)
                header.push_back(word.mText);
        EXPECT_EQ(header, (std::vector<std::string>{"Page", std::to_string(page + 1) + "."}));
    }
}

TEST_F(QKHeaderPDFTest, HeaderAndFooterStandWhereTheirParagraphsPutThem) {
    // Indents from the page's left edge: the number ends at 7.50 inches, the footer is centred
    // between 1.50 and 7.50 inches.
    mText.GetHeaderMgr().GetOrMakeHeaderText().SetParagraphSpec(
        AlignedParagraph(QSParagraphSpec::kAlignRight, 108, 540), QSRangeSpec(0));
    mText.GetHeaderMgr().SetDrawFooter(true);
    QSRozavText& footer = mText.GetHeaderMgr().GetOrMakeFooterText();
    footer.InsertText("Draft", qs::textinterface::range::DOCUMENT, false, false);
    footer.SetParagraphSpec(AlignedParagraph(QSParagraphSpec::kAlignCenter, 108, 540),
                            QSRangeSpec(0));
    const PDFContents pdf = ReadPDF(WriteHeaders());
    ASSERT_TRUE(pdf.mLoaded);
    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(page);
        const std::string number = std::to_string(page + 1) + ".";
        const auto word = std::find_if(pdf.mWords.begin(), pdf.mWords.end(), [&](const PDFWord& w) {
            return w.mPage == page && w.mText == number;
        });
        // Stops before the iterator is used, as a missing word would leave it at the end.
        ASSERT_NE(word, pdf.mWords.end());
        EXPECT_NEAR(word->mRight, 540, kTolerance);
        EXPECT_NEAR(word->mTop, 36, kTolerance);
        const auto draft =
            std::find_if(pdf.mWords.begin(), pdf.mWords.end(),
                         [&](const PDFWord& w) { return w.mPage == page && w.mText == "Draft"; });
        ASSERT_NE(draft, pdf.mWords.end());
        // Halfway between the indents: (108 + 540) / 2 = 324 points, or 4.5 inches.
        EXPECT_NEAR((draft->mLeft + draft->mRight) / 2, 324, kTolerance);
        EXPECT_NEAR(draft->mBottom, 792 - 36, kTolerance);
    }
}
