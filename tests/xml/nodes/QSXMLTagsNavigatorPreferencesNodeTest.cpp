// The "TagsNavigatorPreferences" element: the tags table's sort and columns written and read
// back, repeats and untitled columns, and the defaults of a script without the element.
#include "xml/nodes/QSXMLTagsNavigatorPreferencesNode.h"

#include "script/tags/QSTagsTableDefaults.h"
#include "support/script/ScriptTextFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

using Columns = std::vector<QSTableColumnSetting>;
constexpr const char* kTable = QSTagsTableDefaults::kTable;

class XMLTagsNavigatorTest : public ScriptTextTest {
protected:
    // The children go between the root's start tag and a trailing Next element. Read must bring
    // the cursor back to the root: from anywhere else the name differs, or Next is not found among
    // the children.
    void Read(const std::string& children) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "<Next/></Quillstone>");
        QSXMLTagsNavigatorPreferencesNode(*xml, *mScript).Read();
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_TRUE(xml->MoveToChild("Next"));
    }
    std::string Written() {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Quillstone");
        QSXMLTagsNavigatorPreferencesNode(*xml, *mScript).Write();
        return WrittenElements(*xml);
    }
};

TEST_F(XMLTagsNavigatorTest, SortAndColumnsReadBackAsWritten) {
    mScript->SetTableSortColumn(kTable, "Page");
    mScript->SetTableSortOrder(kTable, false);
    mScript->SetTableColumns(kTable, {{"Tags", 200, ""}, {"Props", 90, "CategoryColumnType"}});
    const std::string written = Written();
    // A column with an empty user type is written without the UserType attribute, and the
    // descending order is written as the word No.
    EXPECT_EQ(written,
              "<Quillstone><TagsNavigatorPreferences IsSortAscending=\"No\" SortColumn=\"Page\">"
              "<Column Width=\"200\">Tags</Column>"
              "<Column UserType=\"CategoryColumnType\" Width=\"90\">Props</Column>"
              "</TagsNavigatorPreferences></Quillstone>");
    SetUp();
    Read(written.substr(11, written.size() - 11 - 13));
    EXPECT_EQ(mScript->GetTableSortColumn(kTable), "Page");
    EXPECT_FALSE(mScript->GetTableSortOrder(kTable));
    EXPECT_EQ(mScript->GetTableColumns(kTable),
              (Columns{{"Tags", 200, ""}, {"Props", 90, "CategoryColumnType"}}));
}

TEST_F(XMLTagsNavigatorTest, RepeatsAndUntitledColumnsAndOddValues) {
    // The second Tags column has the title and the empty user type of the first, so it is dropped
    // and the width stays 10. The third has a user type of its own, so it counts as another
    // column, and its width x, being no number, reads as -1. The untitled one is left out.
    Read("<TagsNavigatorPreferences IsSortAscending=\"yes\">"
         "<Column Width=\"10\">Tags</Column><Column Width=\"11\">Tags</Column>"
         "<Column Width=\"x\" UserType=\"TagColumnType\">Tags</Column>"
         "<Column Width=\"5\"></Column></TagsNavigatorPreferences>");
    EXPECT_EQ(mScript->GetTableColumns(kTable),
              (Columns{{"Tags", 10, ""}, {"Tags", -1, "TagColumnType"}}));
    EXPECT_TRUE(mScript->GetTableSortOrder(kTable));
    // An only column without a title clears them; an element without children changes nothing.
    Read("<TagsNavigatorPreferences><Column Width=\"5\"/></TagsNavigatorPreferences>");
    EXPECT_TRUE(mScript->GetTableColumns(kTable).empty());
    // A list that is neither empty nor the default shows whether the bare element really leaves
    // the columns alone.
    mScript->SetTableColumns(kTable, {{"Order", 1, ""}});
    Read("<TagsNavigatorPreferences/>");
    EXPECT_EQ(mScript->GetTableColumns(kTable), (Columns{{"Order", 1, ""}}));
}

TEST_F(XMLTagsNavigatorTest, WithoutTheElementTheTableSortsByOrderWithTheDefaultColumns) {
    // Set against the expected result, so that ascending below can only come from reading a root
    // without the element.
    mScript->SetTableSortOrder(kTable, false);
    Read("");
    EXPECT_EQ(mScript->GetTableSortColumn(kTable), "Order");
    EXPECT_TRUE(mScript->GetTableSortOrder(kTable));
    const Columns columns = mScript->GetTableColumns(kTable);
    // The size is asserted, as the lines below index up to 9 and a shorter list would be read past
    // its end.
    ASSERT_EQ(columns.size(), 10u);
    EXPECT_EQ(columns[6], (QSTableColumnSetting{"Synopsis", 360, "CategoryColumnType"}));
    EXPECT_EQ(columns[9], (QSTableColumnSetting{"Order", 52, ""}));
}

} // namespace
} // namespace qs::test
