/*
 * Reads and writes one list item as a set of keyed members, each handled by a functor from
 * GetReadFunctors or GetWriteFunctors. On reading, the identifier is noted first, then the type
 * makes or resets the item, and the other members fill in its attributes and collect its frames by
 * board. Without a board that still has a script no item is made, and attribute values are read
 * and dropped. The remap ties items together: ReadID and ReadType fill it, and ReadPeerLinks uses
 * it to find the ends of a connector.
 */
#include "board/clipboard/QSListItemStream.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSDisplayData.h"
#include "core/lists/QSListItem.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"

#include <string>

namespace {

enum Key : int32_t {
    kIDKey = 0,
    kTypeKey = 1,
    kTitleKey = 2,
    kPageGoalKey = 3,
    kColorKey = 5,
    kContentKey = 6,
    kFramesKey = 7,
    kPeerLinksKey = 10,
    kFrontCapKey = 11,
    kEndCapKey = 12,
    kGoalLengthKey = 13,
    kStyleIDKey = 14,
};

// Each frame entry: the board's type code and four edges.
constexpr int kFrameEntrySize = 20;
// Types 0 to 7 have lists; 255 (-1) is the type of none. Anything else is read as -1.
constexpr QSListItemType kNoType = -1;

// The attribute's value, created when the item lacks it.
template <typename T>
void SetAttribute(QSListItem& item, const QSAttributeKey<T>& key, const T& value) {
    item.AddAttribute(key);
    if (QSAttributeValue<T>* held = item.GetAttributeValue(key))
        held->SetValue(value);
}

// Writes the attribute's value when the item has the attribute; the member is empty otherwise.
template <typename T, typename Write>
QSStructuredStream::WriteFunctor WhenHeld(int32_t key, const std::shared_ptr<QSListItem>& item,
                                          const QSAttributeKey<T>& attribute, Write write) {
    // The functor holds its own share of the item but only a reference to the key, so the key has
    // to outlive the functor. The attribute is looked up when the functor runs, not when it is
    // made.
    return {key, [item, &attribute, write](QSOStream& stream) {
                if (!item || !item->HasAttribute(attribute))
                    return;
                if (const QSAttributeValue<T>* value = item->GetAttributeValue(attribute))
                    write(stream, value->GetValue());
            }};
}

} // namespace

// The map is kept by pointer and not copied, so it has to outlive the stream.
QSListItemStream::QSListItemStream(const IDMap* idMap)
    : QSStructuredStream(kStreamType), mIDMap(idMap) {}

// The board is locked only for the length of this call, so the pointer returned keeps neither the
// board nor the script alive.
QSScript* QSListItemStream::GetScript() const {
    const std::shared_ptr<QSDisplayBoard> board = mBoard.lock();
    return board ? board->GetScript() : nullptr;
}

QSListItemStream::Frame QSListItemStream::FrameFromEdges(int32_t left, int32_t top, int32_t right,
                                                         int32_t bottom) {
    // Edges 100, 50, 300, 90 give origin (100, 50) and size 200 by 40. Edges -2000000000 and
    // 2000000000 are 4000000000 apart, which an int cannot hold but which is refused here as too
    // wide. Equal or reversed edges give a side below 1 and are refused as well.
    const int64_t width = static_cast<int64_t>(right) - left;
    const int64_t height = static_cast<int64_t>(bottom) - top;
    const auto within = [](int64_t value, int64_t low, int64_t high) {
        return value >= low && value <= high;
    };
    if (!within(left, -kFrameLimit, kFrameLimit) || !within(top, -kFrameLimit, kFrameLimit) ||
        !within(width, 1, kFrameLimit) || !within(height, 1, kFrameLimit))
        return std::nullopt;
    return QSGenericRect<int>(left, top, static_cast<int>(width), static_cast<int>(height));
}

// The caller's map, when there is one, is the only one searched; mRemap is then filled but not
// used for lookups. A nil entry in mRemap means that the identifier was read but no item has been
// made for it yet.
QSUUID QSListItemStream::Remapped(const QSUUID& id) const {
    const IDMap& map = mIDMap != nullptr ? *mIDMap : *mRemap;
    const auto found = map.find(id);
    // An item whose copy was never made (its type unread, the board gone) keeps its identifier.
    if (found == map.end() || found->second == QSUUIDTools::Nil())
        return id;
    return found->second;
}

void QSListItemStream::ReadID(QSIStream& stream) {
    stream >> mOriginalID;
    // Nil marks the identifier as seen until ReadType puts in that of the new item. An entry
    // already there, from an earlier item with the same identifier, is left as it is.
    mRemap->try_emplace(mOriginalID, QSUUIDTools::Nil());
}

