/*
 * Checks how links are found in edited text and when a caret should follow one. Finding yields
 * ranges with a normalised address: schemes are lowered, a bare www word gains one, and the rest
 * keeps its case. The decision to follow then works on such a range, the current selection and
 * whether a key placed it.
 */
#include "views/edit/QSEditLinks.h"

#include <gtest/gtest.h>

namespace {

struct LinkCase {
    const char* name;
    const char* text;
    std::vector<QSEditLink> links;
};

TEST(QSEditLinksTest, FindsAddressesWithTheirRangesAndAddresses) {
    // In the first case the link starts after "see " at 4 and has 17 units, so its range ends at
    // 21, one past its last unit.
    const LinkCase cases[] = {
        {"bare www word gets http",
         "see www.example.com/x now",
         {{4, 21, "http://www.example.com/x"}}},
        {"capital scheme lowered, rest kept",
         "HTTPS://Example.COM/Path",
         {{0, 24, "https://Example.COM/Path"}}},
        {"mail scheme lowered", "Mailto:Me@Example.org", {{0, 21, "mailto:Me@Example.org"}}},
        {"later scheme words lowered too",
         "HTTP://a.b/?next=HTTPS:c",
         {{0, 24, "http://a.b/?next=https:c"}}},
        {"two links in order",
         "a http://x b mailto:y",
         {{2, 10, "http://x"}, {13, 21, "mailto:y"}}},
        // "é" is one UTF-16 unit and the emoji two.
        {"ranges count UTF-16 units", "\xC3\xA9\xF0\x9F\x98\x80 http://x", {{4, 12, "http://x"}}},
        {"scheme alone is no link", "http:// and www. and mailto:", {}},
        {"plain words", "no links here", {}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSFindEditLinks(c.text), c.links);
    }
}

TEST(QSEditLinksTest, FollowsOnlyACaretStrictlyInsideNotPlacedByAKey) {
    const QSEditLink link{10, 20, "http://x"};
    // With a link at 10-20 only a caret from 11 to 19 follows; both edges are excluded, as is a
    // selection that has length.
    struct Case {
        const char* name;
        QSGenericRange<int> selection;
        bool byKey;
        bool follows;
    } cases[] = {
        {"caret inside", {15, 15}, false, true},
        {"caret just after the start", {11, 11}, false, true},
        {"caret at the first position", {10, 10}, false, false},
        {"caret at the last position", {20, 20}, false, false},
        {"a range inside", {12, 14}, false, false},
        {"caret put there by a key", {15, 15}, true, false},
        {"caret outside", {25, 25}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSShouldFollowLink(link, c.selection, c.byKey), c.follows);
    }
}

} // namespace
