// The print preview offscreen over a long script: the opening page from the caret, the slider,
// the field and its keys in one- and two-page mode, the two-page switch kept across previews,
// notes hidden only while the preview lasts, the sheet's scale and the pages drawn through the
// document.
#include "dialogs/qt/printpreview/QKPrintPreviewDialog.h"

#include "document/QSDocumentPageDrawer.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSPrintPreviewContext.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/dialogs/SampleScriptDocument.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Records the pages drawn and marks each one's picture, so that a test sees which page landed.
class RecordingPageDrawer : public QSDocumentPageDrawer {
public:
    // The list belongs to the test and is held by reference, so it has to outlive the drawer.
    explicit RecordingPageDrawer(std::vector<int>& pages) : mPages(pages) {}
    void DrawPage(QSMultiPageText& text, QSPrintContext&, int page) override {
        mPages.push_back(page);
        // Noted while drawing, because the document may go back to another view as soon as the
        // page is done. Each draw overwrites it, so it tells of the last page alone.
        mInPageView = text.IsPageView();
    }

    bool mInPageView = false;

private:
    std::vector<int>& mPages;
};

// Builds a script long enough to page through and opens previews on it. Page numbers are counted
// from 0 in the view, the slider and the helpers, and from 1 in the text field.
class QKPrintPreviewDialogTest : public ::testing::Test {
protected:
    static constexpr int kPages = 50;

    QKPrintPreviewDialogTest() {
        QSMultiPageText& text = Text();
        std::string content;
        // Adds 40 paragraphs at the end of the text and counts the pages again until there are at
        // least 50. The last round may go past that, so the tests ask for the real count instead
        // of using kPages.
        while (text.Pages().GetPageCount(true) < kPages) {
            content.clear();
            for (int i = 0; i < 40; ++i)
                content += "She waits by the window and counts the cars that do not stop.\r";
            text.InsertText(content, QSRangeSpec(text.GetTextLength()), false, false);
        }
    }

    QSMultiPageText& Text() { return *mScript.Document().GetText(); }
    // Takes a page counted from 0. The caret goes one character past the page's start, so that it
    // lies inside the page and not on the boundary with the one before.
    void PutCaretOnPage(int page) {
        const int start = QSPageRangeSpec(page).GetRange(Text()).start;
        Text().Selection().SetSelection(QSRangeSpec(start + 1), false);
    }
    // Prepares and shows the preview and lets Qt handle the pending events, so that a test starts
    // from a settled window. The callback counts the prints in mPrinted and holds the fixture's
    // address, so a preview must not outlive its test.
    std::unique_ptr<QKPrintPreviewDialogWindowController> Open() {
        auto preview = std::make_unique<QKPrintPreviewDialogWindowController>(
            &mScript.Document(), "Preview", [this] { ++mPrinted; });
        preview->prepare();
        preview->window()->show();
        QCoreApplication::processEvents();
        return preview;
    }
    // The keys go to the text field, which is where paging by keyboard is tested.
    static void Key(QKPrintPreviewDialogWindowController& preview, Qt::Key key) {
        QTest::keyClick(&preview.textField(), key);
    }
    // Setting the text alone does not turn the page; the Return key is what hands the number over.
    static void Type(QKPrintPreviewDialogWindowController& preview, const QString& text) {
        preview.textField().setText(text);
        QTest::keyClick(&preview.textField(), Qt::Key_Return);
    }

    // The fakes are declared before the script, so they are in place when the document is built
    // and remain until it is gone.
    FakePreferences mPreferences;
    std::vector<int> mDrawn;
    ScopedFake<QSDocumentPageDrawer, RecordingPageDrawer> mDrawer{mDrawn};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiason;
    SampleScriptDocument mScript;
    int mPrinted = 0;
};

} // namespace

TEST_F(QKPrintPreviewDialogTest, OpensOnTheCaretsPageWithTheSliderOverEveryPage) {
    PutCaretOnPage(9);
    auto preview = Open();
    EXPECT_EQ(preview->view().currentPageNum(), 9);
    // The page at index 9 is the tenth, and the field shows it as a reader would count it.
    EXPECT_EQ(preview->textField().text(), "10");
    EXPECT_EQ(preview->slider().value(), 9);
    EXPECT_EQ(preview->slider().minimum(), 0);
    EXPECT_EQ(preview->slider().maximum(), Text().Pages().GetPageCount(true) - 1);
    // No preference yet: two pages.
    EXPECT_TRUE(preview->view().twoPageMode());
    // Despite its name, this box is checked when two pages are shown.
    EXPECT_TRUE(preview->singlePageView().isChecked());
    EXPECT_EQ(preview->window()->windowTitle(), "Preview");
}

