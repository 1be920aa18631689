/*
 * Checks how a collection of user data elements follows text changes and how it passes through its
 * XML and binary forms. ItemOf parses a text into a stored item, whose cursor rests on a wrapper
 * element named root, and Offsets lists the Offset attributes below that cursor, so expected
 * values can be written as plain lists. AdjustItemOffsets drops offsets whose text is gone, while
 * RemoveItemRoom only moves them. The binary tests go from a plain round trip to items that do not
 * parse, damaged data and the scrap item that wraps a collection.
 */
#include "xmltree/QSXMLUserDataCollection.h"

#include "core/base/QSException.h"
#include "support/text/StreamObjectBytes.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXMLUserDataCollectionScrapItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An item made the way the user data reader makes one: a copy of the element the text holds.
std::shared_ptr<QSXML> ItemOf(const std::string& element) {
    // The parsed document is destroyed on return, so the item has to own its copy of the element.
    std::unique_ptr<QSXML> document = ParsedTree(element);
    return QSXMLUserDataCollection::MakeItem(*document);
}

// The "Offset" attribute of each element below the cursor, in document order, "-" where it is
// absent.
void CollectOffsets(QSXML& item, std::vector<std::string>& offsets) {
    // Returning here without MoveToParent is right, because a failed move has not gone down a
    // level. Every other path ends with the step back up, so the caller's sibling loop goes on
    // from the element it was on.
    if (!item.MoveToFirstChild())
        return;
    do {
        if (item.GetNodeType() != 1)
            continue;
        offsets.push_back(item.HasAttribute("Offset") ? item.GetAttribute("Offset") : "-");
        CollectOffsets(item, offsets);
    } while (item.MoveToNextSibling());
    item.MoveToParent();
}

std::vector<std::string> Offsets(QSXML& item) {
    std::vector<std::string> offsets;
    CollectOffsets(item, offsets);
    return offsets;
}

} // namespace