void QSListItemStream::ReadType(QSIStream& stream) {
    if (GetScript() == nullptr)
        return;
    int8_t type = 0;
    stream.ReadInt8(type);
    // The byte is signed, so 255 arrives as -1 and 200 as -56. The latter becomes -1 here, as does
    // 9.
    if (type < kNoType || type > 7)
        type = kNoType;
    // An item handed in through SetListItem is set up again in place and keeps its identifier at
    // this point; otherwise a new item gets a fresh one.
    if (mListItem)
        mListItem->InitializeAttributes(type);
    else
        mListItem = std::make_shared<QSListItem>(type, QSUUIDTools::Generate());
    if (mIDMap != nullptr) {
        const auto mapped = mIDMap->find(mOriginalID);
        if (mapped != mIDMap->end())
            mListItem->SetUUID(mapped->second);
    }
    // This has to follow SetUUID, since the identifier noted must be the one the item ends up
    // with. If two items share an identifier on the stream, the later one replaces the earlier one
    // here.
    const auto remapped = mRemap->find(mOriginalID);
    if (remapped != mRemap->end())
        remapped->second = mListItem->GetUUID();
}

void QSListItemStream::ReadFrames(QSIStream& stream) {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return;
    int32_t count = 0;
    stream.ReadInt32(count);
    // An entry is five 32-bit integers, 20 bytes, so the size checked here has to change together
    // with what the loop reads.
    stream.CheckCount(count, kFrameEntrySize);
    for (int32_t n = 0; n < count; ++n) {
        int32_t code = 0, left = 0, top = 0, right = 0, bottom = 0;
        stream.ReadInt32(code).ReadInt32(left).ReadInt32(top).ReadInt32(right).ReadInt32(bottom);
        // The test comes after the whole entry is read, so that the next entry starts at the right
        // place even when there is no item.
        if (!mListItem)
            continue;
        // Only the low byte of the code counts: 0x103 is looked up as 3, and -1 as 255. Boards are
        // found by type because the reading script has identifiers of its own for its lists.
        const QSUUID board = script->GetListID(static_cast<QSListItemType>(code & 0xFF));
        if (board == QSUUIDTools::Nil())
            continue;
        const Frame frame = FrameFromEdges(left, top, right, bottom);
        // A refused frame adds nothing to the board's rectangle, but the item is still listed
        // below, with an empty frame. A second frame on the same board widens the rectangle even
        // though the item is not listed again.
        if (frame) {
            const auto [kept, added] = mBoardRects.try_emplace(board, *frame);
            if (!added)
                kept->second = QSGenericRect<int>::Union(kept->second, *frame);
        }
        auto& items = mBoardItems[board];
        // A board named twice gets the item once, at its first frame.
        bool listed = false;
        for (const auto& entry : items)
            listed = listed || entry.first == mListItem;
        if (!listed)
            items.emplace_back(mListItem, frame);
    }
}

void QSListItemStream::ReadContent(QSIStream& stream) {
    // The first integer is only looked at: -1 stands for an absent scrap, and the attribute is
    // then left alone. For anything else the stream goes back to the start, because ReadObject has
    // to read that integer itself.
    const int start = stream.Tell();
    int32_t length = -1;
    stream.ReadInt32(length);
    if (length == -1)
        return;
    stream.Seek(start);
    auto scrap = std::make_shared<QSSPScrapText>();
    stream.ReadObject(*scrap);
    if (mListItem)
        SetAttribute(*mListItem, QSListItemKeys::kContent, scrap);
}

void QSListItemStream::ReadPeerLinks(QSIStream& stream) {
    QSUUID first = QSUUIDTools::Nil();
    QSUUID last = QSUUIDTools::Nil();
    stream >> first >> last;
    if (!mListItem)
        return;
    // The ends go around whatever links the item already holds: a held list of m with ends a and b
    // becomes a, m, b. The ends are translated right away, so without a caller's map an item has
    // to come earlier in the stream than the connector to be found.
    std::list<QSUUID> links;
    links.push_back(Remapped(first));
    if (const auto* held = mListItem->GetAttributeValue(QSListItemKeys::kPeerLinks))
        links.insert(links.end(), held->GetValue().begin(), held->GetValue().end());
    links.push_back(Remapped(last));
    SetAttribute(*mListItem, QSListItemKeys::kPeerLinks, links);
}

