/*
 * Checks the byte layout of copied list items and what a paste makes of it, with copies and pastes
 * between the boards of two scripts over an in-memory clipboard. Small builders compose the
 * expected bytes from the inside out: integers and texts go into keyed members, members into a
 * coded structure, and a length goes ahead of the whole. A test either copies from mRuru and
 * compares the item box with such bytes, or puts built bytes in the box and pastes them on
 * mOtherRuru. Some tests leave the clipboard out and hand the bytes to a stream object, setting
 * its board before it reads.
 */
#include "board/clipboard/QSListItemsStream.h"

#include "board/clipboard/RuruClipboardFixture.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

using qs::test::RuruClipboardTest;

namespace {

using Rect = QSGenericRect<int>;

// Writes the most significant byte first, whatever the host's order: 300 becomes 00 00 01 2C and
// -1 becomes FF FF FF FF. The shifts work on the unsigned value, so a negative number gives its
// two's complement bytes.
std::string Int32(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
            static_cast<char>(u)};
}
// The length counts bytes and no terminator follows: "Open" becomes 00 00 00 04 4F 70 65 6E.
std::string Text(const std::string& text) {
    return Int32(static_cast<int32_t>(text.size())) + text;
}
// The size covers the data alone, not the key or itself. Empty data still leaves eight bytes, the
// key and a zero size, which is how a member without a value is written.
std::string Member(int32_t key, const std::string& data) {
    return Int32(key) + Int32(static_cast<int32_t>(data.size())) + data;
}
// The size after the four-character code counts only the members, so a structure is eight bytes
// longer than the number it states.
std::string Structure(const std::string& code, const std::string& members) {
    return code + Int32(static_cast<int32_t>(members.size())) + members;
}
// Adds the outer length, which does count the code and the size of the structure: 249 bytes of
// members make an object of 257, written 00 00 01 01.
std::string Framed(const std::string& object) {
    return Int32(static_cast<int32_t>(object.size())) + object;
}
std::string Hex(const std::string& hex) {
    return QSBytesFromHex(hex);
}
// A frame travels as its edges and not as a position and a size: the rectangle {100, 200, 240,
// 100} is written as 100, 200, 340, 300.
std::string Edges(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return Int32(left) + Int32(top) + Int32(right) + Int32(bottom);
}
// Gives the same text as the fixture's Fixed(n), so built streams and board items agree on
// identifiers. The text has 36 characters, hence the length 0x24 in the written streams.
std::string ID(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return text;
}

// A beat on the Ruru Rired (board type 0), as its stream carries it.
std::string BeatStream(int n, const std::string& title, const std::string& edges) {
    // The members stand in the order the writer uses, with 3, 13 and 14 ahead of 5 and 2 behind 7;
    // sorting them by key would break the byte comparisons. The values in members 3 and 13 are the
    // doubles 1.5 and 0.5 that GoalBeat sets, with their least significant byte first.
    return Structure("lCPY", Member(0, Text(ID(n))) + Member(1, Hex("01")) +
                                 Member(3, Hex("00 00 00 00 00 00 F8 3F")) +
                                 Member(13, Hex("00 00 00 00 00 00 E0 3F")) + Member(14, Int32(0)) +
                                 Member(5, Hex("0000FFFF 0000FFFF 0000FFFF")) +
                                 Member(7, Int32(1) + Int32(0) + edges) + Member(2, Text(title)) +
                                 Member(6, Int32(-1)) + Member(10, "") + Member(11, "") +
                                 Member(12, ""));
}
// The connector 3 from beat 1 to beat 2 at the frame.
std::string ConnectorStream(const Rect& frame = {340, 250, 60, 10}) {
    // Keeps the same keys in the same order as a beat. Member 10 holds the two ends as texts one
    // after the other, with no count ahead of them, and the order matters: from, then to.
    return Structure(
        "lCPY",
        Member(0, Text(ID(3))) + Member(1, Hex("06")) +
            // A connector has no page goal, length or style: empty members.
            Member(3, "") + Member(13, "") + Member(14, "") +
            Member(5, Hex("00010000 00010000 00010000")) +
            Member(7, Int32(1) + Int32(0) +
                          Edges(frame.x, frame.y, frame.x + frame.width, frame.y + frame.height)) +
            Member(2, "") + Member(6, "") + Member(10, Text(ID(1)) + Text(ID(2))) +
            Member(11, Text("None")) + Member(12, Text("None")));
}
// The items are simply joined, since each structure states its own size. Tests write ::ItemBox for
// this builder, because inside the fixture the bare name finds the member that reads the
// clipboard.
std::string ItemBox(int count, const std::string& items) {
    return Framed(
        Structure("bCPY", Member(0, Int32(count)) + Member(1, items) + Member(2, Text("Post"))));
}

} // namespace

