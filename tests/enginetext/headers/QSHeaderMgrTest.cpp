#include "enginetext/headers/QSHeaderMgr.h"

#include "../EngineTextFixture.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

class QSHeaderMgrTest : public EngineTextTest {
protected:
    ScopedFixedWidthLayout mLayout;
};

const QSGenericRect<int> kPageArea{0, 0, 612, 792};

} // namespace

TEST_F(QSHeaderMgrTest, ANewManagerDrawsBothPartsButTheHeaderOfTheFirstPage) {
    QSHeaderMgr manager;
    EXPECT_TRUE(manager.GetDrawHeader());
    EXPECT_TRUE(manager.GetDrawFooter());
    EXPECT_FALSE(manager.GetHeaderOnFirstPage());
    EXPECT_TRUE(manager.GetDrawFooterOnFirstPage());
    EXPECT_EQ(manager.GetFirstPage(), 0);
    EXPECT_EQ(manager.GetHeaderText(), nullptr);
    EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 0);
    EXPECT_EQ(manager.GetFooterHeight(kPageArea), 0);
}

TEST_F(QSHeaderMgrTest, HeightsFollowTheLaidOutTextAndItsEdits) {
    QSHeaderMgr manager;
    QSRozavText& header = manager.GetOrMakeHeaderText();
    EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 0);
    header.InsertText("Page 1.", qs::textinterface::range::DOCUMENT, false, false);
    EXPECT_EQ(manager.GetHeaderHeight(kPageArea), 12);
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
    EXPECT_EQ(copy->GetPageAreaBounds(), QSGenericRect<int>(0, 36, 612, 12));
    EXPECT_NE(copy.get(), manager.GetHeaderText());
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
    EXPECT_NE(copy.GetFooterText(), source.GetFooterText());
    EXPECT_EQ(copy.GetFooterText()->GetText(qs::textinterface::range::DOCUMENT, 0), "Footer");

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
    text.GetHeaderMgr().SetDrawHeader(false);
    EXPECT_EQ(text.GetTextTop(), 72);
}

TEST_F(QSHeaderMgrTest, TheStoredFormKeepsTheSettings) {
    QSHeaderMgr manager;
    manager.SetDrawHeader(false);
    manager.SetDrawFooterOnFirstPage(false);
    manager.SetFirstPage(9);
    QSMemObject memory(0, 64);
    QSOStream output(&memory);
    output.WriteObject(manager);
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSHeaderMgr read;
    input.ReadObject(read);
    EXPECT_FALSE(read.GetDrawHeader());
    EXPECT_TRUE(read.GetDrawFooter());
    EXPECT_FALSE(read.GetDrawFooterOnFirstPage());
    EXPECT_EQ(read.GetFirstPage(), 9);
    EXPECT_EQ(read.GetHeaderText(), nullptr);
}
