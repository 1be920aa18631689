/*
 * Checks the text that a header label yields for a page: page numbers, the date, and an empty
 * string for kinds without a value. Labels are made by a QSMultiPageText and read its header
 * manager when asked.
 */
#include "enginetext/headers/QSHeaderDisplayObject.h"

#include "enginetext/headers/QSCurrentDate.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/core/FakeClock.h"
#include "support/enginetext/EngineTextFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

using QSHeaderDisplayObjectTest = EngineTextTest;

TEST_F(QSHeaderDisplayObjectTest, PageNumbersCountFromTheFirstPage) {
    QSMultiPageText text(nullptr, nullptr);
    const std::unique_ptr<QSHeaderDisplayObject> label =
        text.NewHeaderDisplayObject(QSHeaderDisplayObject::kPageNumberLabel);
    // The page index starts at 0 and the label adds 1 and the first page: 0 + 0 + 1 is "1", and
    // with a first page of 4, 0 + 4 + 1 is "5". The existing label follows the change.
    EXPECT_EQ(label->GetLabelText(0), "1");
    EXPECT_EQ(label->GetLabelText(2), "3");
    text.GetHeaderMgr().SetFirstPage(4);
    EXPECT_EQ(label->GetLabelText(0), "5");
}

TEST_F(QSHeaderDisplayObjectTest, TheDateIsTheWallClocksShortDate) {
    FakeWallClock clock(1781524800);
    QSMultiPageText text(nullptr, nullptr);
    const std::string date =
        text.NewHeaderDisplayObject(QSHeaderDisplayObject::kDateLabel)->GetLabelText(7);
    EXPECT_EQ(date, QSStringUtils::GetCurrentDateString());
    EXPECT_NE(date.find("15"), std::string::npos);
}

TEST_F(QSHeaderDisplayObjectTest, LabelsWithoutAValueShowNothing) {
    // The script's labels, unknown kinds, and a file name when no open document holds the text.
    QSMultiPageText text(nullptr, nullptr);
    // Even an unknown or negative kind gives a usable label that keeps its kind.
    for (int kind : {0, 3, 4, 5, 6, 7, 8, 99, -1}) {
        SCOPED_TRACE(kind);
        const auto label = text.NewHeaderDisplayObject(kind);
        EXPECT_EQ(label->GetKind(), kind);
        EXPECT_EQ(label->GetLabelText(0), "");
    }
    EXPECT_FALSE(text.NewHeaderDisplayObject(7)->IsTextOfDocument(nullptr));
}