class ListItemsStreamTest : public RuruClipboardTest {
protected:
    // The 1.5 and 0.5 set here must match members 3 and 13 in BeatStream, or the tests that
    // compare a copy with a built stream fail.
    std::shared_ptr<QSListItem> GoalBeat(int n, const std::string& title, const Rect& rect) {
        std::shared_ptr<QSListItem> beat = Beat(n, title, rect);
        beat->GetAttributeValue(QSListItemKeys::kPageGoal)->SetValue(1.5);
        beat->GetAttributeValue(QSListItemKeys::kGoalLength)->SetValue(0.5);
        return beat;
    }
    // A connector from the first beat to the second, on the Ruru Rired.
    std::shared_ptr<QSListItem> Connector(int n, int from, int to) {
        // The rectangle is only where the connector is created. Its frame can change with the
        // beats it joins, so tests that compare bytes ask the board for the frame afterwards.
        std::shared_ptr<QSListItem> link = Put(mScript, *mRuru, Fixed(n), 6, {340, 250, 60, 10});
        link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({Fixed(from), Fixed(to)});
        return link;
    }
    std::list<QSUUID> PeerLinksOf(const std::shared_ptr<QSListItem>& item) {
        return item->GetAttributeValue(QSListItemKeys::kPeerLinks)->GetValue();
    }
    // The newest connector on the other script's Ruru Rired: connectors are never selected.
    std::shared_ptr<QSListItem> PastedConnector() {
        // Looks through the whole board, because repeated pastes leave earlier connectors there.
        // On equal creation times the first one met stays, and without a connector the result is
        // null.
        std::shared_ptr<QSListItem> newest;
        for (const QSUUID& id : mOtherRuru->GetItemIDs()) {
            const std::shared_ptr<QSListItem> item = mOther.FindListItem(id);
            if (item && item->GetType() == 6 &&
                (!newest || item->GetCreationTime() > newest->GetCreationTime()))
                newest = item;
        }
        return newest;
    }
    // The other script's item of the kind that the paste selected (the newest first).
    std::shared_ptr<QSListItem> Pasted(QSListItemType kind, int skip = 0) {
        // The skip count falls only on items of the right kind, since the earlier conditions
        // short-circuit. With B selected ahead of A, Pasted(1, 0) gives B and Pasted(1, 1) gives
        // A; running out of matches gives null.
        for (const QSUUID& id : mOtherRuru->GetSelectedItemIDs()) {
            const std::shared_ptr<QSListItem> item = mOther.FindListItem(id);
            if (item && item->GetType() == kind && skip-- == 0)
                return item;
        }
        return nullptr;
    }
};

