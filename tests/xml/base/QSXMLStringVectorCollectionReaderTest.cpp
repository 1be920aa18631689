/*
 * Reads the texts of a list's direct children into a vector and compares them with a table of
 * expected strings, checking also that the cursor returns to the list element.
 */
#include "xml/base/QSXMLStringVectorCollectionReader.h"

#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QSXMLStringVectorCollectionReaderTest, ReadsTheItemsTextsInOrder) {
    struct Case {
        const char* name;
        const char* xml;
        // An item without text leaves no entry, so positions here need not match those of the
        // elements: five Word items in the second case give two strings.
        std::vector<std::string> strings;
    } cases[] = {
        {"items with duplicates",
         "<IgnoredWords><Word>Mara</Word><Word>teh</Word><Word>Mara</Word></IgnoredWords>",
         {"Mara", "teh", "Mara"}},
        {"empty and textless items skipped",
         "<IgnoredWords><Word/><Word>a</Word><Word></Word><Word><!-- none "
         "--></Word><Word>b</Word></IgnoredWords>",
         {"a", "b"}},
        {"other children passed over",
         "<CustomOrder><Character>MARA</Character><Word>x</Word><Character>JO\xC3\x8B</Character></"
         "CustomOrder>",
         {"MARA", "JO\xC3\x8B"}},
        {"no items", "<IgnoredWords><Other>x</Other></IgnoredWords>", {}},
        {"nested items are not the list's",
         "<IgnoredWords><Group><Word>deep</Word></Group></IgnoredWords>",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSXML> xml = ParsedTree(c.xml);
        const std::string list = xml->GetName();
        // The item name follows from the root of the case, so a row with another kind of list
        // needs its pair added here.
        const std::string item = list == "CustomOrder" ? "Character" : "Word";
        QSXMLStringVectorCollectionReader reader(*xml);
        reader.ReadCollection(item);
        EXPECT_EQ(reader.GetStrings(), c.strings);
        EXPECT_EQ(xml->GetName(), list);
    }
}
