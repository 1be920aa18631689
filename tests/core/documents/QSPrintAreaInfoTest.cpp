#include "core/documents/QSPrintAreaInfo.h"

#include "core/documents/QSPrintFactory.h"
#include "core/documents/QSPrintSessionImp.h"
#include "core/documents/QSPrintSpec.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

using Rect = QSGenericRect<int>;

// Print settings as the fake platform reports them, and how often they were read.
struct FakePrintSettings {
    Rect mPage;
    Rect mPaper;
    int mRefreshCount = 0;
};

class FakePrintArea : public QSPrintAreaImp {
public:
    explicit FakePrintArea(FakePrintSettings& settings) : mSettings(settings) {}

    Rect GetDocumentPageRect(const QSPlatformDocument&) override { return {}; }
    int GetTopMargin(const QSPrintSpec&) override { return 0; }
    int GetBottomMargin(const QSPrintSpec&) override { return 0; }
    Rect GetContextPageRect(const QSPrintContext&) override { return {}; }
    Rect GetContextPrintableRect(const QSPrintContext&) override { return {}; }
    Rect GetContextPaperRect(const QSPrintContext&) override { return {}; }

    void RefreshPageCache(Rect& page, Rect& paper) override {
        ++mSettings.mRefreshCount;
        page = mSettings.mPage;
        paper = mSettings.mPaper;
    }

private:
    FakePrintSettings& mSettings;
};

class FakePrintFactory : public QSPrintFactory {
public:
    explicit FakePrintFactory(FakePrintSettings& settings) : mSettings(settings) {}

    std::unique_ptr<QSPrintAreaImp> CreatePrintAreaImp() override {
        return std::make_unique<FakePrintArea>(mSettings);
    }
    std::shared_ptr<QSPrintSpecImp> CreatePrintSpec() override {
        return std::make_shared<QSNullPrintSpecImp>();
    }
    std::unique_ptr<QSPrintSessionImp> CreatePrintSession(const QSPrintSpec&) override {
        return nullptr;
    }

private:
    FakePrintSettings& mSettings;
};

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