// Spells the whole box out once without the builders. The sizes nest: the beat's members take 205
// bytes (CD), its structure 213 (D5), and count, items and post together 12 + 221 + 16 = 249 (F9).
TEST_F(ListItemsStreamTest, ACopiedBeatIsWrittenByteForByte) {
    GoalBeat(1, "Open", {100, 200, 240, 100});
    mRuru->SelectItemByID(Fixed(1));
    mRuru->Copy();
    const std::string expected = Hex(
        // The frame of the stream, "bCPY" and the length of its members.
        "00 00 01 01  62 43 50 59 00 00 00 F9"
        // Count: one item.
        "00 00 00 00 00 00 00 04  00 00 00 01"
        // Items: the beat's "lCPY" stream.
        "00 00 00 01 00 00 00 D5  6C 43 50 59 00 00 00 CD"
        // 0 the identifier, 1 the type, 3 the page goal and 13 the goal length in host order,
        // 14 the style.
        "00 00 00 00 00 00 00 28  00 00 00 24"
        "30 30 30 30 30 30 30 30 2D 30 30 30 30 2D 34 30 30 30 2D 38 30 30 30 2D"
        "30 30 30 30 30 30 30 30 30 30 30 31"
        "00 00 00 01 00 00 00 01  01"
        "00 00 00 03 00 00 00 08  00 00 00 00 00 00 F8 3F"
        "00 00 00 0D 00 00 00 08  00 00 00 00 00 00 E0 3F"
        "00 00 00 0E 00 00 00 04  00 00 00 00"
        // 5 the colour without its alpha, 7 one frame on board type 0 as its four edges.
        "00 00 00 05 00 00 00 0C  00 00 FF FF 00 00 FF FF 00 00 FF FF"
        "00 00 00 07 00 00 00 18  00 00 00 01 00 00 00 00"
        "00 00 00 64 00 00 00 C8 00 00 01 54 00 00 01 2C"
        // 2 the title, 6 no content scrap, 10-12 a beat has no peer links or caps.
        "00 00 00 02 00 00 00 08  00 00 00 04 4F 70 65 6E"
        "00 00 00 06 00 00 00 04  FF FF FF FF"
        "00 00 00 0A 00 00 00 00  00 00 00 0B 00 00 00 00  00 00 00 0C 00 00 00 00"
        // Post.
        "00 00 00 02 00 00 00 08  00 00 00 04 50 6F 73 74");
    EXPECT_EQ(QSHex(ItemBox()), QSHex(expected));
    // Holds the builders to the same bytes, so the other tests can rely on them for their expected
    // streams.
    EXPECT_EQ(ItemBox(), ::ItemBox(1, BeatStream(1, "Open", Edges(100, 200, 340, 300))));
}

TEST_F(ListItemsStreamTest, APastedBeatIsANewItemCentredInTheVisibleArea) {
    SetItemBox(::ItemBox(1, BeatStream(1, "Open", Edges(100, 200, 340, 300))));
    mOtherRuru->Paste({0, 0});
    ASSERT_EQ(mOtherRuru->GetItemCount(), 1);
    const std::shared_ptr<QSListItem> beat = Pasted(1);
    ASSERT_NE(beat, nullptr);
    // The identifier in the stream names the original beat; the pasted one must get its own.
    EXPECT_NE(beat->GetUUID(), Fixed(1));
    EXPECT_EQ(beat->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(), "Open");
    EXPECT_EQ(beat->GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue(), 1.5);
    const QSColor colour = beat->GetAttributeValue(QSListItemKeys::kColor)->GetValue();
    EXPECT_EQ(colour, QSColor::White());
    // The stream carries no alpha, so a colour that was read has to come out opaque.
    EXPECT_EQ(colour.GetAlpha(), 1.0);
    // The visible area (1000, 1000, 800, 600) has its centre at (1400, 1300).
    EXPECT_EQ(mOtherRuru->FindItem(beat->GetUUID())->GetRect(), Rect(1280, 1250, 240, 100));
}

TEST_F(ListItemsStreamTest, WithoutItsPostMemberAStreamPlacesNothing) {
    QSMemObject box(0, 256);
    QSFillMemory(box, ::ItemBox(1, BeatStream(1, "Open", Edges(100, 200, 340, 300))));
    // The bytes still contain the Post member; it is the stream that is built with Count and Items
    // alone. Reading then creates the item and maps its identifier, but puts it neither on the
    // board nor in the script.
    QSListItemsStream stream({QSListItemsStream::Count, QSListItemsStream::Items},
                             QSListItemsStream::MakeBoardItemFactory(mOtherRuru));
    stream.SetBoard(mOtherRuru);
    QSIStream input(&box);
    input.ReadObject(stream);
    ASSERT_EQ(stream.GetReadItems().size(), 1u);
    EXPECT_EQ(stream.GetReadItems().front()->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(),
              "Open");
    EXPECT_NE(stream.GetIDMap().at(Fixed(1)), QSUUIDTools::Nil());
    EXPECT_EQ(mOtherRuru->GetItemCount(), 0);
    EXPECT_EQ(mOther.FindListItem(stream.GetReadItems().front()->GetUUID()), nullptr);
}

