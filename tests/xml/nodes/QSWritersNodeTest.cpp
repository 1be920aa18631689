/*
 * Tests how a document's list of writers goes to XML and back through QSWriterManager. Reading
 * adds to the list the manager already holds and goes by identifier: one that is already present
 * is not added again. If a current writer is installed as a service, that writer's entry takes the
 * present name and colour in place of the saved ones. The number of writers is limited, and the
 * surplus is reported on standard error.
 */
#include "xml/nodes/QSWritersNode.h"

#include "core/documents/QSWriterManager.h"
#include "support/core/ScopedFake.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plain copy of what the tests compare. The colour is held as text, so a failed comparison is
// readable, and the defaulted equality lets whole vectors be compared.
struct Named {
    std::string name;
    std::string color;
    std::string id;
    bool operator==(const Named&) const = default;
};

std::vector<Named> WritersOf(const QSWriterManager& manager) {
    std::vector<Named> writers;
    for (const QSWriter& writer : manager.GetWriters())
        writers.push_back({writer.GetName(), writer.GetColor().ToHexString(), writer.GetID()});
    return writers;
}

// Does not clear the manager first, so a test can fill it beforehand and see what reading does to
// entries that are already there.
void Read(QSWriterManager& manager, const std::string& children) {
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "</Quillstone>");
    QSWritersNode(*xml, manager).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
}

std::string Written(QSWriterManager& manager) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSWritersNode(*xml, manager).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

TEST(QSWritersNodeTest, WritersAreWrittenInOrderAndReadBack) {
    QSWriterManager manager;
    // A channel has 16 bits and is written as four hex digits, so 65535, 0, 0 becomes FFFF 0000
    // 0000. The ampersand in the name checks escaping both ways.
    manager.AddWriter(QSWriter("Ann & Co", QSColor(65535, 0, 0), "ann-id"));
    // A writer with no colour is written with a placeholder of letters, and reading that must give
    // the same text again and not the default colour.
    manager.AddWriter(QSWriter("Ben", QSColor::kNone, "ben-id"));
    const std::string written = Written(manager);
    EXPECT_EQ(written, "<Quillstone><Writers>"
                       "<Writer Color=\"#FFFF00000000\" Id=\"ann-id\" Name=\"Ann &amp; Co\"/>"
                       "<Writer Color=\"#RRRRGGGGBBBB\" Id=\"ben-id\" Name=\"Ben\"/>"
                       "</Writers></Quillstone>");

    // Read adds a root of its own, so the written one is cut off: the 12 characters of the opening
    // tag are skipped, and the length is reduced by the 25 of both tags.
    QSWriterManager read;
    Read(read, written.substr(std::string("<Quillstone>").size(),
                              written.size() - std::string("<Quillstone></Quillstone>").size()));
    EXPECT_EQ(WritersOf(read), WritersOf(manager));

    QSWriterManager empty;
    EXPECT_EQ(Written(empty), "<Quillstone><Writers/></Quillstone>");
}

