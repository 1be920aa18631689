/*
 * Reads and writes the places of deleted text as DeletedTextLocation elements, each with a
 * revision and an offset. A DeletedText element replaces the manager's places with the valid ones
 * it holds, in order and without repeats; a root without the element leaves them alone. Given the
 * owning text, Read also fits the places to its length. The helpers turn the manager's runs into
 * pairs, so whole lists can be compared at once.
 */
#include "xml/paragraphs/QSXMLDeletedTextNode.h"

#include "script/deletions/QSDeletionMgr.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Places = std::vector<std::pair<int, int>>; // (location, revision ID)

Places PlacesOf(const QSDeletionMgr& manager) {
    Places places;
    for (const QSDeletionRun& run : manager.GetRuns())
        places.emplace_back(run.GetLocation(), run.GetRevisionID());
    return places;
}

// Reads the children of a "Quillstone" root into the manager.
void Read(QSDeletionMgr& manager, const std::string& children) {
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "</Quillstone>");
    QSXMLDeletedTextNode(*xml, manager).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
}

std::string Written(QSDeletionMgr& manager) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLDeletedTextNode(*xml, manager).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

// A null argument leaves the attribute out, while an empty string writes it with an empty value,
// so the cases can tell a missing attribute from an empty one.
std::string Location(const char* revision, const char* offset) {
    std::string element = "<DeletedTextLocation";
    if (revision)
        element += std::string(" RevisionID=\"") + revision + "\"";
    if (offset)
        element += std::string(" Offset=\"") + offset + "\"";
    return element + "/>";
}

TEST(QSXMLDeletedTextNodeTest, EachLocationIsReadByItsRule) {
    // An offset must be a whole number from 0 up that fits an int, with nothing after it: 12abc is
    // skipped, not read as 12. A skipped location does not stop the ones behind it, as the 4 after
    // the -3 shows.
    const struct {
        const char* name;
        std::string children;
        Places expected;
    } cases[] = {
        {"a repeated place is kept once",
         "<DeletedText>" + Location("2", "10") + Location("2", "10") + "</DeletedText>",
         {{10, 2}}},
        {"offset 0 is kept", "<DeletedText>" + Location("1", "0") + "</DeletedText>", {{0, 1}}},
        {"a negative offset is skipped",
         "<DeletedText>" + Location("1", "-3") + Location("1", "4") + "</DeletedText>",
         {{4, 1}}},
        {"an offset with letters after it is skipped",
         "<DeletedText>" + Location("1", "12abc") + "</DeletedText>",
         {}},
        {"an empty revision is skipped",
         "<DeletedText>" + Location("", "5") + "</DeletedText>",
         {}},
        {"a missing offset is skipped",
         "<DeletedText>" + Location("3", nullptr) + "</DeletedText>",
         {}},
        {"an offset no int holds is skipped",
         "<DeletedText>" + Location("1", "99999999999") + "</DeletedText>",
         {}},
        {"places are put in order",
         "<DeletedText>" + Location("1", "30") + Location("4", "8") + "</DeletedText>",
         {{8, 4}, {30, 1}}},
        {"an empty element empties the list", "<DeletedText/>", {}},
        {"a file without the element keeps the places", "<LockedPages/>", {{1, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSDeletionMgr manager;
        // AddDeletion takes the revision first: this is revision 9 at location 1, the pair {1, 9}
        // of the last case. It also makes the empty expectations count, since the old place has to
        // be gone.
        manager.AddDeletion(9, 1);
        Read(manager, c.children);
        EXPECT_EQ(PlacesOf(manager), c.expected);
    }
}

TEST(QSXMLDeletedTextNodeTest, PlacesAreWrittenNormalizedAndReadBack) {
    QSDeletionMgr manager;
    // Here the location comes first. The repeated {5, 1} is written once.
    manager.SetRuns({{5, 1}, {5, 1}, {12, 3}});
    const std::string written = Written(manager);
    EXPECT_EQ(written, "<Quillstone><DeletedText>"
                       "<DeletedTextLocation Offset=\"5\" RevisionID=\"1\"/>"
                       "<DeletedTextLocation Offset=\"12\" RevisionID=\"3\"/>"
                       "</DeletedText></Quillstone>");

    QSDeletionMgr read;
    Read(read, written.substr(std::string("<Quillstone>").size(),
                              written.size() - std::string("<Quillstone></Quillstone>").size()));
    EXPECT_EQ(PlacesOf(read), (Places{{5, 1}, {12, 3}}));
}

TEST(QSXMLDeletedTextNodeTest, PlacesPastTheOwningTextsEndAreSkipped) {
    std::unique_ptr<QSXML> xml =
        ParsedTree("<Quillstone><DeletedText>" + Location("1", "3") + Location("1", "12") +
                   Location("2", "13") + Location("2", "400") + "</DeletedText></Quillstone>");
    QSDeletionMgr manager;
    // The text is 12 long: 3 is inside, 12 is its end and still counts, 13 and 400 lie past it.
    QSXMLDeletedTextNode(*xml, manager).Read(QSDeletionMgr::OwningText{12, true});
    // The place at the end goes onto the last character.
    EXPECT_EQ(PlacesOf(manager), (Places{{3, 1}, {11, 1}}));
}

TEST(QSXMLDeletedTextNodeTest, AScriptWithoutPlacesWritesNoElement) {
    QSDeletionMgr manager;
    // No element is written at all, not even an empty one, and reading such a file leaves the
    // reader's places as they are.
    EXPECT_EQ(Written(manager), "<Quillstone/>");
}

} // namespace
