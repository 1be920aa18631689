// The "CastList" element: the three sort words, exact, and the writer's order of names.
#include "xml/nodes/QSXMLCastListNode.h"

#include "script/document/QSScript.h"
#include "support/script/ScriptTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Reads the children into the script; the cursor is back on the root.
void Read(QSScript& script, const std::string& children) {
    // The extra Next element stands behind the one under test, so the check at the end proves that
    // the cursor can still reach a following sibling.
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
    QSXMLCastListNode(script, *xml).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    EXPECT_TRUE(xml->MoveToChild("Next"));
}

// Works on a new tree each time and returns the whole root, so a caller that wants to read the
// result back must first cut out the CastList element.
std::string Written(QSScript& script) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLCastListNode(script, *xml).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

// New scripts need the engine texts' test services.
class XMLCastListTest : public qs::test::ScriptTextTest {};

TEST_F(XMLCastListTest, ReadsTheSortWordsExactly) {
    struct Case {
        const char* element;
        int type;
        Names order;
    };
    // The names are read whatever the sort word is, as the second type with BO shows. An empty
    // Character is skipped, but a repeated name is kept: ZED, empty, AL, ZED gives ZED, AL, ZED.
    const Case cases[] = {
        {"<CastList SortOption=\"Custom order\"><CustomOrder><Character>ZED</Character>"
         "<Character></Character><Character>AL</Character><Character>ZED</Character>"
         "</CustomOrder></CastList>",
         2,
         {"ZED", "AL", "ZED"}},
        {"<CastList SortOption=\"custom order\"/>", 0, {}},
        {"<CastList SortOption=\"Order of appearance in each scene\"><CustomOrder>"
         "<Character>BO</Character></CustomOrder></CastList>",
         1,
         {"BO"}},
        {"<CastList SortOption=\"Alphabetical\"/>", 0, {}},
        {"<CastList SortOption=\"By height\"/>", 0, {}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        QSScript script;
        // Type 1 and the name OLD are neither of them defaults, so a result of 0 and no names
        // shows that reading has reset them. That holds even for the row with no element at all:
        // the old values do not stay.
        script.SetCastListSortType(1);
        script.SetCastListOrderNames({"OLD"});
        Read(script, c.element);
        EXPECT_EQ(script.GetCastListSortType(), c.type);
        EXPECT_EQ(script.GetCastListOrder(), c.order);
    }
}

TEST_F(XMLCastListTest, WritesEachTypeAndTheOrderAndReadsThemBack) {
    struct Case {
        int type;
        const char* word;
    };
    // The type 9 has no word of its own and is written as Alphabetical, so it comes back as 0 and
    // not as 9.
    const Case cases[] = {{0, "Alphabetical"},
                          {1, "Order of appearance in each scene"},
                          {2, "Custom order"},
                          {9, "Alphabetical"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        QSScript script;
        script.SetCastListSortType(c.type);
        // The names are set for every type and expected in every output, so switching to another
        // order does not lose the writer's own.
        script.SetCastListOrderNames({"ANN", "BOB", "CY"});
        const std::string written = Written(script);
        EXPECT_NE(written.find(std::string("<CastList SortOption=\"") + c.word +
                               "\"><CustomOrder><Character>ANN</Character><Character>BOB"
                               "</Character><Character>CY</Character></CustomOrder></CastList>"),
                  std::string::npos)
            << written;
        // A fresh script, so the type and names compared below can only have come from the XML.
        QSScript read;
        // Takes the text from the start of the element up to the closing root tag, because Read
        // supplies its own root. The length is the distance between the two positions.
        Read(read, written.substr(written.find("<CastList"),
                                  written.rfind("</Quillstone>") - written.find("<CastList")));
        EXPECT_EQ(read.GetCastListSortType(), c.type == 9 ? 0 : c.type);
        EXPECT_EQ(read.GetCastListOrder(), (Names{"ANN", "BOB", "CY"}));
    }
}

} // namespace
