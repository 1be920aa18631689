/*
 * Checks how the locked pages of a script travel between a page manager and the LockedPages
 * element. The fixture joins a fake text of known length to a manager, and its Read helper parses
 * a fragment under a root and hands it to the node together with the text length, which bounds the
 * positions accepted. Tests then inspect the manager's page runs, or the fake text's record of
 * what was laid out again. Writing is checked as literal XML, and the same tree is read into a
 * second manager to show that nothing is lost.
 */
#include "xml/nodes/QSXMLLockedPagesNode.h"

#include "script/pages/QSLockedPageMgr.h"
#include "support/script/pages/FakeLockedPageText.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Must equal the pages times the characters per page given to the fake text below, 4 * 100,
// because Read passes it as the end of the text.
constexpr int kTextLength = 400;

// A script of four pages of 100 characters with a manager serving it.
class QSXMLLockedPagesNodeTest : public testing::Test {
protected:
    QSXMLLockedPagesNodeTest() : mText(4, 100) { mManager.SetText(&mText); }

    // Reads the "LockedPages" child of a "Quillstone" root.
    void Read(const std::string& lockedPages) {
        std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + lockedPages + "</Quillstone>");
        QSXMLLockedPagesNode(*xml, mManager).Read(kTextLength);
        // The node must leave the cursor where it found it, or the next section of a document
        // would be looked for in the wrong place.
        EXPECT_EQ(xml->GetName(), "Quillstone");
    }

    // Declared before the manager, which is given its address: members are destroyed in reverse
    // order, so the text outlives the manager.
    FakeLockedPageText mText;
    QSLockedPageMgr mManager;
};

// Sets the two fields that the constructor does not take, so that a run can be written as one line
// in a table.
QSPageRun PageRun(int start, int ordinal, int level, const char* label, int revision,
                  int64_t removed) {
    QSPageRun run(start, ordinal, level, label);
    run.mRevisionID = revision;
    run.mRemovedAfter = removed;
    return run;
}

void ExpectSameRuns(const std::vector<QSPageRun>& actual, const std::vector<QSPageRun>& expected) {
    // Guards the indexing below. A failed ASSERT leaves only this function, and the calling test
    // carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(actual[i].HasSameStoredForm(expected[i]));
        // Compared by EXPECT_EQ on their own, since it prints both values where the check above
        // can only report false.
        EXPECT_EQ(actual[i].mRevisionID, expected[i].mRevisionID);
        EXPECT_EQ(actual[i].mRemovedAfter, expected[i].mRemovedAfter);
    }
}

} // namespace

TEST_F(QSXMLLockedPagesNodeTest, LockedPagesAreWrittenInOrderAndReadBackUnchanged) {
    // The runs mix pages with and without a revision, zero and non-zero removed counts, and a page
    // "2A" of level 1 whose ordinal starts again at 0 between two pages of level 0.
    const std::vector<QSPageRun> runs = {
        PageRun(0, 0, 0, "1", -1, 0),
        PageRun(100, 1, 0, "2", 104, 2),
        PageRun(150, 0, 1, "2A", 105, 0),
        PageRun(200, 2, 0, "3-4", -1, 1),
    };
    mManager.SetPageRuns(runs);
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLLockedPagesNode(*xml, mManager).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    // Attributes are listed by name; a revision of -1 is left out.
    EXPECT_EQ(WrittenElements(*xml),
              "<Quillstone><LockedPages>"
              "<LockedPage Deleted=\"0\" LevelIndex=\"0\" LockLevel=\"0\" PageNumber=\"1\" "
              "Position=\"0\"/>"
              "<LockedPage Deleted=\"2\" LevelIndex=\"1\" LockLevel=\"0\" PageNumber=\"2\" "
              "Position=\"100\" RevisionIDAtPageCreation=\"104\"/>"
              "<LockedPage Deleted=\"0\" LevelIndex=\"0\" LockLevel=\"1\" PageNumber=\"2A\" "
              "Position=\"150\" RevisionIDAtPageCreation=\"105\"/>"
              "<LockedPage Deleted=\"1\" LevelIndex=\"2\" LockLevel=\"0\" PageNumber=\"3-4\" "
              "Position=\"200\"/>"
              "</LockedPages></Quillstone>");

    // A fresh manager holds no runs of its own, so what it returns can only come from the tree.
    // Reading can start at once because Write has left the cursor on the root.
    QSLockedPageMgr read;
    read.SetText(&mText);
    QSXMLLockedPagesNode(*xml, read).Read(kTextLength);
    ExpectSameRuns(read.GetPageRuns(), runs);
}