TEST(QSXMLUserDataCollectionTest, OffsetsMoveWithTheTextAndGoWhenTheirTextGoes) {
    struct Case {
        const char* name;
        int change;
        int position;
        int length;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // Removing 3 at 10 drops offsets 10 to 13, both ends included, and moves 14 to 11. Inserting 5
    // at 10 leaves 10 itself, moves 11 to 16 and keeps 30, which becomes 35 and equals the length,
    // while 31 would become 36 and goes. The length limit also drops offsets before the change: 9
    // in a paragraph of 8. Adding 5 to 2147483647 would not fit an int, so that offset must go
    // without the sum wrapping round.
    const std::vector<Case> cases = {
        {"removing 3 at 10",
         -3,
         10,
         27,
         {"9", "10", "11", "12", "13", "14", "20"},
         {"9", "-", "-", "-", "-", "11", "17"}},
        {"inserting 5 at 10",
         5,
         10,
         35,
         {"9", "10", "11", "30", "31"},
         {"9", "10", "16", "35", "-"}},
        {"an offset beyond the paragraph goes, moved or not", 1, 10, 8, {"5", "9"}, {"5", "-"}},
        {"empty and unreadable offsets stay", 5, 0, 50, {"", "abc"}, {"", "abc"}},
        {"a huge offset goes without overflow", 5, 0, 50, {"2147483647"}, {"-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string element = "<UserParagraphData>";
        for (const std::string& offset : c.before)
            element += "<Mark Offset=\"" + offset + "\"/>";
        element += "</UserParagraphData>";
        std::shared_ptr<QSXML> item = ItemOf(element);
        QSXMLNode* cursor = item->GetCurrentNode();
        QSXMLUserDataCollection::AdjustItemOffsets(*item, c.change, c.position, c.length);
        EXPECT_EQ(item->GetCurrentNode(), cursor);
        std::vector<std::string> expected = c.after;
        // The enclosing UserParagraphData element has no offset and comes first in document order,
        // hence the leading dash.
        expected.insert(expected.begin(), "-");
        EXPECT_EQ(Offsets(*item), expected);
    }
}

TEST(QSXMLUserDataCollectionTest, RemovingTheRoomOfObjectsMovesOffsetsAndDropsNone) {
    // Two units of room at 10: the offset before them stays, those inside and just after them
    // go to 10, later ones move back by two, nested ones too, and nothing is dropped.
    std::shared_ptr<QSXML> item =
        ItemOf("<UserParagraphData><Mark Offset=\"9\"/><Mark Offset=\"10\"/><Mark Offset=\"11\"/>"
               "<Mark Offset=\"12\"><Inner Offset=\"13\"/></Mark><Mark Offset=\"\"/>"
               "<Mark Offset=\"abc\"/><Mark/><Mark Offset=\"2147483647\"/></UserParagraphData>");
    QSXMLNode* cursor = item->GetCurrentNode();
    // Unlike AdjustItemOffsets this takes no paragraph length, so the largest offset only loses 2
    // and becomes 2147483645.
    QSXMLUserDataCollection::RemoveItemRoom(*item, 10, 2);
    EXPECT_EQ(item->GetCurrentNode(), cursor);
    EXPECT_EQ(Offsets(*item), (std::vector<std::string>{"-", "9", "10", "10", "10", "11", "", "abc",
                                                        "-", "2147483645"}));
}

TEST(QSXMLUserDataCollectionTest, OffsetsAfterADeeplyNestedElementMoveToo) {
    // After Point neither Point nor Mark has a next sibling: a walk that climbs one level only
    // would stop there and leave Note behind.
    std::shared_ptr<QSXML> item = NewTree();
    item->CreateDocument("root");
    // AddElement moves the cursor into the new element, so Mark lands inside Tag and Point inside
    // Mark. The three steps up lead back to root and make Note a sibling of Tag.
    item->AddElement("Tag");
    item->SetAttribute("Offset", 20);
    item->AddElement("Mark");
    item->AddElement("Point");
    item->SetAttribute("Offset", 20);
    item->MoveToParent();
    item->MoveToParent();
    item->MoveToParent();
    item->AddElement("Note");
    item->SetAttribute("Offset", 20);
    item->MoveToParent();

    QSXMLUserDataCollection::AdjustItemOffsets(*item, 2, 5, 40);
    // The offsets at 20 lie after position 5 and gain 2. The dash is Mark, which has no offset.
    EXPECT_EQ(Offsets(*item), (std::vector<std::string>{"22", "-", "22", "22"}));
}

TEST(QSXMLUserDataCollectionTest, WriteItemCopiesTheStoredElementIntoTheDestination) {
    std::shared_ptr<QSXML> item =
        ItemOf("<UserDataItem Kind=\"Tag\" Offset=\"3\"><Data>x</Data></UserDataItem>");
    std::unique_ptr<QSXML> destination = NewTree();
    destination->CreateDocument("Paragraph");
    QSXMLUserDataCollection::WriteItem(*item, *destination);
    // Writing leaves both cursors where they were, so several items can be written one after
    // another. The item's wrapper named root does not appear in the output, only the element
    // inside it.
    EXPECT_EQ(destination->GetName(), "Paragraph");
    EXPECT_EQ(item->GetName(), "root");
    EXPECT_EQ(WrittenElements(*destination),
              "<Paragraph><UserDataItem Kind=\"Tag\" Offset=\"3\"><Data>x</Data></UserDataItem>"
              "</Paragraph>");
}

TEST(QSXMLUserDataCollectionTest, ACollectionComesBackFromItsBinaryForm) {
    QSXMLUserDataCollection collection;
    collection.Add(ItemOf("<UserParagraphData><Mark Offset=\"4\"/></UserParagraphData>"));
    collection.Add(ItemOf("<UserDocumentData Name=\"Zo\xC3\xAB \xF0\x9F\x98\x80\"/>"));
    QSXMLUserDataCollection back;
    back.Add(ItemOf("<Earlier/>"));
    QSRoundTrip(collection, back);
    // Reading appends to what the collection already holds: one earlier item and two read ones
    // make 3, so the comparison starts at the second.
    ASSERT_EQ(back.GetSize(), 3);
    auto original = collection.Begin();
    for (auto item = back.Begin() + 1; item != back.End(); ++item, ++original)
        EXPECT_EQ(WrittenElements(**item), WrittenElements(**original));

    // An empty collection is just its count, four zero bytes.
    EXPECT_EQ(QSHexOfObject(QSXMLUserDataCollection()), "00 00 00 00");
}

TEST(QSXMLUserDataCollectionTest, AnItemWhoseTextDoesNotParseStaysWithoutATree) {
    QSXMLUserDataCollection collection;
    // The bytes are a count of 1, a text length of 3 and then the text <a>, which has no end tag.
    // The item stays in the collection although its text is refused.
    QSReadObjectFromHex(collection, "00 00 00 01 00 00 00 03" + QSHex(std::string("<a>")));
    ASSERT_EQ(collection.GetSize(), 1);
    QSXML& item = **collection.Begin();
    EXPECT_EQ(item.GetRootElement(), nullptr);

    std::unique_ptr<QSXML> destination = NewTree();
    destination->CreateDocument("Paragraph");
    // Both calls must do nothing on an item without a tree, so the destination stays empty.
    QSXMLUserDataCollection::WriteItem(item, *destination);
    QSXMLUserDataCollection::AdjustItemOffsets(item, 3, 0, 10);
    EXPECT_EQ(WrittenElements(*destination), "<Paragraph/>");

    // The item is written back with a length of 0. It still counts as one, so the number of items
    // survives while the unreadable text does not.
    EXPECT_EQ(QSHexOfObject(collection), "00 00 00 01 00 00 00 00");
}

TEST(QSXMLUserDataCollectionTest, DamagedBinaryFormsFailAsCorrupted) {
    QSXMLUserDataCollection collection;
    collection.Add(ItemOf("<UserParagraphData/>"));
    collection.Add(ItemOf("<UserDocumentData/>"));
    const std::string whole = QSBytesFromHex(QSHexOfObject(collection));
    std::vector<std::string> damaged;
    // Every shortened form from one byte up to one less than the whole must fail, wherever the cut
    // falls.
    for (size_t length = 1; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));
    // In turn: a count far beyond the data that follows, a negative count (-5), a negative text
    // length (-1), and a length of 2147483647 with a single byte behind it.
    damaged.push_back(QSBytesFromHex("7F FF FF FF 00 00 00 00"));
    damaged.push_back(QSBytesFromHex("FF FF FF FB"));
    damaged.push_back(QSBytesFromHex("00 00 00 01 FF FF FF FF"));
    damaged.push_back(QSBytesFromHex("00 00 00 01 7F FF FF FF 3C"));
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(QSHex(bytes.substr(0, 12)) + " (" + std::to_string(bytes.size()) + " bytes)");
        QSXMLUserDataCollection back;
        // Each case must end in a QSException; another exception type, or a quiet return with part
        // of the items, fails the test.
        EXPECT_THROW(QSReadObjectFromHex(back, QSHex(bytes)), QSException);
    }
}

TEST(QSXMLUserDataCollectionTest, AScrapItemCarriesItsCollectionPositionAndRange) {
    const QSXMLUserDataCollectionScrapItem fresh;
    EXPECT_EQ(fresh.GetPosition(), -1);
    EXPECT_EQ(fresh.GetRange(), QSGenericRange<int>::Invalid());

    QSXMLUserDataCollection collection;
    collection.Add(ItemOf("<UserParagraphData><Mark Offset=\"4\"/></UserParagraphData>"));
    // The range goes in with its flag set and the item gets a name, because neither is stored: the
    // flag comes back false and the name empty, while position and bounds return unchanged.
    QSXMLUserDataCollectionScrapItem item(collection, 120, QSGenericRange<int>(3, 9, true));
    item.SetName("not stored");
    QSXMLUserDataCollectionScrapItem back;
    QSRoundTrip(item, back);
    EXPECT_EQ(back.GetPosition(), 120);
    EXPECT_EQ(back.GetRange(), QSGenericRange<int>(3, 9, false));
    EXPECT_EQ(back.GetName(), "");

    QSXMLUserDataCollection pasted;
    // The collection is read out of the scrap item in a step of its own, into one the caller
    // supplies.
    back.ReadCollection(pasted);
    ASSERT_EQ(pasted.GetSize(), 1);
    EXPECT_EQ(WrittenElements(**pasted.Begin()), WrittenElements(**collection.Begin()));
}
