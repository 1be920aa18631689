/*
 * Checks how revision sets and their settings travel between a revision manager and the
 * "Revisions" element. Read and Written put the element under a "Quillstone" root and confirm that
 * the cursor returns to it. The cases separate an absent element, which leaves the manager as it
 * was, from a present one, which replaces the sets and gives settings without a usable value their
 * defaults. The file names the active set by its ID while the manager holds its index, so tests
 * set IDs that differ from positions.
 */
#include "xml/nodes/QSXMLRevisionsNode.h"

#include "script/revisions/QSRevisionMgr.h"
#include "script/revisions/QSRevisionPageColors.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the children of a "Quillstone" root into the manager.
void Read(QSRevisionMgr& manager, const std::string& children) {
    // The element is parsed as a child of the root, so callers pass it without the root tags.
    std::unique_ptr<QSXML> xml = ParsedTree("<Quillstone>" + children + "</Quillstone>");
    QSXMLRevisionsNode(*xml, manager).Read();
    EXPECT_EQ(xml->GetName(), "Quillstone");
}

std::string Written(QSRevisionMgr& manager) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLRevisionsNode(*xml, manager).Write();
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

// Keeps the order of the sets, so a comparison covers their sequence as well as which IDs
// survived.
std::vector<int> IDsOf(const QSRevisionMgr& manager) {
    std::vector<int> ids;
    for (const QSRevisionObject& revision : *manager.GetRevisions())
        ids.push_back(revision.GetID());
    return ids;
}

TEST(QSXMLRevisionsNodeTest, ASetWithoutAPageColourTakesItFromTheWordsOfItsName) {
    // A PageColor found in the table wins over the name: the first coloured "Blue" row gives entry
    // 8. A colour outside the table, such as #000100020003, or text that is no colour falls back
    // to the name and gives entry 1. Names are compared without regard to case, and one that holds
    // no colour word gives entry 0.
    const struct {
        const char* name;
        const char* pageColor;
        int expected; // index in the page-colour table
    } cases[] = {
        {"Second Blue Pages", nullptr, 1},
        {"Tangerine", nullptr, 9},
        {"Pinkish green", nullptr, 2},
        {"GOLDENROD", nullptr, 5},
        {"Final", nullptr, 0},
        {"", nullptr, 0},
        {"Blue", "#FBFBA4A4B4B4", 8},
        {"Blue", "#000100020003", 1},
        {"Blue", "red", 1},
        {"Blue", "#RRRRGGGGBBBB", 1},
    };
    for (const auto& c : cases) {
        // Several rows share the name "Blue", so the colour joins the trace. The null test is
        // needed because adding a null pointer to a string is undefined.
        SCOPED_TRACE(std::string(c.name) + (c.pageColor ? c.pageColor : ""));
        std::string child = std::string("<Revision ID=\"1\" Name=\"") + c.name + "\"";
        // Null means that the attribute is absent, which differs from present but unreadable.
        if (c.pageColor)
            child += std::string(" PageColor=\"") + c.pageColor + "\"";
        QSRevisionMgr manager;
        Read(manager, "<Revisions>" + child + "/></Revisions>");
        // Stops the test before front() is called on an empty list.
        ASSERT_EQ(manager.GetRevisions()->size(), 1u);
        EXPECT_EQ(manager.GetRevisions()->front().GetPageColor(),
                  GetRevisionPageColorAt(c.expected));
    }
}

TEST(QSXMLRevisionsNodeTest, MissingValuesOfASetTakeTheirDefaults) {
    QSRevisionMgr manager;
    Read(manager,
         "<Revisions><Revision ID=\"3\"/>"
         "<Revision ID=\"4\" Name=\"Yellow\" Color=\"#000100020003\" Style=\"Bold+Underline\""
         " Mark=\"#\" FullRevision=\"Yes\"/></Revisions>");
    ASSERT_EQ(manager.GetRevisions()->size(), 2u);
    const QSRevisionObject& bare = (*manager.GetRevisions())[0];
    EXPECT_EQ(bare.GetName(), "Revision");
    // The default text colour is #EBEB62627B7B in the file's form, as the written "Red" set
    // further down shows.
    EXPECT_EQ(bare.GetTextColor(), QSColor(60395, 25186, 31611));
    EXPECT_EQ(bare.GetMark(), "*");
    EXPECT_EQ(bare.GetStyle(), 0);
    EXPECT_FALSE(bare.IsFullRevision());
    const QSRevisionObject& full = (*manager.GetRevisions())[1];
    // This set has a name but no PageColor, so entry 3 comes from the word "Yellow", not from its
    // text colour.
    EXPECT_EQ(full.GetPageColor(), GetRevisionPageColorAt(3));
    EXPECT_EQ(full.GetTextColor(), QSColor(1, 2, 3));
    // Style names combine as bits: Bold is 0x1 and Underline 0x4, giving 0x5.
    EXPECT_EQ(full.GetStyle(), 0x5);
    EXPECT_EQ(full.GetMark(), "#");
    EXPECT_TRUE(full.IsFullRevision());
}