TEST_F(QSXMLLockedPagesNodeTest, WithoutLockedPagesTheElementIsEmptyAndEmptiesTheList) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLLockedPagesNode(*xml, mManager).Write();
    EXPECT_EQ(WrittenElements(*xml), "<Quillstone><LockedPages/></Quillstone>");

    // Locks the four pages first, so that the empty element has something to remove.
    mManager.LockPages();
    ASSERT_EQ(mManager.GetPageRunCount(), 4);
    Read("<LockedPages/>");
    EXPECT_FALSE(mManager.ArePagesLocked());
}

TEST_F(QSXMLLockedPagesNodeTest, AFileWithoutTheElementKeepsThePagesAndTheirLayout) {
    mManager.LockPages();
    const std::vector<QSPageRun> before = mManager.GetPageRuns();
    Read("<PageLayout/>");
    ExpectSameRuns(mManager.GetPageRuns(), before);
    // Nothing clears this record during the test, so neither locking the pages nor reading may
    // have laid anything out.
    EXPECT_TRUE(mText.mRecomputed.empty());
}

TEST_F(QSXMLLockedPagesNodeTest, ReadingLaysTheWholeScriptOutAgain) {
    Read("<LockedPages><LockedPage Position=\"0\" PageNumber=\"1\"/></LockedPages>");
    // One entry from 0 to the text length: the layout is redone once for the whole text, although
    // only one page was read.
    EXPECT_EQ(mText.mRecomputed, std::vector<std::string>({"0-400"}));
}

