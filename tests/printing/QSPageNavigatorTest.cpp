/*
 * Checks how a page range typed as text becomes a set of pages and how the navigator walks over
 * them. The navigator works with zero-based page indexes, while the range is written in labels
 * that the paged text translates through its parser. Most tests use a script of eight pages with
 * "3A" inserted, so from "4" on the label equals the index. Walk reads from the current position
 * to the end, which leaves the navigator without a page until Start or GoTo is called.
 */
#include "printing/QSPageNavigator.h"

#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSPrintingStrings.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// Paged texts whose pages carry the given labels, in order, as a script with locked pages
// numbers them.
class QSPageNavigatorTest : public qs::test::EngineTextTest {
protected:
    // Twelve-point lines fill 54 to a page.
    std::unique_ptr<QSMultiPageText> TextOfPages(std::vector<std::string> labels) {
        auto text = std::make_unique<QSMultiPageText>(nullptr, nullptr);
        std::string content;
        // Lines are separated by carriage returns, with none before the first. Eight labels give
        // 432 lines, which fill exactly eight pages.
        for (size_t line = 0; line < labels.size() * 54; ++line)
            content += line == 0 ? "line" : "\rline";
        if (!labels.empty())
            text->InsertText(content, qs::textinterface::range::DOCUMENT, false, false);
        // Captures the labels by value, because the text keeps this function after the parameter
        // is gone. Page numbers start at 1 here, and numbers outside the labels give an empty
        // string.
        const auto formatter = [labels](int number) {
            return number >= 1 && number <= static_cast<int>(labels.size())
                       ? labels[static_cast<size_t>(number - 1)]
                       : std::string();
        };
        // The number of the page with the label; -1 for none.
        const auto parser = [labels](const std::string& label) {
            const auto found = std::find(labels.begin(), labels.end(), label);
            // Adds one to return a page number: "3A" is found at index 3 and gives page 4.
            return found == labels.end() ? -1 : static_cast<int>(found - labels.begin()) + 1;
        };
        text->SetPageNumberFormatter(formatter, parser);
        return text;
    }

    // Pages "1" to "7", with a locked page "3A" after "3".
    std::unique_ptr<QSMultiPageText> LockedScript() {
        return TextOfPages({"1", "2", "3", "3A", "4", "5", "6", "7"});
    }

    qs::test::ScopedFixedWidthLayout mLayout;
};

// The pages a walk visits, in its order.
std::vector<int> Walk(QSPageNavigator& navigator) {
    std::vector<int> pages;
    // Does not call Start, so a walk begins wherever the navigator stands.
    for (; navigator.HasPage(); navigator.Next())
        pages.push_back(navigator.GetCurrentPage());
    return pages;
}

TEST_F(QSPageNavigatorTest, RangesChooseThePagesTheirLabelsName) {
    struct Case {
        const char* range;
        std::vector<int> pages;
    };
    // An empty range means all pages, but one of separators only means none. "2-4" takes in "3A"
    // because a range covers positions, not numbers. "5-3" is read with its ends swapped, a label
    // given twice counts once, and a missing end runs to the first or last page.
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
        const auto text = LockedScript();
        QSPageNavigator navigator(8, false, c.range, *text);
        EXPECT_EQ(Walk(navigator), c.pages);
        // Counted after the walk, which must not use up the selection.
        EXPECT_EQ(navigator.CountSelected(), static_cast<int>(c.pages.size()));
        EXPECT_EQ(navigator.GetError(), "");
    }
}

TEST_F(QSPageNavigatorTest, AReversedWalkVisitsTheChosenPagesBackwards) {
    const auto text = LockedScript();
    ASSERT_EQ(text->Pages().GetPageCount(true), 8);
    QSPageNavigator every(8, true, "", *text);
    EXPECT_EQ(Walk(every), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));

    QSPageNavigator some(8, true, "1, 4-5", *text);
    // The order comes from the pages and the direction, not from the order in which the range
    // names them.
    EXPECT_EQ(Walk(some), (std::vector<int>{5, 4, 0}));
    // The walk above ran off the end. In reverse, Start goes back to the highest chosen page.
    some.Start();
    EXPECT_EQ(some.GetCurrentPage(), 5);
}

