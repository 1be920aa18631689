/*
 * Checks how the column lists and sort settings of a script's tables are read, merged and written
 * as TableColumnSettings elements, and how the older CharacterNavigatorPreferences element is
 * read. The cases on single elements parse a small tree, run a node on it and then ask the script
 * for the table by its identifier. Reading replaces a table's columns when the element has some,
 * while merging adds the columns the table lacks and leaves its sort settings alone. Other cases
 * go through whole files and compare what is saved with fixtures.
 */
#include "xml/nodes/QSXMLTableColumnSettingsNode.h"

#include "script/document/QSScript.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xml/nodes/QSXMLScenesNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Columns = std::vector<QSTableColumnSetting>;
// Key of the scene table in the script. The XML below spells the same text out in TableIdentifier,
// and the two must agree or a case would look at another table.
constexpr const char* kScenes = "NavDynScenes";

class QSXMLTableColumnSettingsNodeTest : public XMLDocumentTest {
protected:
    QSScript& Script() { return mDocument.Get().GetScript(); }

    // Reads, or merges, the children of a "Characters" element.
    void Read(const std::string& children, bool merge = false) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Characters>" + children + "</Characters>");
        QSXMLTableColumnSettingsNode node(*xml, Script());
        if (merge)
            node.MergeAll();
        else
            node.ReadAll();
        EXPECT_EQ(xml->GetName(), "Characters");
    }

    std::string Written(const std::string& table) {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Characters");
        QSXMLTableColumnSettingsNode(*xml, Script()).WriteTable(table);
        EXPECT_EQ(xml->GetName(), "Characters");
        return WrittenElements(*xml);
    }

    void SetSceneTable(const Columns& columns, const std::string& sortColumn, bool ascending) {
        Script().SetTableColumns(kScenes, columns);
        Script().SetTableSortColumn(kScenes, sortColumn);
        Script().SetTableSortOrder(kScenes, ascending);
    }

    ScriptDocument mDocument;
};

// Both texts go in as they are. Without columns the element has no Column child, which the reader
// treats as no change to the column list.
std::string Table(const std::string& attributes, const std::string& columns = "") {
    return "<TableColumnSettings " + attributes + ">" + columns + "</TableColumnSettings>";
}

