/*
 * Checks how a scene list typed by the user becomes the list of pages to print. Scenes builds a
 * range list from scene numbers and a page lookup, and the table test sends typed lists through
 * the whole conversion. The later tests take its stages singly: splitting the text, matching a
 * label to a scene, and expanding a range. A scene without a number can be named by its position,
 * unless another scene has that position as its number.
 */
#include "printing/ranges/QSSceneRangeList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Scenes given by their numbers; scene i (from 0) lies on page "p<i+1>" unless told otherwise.
QSSceneRangeList Scenes(std::vector<std::string> numbers,
                        std::map<size_t, std::set<std::string>> pages = {}) {
    // The lookup captures the page map by value, because the returned list keeps no tie to this
    // function's arguments. Index 0 without an entry in the map gives "p1".
    return QSSceneRangeList(std::move(numbers), [pages](size_t index) {
        const auto found = pages.find(index);
        return found != pages.end() ? found->second
                                    : std::set<std::string>{"p" + std::to_string(index + 1)};
    });
}

// NumberedOneTo(3) gives "1", "2", "3"; a last below 1 gives an empty list.
std::vector<std::string> NumberedOneTo(int last) {
    std::vector<std::string> numbers;
    for (int n = 1; n <= last; ++n)
        numbers.push_back(std::to_string(n));
    return numbers;
}

} // namespace

TEST(QSSceneRangeList, SceneListsBecomeThePagesOfTheirScenes) {
    const QSSceneRangeList tenNumbered = Scenes(NumberedOneTo(10));
    struct Case {
        const char* list;
        // Held by reference so that several rows can use one list; the lists are locals that live
        // until the loop is done.
        const QSSceneRangeList& scenes;
        // Pages are joined by commas without blanks; an empty string means that no scene matched.
        const char* pages;
    };
    // Scenes 12A and 12, the second without a number in a list where no scene is numbered 2.
    const QSSceneRangeList lettered = Scenes({"12A", "", "12"});
    // The seventh scene carries no number, and no scene is numbered 7.
    const QSSceneRangeList seventhUnnumbered = Scenes({"1", "2", "3", "4", "5", "6", "", "8"});
    // The number 4 stands at indexes 1 and 2, so asking for "4" has to give both p2 and p3.
    const QSSceneRangeList twoFours = Scenes({"3", "4", "4", "5"});
    // The pages sit in a set of strings and come out in text order, which is why the row expects
    // "10,10A,9" and not 9 first.
    const QSSceneRangeList overThreePages = Scenes({"1", "2"}, {{1, {"9", "10", "10A"}}});
    const QSSceneRangeList fifteen = Scenes(NumberedOneTo(15));
    // Ends may come in either order. Of "3-5-7" the outermost ends count, giving scenes 3 to 7. An
    // end that names no scene is dropped, so "2-99" is scene 2 alone. Blanks vanish inside a
    // piece, so "1 5" reads as 15, and letters must match in case.
    const Case cases[] = {
        {"1-5, 7", tenNumbered, "p1,p2,p3,p4,p5,p7"},
        {"5-3", tenNumbered, "p3,p4,p5"},
        {"3-5", tenNumbered, "p3,p4,p5"},
        {"3-5-7", tenNumbered, "p3,p4,p5,p6,p7"},
        {"1 5", fifteen, "p15"},
        {"12a", lettered, ""},
        {"12A", lettered, "p1"},
        {"7", seventhUnnumbered, "p7"},
        {"2-99", tenNumbered, "p2"},
        {"99-2", tenNumbered, "p2"},
        {"4", twoFours, "p2,p3"},
        {"2", overThreePages, "10,10A,9"},
        {"", tenNumbered, ""},
        {"--, ,-", tenNumbered, ""},
        {"x, 11", tenNumbered, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(c.scenes.ConvertSceneRangeToPageRange(c.list), c.pages);
    }
}

TEST(QSSceneRangeList, SplittingDropsOnlyBlanksAndEmptyPieces) {
    using V = std::vector<std::string>;
    // The second argument is a set of separator characters, not one separator string.
    EXPECT_EQ(QSSceneRangeList::SplitRangeList("1-5, 7", ", "), (V{"1-5", "7"}));
    EXPECT_EQ(QSSceneRangeList::SplitRangeList("-7", "-"), V{"7"});
    EXPECT_EQ(QSSceneRangeList::SplitRangeList("--7-", "-"), V{"7"});
    // The tab stays in the piece: a space counts as a blank here, a tab does not.
    EXPECT_EQ(QSSceneRangeList::SplitRangeList("3\t-5", "-"), (V{"3\t", "5"}));
    EXPECT_TRUE(QSSceneRangeList::SplitRangeList(" ,, ", ",").empty());
}

TEST(QSSceneRangeList, LabelsNameNumbersFirstThenPositions) {
    // The second scene's position "2" is another scene's number, so its label is empty.
    const QSSceneRangeList scenes = Scenes({"2", "", ""});
    EXPECT_EQ(scenes.GetSceneLabel(0), "2");
    EXPECT_EQ(scenes.GetSceneLabel(1), "");
    // The third scene has no number and no scene is numbered 3, so its position serves as its
    // label.
    EXPECT_EQ(scenes.GetSceneLabel(2), "3");
    // An index past the last scene gives an empty label.
    EXPECT_EQ(scenes.GetSceneLabel(7), "");
    EXPECT_TRUE(scenes.IsSceneNumberInUse("2"));
    // Two scenes have an empty number, yet empty never counts as a number in use.
    EXPECT_FALSE(scenes.IsSceneNumberInUse(""));
    EXPECT_TRUE(scenes.HasSceneNumber(0, "2"));
    EXPECT_TRUE(scenes.SceneMatchesLabel(0, "2"));
    EXPECT_FALSE(scenes.SceneMatchesLabel(1, "2"));
    EXPECT_TRUE(scenes.SceneMatchesLabel(2, "3"));
    // "2" names the numbered scene only.
    EXPECT_EQ(scenes.ConvertSceneRangeToPageRange("2"), "p1");
    // "3" resolves to index 2 by position and "2" to index 0 by number. The result runs from the
    // lower index to the higher and holds labels, so the middle scene appears as an empty string.
    EXPECT_EQ(scenes.ExpandSceneRange({"3", "2"}), (std::vector<std::string>{"2", "", "3"}));
}
