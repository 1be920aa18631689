// The "SpellCheckIgnoreLists" element: the ranges that make a range of the text and the words
// that are not empty, each held once, and lists the element leaves out left as they were.
#include "xml/nodes/QSXMLSpellCheckIgnoreListsNode.h"

#include "support/xmltree/XMLTestTrees.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Ranges = std::vector<QSGenericRange<int>>;
using Words = std::set<std::string>;

// Reads the children into the data; the cursor is back on the root.
void Read(QSSpellCheckDocData& data, const std::string& children) {
    // The Next sibling after the tested markup lets the checks below show that the cursor can
    // still reach what follows the element, even when the element is absent.
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
    QSXMLSpellCheckIgnoreListsNode(*xml, data).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    EXPECT_TRUE(xml->MoveToChild("Next"));
}

// Returns the tree's elements as text after the node has written under a fresh root. The name
// check fails if Write leaves the cursor inside an element it opened.
std::string Written(QSSpellCheckDocData& data) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLSpellCheckIgnoreListsNode(*xml, data).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

// Words go in unfiltered, empty ones included, so leaving them out is up to the node under test.
QSSpellCheckDocData Data(const Ranges& ranges, const Words& words) {
    QSSpellCheckDocData data;
    for (const QSGenericRange<int>& range : ranges)
        data.mIgnoredRanges.Add(range);
    data.mIgnoredWords = words;
    return data;
}

TEST(XMLSpellCheckIgnoreListsTest, ReadsValidRangesAndWordsOnce) {
    struct Case {
        const char* element;
        Ranges ranges;
        Words words;
    };
    // These values appear in none of the elements below, so a list that was replaced can be told
    // from one that was kept or merged.
    const Ranges old{{2, 3}};
    const Words oldWords{"old"};
    // In the first case 5-5, -2-4, 7-3, the range without Start and the one starting at "x" are
    // dropped. 0-1 is expected twice, but "teh" once because words form a set. An empty list
    // element clears its list, while a missing one leaves the old values.
    const Case cases[] = {
        {"<SpellCheckIgnoreLists><IgnoredRanges><Range Start=\"5\" End=\"5\"/>"
         "<Range Start=\"0\" End=\"1\"/><Range Start=\"-2\" End=\"4\"/><Range End=\"4\"/>"
         "<Range Start=\"x\" End=\"9\"/><Range Start=\"7\" End=\"3\"/>"
         "<Range Start=\"4\" End=\"9000\"/><Range Start=\"0\" End=\"1\"/></IgnoredRanges>"
         "<IgnoredWords><Word>teh</Word><Word></Word><Word>Zo\xC3\xAB</Word><Word>teh</Word>"
         "</IgnoredWords></SpellCheckIgnoreLists>",
         {{0, 1}, {0, 1}, {4, 9000}},
         {"teh", "Zo\xC3\xAB"}},
        {"<SpellCheckIgnoreLists><IgnoredRanges/></SpellCheckIgnoreLists>", {}, oldWords},
        {"<SpellCheckIgnoreLists><IgnoredWords/></SpellCheckIgnoreLists>", old, {}},
        {"<SpellCheckIgnoreLists/>", old, oldWords},
        {"", old, oldWords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        QSSpellCheckDocData data = Data(old, oldWords);
        Read(data, c.element);
        EXPECT_EQ(data.mIgnoredRanges.GetRanges(), c.ranges);
        // The markup carries no flag, so each range read must have it unset.
        for (const QSGenericRange<int>& range : data.mIgnoredRanges.GetRanges())
            EXPECT_FALSE(range.flag);
        EXPECT_EQ(data.mIgnoredWords, c.words);
    }
}

TEST(XMLSpellCheckIgnoreListsTest, WritesBothListsInOrderAndReadsThemBack) {
    // Out of order, with a repeated range and an empty word: 0-2 must come out first, 4-9 twice
    // and the empty word not at all. "Abc" precedes "teh" in the set's byte order.
    QSSpellCheckDocData data = Data({{4, 9}, {4, 9}, {0, 2, true}}, {"", "teh", "Abc"});
    const std::string written = Written(data);
    // The tree writes attributes in its own order.
    const std::string element =
        "<SpellCheckIgnoreLists><IgnoredRanges><Range End=\"2\" Start=\"0\"/>"
        "<Range End=\"9\" Start=\"4\"/><Range End=\"9\" Start=\"4\"/></IgnoredRanges>"
        "<IgnoredWords><Word>Abc</Word><Word>teh</Word></IgnoredWords></SpellCheckIgnoreLists>";
    EXPECT_NE(written.find(element), std::string::npos) << written;

    QSSpellCheckDocData read;
    // Only the element is passed, since Read adds its own root.
    Read(read, element);
    EXPECT_EQ(read.mIgnoredRanges.GetRanges(), (Ranges{{0, 2}, {4, 9}, {4, 9}}));
    EXPECT_EQ(read.mIgnoredWords, (Words{"Abc", "teh"}));

    // Data that ignores nothing writes no element; one list alone writes both.
    QSSpellCheckDocData empty = Data({}, {""});
    // The set holds one empty word, so its size alone cannot decide whether to write.
    EXPECT_EQ(Written(empty).find("SpellCheckIgnoreLists"), std::string::npos);
    QSSpellCheckDocData wordsOnly = Data({}, {"teh"});
    // The empty IgnoredRanges matters on reading: it clears old ranges, which a missing one would
    // keep.
    EXPECT_NE(Written(wordsOnly).find("<SpellCheckIgnoreLists><IgnoredRanges/><IgnoredWords>"
                                      "<Word>teh</Word></IgnoredWords></SpellCheckIgnoreLists>"),
              std::string::npos);
}

} // namespace