TEST_F(QSPageNavigatorTest, AnUnreadableRangeKeepsWhatWasChosenAndSaysWhy) {
    // Needed before the strings are looked up below.
    ScopedStringTables tables;
    const std::string invalid =
        QSStringResourceMgr::GetString(QSPrintingStrings::kInvalidPageRangeCharacter);
    const std::string notFound =
        QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundStart) + "\"9\"" +
        QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundEnd);
    // With an empty message, the comparisons below would prove little about the text of the error.
    ASSERT_NE(invalid, "");
    struct Case {
        const char* range;
        std::vector<int> pages;
        std::string error;
    };
    // In "1, 2;5" the 2 is dropped, because the bad character comes before the label is finished.
    // In "2 x" the space has already completed the label, so page 1 stays chosen. The two-byte
    // character is quoted whole in the message, not cut after its first byte.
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
        const auto text = LockedScript();
        QSPageNavigator navigator(8, false, c.range, *text);
        EXPECT_EQ(navigator.GetError(), c.error);
        EXPECT_EQ(Walk(navigator), c.pages);
    }
}

TEST_F(QSPageNavigatorTest, ANumberBeyondTheTextsPagesNamesNoPage) {
    ScopedStringTables tables;
    // Numbered 1 to 3 as a paged text numbers its pages by default.
    auto text = std::make_unique<QSMultiPageText>(nullptr, nullptr);
    std::string content = "line";
    // Starts at 1 because the content already holds a line, which makes 162 lines or three full
    // pages.
    for (int line = 1; line < 3 * 54; ++line)
        content += "\rline";
    text->InsertText(content, qs::textinterface::range::DOCUMENT, false, false);
    ASSERT_EQ(text->Pages().GetPageCount(true), 3);
    // The numbers just beyond either end of pages 1 to 3. The "2" before them is valid and stays
    // chosen.
    for (const char* label : {"4", "0"}) {
        SCOPED_TRACE(label);
        QSPageNavigator navigator(3, false, std::string("2, ") + label, *text);
        EXPECT_EQ(navigator.GetError(),
                  QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundStart) + "\"" +
                      label + "\"" +
                      QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundEnd));
        EXPECT_EQ(Walk(navigator), std::vector<int>{1});
    }
}

TEST_F(QSPageNavigatorTest, ATextWithoutPagesHasNothingToWalk) {
    const auto text = TextOfPages({});
    // Both directions are tried because a reversed walk would start at the last page, which does
    // not exist here.
    for (bool reverse : {false, true}) {
        QSPageNavigator navigator(0, reverse, "", *text);
        EXPECT_FALSE(navigator.HasPage());
        EXPECT_EQ(navigator.CountSelected(), 0);
        // An open range whose start label belongs to no page.
        QSPageNavigator trailing(0, reverse, "1-", *text);
        EXPECT_FALSE(trailing.HasPage());
    }
}

TEST_F(QSPageNavigatorTest, ChoicesOutsideThePagesAreIgnored) {
    const auto text = TextOfPages({"1", "2", "3"});
    QSPageNavigator navigator(3, false, "2", *text);
    navigator.Select(7);
    navigator.Select(-1);
    // Only page 0 of this range exists, so it joins page 1, which the "2" had chosen.
    navigator.SelectRange(-4, 0);
    // Clipped to pages 1 and 2, this removes page 1 and leaves page 0 as the only choice.
    navigator.DeselectRange(1, 40);
    EXPECT_FALSE(navigator.IsSelected(3));
    EXPECT_FALSE(navigator.IsSelected(-1));
    EXPECT_EQ(navigator.CountSelected(), 1);
    // Puts the navigator on the first page of the changed selection before walking.
    navigator.Start();
    EXPECT_EQ(Walk(navigator), std::vector<int>{0});
}

TEST_F(QSPageNavigatorTest, GoToSkipsPagesLeftOutOnlyWhenAsked) {
    const auto text = LockedScript();
    QSPageNavigator navigator(8, false, "1, 5-6", *text);
    // The range chooses indexes 0, 5 and 6. Without skipping, the navigator may stand on page 2
    // although it is not chosen; with skipping, it moves forward to 5.
    navigator.GoTo(2, false);
    EXPECT_EQ(navigator.GetCurrentPage(), 2);
    navigator.GoTo(2, true);
    EXPECT_EQ(navigator.GetCurrentPage(), 5);
    navigator.GoTo(8, true);
    EXPECT_FALSE(navigator.HasPage());
    // Moving on from past the end is allowed and changes nothing.
    navigator.Next();
    EXPECT_FALSE(navigator.HasPage());
}
} // namespace
