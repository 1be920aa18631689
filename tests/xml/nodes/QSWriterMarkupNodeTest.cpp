/*
 * Tests the element that stores the tracking state and the writers' markups. Writing puts both
 * into one WriterMarkup element, while reading is split into two calls, one for the entries and
 * one for the state. The tracker and the markups are separate objects handed to the node, so a
 * test can check that one call leaves the other's object alone. After writing or reading, the
 * tree's cursor has to be back on the root.
 */
#include "xml/nodes/QSWriterMarkupNode.h"

#include "core/base/QSUUID.h"
#include "core/documents/QSChangeTracker.h"
#include "script/document/QSWriterMarkups.h"
#include "support/xmltree/XMLTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The first identifier sorts before the second, and the writing test relies on that to tell sorted
// output from insertion order.
constexpr const char* kFirst = "0f6a1c2e-8b34-4d5e-9a7b-1c2d3e4f5a6b";
constexpr const char* kSecond = "7d8e9fa0-b1c2-4d3e-8f4a-5b6c7d8e9f01";

using Entries = std::vector<std::tuple<std::string, std::string, std::string>>;

// Keeps the order of the stored entries, so a comparison checks their order along with their
// contents.
Entries EntriesOf(const QSWriterMarkups& markups) {
    Entries entries;
    for (const auto& [id, entry] : markups.GetEntries())
        entries.emplace_back(QSUUIDTools::ToString(id), entry.mType, entry.mWriterID);
    return entries;
}

std::unique_ptr<QSXML> Tree(const std::string& children) {
    return ParsedTree("<Quillstone>" + children + "</Quillstone>");
}

// The tracker and the tree are new for each call, so nothing of an earlier state can reach the
// text returned.
std::string Written(uint8_t state, QSWriterMarkups& markups) {
    QSChangeTracker tracker;
    tracker.SetTrackingState(state);
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSWriterMarkupNode(*xml, tracker, markups).Write();
    // If the cursor stayed inside the element, whatever is written next would be nested in it
    // rather than follow it.
    EXPECT_EQ(xml->GetName(), "Quillstone");
    return WrittenElements(*xml);
}

// The attributes are in alphabetical order, as they are in the written output, so the same text
// serves as input for reading and as the expected result of writing. Values go in unescaped and
// must contain no XML special characters.
std::string Markup(const char* id, const char* type, const char* writer) {
    return std::string("<Markup Id=\"") + id + "\" Type=\"" + type + "\" WriterId=\"" + writer +
           "\"/>";
}

TEST(QSWriterMarkupNodeTest, TheStateAndEveryEntryAreWrittenWhateverTheState) {
    QSWriterMarkups markups;
    // Added in the reverse of the identifiers' order on purpose: the expected text has the first
    // identifier in front.
    markups.SetMarkup(QSUUIDTools::FromString(kSecond), "TextDeleted", "ben-id");
    markups.SetMarkup(QSUUIDTools::FromString(kFirst), "TextAdded", "ann-id");
    const std::string entries = Markup(kFirst, "TextAdded", "ann-id") +
                                Markup(kSecond, "TextDeleted", "ben-id");
    const struct {
        uint8_t state;
        const char* text;
    } cases[] = {{0, "Off"}, {1, "On"}, {QSChangeTracker::kSuspended, "Paused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Written(c.state, markups), std::string("<Quillstone><WriterMarkup State=\"") +
                                                 c.text + "\">" + entries +
                                                 "</WriterMarkup></Quillstone>");
    }
    QSWriterMarkups none;
    // The element is written even with no entries, since it still carries the state.
    EXPECT_EQ(Written(0, none), "<Quillstone><WriterMarkup State=\"Off\"/></Quillstone>");
}

TEST(QSWriterMarkupNodeTest, TheMarkupsAreReadWhateverTheStateAndTheStateApartFromThem) {
    const struct {
        const char* name;
        std::string children;
        Entries expected;
        uint8_t state;
    } cases[] = {
        {"tracking off keeps the marks' writers",
         "<WriterMarkup State=\"Off\">" + Markup(kFirst, "TextAdded", "ann-id") + "</WriterMarkup>",
         {{kFirst, "TextAdded", "ann-id"}},
         0},
        {"on",
         "<WriterMarkup State=\"On\">" + Markup(kSecond, "TextDeleted", "b") + "</WriterMarkup>",
         {{kSecond, "TextDeleted", "b"}},
         1},
        {"paused", "<WriterMarkup State=\"Paused\"/>", {}, QSChangeTracker::kSuspended},
        {"any other state is off", "<WriterMarkup State=\"on\"/>", {}, 0},
        {"a markup naming no writer is kept as it is",
         "<WriterMarkup State=\"On\">" + Markup(kFirst, "TextAdded", "") + "</WriterMarkup>",
         {{kFirst, "TextAdded", ""}},
         1},
        {"an id that is no UUID is skipped",
         "<WriterMarkup State=\"On\">" + Markup("markup-1", "TextAdded", "a") +
             "<Markup Type=\"TextAdded\"/>" + Markup(kFirst, "TextAdded", "a") + "</WriterMarkup>",
         {{kFirst, "TextAdded", "a"}},
         1},
        {"a repeated id keeps the last entry",
         "<WriterMarkup State=\"On\">" + Markup(kFirst, "TextAdded", "a") +
             Markup(kFirst, "TextDeleted", "b") + "</WriterMarkup>",
         {{kFirst, "TextDeleted", "b"}},
         1},
        {"a file without the element keeps the state", "<Writers/>", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSChangeTracker tracker;
        // Starts at 1 so that three outcomes can be told apart: a state that is read as off gives
        // 0, a paused one gives kSuspended, and a missing element leaves the 1.
        tracker.SetTrackingState(1);
        QSWriterMarkups markups;
        std::unique_ptr<QSXML> xml = Tree(c.children);
        // One node serves both calls on the same tree, so the second must find the element again
        // after the first has walked through its children.
        QSWriterMarkupNode node(*xml, tracker, markups);
        node.ReadMarkups();
        EXPECT_EQ(EntriesOf(markups), c.expected);
        // The state must not have moved yet, even in the rows whose element says Off or Paused.
        EXPECT_EQ(tracker.GetTrackingState(), 1);
        node.ReadState();
        EXPECT_EQ(tracker.GetTrackingState(), c.state);
        // Checked after both calls, and also for the row in which the element is not there.
        EXPECT_EQ(xml->GetName(), "Quillstone");
    }
}

} // namespace