TEST_F(QKPrintPreviewDialogTest, KeysStepTwoPagesInTwoPageModeAndOneOtherwise) {
    auto preview = Open();
    const int last = Text().Pages().GetPageCount(true) - 1;
    struct Case {
        int from;
        bool twoPages;
        Qt::Key key;
        int expected;
    };
    // From 9 a step leads to 11 or 7 with two pages and to 10 or 8 with one, and the arrow keys
    // step as far as the page keys. Home and End go to the ends in either step size. At the ends
    // the result is held: Up from 0 stays at 0, and Down from the last page stays there.
    const Case cases[] = {
        {9, true, Qt::Key_Down, 11},      {9, true, Qt::Key_PageUp, 7},
        {9, false, Qt::Key_Down, 10},     {9, false, Qt::Key_PageDown, 10},
        {9, false, Qt::Key_Up, 8},        {9, true, Qt::Key_End, last},
        {9, true, Qt::Key_Home, 0},       {0, false, Qt::Key_Up, 0},
        {last, true, Qt::Key_Down, last},
    };
    for (const Case& c : cases) {
        // Page and mode are both set for each case, as the same preview carries its state over
        // from the case before.
        preview->slider().setValue(c.from);
        preview->singlePageView().setChecked(c.twoPages);
        Key(*preview, c.key);
        EXPECT_EQ(preview->slider().value(), c.expected) << c.from << " " << c.key;
        EXPECT_EQ(preview->view().currentPageNum(), c.expected);
        EXPECT_EQ(preview->textField().text(), QString::number(c.expected + 1));
    }
}

TEST_F(QKPrintPreviewDialogTest, ATypedPageShowsItAndAnUnknownOneBeepsAndChangesNothing) {
    auto preview = Open();
    Type(*preview, "12");
    EXPECT_EQ(preview->view().currentPageNum(), 11);
    EXPECT_EQ(preview->slider().value(), 11);
    EXPECT_EQ(preview->textField().text(), "12");
    EXPECT_TRUE(mLiason->mBeeps.empty());
    // One number past the last page, one text without a number, and one that begins with a number.
    // Page 12 is already showing, so for "12 pages" only the beep tells that it was refused and
    // not read as 12.
    for (const char* unknown : {"9999", "abc", "12 pages"}) {
        Type(*preview, unknown);
        EXPECT_EQ(preview->view().currentPageNum(), 11) << unknown;
        EXPECT_EQ(preview->slider().value(), 11) << unknown;
    }
    EXPECT_EQ(mLiason->mBeeps.size(), 3u);
    // An empty field does nothing at all; a number below the first page's is the first page.
    Type(*preview, "");
    EXPECT_EQ(mLiason->mBeeps.size(), 3u);
    EXPECT_EQ(preview->view().currentPageNum(), 11);
    Type(*preview, "0");
    EXPECT_EQ(preview->view().currentPageNum(), 0);
}

TEST_F(QKPrintPreviewDialogTest, TheTwoPageSwitchIsStoredAtCloseAndOpensTheNextPreview) {
    {
        auto preview = Open();
        preview->singlePageView().setChecked(false);
        EXPECT_FALSE(preview->view().twoPageMode());
        // Closing is what stores the switch, so the preference is looked up after this block.
        preview->close();
    }
    EXPECT_EQ(std::get<bool>(mPreferences.mValues.at("Show Two Pages Preview")), false);
    auto next = Open();
    EXPECT_FALSE(next->view().twoPageMode());
    EXPECT_FALSE(next->singlePageView().isChecked());
}

TEST_F(QKPrintPreviewDialogTest, NotesAndOmittedScenesAreHiddenOnlyWhileThePreviewLasts) {
    const auto notes = mScript.Document().GetSPText()->ScriptNotes().GetScriptNoteMgr();
    ASSERT_NE(notes, nullptr);
    // Both are made visible first; if they were hidden from the start, nothing would show that the
    // preview hides them and later brings them back.
    notes->SetNotesHidden(false);
    notes->SetOmittedScenesHidden(false);
    {
        auto preview = Open();
        EXPECT_TRUE(notes->AreNotesHidden());
        EXPECT_TRUE(notes->AreOmittedScenesHidden());
        // Printing runs the callback once and also ends the preview: the notes are back and the
        // window is gone, without a call to close().
        preview->print();
        EXPECT_EQ(mPrinted, 1);
        EXPECT_FALSE(notes->AreNotesHidden());
        EXPECT_FALSE(notes->AreOmittedScenesHidden());
        EXPECT_FALSE(preview->window()->isVisible());
    }
    // A preview that goes without Close ends as well.
    {
        auto preview = Open();
        EXPECT_TRUE(notes->AreNotesHidden());
    }
    EXPECT_FALSE(notes->AreNotesHidden());
}

TEST_F(QKPrintPreviewDialogTest, TwoPageModeDrawsTheCurrentPageAndTheNextAndNothingPastTheEnd) {
    auto preview = Open();
    QKPrintPreviewDialogView& view = preview->view();
    view.resize(1000, 700);
    QImage shown(view.size(), QImage::Format_ARGB32_Premultiplied);
    const int last = Text().Pages().GetPageCount(true) - 1;
    struct Case {
        bool twoPages;
        int current;
        std::vector<int> drawn;
    };
    // With two pages, page 4 brings page 5 along. On the last page there is no next one, so the
    // second half stays empty and a single page is drawn.
    const Case cases[] = {{true, 4, {4, 5}}, {false, 4, {4}}, {true, last, {last}}};
    for (const Case& c : cases) {
        // Emptied for each case, so that the list holds the pages of this one rendering.
        mDrawn.clear();
        view.setTwoPageMode(c.twoPages);
        view.setCurrentPageNum(c.current);
        // render() paints into the image before it returns, so the drawn pages can be checked at
        // once, without waiting for a paint event.
        view.render(&shown);
        EXPECT_EQ(mDrawn, c.drawn) << c.current;
    }
}