TEST_F(ListItemsStreamTest, TwoBeatsAndTheirConnectorTravelLastSelectedFirst) {
    GoalBeat(1, "A", {100, 200, 240, 100});
    GoalBeat(2, "B", {500, 200, 240, 100});
    // With mCopiedFirst filled, the fixture's board adds just these items and skips the base
    // class's CopyImp, so the connector is in the stream once.
    mRuru->mCopiedFirst = {Connector(3, 1, 2)};
    for (int n : {1, 2})
        mRuru->SelectItemByID(Fixed(n));
    mRuru->Copy();
    // The items are the connector, then the selection newest first (2, 1); they go last first.
    // A connector's frame follows its ends.
    const Rect frame = mRuru->FindItem(Fixed(3))->GetRect();
    EXPECT_EQ(QSHex(ItemBox()),
              QSHex(::ItemBox(3, BeatStream(1, "A", Edges(100, 200, 340, 300)) +
                                     BeatStream(2, "B", Edges(500, 200, 740, 300)) +
                                     ConnectorStream(frame))));

    mOtherRuru->Paste({0, 0});
    const std::shared_ptr<QSListItem> link = PastedConnector();
    const std::shared_ptr<QSListItem> b = Pasted(1, 0);
    const std::shared_ptr<QSListItem> a = Pasted(1, 1);
    ASSERT_TRUE(link && a && b);
    EXPECT_EQ(PeerLinksOf(link), (std::list<QSUUID>{a->GetUUID(), b->GetUUID()}));
    EXPECT_EQ(a->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(), "A");
    // The group keeps its layout about the centre of the visible area (1400, 1300), where the
    // connector, first of the items, lands.
    const int dx = 1400 - frame.width / 2 - frame.x;
    const int dy = 1300 - frame.height / 2 - frame.y;
    // Both beats move by the same offset as the connector. For a frame of {340, 250, 60, 10}, dx
    // would be 1400 - 30 - 340 = 1030 and dy 1300 - 5 - 250 = 1045, which takes the first beat
    // from (100, 200) to (1130, 1245).
    EXPECT_EQ(mOtherRuru->FindItem(a->GetUUID())->GetRect(), Rect(100 + dx, 200 + dy, 240, 100));
    EXPECT_EQ(mOtherRuru->FindItem(b->GetUUID())->GetRect(), Rect(500 + dx, 200 + dy, 240, 100));
}