TEST(QSXMLRevisionsNodeTest, SetsWithoutAUsableIDAreSkipped) {
    // An ID must be a number above 0 and not already taken. A set that breaks this is dropped by
    // itself, and the sets after it are still read, as 5 and 7 show.
    const struct {
        const char* name;
        std::string children;
        std::vector<int> expected;
    } cases[] = {
        {"0 and negative", "<Revision ID=\"0\"/><Revision ID=\"-2\"/><Revision ID=\"5\"/>", {5}},
        {"repeated", "<Revision ID=\"2\" Name=\"A\"/><Revision ID=\"2\" Name=\"B\"/>", {2}},
        {"missing or no number", "<Revision/><Revision ID=\"x\"/><Revision ID=\"7\"/>", {7}},
        {"no sets", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSRevisionMgr manager;
        // Called on an empty manager, this puts in a default set with ID 1. Reading must remove
        // it, which the "no sets" row proves by expecting an empty list.
        manager.GetActiveRevision();
        Read(manager, "<Revisions>" + c.children + "</Revisions>");
        EXPECT_EQ(IDsOf(manager), c.expected);
    }
    // The table compares IDs and cannot tell which of two equal ones stayed, so the names are
    // checked here.
    QSRevisionMgr manager;
    Read(manager, "<Revisions><Revision ID=\"2\" Name=\"A\"/><Revision ID=\"2\" Name=\"B\"/>"
                  "</Revisions>");
    EXPECT_EQ(manager.GetRevisions()->front().GetName(), "A") << "the first of an ID is kept";
}

TEST(QSXMLRevisionsNodeTest, TheSettingsAreReadByTheirRules) {
    // Locations are inches in the file and points in the manager: 7.5 * 72 = 540, and the default
    // 558 is 7.75 inches. ShowPageColor takes the value of RevisionMode unless it is given. The
    // active set is looked up by ID among 3 and 9, so "9" gives index 1 and an unknown "4" gives
    // index 0.
    const struct {
        const char* name;
        const char* attributes;
        bool revisionMode;
        bool showPageColor;
        int activeIndex;
        int location;
        int shown;
    } cases[] = {
        {"nothing given", "", false, false, 0, 558, 0},
        {"page colours follow revision mode", "RevisionMode=\"Yes\"", true, true, 0, 558, 0},
        {"page colours given", "RevisionMode=\"Yes\" ShowPageColor=\"No\"", true, false, 0, 558, 0},
        {"active set by ID", "ActiveSet=\"9\"", false, false, 1, 558, 0},
        {"an unknown active set", "ActiveSet=\"4\"", false, false, 0, 558, 0},
        {"7.5 inches", "Location=\"7.5\"", false, false, 0, 540, 0},
        {"a negative location", "Location=\"-1\"", false, false, 0, 558, 0},
        {"a location no int holds", "Location=\"1e308\"", false, false, 0, 558, 0},
        {"a location of letters", "Location=\"abc\"", false, false, 0, 558, 0},
        {"the last shown", "RevisionsShown=\"LastFull\"", false, false, 0, 558, 3},
        {"names are case-sensitive", "RevisionsShown=\"all\"", false, false, 0, 558, 0},
        {"none shown", "RevisionsShown=\"None\"", false, false, 0, 558, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSRevisionMgr manager;
        // Values are set beforehand so that a missing attribute shows as a reset to the default,
        // not as the old value kept.
        manager.SetMarkLocation(100);
        manager.SetRevisionsShown(QSRevisionMgr::kAll);
        Read(manager, std::string("<Revisions ") + c.attributes +
                          "><Revision ID=\"3\"/><Revision ID=\"9\"/></Revisions>");
        EXPECT_EQ(manager.GetRevisionMode(), c.revisionMode);
        EXPECT_EQ(manager.GetShowPageColor(), c.showPageColor);
        EXPECT_EQ(manager.GetStoredActiveRevisionIndex(), c.activeIndex);
        EXPECT_EQ(manager.GetMarkLocation(), c.location);
        EXPECT_EQ(manager.GetRevisionsShown(), c.shown);
    }
}

TEST(QSXMLRevisionsNodeTest, AFileWithoutTheElementKeepsTheSets) {
    QSRevisionMgr manager;
    manager.GetActiveRevision();
    manager.SetMarkLocation(600);
    // A sibling section stands in place of "Revisions". The set with ID 1 and the location 600
    // must both survive, unlike after an empty "Revisions" element, which clears the sets and
    // resets the location to 558.
    Read(manager, "<LockedPages/>");
    EXPECT_EQ(IDsOf(manager), std::vector<int>{1});
    EXPECT_EQ(manager.GetMarkLocation(), 600);
}

TEST(QSXMLRevisionsNodeTest, SetsAndSettingsAreWrittenAndReadBack) {
    QSRevisionMgr manager;
    QSRevisionObject red = QSRevisionObject::MakeDefault();
    QSRevisionObject blue;
    blue.SetID(4);
    // The ampersand and quotes check that attribute values are escaped on writing and restored on
    // reading.
    blue.SetName("Blue & \"Final\"");
    blue.SetPageColor(GetRevisionPageColorAt(1));
    blue.SetTextColor(QSColor(0, 0, 65535));
    // 0x201 is Bold, 0x1, with DottedUnderline, 0x200; the names are joined with a plus sign in
    // the file.
    blue.SetStyle(0x201);
    blue.SetMark("**");
    blue.SetFullRevision(true);
    *manager.GetRevisions() = {red, blue};
    // Index 1 is the blue set, so the file must say ActiveSet="4", its ID.
    manager.SetActiveRevisionIndex(1);
    manager.SetMarkLocation(540);
    // Page colours stay off although revision mode goes on. The "No" must therefore be written, or
    // reading would take "Yes" from RevisionMode.
    manager.SetRevisionMode(true);
    manager.SetRevisionsShown(QSRevisionMgr::kLast);
    const std::string written = Written(manager);
    EXPECT_EQ(written,
              "<Quillstone><Revisions ActiveSet=\"4\" Location=\"7.50\" RevisionMode=\"Yes\" "
              "RevisionsShown=\"Last\" ShowPageColor=\"No\">"
              "<Revision Color=\"#EBEB62627B7B\" FullRevision=\"No\" ID=\"1\" Mark=\"*\" "
              "Name=\"Red\" PageColor=\"#FFFFFFFFFFFF\" Style=\"\"/>"
              "<Revision Color=\"#00000000FFFF\" FullRevision=\"Yes\" ID=\"4\" Mark=\"**\" "
              "Name=\"Blue &amp; &quot;Final&quot;\" PageColor=\"#C6C6EDEDFEFE\" "
              "Style=\"Bold+DottedUnderline\"/>"
              "</Revisions></Quillstone>");

    QSRevisionMgr read;
    // Read adds a root of its own, so the written one is cut off: skip the 12 characters of the
    // opening tag and shorten the length by the 25 of both tags.
    Read(read, written.substr(std::string("<Quillstone>").size(),
                              written.size() - std::string("<Quillstone></Quillstone>").size()));
    EXPECT_EQ(*read.GetRevisions(), *manager.GetRevisions());
    EXPECT_EQ(Written(read), written);
}

TEST(QSXMLRevisionsNodeTest, AManagerWithoutSetsStillWritesTheElement) {
    QSRevisionMgr manager;
    // Without sets there is no ID to name, so the active set is written as -1, and the default
    // location of 558 points becomes 7.75.
    EXPECT_EQ(Written(manager),
              "<Quillstone><Revisions ActiveSet=\"-1\" Location=\"7.75\" RevisionMode=\"No\" "
              "RevisionsShown=\"Active\" ShowPageColor=\"No\"/></Quillstone>");
    EXPECT_TRUE(manager.GetRevisions()->empty()) << "writing adds no default set";

    QSRevisionMgr read;
    // Puts a default set in first, so that the empty list below is the work of the empty element.
    read.GetActiveRevision();
    Read(read, "<Revisions/>");
    EXPECT_TRUE(read.GetRevisions()->empty());
    EXPECT_EQ(read.GetMarkLocation(), 558);
}

TEST(QSXMLRevisionsNodeTest, TenThousandSetsAreReadInOnePass) {
    std::string children = "<Revisions ActiveSet=\"10000\">";
    // Each ID appears twice, so the reader meets 20000 elements and drops half as repeats. The
    // active set is the last one kept, ID 10000 at index 9999.
    for (int id = 1; id <= 10000; ++id)
        children += "<Revision ID=\"" + std::to_string(id) + "\"/><Revision ID=\"" +
                    std::to_string(id) + "\"/>";
    children += "</Revisions>";
    QSRevisionMgr manager;
    Read(manager, children);
    EXPECT_EQ(manager.GetRevisions()->size(), 10000u);
    EXPECT_EQ(manager.GetStoredActiveRevisionIndex(), 9999);
}

} // namespace