std::vector<QSStructuredStream::ReadFunctor> QSListItemStream::GetReadFunctors() {
    // Both makers return functors that hold this stream by pointer and the key by reference, so
    // neither may go away before the functors do. The value is read before the item is tested,
    // which moves the stream on even when there is no item.
    const auto string = [this](const QSAttributeKey<std::string>& key) {
        return [this, &key](QSIStream& stream) {
            std::string value;
            stream.ReadString(value);
            if (mListItem)
                SetAttribute(*mListItem, key, value);
        };
    };
    const auto number = [this](const QSAttributeKey<double>& key) {
        return [this, &key](QSIStream& stream) {
            double value = 0;
            stream.ReadDouble(value);
            if (mListItem)
                SetAttribute(*mListItem, key, value);
        };
    };
    // The identifier and the type lead the list because the other members need the item that
    // ReadType makes. The order is not that of the key numbers, and GetWriteFunctors lists its
    // members in this same order.
    return {
        {kIDKey, [this](QSIStream& s) { ReadID(s); }},
        {kTypeKey, [this](QSIStream& s) { ReadType(s); }},
        {kPageGoalKey, number(QSListItemKeys::kPageGoal)},
        {kGoalLengthKey, number(QSListItemKeys::kGoalLength)},
        {kStyleIDKey,
         [this](QSIStream& stream) {
             int32_t value = 0;
             stream.ReadInt32(value);
             if (mListItem)
                 SetAttribute(*mListItem, QSListItemKeys::kStyleID, static_cast<int>(value));
         }},
        {kColorKey,
         [this](QSIStream& stream) {
             QSColor color;
             color.ReadFromStream(stream);
             if (mListItem)
                 SetAttribute(*mListItem, QSListItemKeys::kColor, color);
         }},
        {kFramesKey, [this](QSIStream& s) { ReadFrames(s); }},
        {kTitleKey, string(QSListItemKeys::kTitle)},
        {kContentKey, [this](QSIStream& s) { ReadContent(s); }},
        {kPeerLinksKey, [this](QSIStream& s) { ReadPeerLinks(s); }},
        {kFrontCapKey, string(QSListItemKeys::kFrontCap)},
        {kEndCapKey, string(QSListItemKeys::kEndCap)},
    };
}

void QSListItemStream::WriteFrames(QSOStream& stream) const {
    QSScript* const script = GetScript();
    if (script == nullptr || !mListItem)
        return;
    const std::list<QSUUID> boards = mListItem->GetDisplayBoardIDs();
    stream.WriteInt32(static_cast<int32_t>(boards.size()));
    for (const QSUUID& board : boards) {
        stream.WriteInt32(script->GetListType(board));
        // The count is already written, so a board without display data for the item still has to
        // get its entry, with a default rectangle.
        const auto shown =
            std::dynamic_pointer_cast<QSDisplayData>(mListItem->FindDisplayItem(board));
        stream.WriteRect(shown ? shown->GetRect() : QSGenericRect<int>());
    }
}

// Uses mListItem without a test, so it may run only when there is an item; the functor makes sure
// of that through held. The same goes for WritePeerLinks.
void QSListItemStream::WriteContent(QSOStream& stream) const {
    const auto* content = mListItem->GetAttributeValue(QSListItemKeys::kContent);
    const QSSPScrapText* scrap = content != nullptr ? content->GetValue().get() : nullptr;
    // A scrap without a text has nothing to store: it goes as an absent one.
    stream.WriteObject(scrap != nullptr && scrap->GetText() != nullptr ? scrap : nullptr);
}

void QSListItemStream::WritePeerLinks(QSOStream& stream) const {
    const auto* links = mListItem->GetAttributeValue(QSListItemKeys::kPeerLinks);
    // A connector without ends has nothing to carry: its member stays empty.
    if (links == nullptr || links->GetValue().empty())
        return;
    // Only the two ends travel. Links between them are left out, and a list of one identifier is
    // written as both ends.
    stream << links->GetValue().front() << links->GetValue().back();
}

std::vector<QSStructuredStream::WriteFunctor> QSListItemStream::GetWriteFunctors() const {
    const std::shared_ptr<QSListItem>& item = mListItem;
    const auto string = [](QSOStream& stream, const std::string& value) {
        stream.WriteString(value);
    };
    const auto number = [](QSOStream& stream, double value) { stream.WriteDouble(value); };
    // Tested while the list of functors is being built, unlike the test in WhenHeld, so the item
    // and these attributes have to be in place before GetWriteFunctors is called.
    const auto held = [&item](const QSKeyBase& key) { return item && item->HasAttribute(key); };
    return {
        {kIDKey,
         [item](QSOStream& stream) {
             if (item)
                 stream << item->GetUUID();
         }},
        {kTypeKey,
         [item](QSOStream& stream) {
             if (item)
                 stream.WriteInt8(item->GetType());
         }},
        WhenHeld(kPageGoalKey, item, QSListItemKeys::kPageGoal, number),
        WhenHeld(kGoalLengthKey, item, QSListItemKeys::kGoalLength, number),
        WhenHeld(kStyleIDKey, item, QSListItemKeys::kStyleID,
                 [](QSOStream& stream, int value) { stream.WriteInt32(value); }),
        WhenHeld(kColorKey, item, QSListItemKeys::kColor,
                 [](QSOStream& stream, const QSColor& color) { color.WriteToStream(stream); }),
        {kFramesKey, [this](QSOStream& s) { WriteFrames(s); }},
        WhenHeld(kTitleKey, item, QSListItemKeys::kTitle, string),
        {kContentKey,
         [this, in = held(QSListItemKeys::kContent)](QSOStream& s) {
             if (in)
                 WriteContent(s);
         }},
        {kPeerLinksKey,
         [this, in = held(QSListItemKeys::kPeerLinks)](QSOStream& s) {
             if (in)
                 WritePeerLinks(s);
         }},
        WhenHeld(kFrontCapKey, item, QSListItemKeys::kFrontCap, string),
        WhenHeld(kEndCapKey, item, QSListItemKeys::kEndCap, string),
    };
}