TEST_F(QKPrintPreviewDialogTest, APageIsDrawnInPagesAndASpeedViewComesBack) {
    // Starts in the other view on purpose: the drawing has to switch to pages and then switch
    // back.
    Text().SetSpeedView();
    QSPrintContext context(
        std::make_unique<QSPrintPreviewContext>(QSGraphics(), QSGenericRect<int>{0, 0, 612, 792}));
    const int count = mScript.Document().GetPageCount();
    // -1 and count are the first values outside the range on either side. They must be passed over
    // without reaching the drawer, which leaves page 3 alone in the list.
    for (const int page : {-1, count, 3})
        mScript.Document().DrawPage(context, page);
    EXPECT_EQ(mDrawn, std::vector<int>{3});
    EXPECT_TRUE(mDrawer->mInPageView);
    EXPECT_TRUE(Text().IsSpeedView());
    Text().SetPageView();
}

TEST(QKPrintPreviewSheetTest, ThePaperIsScaledByTheSmallerRatioWhenItDoesNotFitAndCentred) {
    struct Case {
        QSGenericRect<int> paper;
        QRectF half;
        QRectF sheet;
    };
    // The half is 500 wide and a margin of 5 stays free on each side, which leaves 490 for a paper
    // of 612. The height would allow 690 / 792, about 0.87, so the width's ratio of about 0.80 is
    // the smaller one and decides.
    const double scale = 490.0 / 612.0;
    // In the first case the scaled height is about 634.1, and half of the remaining 65.9 is cut to
    // 32. In the second, 100 + (500 - 200) / 2 = 250, so the half's own offset counts. In the
    // third, 500 / 1000 halves the paper to 50 by 500, and (500 - 50) / 2 = 225.
    const Case cases[] = {
        // Too wide for the half: scaled by the width's ratio, centred in whole points.
        {{0, 0, 612, 792}, {0, 0, 500, 700}, {5, 32, 490, 792 * scale}},
        // Fits: kept at its size.
        {{0, 0, 200, 300}, {100, 0, 500, 700}, {250, 200, 200, 300}},
        // Too tall: the height's ratio.
        {{0, 0, 100, 1000}, {0, 0, 500, 510}, {225, 5, 50, 500}},
    };
    for (const Case& c : cases) {
        const QRectF sheet = QKPrintPreviewDialogView::SheetRect(c.paper, c.half);
        EXPECT_NEAR(sheet.x(), c.sheet.x(), 1e-9);
        EXPECT_NEAR(sheet.y(), c.sheet.y(), 1e-9);
        EXPECT_NEAR(sheet.width(), c.sheet.width(), 1e-9);
        EXPECT_NEAR(sheet.height(), c.sheet.height(), 1e-9);
    }
}

TEST(QKPrintPreviewSheetTest, ThePunchHolesSitDownTheLeftEdge) {
    const QSGenericRect<int> paper{0, 0, 612, 792};
    QImage page(612, 792, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&page);
        QKPrintPreviewDialogView::drawPaperHoles(painter, paper);
    }
    // Each hole: grey over black, the black edge showing below and left of the grey, and white
    // just outside it.
    for (const int top : {72, 396 - 9, 792 - 90}) {
        // The holes begin 72 below the top, 9 above the middle and 90 above the bottom. For a hole
        // 18 high that is symmetrical: the middle one is centred on 396, and the last one ends at
        // 720, as far from the bottom as the first is from the top.
        int grey = 0;
        int dark = 0;
        for (int y = top - 1; y <= top + 18; ++y)
            for (int x = 18; x <= 37; ++x) {
                const QColor color = page.pixelColor(x, y);
                // Each comparison adds 0 or 1, so these are pixel counts over a square of 20 by
                // 20. Only exact colours count; blended pixels at a smoothed edge match neither
                // sum, which is why the checks ask for a minimum and not for an exact number.
                grey += color == QColor(0xC0, 0xC0, 0xC0);
                dark += color == QColor(Qt::black) || color == QColor(0x40, 0x40, 0x40);
            }
        EXPECT_GT(grey, 150) << top;
        EXPECT_GT(dark, 10) << top;
        EXPECT_EQ(page.pixelColor(27, top - 4), QColor(Qt::white)) << top;
        EXPECT_EQ(page.pixelColor(27, top + 22), QColor(Qt::white)) << top;
    }
    // A point level with the first hole but well to its right: the rest of the paper is left
    // untouched.
    EXPECT_EQ(page.pixelColor(100, 80), QColor(Qt::white));
}