// Peer links are translated with the identifiers known at the moment the connector is read, so the
// order of the items in the stream decides whether it joins the copies or the originals.
TEST_F(ListItemsStreamTest, EachPasteConnectsOnlyItsOwnCopies) {
    const std::string a = BeatStream(1, "A", Edges(100, 200, 340, 300));
    const std::string b = BeatStream(2, "B", Edges(500, 200, 740, 300));
    struct Case {
        const char* name;
        std::string items;
        bool ownCopies;
    } cases[] = {
        {"connector read last", a + b + ConnectorStream(), true},
        // Read before its ends, it knows no copies of them: it keeps the beats it had, and a
        // second paste does not take the first one's copies.
        {"connector read first", ConnectorStream() + a + b, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetItemBox(::ItemBox(3, c.items));
        // The second round is the telling one: the copies of the first paste are still on the
        // board, and the new connector must not link to them.
        for (int paste = 0; paste < 2; ++paste) {
            SCOPED_TRACE(paste);
            mOtherRuru->Paste({0, 0});
            // The selection runs newest first, so the copy of the first beat is at index 1. The
            // list then has the order of the connector's ends, from and to.
            const std::list<QSUUID> copies{Pasted(1, 1)->GetUUID(), Pasted(1, 0)->GetUUID()};
            const std::list<QSUUID> originals{Fixed(1), Fixed(2)};
            ASSERT_NE(PastedConnector(), nullptr);
            EXPECT_EQ(PeerLinksOf(PastedConnector()), c.ownCopies ? copies : originals);
        }
    }
}

TEST_F(ListItemsStreamTest, AConnectorWhoseEndsWereNotCopiedKeepsThem) {
    GoalBeat(1, "A", {100, 200, 240, 100});
    GoalBeat(2, "B", {500, 200, 240, 100});
    mRuru->mCopiedFirst = {Connector(3, 1, 2)};
    // Nothing is selected, so the box holds the connector alone and the paste has no copies to
    // which its ends could be mapped.
    mRuru->Copy();
    mOtherRuru->Paste({0, 0});
    ASSERT_NE(PastedConnector(), nullptr);
    EXPECT_EQ(PeerLinksOf(PastedConnector()), (std::list<QSUUID>{Fixed(1), Fixed(2)}));
}

TEST_F(ListItemsStreamTest, PastedItemsCopyAgainAsTheyCame) {
    GoalBeat(1, "A", {100, 200, 240, 100});
    GoalBeat(2, "B", {-500, 900, 240, 100});
    GoalBeat(3, "C", {700, 50, 240, 100});
    for (int n : {2, 3, 1})
        mRuru->SelectItemByID(Fixed(n));
    mRuru->Copy();
    const std::string once = PasteOnOtherAndCopy(ItemBox());
    // The first copy serves as the reference, and not the original box, because the first paste
    // moves the group to the visible area. Pasting that copy again must leave the frames where
    // they are.
    const std::string twice = PasteOnOtherAndCopy(once);
    EXPECT_EQ(QSHex(NumberIdentifiers(twice)), QSHex(NumberIdentifiers(once)));
    // Without this check, a paste that kept the old identifiers would also pass the comparison
    // above, which replaces each identifier by its number of appearance.
    EXPECT_NE(twice, once);
}

// The type is a single byte, and 8 and above must all read as -1. The values 127, 128 and 255 lie
// around the point where a signed byte turns negative: 0x80 must not come out as -128.
TEST_F(ListItemsStreamTest, TypesWithoutAListReadAsNone) {
    struct Case {
        const char* name;
        std::string type;
        int read;
    } cases[] = {{"7", Hex("07"), 7},
                 {"8", Hex("08"), -1},
                 {"127", Hex("7F"), -1},
                 {"128", Hex("80"), -1},
                 {"255", Hex("FF"), -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSMemObject data(0, 256);
        QSFillMemory(data, Structure("lCPY", Member(0, Text(ID(1))) + Member(1, c.type)));
        QSListItemStream stream;
        stream.SetBoard(mOtherRuru);
        QSIStream input(&data);
        // These bytes are a bare structure without a length ahead of it, so Read is called where
        // the framed item box goes through ReadObject.
        stream.Read(input);
        // An item is created even for a type that reads as -1, and from a stream with only the
        // identifier and the type.
        ASSERT_NE(stream.GetListItem(), nullptr);
        EXPECT_EQ(stream.GetListItem()->GetType(), c.read);
        EXPECT_EQ(stream.GetOriginalID(), Fixed(1));
    }
}

TEST_F(ListItemsStreamTest, AGivenIdentifierMapNamesTheItemAndItsEnds) {
    // Identifier 2 is left out on purpose of the check below: one end is translated and the other
    // is not.
    const QSListItemStream::IDMap map{{Fixed(3), Fixed(30)}, {Fixed(1), Fixed(10)}};
    QSMemObject data(0, 256);
    QSFillMemory(data, ConnectorStream());
    QSListItemStream stream(&map);
    stream.SetBoard(mOtherRuru);
    QSIStream input(&data);
    stream.Read(input);
    ASSERT_NE(stream.GetListItem(), nullptr);
    EXPECT_EQ(stream.GetListItem()->GetUUID(), Fixed(30));
    // An end the map does not name stays as it was.
    EXPECT_EQ(PeerLinksOf(stream.GetListItem()), (std::list<QSUUID>{Fixed(10), Fixed(2)}));
    ASSERT_EQ(stream.GetBoardItems().size(), 1u);
    // Reading alone does not centre anything: the edges 340, 250, 400, 260 come back as the same
    // rectangle.
    EXPECT_EQ(stream.GetBoardRects().begin()->second, Rect(340, 250, 60, 10));
}

// The origin may go as far as 1000000 from zero and a side may be 1000000 long; one more is
// refused, and so is an empty side. At the int limits a plain subtraction cannot be relied on:
// INT_MIN - INT_MAX wrapped to 32 bits would be 1, which looks like a valid width.
TEST_F(ListItemsStreamTest, OnlyFramesABoardCanHoldAreTaken) {
    struct Case {
        const char* name;
        int32_t left, top, right, bottom;
        bool taken;
    } cases[] = {
        {"ordinary", 100, 200, 340, 300, true},
        {"at the limits", -1000000, -1000000, 0, 0, true},
        {"right below left at the int limits", INT_MAX, 0, INT_MIN, 100, false},
        {"bottom below top at the int limits", 0, INT_MIN, 100, INT_MAX, false},
        {"no width", 100, 100, 100, 200, false},
        {"origin past the limits", 1000001, 0, 1000101, 100, false},
        {"side past the limits", 0, 0, 1000001, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSListItemStream::Frame frame =
            QSListItemStream::FrameFromEdges(c.left, c.top, c.right, c.bottom);
        ASSERT_EQ(frame.has_value(), c.taken);
        // The sides are computed only for frames that were taken, which keeps the test's own
        // subtraction from overflowing on the cases at the int limits.
        if (frame) {
            EXPECT_EQ(*frame, Rect(c.left, c.top, c.right - c.left, c.bottom - c.top));
        }
    }

    // A beat whose frame is refused lands where the board puts new cards.
    SetItemBox(::ItemBox(1, BeatStream(1, "Far", Edges(INT_MAX, 0, INT_MIN, 100))));
    mOtherRuru->Paste({0, 0});
    // A refused frame does not refuse the item: the beat is still pasted, and only its position is
    // given up.
    ASSERT_NE(Pasted(1), nullptr);
    EXPECT_EQ(mOtherRuru->FindItem(Pasted(1)->GetUUID())->GetRect(), Rect(0, 0, 240, 100));
}

TEST_F(ListItemsStreamTest, RefusedStreamsAreReportedAndAddNothing) {
    const std::string beat = BeatStream(1, "A", Edges(100, 200, 340, 300));
    std::string longTitle = beat;
    // The title's length, past the end of everything.
    const std::string::size_type title = longTitle.find(Text("A"));
    // Searching for the length together with the letter finds the title and not some other byte
    // 41. Four bytes replace four, so the sizes of the member, the structure and the box stay true
    // and only the inner length is wrong.
    longTitle.replace(title, 4, Int32(0x7FFFFFFF));
    // The cases fail at different depths: at the code, at a count of 2147483647 over 12 bytes of
    // items, inside an item, and after Post. In the last one a complete beat has been read before
    // the error, and still it must not reach the board.
    struct Case {
        const char* name;
        std::string box;
    } cases[] = {
        {"wrong type code", Framed(Structure("xCPY", Member(0, Int32(1)) + Member(1, beat)))},
        {"count 0x7FFFFFFF in 12 bytes",
         Framed(Structure("bCPY", Member(0, Int32(0x7FFFFFFF)) +
                                      Member(1, "lCPY" + Int32(4) + Int32(0)) +
                                      Member(2, Text("Post"))))},
        {"a string past the end", ::ItemBox(1, longTitle)},
        {"a member past the end after the closing one",
         Framed(Structure("bCPY", Member(0, Int32(1)) + Member(1, beat) + Member(2, Text("Post")) +
                                      Member(2, Int32(0x7FFFFFFF))))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, so the single exception counted below belongs to this
        // paste.
        mOtherDelegate->mCalls.clear();
        SetItemBox(c.box);
        mOtherRuru->Paste({0, 0});
        EXPECT_EQ(mOtherRuru->GetItemCount(), 0);
        EXPECT_EQ(
            std::count_if(mOtherDelegate->mCalls.begin(), mOtherDelegate->mCalls.end(),
                          [](const std::string& call) { return call.rfind("exception ", 0) == 0; }),
            1);
    }
}

TEST_F(ListItemsStreamTest, TheConnectorBetweenCopiedBeatsGoesFirstAndOneToAnUncopiedBeatStays) {
    GoalBeat(1, "A", {100, 200, 240, 100});
    GoalBeat(2, "B", {500, 200, 240, 100});
    GoalBeat(4, "C", {900, 200, 240, 100});
    // mCopiedFirst stays empty here, so the board itself has to find the connectors among the
    // selected beats. Connector 5 ends at beat 4, which is not selected, so three items are
    // written and not four.
    Connector(3, 1, 2);
    Connector(5, 2, 4);
    for (int n : {1, 2})
        mRuru->SelectItemByID(Fixed(n));
    mRuru->Copy();
    const Rect frame = mRuru->FindItem(Fixed(3))->GetRect();
    EXPECT_EQ(QSHex(ItemBox()),
              QSHex(::ItemBox(3, BeatStream(1, "A", Edges(100, 200, 340, 300)) +
                                     BeatStream(2, "B", Edges(500, 200, 740, 300)) +
                                     ConnectorStream(frame))));
}