TEST_F(QSXMLLockedPagesNodeTest, EachAttributeReadsByItsRule) {
    // The values a page should be read with; a case holding std::nullopt instead expects the page
    // to be dropped.
    struct Expected {
        int ordinal;
        int level;
        const char* label;
        int revision;
        int64_t removed;
    };
    // Missing and unreadable attributes differ. Without LevelIndex the ordinal is 0, but "first"
    // gives -1; without a revision the result is -1, but "-7" gives 0. An empty LockLevel gives 0,
    // just as a missing one does.
    const struct {
        const char* page;
        std::optional<Expected> expected;
    } cases[] = {
        {"Position=\"0\" LevelIndex=\"3\" LockLevel=\"2\" PageNumber=\"4B\" "
         "RevisionIDAtPageCreation=\"7\" Deleted=\"5\"",
         Expected{3, 2, "4B", 7, 5}},
        // Counts below -1 read as 0; -1 and texts that are no number as -1.
        {"Position=\"0\" LevelIndex=\"-5\" PageNumber=\"1\"", Expected{0, 0, "1", -1, 0}},
        {"Position=\"0\" LevelIndex=\"-1\" PageNumber=\"1\"", Expected{-1, 0, "1", -1, 0}},
        {"Position=\"0\" LevelIndex=\"first\" PageNumber=\"1\"", Expected{-1, 0, "1", -1, 0}},
        {"Position=\"0\" LockLevel=\"\" PageNumber=\"1\"", Expected{0, 0, "1", -1, 0}},
        {"Position=\"0\" PageNumber=\"1\" RevisionIDAtPageCreation=\"\"",
         Expected{0, 0, "1", -1, 0}},
        {"Position=\"0\" PageNumber=\"1\" RevisionIDAtPageCreation=\"-7\"",
         Expected{0, 0, "1", 0, 0}},
        {"Position=\"0\" PageNumber=\"1\" Deleted=\"-3\"", Expected{0, 0, "1", -1, 0}},
        // The position must lie in the text, its end included.
        {"Position=\"400\" PageNumber=\"5\"", Expected{0, 0, "5", -1, 0}},
        {"Position=\"401\" PageNumber=\"5\"", std::nullopt},
        {"Position=\"-1\" PageNumber=\"1\"", std::nullopt},
        {"Position=\"top\" PageNumber=\"1\"", std::nullopt},
        {"Position=\"\" PageNumber=\"1\"", std::nullopt},
        {"PageNumber=\"1\"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Starts each case without runs, so that no result can be left over from the case before.
        mManager.SetPageRuns({});
        Read(std::string("<LockedPages><LockedPage ") + c.page + "/></LockedPages>");
        if (!c.expected) {
            EXPECT_FALSE(mManager.ArePagesLocked());
            continue;
        }
        // Protects GetPageRun(0). A failure here ends the whole test, the remaining cases
        // included.
        ASSERT_EQ(mManager.GetPageRunCount(), 1);
        const QSPageRun run = mManager.GetPageRun(0);
        EXPECT_EQ(run.mOrdinal, c.expected->ordinal);
        EXPECT_EQ(run.mLevel, c.expected->level);
        EXPECT_EQ(run.mLabel, c.expected->label);
        EXPECT_EQ(run.mRevisionID, c.expected->revision);
        EXPECT_EQ(run.mRemovedAfter, c.expected->removed);
    }
}

TEST_F(QSXMLLockedPagesNodeTest, PagesBeyondTheTextAreDroppedAndTheOthersKeepTheirOrder) {
    Read("<LockedPages>"
         "<LockedPage Position=\"0\" PageNumber=\"1\"/>"
         "<LockedPage Position=\"900\" PageNumber=\"2\"/>"
         "<Note/>"
         "<LockedPage Position=\"200\" LevelIndex=\"1\" PageNumber=\"3\"/>"
         "</LockedPages>");
    // Position 900 lies beyond 400 and is dropped, and the Note element is passed over. The runs
    // close up, so the page at 200 is found at index 1.
    ASSERT_EQ(mManager.GetPageRunCount(), 2);
    EXPECT_EQ(mManager.GetPageRun(0).mLabel, "1");
    EXPECT_EQ(mManager.GetPageRun(1).mStart, 200);
    EXPECT_EQ(mManager.GetPageRun(1).mLabel, "3");
}

TEST_F(QSXMLLockedPagesNodeTest, APageWithoutANumberIsLabelledFromThePagination) {
    Read("<LockedPages>"
         "<LockedPage Position=\"0\" LevelIndex=\"0\" PageNumber=\"1\"/>"
         "<LockedPage Position=\"100\" LevelIndex=\"1\"/>"
         "<LockedPage Position=\"200\" LevelIndex=\"2\" PageNumber=\"\"/>"
         "</LockedPages>");
    ASSERT_EQ(mManager.GetPageRunCount(), 3);
    // With 100 characters to a page, position 100 starts the second page and 200 the third. A
    // missing PageNumber and an empty one are treated alike.
    EXPECT_EQ(mManager.GetPageRun(1).mLabel, "2");
    EXPECT_EQ(mManager.GetPageRun(2).mLabel, "3");
}

TEST(QSXMLLockedPagesNodeWriteTest, TheDeletedCountKeepsItsLow32Bits) {
    QSLockedPageMgr manager;
    // The count is 4294967301, of which the low 32 bits are 5. The shift needs the 64-bit operand,
    // since shifting a 32-bit int by 32 is undefined. No text is set on this manager, as writing
    // does not need one.
    manager.SetPageRuns({PageRun(0, 0, 0, "1", -1, (int64_t{1} << 32) + 5)});
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLLockedPagesNode(*xml, manager).Write();
    // Each move must succeed before the attribute is read, because GetAttribute works on the
    // element under the cursor.
    ASSERT_TRUE(xml->MoveToChild("LockedPages"));
    ASSERT_TRUE(xml->MoveToChild("LockedPage"));
    EXPECT_EQ(xml->GetAttribute("Deleted"), "5");
}
