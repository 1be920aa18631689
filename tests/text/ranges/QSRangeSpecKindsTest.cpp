/*
 * Checks each kind of range spec by resolving it against a MemoryText and comparing start, end and
 * flag. The text supplies selection, anchor, pages and layout, and the spec decides which part of
 * them to use. Specs can wrap other specs, so the last tests check that clones and copies keep
 * their kind and values and do not depend on the object they came from.
 */
#include "text/ranges/QSRangeSpecKinds.h"

#include "support/text/MemoryText.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using qs::test::MemoryText;
using Range = QSGenericRange<int>;

namespace {

// Rows of ten units each, so that grid points map to easy offsets.
MemoryText GridText() {
    MemoryText text("0123456789abcdefghij0123456789");
    // With this width a grid point (x, y) maps to 10 * y + x, so (4, 1) is offset 14.
    text.SetWrapWidth(10);
    return text;
}

// A text whose whole-document answer starts away from 0 and carries a flag.
class OddDocumentText : public MemoryText {
public:
    using MemoryText::MemoryText;
    QSGenericRange<int> GetDocumentRange() override { return {3, Length(), true}; }
};

} // namespace

TEST(QSRangeSpecKinds, SelectionPassesTheTextsAnswerWithItsFlag) {
    MemoryText text("some text");
    text.Select(5, 2, true);
    // The reversed selection is neither sorted nor stripped of its flag.
    EXPECT_EQ(text.GetRange(QSSelectionRangeSpec()), Range(5, 2, true));
}

TEST(QSRangeSpecKinds, DocumentStartsAtZeroWithTheFlagOff) {
    OddDocumentText text("forty-two units long, give or take a few!!");
    // The text itself would answer (3, 42, true). The spec takes over the end alone and sets the
    // start to 0 and the flag to off.
    EXPECT_EQ(text.GetRange(QSDocumentRangeSpec()), Range(0, 42, false));
    MemoryText empty;
    EXPECT_EQ(empty.GetRange(QSDocumentRangeSpec()), Range(0, 0));
}

TEST(QSRangeSpecKinds, PagesAndVisibleComeFromTheText) {
    MemoryText text = GridText();
    text.SetPageStarts({0, 12, 25});
    // A page ends where the next one starts, and the last one runs to the end of the text at 30.
    EXPECT_EQ(text.GetRange(QSPageRangeSpec(1)), Range(12, 25));
    EXPECT_EQ(text.GetRange(QSPageRangeSpec(2)), Range(25, 30));
    // A negative page is raised to 0 when the spec is built, as its getter shows.
    EXPECT_EQ(QSPageRangeSpec(-3).GetPage(), 0);
    EXPECT_EQ(text.GetRange(QSPageRangeSpec(-3)), Range(0, 12));

    text.SetVisibleRect({2, 1, 3, 1});
    // The corners (2, 1) and (5, 2) map to 12 and 25.
    EXPECT_EQ(text.GetRange(QSVisibleRangeSpec()), Range(12, 25));
}

