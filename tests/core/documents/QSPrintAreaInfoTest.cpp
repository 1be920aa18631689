#include "core/documents/QSPrintAreaInfo.h"

#include "support/core/FakePrintFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

using Rect = QSGenericRect<int>;

class QSPrintAreaInfoTest : public testing::Test {
protected:
    FakePrintSettings mSettings;
    ScopedFake<QSPrintFactory, FakePrintFactory> mFactory{mSettings};
};

} // namespace

TEST_F(QSPrintAreaInfoTest, PrintableRectIsThePageInsetByEightPoints) {
    mSettings.mPage = {0, 0, 612, 792};
    mSettings.mPaper = {-18, -18, 648, 828};
    QSPrintAreaInfo info;

    EXPECT_EQ(info.GetPageRect(), Rect(0, 0, 612, 792));
    EXPECT_EQ(info.GetPrintableRect(), Rect(8, 8, 596, 776));
    EXPECT_EQ(info.GetPaperRect(), Rect(-18, -18, 648, 828));
    EXPECT_EQ(mSettings.mRefreshCount, 1);
}

TEST_F(QSPrintAreaInfoTest, ANarrowPageIsReplacedByUSLetter) {
    for (int width : {200, 287}) {
        SCOPED_TRACE(width);
        mSettings.mPage = {0, 0, width, 400};
        QSPrintAreaInfo info;

        EXPECT_EQ(info.GetPageRect(), Rect(0, 0, 612, 792));
        EXPECT_EQ(info.GetPrintableRect(), Rect(9, 9, 594, 774));
        EXPECT_EQ(info.GetPaperRect(), Rect(9, 9, 594, 774));
    }
}

TEST_F(QSPrintAreaInfoTest, SetPageRectIsAnsweredWithoutReadingThePrintSettings) {
    QSPrintAreaInfo info;
    info.SetPageRect({10, 20, 500, 700});

    EXPECT_EQ(info.GetPageRect(), Rect(10, 20, 500, 700));
    EXPECT_EQ(info.GetPrintableRect(), Rect(18, 28, 484, 684));
    EXPECT_EQ(mSettings.mRefreshCount, 0);
}

TEST_F(QSPrintAreaInfoTest, ThePrintSettingsAreReadAgainOnceAPrintAreaIsGone) {
    mSettings.mPage = {0, 0, 612, 792};
    QSPrintAreaInfo().GetPageRect();
    mSettings.mPage = {0, 0, 595, 842};

    EXPECT_EQ(QSPrintAreaInfo().GetPageRect(), Rect(0, 0, 595, 842));
    EXPECT_EQ(mSettings.mRefreshCount, 2);
}

TEST(QSPrintAreaInfoWithoutFactoryTest, MakingOneFailsClearly) {
    EXPECT_THROW(QSPrintAreaInfo(), QSException);
}