TEST(QSWritersNodeTest, EachWriterIsReadByItsRule) {
    // Asked of the class instead of being typed in, so the rows hold if the default changes.
    const std::string defaultColor = QSWriter::GetDefaultColor().ToHexString();
    const struct {
        const char* name;
        std::string children;
        std::vector<Named> expected;
    } cases[] = {
        {"a writer is added after those of the list",
         "<Writers><Writer Name=\"Ben\" Color=\"#00000000FFFF\" Id=\"ben-id\"/></Writers>",
         {{"Me", "#000000000000", "me-id"}, {"Ben", "#00000000FFFF", "ben-id"}}},
        {"a writer the list holds is not added twice",
         "<Writers><Writer Name=\"Me again\" Id=\"me-id\"/><Writer Name=\"B\" Id=\"b\"/>"
         "<Writer Name=\"B2\" Id=\"b\"/></Writers>",
         {{"Me", "#000000000000", "me-id"}, {"B", defaultColor, "b"}}},
        {"a colour that is no colour text is the default colour",
         "<Writers><Writer Name=\"C\" Color=\"red\" Id=\"c\"/></Writers>",
         {{"Me", "#000000000000", "me-id"}, {"C", defaultColor, "c"}}},
        {"a writer without attributes is kept under the empty identifier",
         "<Writers><Writer/><Writer Name=\"Other\"/></Writers>",
         {{"Me", "#000000000000", "me-id"}, {"", defaultColor, ""}}},
        {"children of other names are passed over",
         "<Writers><Author Id=\"x\"/></Writers>", {{"Me", "#000000000000", "me-id"}}},
        {"a file without the element keeps the list", "<Elsewhere/>",
         {{"Me", "#000000000000", "me-id"}}},
    };
    // Where an identifier is repeated, the first entry wins: B stays and B2 is dropped. The same
    // rule explains the row without attributes, in which the second writer also has an empty
    // identifier and so counts as a repetition.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSWriterManager manager;
        // Every row starts from this one writer, so the expected lists show whether it was kept,
        // and kept in front.
        manager.AddWriter(QSWriter("Me", QSColor(0, 0, 0), "me-id"));
        Read(manager, c.children);
        EXPECT_EQ(WritersOf(manager), c.expected);
    }
}

TEST(QSWritersNodeTest, TheWriterAtWorkKeepsTheNameAndColourTheyHaveNow) {
    const std::string stored = "<Writers>"
                               "<Writer Name=\"Ben\" Color=\"#00000000FFFF\" Id=\"ben-id\"/>"
                               "<Writer Name=\"Ann Then\" Color=\"#FFFF00000000\" Id=\"ann-id\"/>"
                               "</Writers>";
    const std::vector<Named> asSaved = {{"Ben", "#00000000FFFF", "ben-id"},
                                        {"Ann Then", "#FFFF00000000", "ann-id"}};
    const struct {
        const char* name;
        const char* currentID;
        std::vector<Named> expected;
    } cases[] = {
        {"the writer at work is listed", "ann-id",
         {{"Ben", "#00000000FFFF", "ben-id"}, {"Ann Now", "#00000000FFFF", "ann-id"}}},
        {"a script the writer at work never touched", "cy-id", asSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be installed before the read, which looks up who is at work. It lasts for one
        // pass of the loop, so the read after the loop finds nobody.
        const ScopedFake<QSWriter, QSWriter> current("Ann Now", QSColor(0, 0, 0xFFFF),
                                                     c.currentID);
        QSWriterManager manager;
        Read(manager, stored);
        // The match is by identifier, not by name: Ann Then becomes Ann Now because both have
        // ann-id. The entry keeps its place in the list, and Ben is untouched.
        EXPECT_EQ(WritersOf(manager), c.expected);
    }
    // Without preferences nobody is at work, and the list is read as it was saved.
    QSWriterManager unknown;
    Read(unknown, stored);
    EXPECT_EQ(WritersOf(unknown), asSaved);
}

TEST(QSWritersNodeTest, WritersPastTheLastSixteenBitNumberAreDropped) {
    std::string children = "<Writers>";
    // Of 40000 writers 32767 are kept, and 40000 - 32767 = 7233 is the number in the expected
    // message.
    for (int i = 0; i < 40000; ++i)
        children += "<Writer Id=\"w" + std::to_string(i) + "\"/>";
    QSWriterManager manager;
    // Capturing has to begin before the read and is ended by the call that fetches the text.
    testing::internal::CaptureStderr();
    Read(manager, children + "</Writers>");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Quillstone: 7233 writers past the 32767 a document can number were left out.\n");
    // The limit is a signed number and the count is not, hence the cast.
    ASSERT_EQ(manager.GetWriterCount(), static_cast<uint32_t>(QSWritersNode::kMostWriters));
    // Every writer kept has a number of its own.
    EXPECT_EQ(manager.FindWriterIndex("w32766"), QSWritersNode::kMostWriters);
    // Numbers start at 1: w0 has 1, w32766 has 32767, the highest allowed. The next writer was
    // dropped, and -1 means not found.
    EXPECT_EQ(manager.FindWriterIndex("w32767"), -1);
}

} // namespace