TEST(QSRangeSpecKinds, RectangleResolvesItsTwoCornersAsFound) {
    MemoryText text = GridText();
    struct Case {
        const char* name;
        QSGenericRect<int> rect;
        Range expected;
    };
    // The far corner is the origin plus the size: (1, 0) plus (3, 2) is (4, 2), offset 24. From
    // (5, 2) the size (-3, -1) leads to (2, 1), so the range is (25, 12) and is not sorted. Sums
    // beyond the int range must be held back instead of wrapping round, which ends at the text's
    // 30 units.
    const Case cases[] = {
        {"zero size is a caret at the origin", {4, 1, 0, 0}, {14, 14}},
        {"origin to far corner", {1, 0, 3, 2}, {1, 24}},
        {"negative size gives an end before the start", {5, 2, -3, -1}, {25, 12}},
        {"far corner beyond int range is clamped", {0, 0, 2147483647, 2147483647}, {0, 30}},
        {"only width zero is not a caret", {4, 0, 0, 1}, {4, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.GetRange(QSRectangleRangeSpec(c.rect)), c.expected);
    }
}

TEST(QSRangeSpecKinds, AnchoredPicksAnEndOfTheSelection) {
    struct Case {
        const char* name;
        int anchor;
        int caretEnd, anchorEnd;
    };
    // Selection (5, 12) throughout.
    const Case cases[] = {
        {"no anchor kept", -1, 12, 5},
        {"anchored at the end", 12, 5, 12},
        {"anchored at the start", 5, 12, 5},
        {"anchored inside", 8, 5, 12},
    };
    MemoryText text("a text long enough for twelve");
    text.Select(5, 12, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.SetAnchor(c.anchor);
        EXPECT_EQ(text.GetRange(QSAnchoredRangeSpec()), Range(c.caretEnd, c.caretEnd, false));
        // Any argument but 0 picks the caret, as the default does; 0 picks the anchored end. An
        // anchor of 8, inside the selection, counts like one at the end.
        EXPECT_EQ(text.GetRange(QSAnchoredRangeSpec(7)), Range(c.caretEnd, c.caretEnd));
        EXPECT_EQ(text.GetRange(QSAnchoredRangeSpec(0)), Range(c.anchorEnd, c.anchorEnd));
    }
}

TEST(QSRangeSpecKinds, StartOrEndIsACaretWithoutTheFlag) {
    MemoryText text("some text");
    text.Select(2, 6, true);
    EXPECT_EQ(text.GetRange(QSRangeSpecStartOrEnd()), Range(2, 2, false));
    EXPECT_EQ(text.GetRange(QSRangeSpecStartOrEnd(0, QSSelectionRangeSpec())), Range(2, 2));
    // Here 0 picks the start and another value, such as 5, the end. The default is the start of
    // the selection.
    EXPECT_EQ(text.GetRange(QSRangeSpecStartOrEnd(5, QSSelectionRangeSpec())), Range(6, 6));
}

TEST(QSRangeSpecKinds, ClonesOwnTheirWholeChain) {
    MemoryText text("0123456789");
    text.Select(3, 7);
    std::unique_ptr<QSRangeSpec> clone;
    {
        auto inner = std::make_unique<QSRangeSpecStartOrEnd>(1, QSSelectionRangeSpec());
        const QSRangeSpecStartOrEnd outer(0, *inner);
        // The inner spec is destroyed before outer is cloned, and outer before the clone is used,
        // so each must hold its own copy of what it wraps. The chain still gives 7: the end of (3,
        // 7), then the start of that caret.
        inner.reset();
        clone = outer.Clone();
    }
    EXPECT_EQ(text.GetRange(*clone), Range(7, 7));

    const QSRangeSpecStartOrEnd original(1, QSDocumentRangeSpec());
    QSRangeSpecStartOrEnd copy(original);
    EXPECT_EQ(text.GetRange(copy), Range(10, 10));
    // Assigning replaces the copy's wrapped spec; the original must go on resolving to the
    // document's end at 10.
    copy = QSRangeSpecStartOrEnd(0, QSSelectionRangeSpec());
    EXPECT_EQ(text.GetRange(copy), Range(3, 3));
    EXPECT_EQ(text.GetRange(original), Range(10, 10));
}

TEST(QSRangeSpecKinds, ClonesKeepTheirOwnFields) {
    MemoryText text = GridText();
    text.SetPageStarts({0, 12, 25});
    text.Select(5, 12);
    // With the anchor at the end, a spec built with 0 gives 12 and a default one 5, so a clone
    // that lost its argument would be noticed.
    text.SetAnchor(12);
    struct Case {
        const char* name;
        // The case keeps a reference, which avoids slicing the spec down to its base; the specs
        // are therefore named objects that outlive the table.
        const QSRangeSpec& spec;
    };
    const QSPageRangeSpec page(1);
    const QSRectangleRangeSpec rect({1, 0, 3, 2});
    const QSAnchoredRangeSpec anchored(0);
    const QSRangeSpecStartOrEnd end(1, QSPageRangeSpec(2));
    const Case cases[] = {
        {"page", page},
        {"rectangle", rect},
        {"anchored", anchored},
        {"start or end", end},
        {"selection", qs::textinterface::range::SELECTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QSRangeSpec> clone = c.spec.Clone();
        // Applied to a polymorphic object, typeid gives the dynamic type, so a clone reduced to a
        // base class would fail here even if its range happened to match.
        EXPECT_EQ(typeid(*clone), typeid(c.spec));
        EXPECT_EQ(text.GetRange(*clone), text.GetRange(c.spec));
    }
}
