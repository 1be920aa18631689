/*
 * Drives a collection read over a small tree and checks which children it visits and where it
 * leaves the cursor. The reader subclass records one id per item, so the list shows the order and
 * the count of visits at once.
 */
#include "xml/base/QSXMLCollectionReader.h"

#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the "id" of each item it reads.
class IdCollectionReader : public QSXMLCollectionReader {
public:
    using QSXMLCollectionReader::QSXMLCollectionReader;
    std::vector<std::string> mIds;

protected:
    // The cursor is on the item during this call, so the id is the item's and not the list
    // element's.
    void ReadItem() override { mIds.push_back(GetXML().GetAttribute("id")); }
};

} // namespace

TEST(QSXMLCollectionReaderTest, ReadsEveryChildOfTheNameInDocumentOrder) {
    std::unique_ptr<QSXML> xml = ParsedTree(R"(<Notes>
  <Note id="1"/>
  <Other id="x"/>
  <Note id="2"><Note id="nested"/></Note>
  <!-- between -->
  <Other id="y"/>
  <Note id="3"/>
</Notes>)");
    IdCollectionReader reader(*xml);
    EXPECT_TRUE(reader.ReadCollection("Note"));
    EXPECT_EQ(reader.mIds, std::vector<std::string>({"1", "2", "3"}));
    EXPECT_EQ(xml->GetName(), "Notes");
}

TEST(QSXMLCollectionReaderTest, WithoutAChildOfTheNameNothingIsReadAndTheCursorStays) {
    std::unique_ptr<QSXML> xml = ParsedTree(R"(<Notes><Other id="x"/></Notes>)");
    ASSERT_TRUE(xml->MoveToChild("Other"));
    IdCollectionReader reader(*xml);
    // Starting on Other instead of the root makes a stray move of the cursor visible.
    EXPECT_FALSE(reader.ReadCollection("Note"));
    EXPECT_TRUE(reader.mIds.empty());
    EXPECT_EQ(xml->GetName(), "Other");
}
