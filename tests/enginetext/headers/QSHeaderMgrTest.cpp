/*
 * Checks the object that keeps a paged text's header and footer: its defaults, the heights it
 * measures, the laid-out copies it hands out for a page, and how its state is copied and stored.
 * The texts are made on demand, so a getter answers null until GetOrMakeHeaderText or
 * GetOrMakeFooterText has been called. Edits go through the returned reference and show up in the
 * next measurement or copy. One test goes through QSMultiPageText to show that a tall header moves
 * the start of the body text.
 */
#include "enginetext/headers/QSHeaderMgr.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/AlignedParagraph.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

class QSHeaderMgrTest : public EngineTextTest {
protected:
    ScopedFixedWidthLayout mLayout;
};

// Rectangles are given as x, y, width and height, so this is a page at the origin.
const QSGenericRect<int> kPageArea{0, 0, 612, 792};

} // namespace

TEST_F(QSHeaderMgrTest, ANewManagerDrawsBothPartsButTheHeaderOfTheFirstPage) {
    QSHeaderMgr manager;
    EXPECT_TRUE(manager.GetDrawHeader());
    EXPECT_TRUE(manager.GetDrawFooter());
    EXPECT_FALSE(manager.GetHeaderOnFirstPage());
    EXPECT_TRUE(manager.GetDrawFooterOnFirstPage());
    EXPECT_EQ(manager.GetFirstPage(), 0);
    // Asking for the text does not make one, and without a text the heights below are 0.
    EXPECT_EQ(manager.GetHeaderText(), nullptr);
    EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 0);
    EXPECT_EQ(manager.GetFooterHeight(kPageArea), 0);
}

TEST_F(QSHeaderMgrTest, HeightsFollowTheLaidOutTextAndItsEdits) {
    QSHeaderMgr manager;
    QSRozavText& header = manager.GetOrMakeHeaderText();
    // A text that exists but is empty still takes no height, not the 12 points of a blank line.
    EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 0);
    header.InsertText("Page 1.", qs::textinterface::range::DOCUMENT, false, false);
    EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 12);
    // The return starts a second paragraph, so the height becomes 2 * 12 = 24. The reference taken
    // before the first measurement is still the manager's text.
    header.InsertText("\rSecond line", qs::textinterface::range::END_OF_DOCUMENT, false, false);
    EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 24);
    EXPECT_EQ(manager.GetFooterHeight(kPageArea), 0);
}

TEST_F(QSHeaderMgrTest, FreshCopiesAreLaidOutInTheirRectangle) {
    QSHeaderMgr manager;
    manager.GetOrMakeHeaderText().InsertText("Header", qs::textinterface::range::DOCUMENT, false,
                                             false);
    const std::unique_ptr<QSRozavText> copy = manager.NewHeaderText({0, 36, 612, 12});
    EXPECT_EQ(copy->GetText(qs::textinterface::range::DOCUMENT, 0), "Header");
    EXPECT_EQ(copy->Pages().GetPageAreaBounds(), QSGenericRect<int>(0, 36, 612, 12));
    // The copy is a separate object owned by the caller, so it can be placed in a band without
    // moving the manager's text.
    EXPECT_NE(copy.get(), manager.GetHeaderText());
    // With no footer text made, the caller still gets an empty text and not null, which lets this
    // line dereference the result at once.
    EXPECT_EQ(manager.NewFooterText({0, 0, 612, 12})->GetTextLength(), 0);
}

TEST_F(QSHeaderMgrTest, CopyingTakesSettingsAndTextsAndNullClears) {
    QSHeaderMgr source;
    source.SetDrawFooter(false);
    source.SetHeaderOnFirstPage(true);
    source.SetFirstPage(3);
    source.GetOrMakeFooterText().InsertText("Footer", qs::textinterface::range::DOCUMENT, false,
                                            false);
    QSHeaderMgr copy;
    copy.CopyFrom(&source);
    EXPECT_FALSE(copy.GetDrawFooter());
    EXPECT_TRUE(copy.GetHeaderOnFirstPage());
    EXPECT_EQ(copy.GetFirstPage(), 3);
    ASSERT_NE(copy.GetFooterText(), nullptr);
    // The texts are copied, not shared: the two managers hold different objects with the same
    // content.
    EXPECT_NE(copy.GetFooterText(), source.GetFooterText());
    EXPECT_EQ(copy.GetFooterText()->GetText(qs::textinterface::range::DOCUMENT, 0), "Footer");

    // Null puts the defaults back and drops the text copied above, so the getter answers null
    // again.
    copy.CopyFrom(nullptr);
    EXPECT_TRUE(copy.GetDrawFooter());
    EXPECT_EQ(copy.GetFirstPage(), 0);
    EXPECT_EQ(copy.GetFooterText(), nullptr);
}

TEST_F(QSHeaderMgrTest, ATallHeaderPushesTheTextTopDown) {
    QSMultiPageText text(nullptr, nullptr);
    QSRozavText& header = text.GetHeaderMgr().GetOrMakeHeaderText();
    header.InsertText("1\r2\r3\r4", qs::textinterface::range::DOCUMENT, false, false);
    // Four lines of 12 points from the header margin of 36 reach past the top margin of 72.
    EXPECT_EQ(text.GetTextTop(), 36 + 48);
    // The header text still exists here, but a header that is not drawn takes no room, and the top
    // falls back to the margin.
    text.GetHeaderMgr().SetDrawHeader(false);
    EXPECT_EQ(text.GetTextTop(), 72);
}

