#include "printing/QSPageNavigator.h"

#include "../core/ScopedStringTables.h"
#include "core/strings/QSStringResourceMgr.h"
#include "printing/QSPageLabels.h"
#include "printing/QSPrintingStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A text whose pages carry the given labels, in order.
class LabelledPages : public QSPageLabels {
public:
    explicit LabelledPages(std::vector<std::string> labels) : mLabels(std::move(labels)) {}

    int GetPageCount() override { return static_cast<int>(mLabels.size()); }
    int ParsePageNumber(const std::string& label) override {
        const auto found = std::find(mLabels.begin(), mLabels.end(), label);
        return found == mLabels.end() ? -1 : static_cast<int>(found - mLabels.begin());
    }

private:
    std::vector<std::string> mLabels;
};

// Pages "1" to "8", with a locked page "3A" after "3".
LabelledPages LockedScript() {
    return LabelledPages({"1", "2", "3", "3A", "4", "5", "6", "7"});
}

// The pages a walk visits, in its order.
std::vector<int> Walk(QSPageNavigator& navigator) {
    std::vector<int> pages;
    for (; navigator.HasPage(); navigator.Next())
        pages.push_back(navigator.GetCurrentPage());
    return pages;
}

TEST(QSPageNavigatorTest, RangesChooseThePagesTheirLabelsName) {
    struct Case {
        const char* range;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"2", {1}},
        {"2-4", {1, 2, 3, 4}},
        {"5-3", {2, 3, 4, 5}},
        {"3 3", {2}},
        {"3A", {3}},
        {"-2", {0, 1}},
        {"6-", {6, 7}},
        {"1,3A 6-7", {0, 3, 6, 7}},
        {"1-2-4", {0, 1, 2, 3, 4}},
        {" , ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        LabelledPages text = LockedScript();
        QSPageNavigator navigator(text.GetPageCount(), false, c.range, text);
        EXPECT_EQ(Walk(navigator), c.pages);
        EXPECT_EQ(navigator.CountSelected(), static_cast<int>(c.pages.size()));
        EXPECT_EQ(navigator.GetError(), "");
    }
}

TEST(QSPageNavigatorTest, AReversedWalkVisitsTheChosenPagesBackwards) {
    LabelledPages text = LockedScript();
    QSPageNavigator every(text.GetPageCount(), true, "", text);
    EXPECT_EQ(Walk(every), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));

    QSPageNavigator some(text.GetPageCount(), true, "1, 4-5", text);
    EXPECT_EQ(Walk(some), (std::vector<int>{5, 4, 0}));
    some.Start();
    EXPECT_EQ(some.GetCurrentPage(), 5);
}

TEST(QSPageNavigatorTest, AnUnreadableRangeKeepsWhatWasChosenAndSaysWhy) {
    ScopedStringTables tables;
    const std::string invalid =
        QSStringResourceMgr::GetString(QSPrintingStrings::kInvalidPageRangeCharacter);
    const std::string notFound =
        QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundStart) + "\"9\"" +
        QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundEnd);
    ASSERT_NE(invalid, "");
    struct Case {
        const char* range;
        std::vector<int> pages;
        std::string error;
    };
    const Case cases[] = {
        {"1, 2;5", {0}, invalid + ";'"},
        {"2 x", {1}, invalid + "x'"},
        {"1 \xC3\xA9", {0}, invalid + "\xC3\xA9'"},
        {"1, 9", {0}, notFound},
        // Letters right after digits belong to the label.
        {"3B",
         {},
         QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundStart) + "\"3B\"" +
             QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundEnd)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        LabelledPages text = LockedScript();
        QSPageNavigator navigator(text.GetPageCount(), false, c.range, text);
        EXPECT_EQ(navigator.GetError(), c.error);
        EXPECT_EQ(Walk(navigator), c.pages);
    }
}

TEST(QSPageNavigatorTest, ATextWithoutPagesHasNothingToWalk) {
    LabelledPages text({});
    for (bool reverse : {false, true}) {
        QSPageNavigator navigator(0, reverse, "", text);
        EXPECT_FALSE(navigator.HasPage());
        EXPECT_EQ(navigator.CountSelected(), 0);
        QSPageNavigator trailing(0, reverse, "1-", text);
        EXPECT_FALSE(trailing.HasPage());
    }
}

TEST(QSPageNavigatorTest, ChoicesOutsideThePagesAreIgnored) {
    LabelledPages text({"1", "2", "3"});
    QSPageNavigator navigator(3, false, "2", text);
    navigator.Select(7);
    navigator.Select(-1);
    navigator.SelectRange(-4, 0);
    navigator.DeselectRange(1, 40);
    EXPECT_FALSE(navigator.IsSelected(3));
    EXPECT_FALSE(navigator.IsSelected(-1));
    EXPECT_EQ(navigator.CountSelected(), 1);
    navigator.Start();
    EXPECT_EQ(Walk(navigator), std::vector<int>{0});
}

TEST(QSPageNavigatorTest, GoToSkipsPagesLeftOutOnlyWhenAsked) {
    LabelledPages text = LockedScript();
    QSPageNavigator navigator(text.GetPageCount(), false, "1, 5-6", text);
    navigator.GoTo(2, false);
    EXPECT_EQ(navigator.GetCurrentPage(), 2);
    navigator.GoTo(2, true);
    EXPECT_EQ(navigator.GetCurrentPage(), 5);
    navigator.GoTo(8, true);
    EXPECT_FALSE(navigator.HasPage());
    navigator.Next();
    EXPECT_FALSE(navigator.HasPage());
}
} // namespace