TEST_F(QSXMLTableColumnSettingsNodeTest, ColumnsAreReadByTheDuplicateRule) {
    const struct {
        const char* name;
        std::string columns;
        // Two columns are the same when their titles match without regard to case and their user
        // types match exactly; the first one stays, with its width. A width that is missing or no
        // number becomes -1, but -3 is a number and is kept.
        Columns expected;
    } cases[] = {
        {"titles that differ in case only are one column, the first",
         "<Column Width=\"40\">Scene</Column><Column Width=\"90\">SCENE</Column>",
         {{"Scene", 40, ""}}},
        {"different user types keep both",
         "<Column Width=\"40\" UserType=\"A\">Scene</Column><Column Width=\"90\">SCENE</Column>",
         {{"Scene", 40, "A"}, {"SCENE", 90, ""}}},
        {"user types compare with their case",
         "<Column UserType=\"Role\">Hero</Column><Column UserType=\"role\">HERO</Column>",
         {{"Hero", -1, "Role"}, {"HERO", -1, "role"}}},
        {"columns without a title are skipped",
         "<Column Width=\"5\"/><Column Width=\"6\"></Column><Column Width=\"7\">Page</Column>",
         {{"Page", 7, ""}}},
        {"a width that is no number is -1",
         "<Column Width=\"wide\">Page</Column><Column>Title</Column><Column "
         "Width=\"-3\">Len</Column>",
         {{"Page", -1, ""}, {"Title", -1, ""}, {"Len", -3, ""}}},
        {"other children are passed over",
         "<Other>Note</Other><Column Width=\"1\">Page</Column>",
         {{"Page", 1, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old is in no expected list, so each case also shows that the columns read take the place
        // of those the table had.
        Script().SetTableColumns(kScenes, {{"Old", 1, ""}});
        Read(Table("TableIdentifier=\"NavDynScenes\"", c.columns));
        EXPECT_EQ(Script().GetTableColumns(kScenes), c.expected);
    }
}

// The list has 6001 Column elements, two for each of the 3000 titles and one more, and 3001 of
// them are to be kept.
TEST_F(QSXMLTableColumnSettingsNodeTest, ALongListKeepsTheFirstOfEachColumnInOrder) {
    std::string columns;
    Columns expected;
    for (int n = 0; n < 3000; ++n) {
        const std::string title = "col" + std::to_string(n);
        columns += "<Column Width=\"" + std::to_string(n) + "\">" + title + "</Column>";
        // Each title comes again in capitals, and once with a user type of its own.
        columns += "<Column Width=\"1\">COL" + std::to_string(n) + "</Column>";
        expected.push_back({title, n, ""});
    }
    // This title repeats col0 and COL0, but with a user type neither of them has, so it is a
    // column of its own and goes to the end.
    columns += "<Column Width=\"7\" UserType=\"T\">COL0</Column>";
    expected.push_back({"COL0", 7, "T"});
    Read(Table("TableIdentifier=\"NavDynScenes\"", columns));
    EXPECT_EQ(Script().GetTableColumns(kScenes), expected);
}

TEST_F(QSXMLTableColumnSettingsNodeTest, SortSettingsAreTakenOnlyFromUsableTexts) {
    const struct {
        const char* name;
        std::string attributes;
        std::string sortColumn;
        bool ascending;
    } cases[] = {
        {"both", "IsSortAscending=\"No\" SortColumn=\"Page\"", "Page", false},
        {"lower-case yes leaves the order", "IsSortAscending=\"yes\" SortColumn=\"Page\"", "Page",
         false},
        {"an empty sort column leaves it", "IsSortAscending=\"Yes\" SortColumn=\"\"", "Scene",
         true},
        {"neither", "", "Scene", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order starts as descending, so only a text taken as Yes can turn it: the small yes
        // leaves it false, and Yes in the third case makes it true even though the empty
        // SortColumn beside it is ignored.
        SetSceneTable({{"Scene", 40, ""}}, "Scene", false);
        Read(Table("TableIdentifier=\"NavDynScenes\" " + c.attributes));
        EXPECT_EQ(Script().GetTableSortColumn(kScenes), c.sortColumn);
        EXPECT_EQ(Script().GetTableSortOrder(kScenes), c.ascending);
        // Without a "Column" child the columns stay.
        EXPECT_EQ(Script().GetTableColumns(kScenes), (Columns{{"Scene", 40, ""}}));
    }
}

TEST_F(QSXMLTableColumnSettingsNodeTest, EveryTableIsReadAndOneWithoutIdentifierIsIgnored) {
    Read(Table("IsSortAscending=\"No\" SortColumn=\"Lost\"", "<Column>Lost</Column>") +
         Table("TableIdentifier=\"NavDynCharacters\" SortColumn=\"Character\"",
               "<Column Width=\"120\">Character</Column>") +
         Table("TableIdentifier=\"SomeLaterTable\" IsSortAscending=\"No\""));
    EXPECT_EQ(Script().GetTableColumns("NavDynCharacters"), (Columns{{"Character", 120, ""}}));
    EXPECT_EQ(Script().GetTableSortColumn("NavDynCharacters"), "Character");
    EXPECT_FALSE(Script().GetTableSortOrder("SomeLaterTable"));
    // The first element had a column, a sort column and a descending order, and none of them may
    // land under the empty identifier. What comes back is what an unset table gives: no columns,
    // no sort column, ascending.
    EXPECT_EQ(Script().GetTableColumns(""), Columns());
    EXPECT_EQ(Script().GetTableSortColumn(""), "");
    EXPECT_TRUE(Script().GetTableSortOrder(""));
}

TEST_F(QSXMLTableColumnSettingsNodeTest, MergingAddsOnlyTheColumnsATableLacks) {
    SetSceneTable({{"Scene", 40, ""}, {"Title", 200, ""}}, "Title", true);
    Read(Table("TableIdentifier=\"NavDynScenes\" IsSortAscending=\"No\" SortColumn=\"Page\"",
               "<Column Width=\"30\">Page</Column><Column Width=\"99\">scene</Column>") +
             Table("TableIdentifier=\"NavDynCharacters\"", "<Column Width=\"8\">Age</Column>") +
             Table("", "<Column>Nowhere</Column>"),
         true);
    // The column scene with width 99 matches Scene by the duplicate rule and is dropped, so the
    // width stays 40; Page is new and goes to the end.
    EXPECT_EQ(Script().GetTableColumns(kScenes),
              (Columns{{"Scene", 40, ""}, {"Title", 200, ""}, {"Page", 30, ""}}));
    // The element asks for Page and descending, but a merge does not take over sort settings.
    EXPECT_EQ(Script().GetTableSortColumn(kScenes), "Title");
    EXPECT_TRUE(Script().GetTableSortOrder(kScenes));
    EXPECT_EQ(Script().GetTableColumns("NavDynCharacters"), (Columns{{"Age", 8, ""}}));
}

// A table that was never set is still written, with ascending order and an empty sort column. For
// a column, UserType appears only when it is not empty, and a width of -1 is written as it is.
TEST_F(QSXMLTableColumnSettingsNodeTest, WritingATable) {
    // The tree writes attributes in the order of their names.
    EXPECT_EQ(Written("Unset"), "<Characters><TableColumnSettings IsSortAscending=\"Yes\" "
                                "SortColumn=\"\" TableIdentifier=\"Unset\"/></Characters>");
    SetSceneTable({{"Scene", 40, ""}, {"Age & <Role>", -1, "TraitColumnType"}}, "Scene", false);
    EXPECT_EQ(Written(kScenes),
              "<Characters><TableColumnSettings IsSortAscending=\"No\" SortColumn=\"Scene\" "
              "TableIdentifier=\"NavDynScenes\"><Column Width=\"40\">Scene</Column>"
              "<Column UserType=\"TraitColumnType\" Width=\"-1\">Age &amp; &lt;Role&gt;</Column>"
              "</TableColumnSettings></Characters>");
}

TEST_F(QSXMLTableColumnSettingsNodeTest, WhatIsWrittenReadsBackTheSame) {
    const Columns columns = {{"Scene", 40, ""}, {"Title", 200, ""}, {"Role", 80, "Trait"}};
    SetSceneTable(columns, "Title", false);
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    qs::xml::v5::navigator::ScenesNode(*xml, Script()).Write();
    // Empties the table, so the values checked below can only come from the tree.
    SetSceneTable({}, "", true);
    EXPECT_TRUE(qs::xml::v5::navigator::ScenesNode(*xml, Script()).Read());
    EXPECT_EQ(Script().GetTableColumns(kScenes), columns);
    EXPECT_EQ(Script().GetTableSortColumn(kScenes), "Title");
    EXPECT_FALSE(Script().GetTableSortOrder(kScenes));
    EXPECT_EQ(xml->GetName(), "Quillstone");

    // Here the table element sits directly under the root. Read does not find it there and returns
    // false, and the columns stay as they were.
    std::unique_ptr<QSXML> without = ParsedTree("<Quillstone><TableColumnSettings "
                                                "TableIdentifier=\"NavDynScenes\"/></Quillstone>");
    EXPECT_FALSE(qs::xml::v5::navigator::ScenesNode(*without, Script()).Read());
    EXPECT_EQ(Script().GetTableColumns(kScenes), columns);
}

} // namespace

namespace {

// The scene navigator's element of a saved file, its layout as saved.
std::string SceneNavigatorElement(const std::string& saved) {
    // The indent and the final newline belong to the result, because the fixtures it is compared
    // with hold the element in its saved layout.
    const size_t start = saved.find("  <SceneNavigatorPreferences>");
    const std::string end = "</SceneNavigatorPreferences>\n";
    // When the opening tag was not found, start is npos and this search fails as well. The whole
    // file then comes back, and a failed comparison shows what was saved.
    const size_t stop = saved.find(end, start);
    if (start == std::string::npos || stop == std::string::npos)
        return saved;
    return saved.substr(start, stop + end.size() - start);
}

TEST_F(QSXMLTableColumnSettingsNodeTest, AScriptsSceneTableIsReadFromItsFileAndSavedByTheRules) {
    mDocument.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("scene-table-with-repeated-and-untitled-columns.qsx"))));
    EXPECT_EQ(
        Script().GetTableColumns(kScenes),
        (Columns{{"Scene", 40, ""}, {"Title", 320, ""}, {"Page", -1, ""}, {"Page", 60, "Trait"}}));
    mDocument.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = mFolder.ReadFile("saved.qsx");
    EXPECT_EQ(SceneNavigatorElement(saved),
              Fixture("scene-table-with-repeated-and-untitled-columns-saved.xml"));

    // A second script reads the saved file and saves it again; equal text shows that the rules
    // change nothing more after the first save.
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    again.Get().SaveToFile(File("again.qsx"));
    EXPECT_EQ(mFolder.ReadFile("again.qsx"), saved);
}

TEST_F(QSXMLTableColumnSettingsNodeTest, AnotherScriptsColumnsAreMergedAfterTheTablesOwn) {
    SetSceneTable({{"Scene", 40, ""}, {"Title", 320, ""}}, "Title", true);
    std::unique_ptr<QSXML> other = ParsedTree(Fixture("scene-table-columns-to-merge.xml"));
    QSXMLTableColumnSettingsNode(*other, Script()).MergeAll();
    mDocument.Get().SaveToFile(File("merged.qsx"));
    EXPECT_EQ(SceneNavigatorElement(mFolder.ReadFile("merged.qsx")),
              Fixture("scene-table-columns-merged.xml"));
}

TEST_F(QSXMLTableColumnSettingsNodeTest, AnOlderFilesSceneTableIsReadFromItsOwnElement) {
    // The file must overwrite all of this: the sort column Old has to become empty and the
    // ascending order false.
    SetSceneTable({{"Old", 1, ""}}, "Old", true);
    mDocument.Get().ReadXMLFile(
        QSFile(QSFileSpec(FixturePath("scene-table-of-a-version-4-file.qsx"))));
    // Titles compare exactly in that form, and an empty sort column is taken.
    EXPECT_EQ(Script().GetTableColumns(kScenes),
              (Columns{{"Scene", 40, ""}, {"SCENE", 90, ""}, {"Scene", 50, "Trait"}}));
    EXPECT_EQ(Script().GetTableSortColumn(kScenes), "");
    EXPECT_FALSE(Script().GetTableSortOrder(kScenes));

    mDocument.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = mFolder.ReadFile("saved.qsx");
    EXPECT_EQ(SceneNavigatorElement(saved), Fixture("scene-table-of-a-version-4-file-saved.xml"));
    // The save uses the newer element only, so reading and saving a file in the older form
    // converts it.
    EXPECT_EQ(saved.find("CharacterNavigatorPreferences"), std::string::npos);
}

// Unlike TableColumnSettings, where an element without a Column child leaves the columns, the
// older element clears them. An absent SortColumn still leaves the sort column, Old in the first
// case, and a missing element changes nothing.
TEST_F(QSXMLTableColumnSettingsNodeTest, TheOlderElementAlwaysReplacesTheColumns) {
    const struct {
        const char* name;
        std::string children;
        bool found;
        Columns columns;
        std::string sortColumn;
    } cases[] = {
        {"no columns", "<CharacterNavigatorPreferences IsSortAscending=\"yes\"/>", true, {}, "Old"},
        {"a width that is no number",
         "<CharacterNavigatorPreferences SortColumn=\"Page\"><Column Width=\"x\">Page</Column>"
         "</CharacterNavigatorPreferences>",
         true,
         {{"Page", -1, ""}},
         "Page"},
        {"no element", "<SceneNavigatorPreferences/>", false, {{"Old", 1, ""}}, "Old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetSceneTable({{"Old", 1, ""}}, "Old", false);
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + c.children + "</Quillstone>");
        EXPECT_EQ(qs::xml::v4::navigator::ScenesNode(*xml, Script()).Read(), c.found);
        EXPECT_EQ(xml->GetName(), "Quillstone");
        EXPECT_EQ(Script().GetTableColumns(kScenes), c.columns);
        EXPECT_EQ(Script().GetTableSortColumn(kScenes), c.sortColumn);
        EXPECT_FALSE(Script().GetTableSortOrder(kScenes));
    }
}

} // namespace