TEST_F(QSHeaderMgrTest, TheStoredFormKeepsTheSettings) {
    QSHeaderMgr manager;
    // Three settings are moved off their defaults, so a reader that skipped one would show the
    // default value below.
    manager.SetDrawHeader(false);
    manager.SetDrawFooterOnFirstPage(false);
    manager.SetFirstPage(9);
    QSMemObject memory(0, 64);
    QSOStream output(&memory);
    output.WriteObject(manager);
    // Writing left the position after the stored object; reading has to start from its first byte.
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSHeaderMgr read;
    input.ReadObject(read);
    EXPECT_FALSE(read.GetDrawHeader());
    EXPECT_TRUE(read.GetDrawFooter());
    EXPECT_FALSE(read.GetDrawFooterOnFirstPage());
    EXPECT_EQ(read.GetFirstPage(), 9);
    // No text was made in the manager that was written, and reading makes none either.
    EXPECT_EQ(read.GetHeaderText(), nullptr);
}

// Indents count from the page's left edge, so a page's copy lays the paragraph out where its
// format says, whatever area the manager's own text lies in.
TEST_F(QSHeaderMgrTest, EachPagesCopyLaysAParagraphOutByItsOwnFormat) {
    // The text "4." is two units, 12 points wide. Right-aligned at 540 it starts at 528; centred
    // between 108 and 540 its middle is 324, so it runs from 318 to 330. A right indent of 700
    // gives way to the page's edge at 612. In the crossed, right-aligned case the text ends at
    // 556, so the narrowest line is 16 points wide from the left indent of 540.
    const struct Case {
        const char* name;
        int alignment;
        int leftIndent;
        int rightIndent;
        // Where the line's text begins and ends, in the page; each unit is 6 points wide.
        int left;
        int right;
    } cases[] = {
        {"right-aligned number", QSParagraphSpec::kAlignRight, 108, 540, 528, 540},
        {"centred", QSParagraphSpec::kAlignCenter, 108, 540, 318, 330},
        {"left", QSParagraphSpec::kAlignLeft, 72, 540, 72, 84},
        {"right indent past the page", QSParagraphSpec::kAlignRight, 0, 700, 600, 612},
        // Crossed indents leave the narrowest line there is, from the left indent.
        {"crossed", QSParagraphSpec::kAlignLeft, 540, 108, 540, 552},
        {"crossed, right-aligned", QSParagraphSpec::kAlignRight, 540, 108, 544, 556},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSHeaderMgr manager;
        QSRozavText& header = manager.GetOrMakeHeaderText();
        header.InsertText("4.", qs::textinterface::range::DOCUMENT, false, false);
        header.SetParagraphSpec(AlignedParagraph(c.alignment, c.leftIndent, c.rightIndent),
                                QSRangeSpec(0));
        // The second page of a page view, one page and a gap down.
        for (const QSGenericRect<int>& band :
             {QSGenericRect<int>(0, 36, 612, 12), QSGenericRect<int>(0, 842, 612, 12)}) {
            const std::unique_ptr<QSRozavText> copy = manager.NewHeaderText(band);
            const QSGenericRect<int> start = copy->GetCharRect(false, false, QSPositionSpec(0));
            // Position 2 lies after the last character, so its left edge is where the text ends.
            const QSGenericRect<int> end = copy->GetCharRect(false, false, QSPositionSpec(2));
            EXPECT_EQ(start.x - band.x, c.left);
            EXPECT_EQ(end.x - band.x, c.right);
            // Equal heights show that the text was not broken over two lines, even where the
            // indents cross.
            EXPECT_EQ(end.y, start.y);
        }
        EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 12);
    }
}

TEST_F(QSHeaderMgrTest, MeasuringAndCopyingKeepTheTextsOwnFormats) {
    QSHeaderMgr manager;
    QSRozavText& footer = manager.GetOrMakeFooterText();
    footer.InsertText("Draft\rRevised", qs::textinterface::range::DOCUMENT, false, false);
    footer.SetParagraphSpec(AlignedParagraph(QSParagraphSpec::kAlignCenter, 108, 540),
                            QSRangeSpec(0));
    // "Revised" starts at 6, after the return at 5, so offset 7 picks the second paragraph alone.
    footer.SetParagraphSpec(AlignedParagraph(QSParagraphSpec::kAlignRight, 72, 504),
                            QSRangeSpec(7));
    // Measured before the copies are made, so a measurement that altered the formats would show in
    // all three texts checked below.
    EXPECT_EQ(manager.GetFooterHeight(kPageArea), 24);
    const std::unique_ptr<QSRozavText> laidOut = manager.NewFooterText({0, 744, 612, 24});
    QSHeaderMgr copy;
    copy.CopyFrom(&manager);
    for (QSRozavText* text : {manager.GetFooterText(), laidOut.get(), copy.GetFooterText()}) {
        const QSParagraphDesc first = text->GetParagraphSpec(QSRangeSpec(0));
        EXPECT_EQ(first.GetAlignment(), QSParagraphSpec::kAlignCenter);
        EXPECT_EQ(first.GetLeftIndent(), 108);
        EXPECT_EQ(first.GetRightIndent(), 540);
        const QSParagraphDesc second = text->GetParagraphSpec(QSRangeSpec(7));
        EXPECT_EQ(second.GetAlignment(), QSParagraphSpec::kAlignRight);
        EXPECT_EQ(second.GetLeftIndent(), 72);
        EXPECT_EQ(second.GetRightIndent(), 504);
    }
}
