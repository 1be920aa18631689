/*
 * Writes a set of list items as one stream and, on reading, rebuilds them and places them on their
 * boards. The constructor turns the chosen members into functors, and the factory supplies a
 * stream for each single item. ReadItems only collects items, rectangles and frames; Read calls
 * PlaceItems afterwards if the closing member was met. The count has to be read before the items,
 * because it drives their loop.
 */
#include "board/clipboard/QSListItemsStream.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/document/QSScript.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

// The undo action of adding items.
constexpr int32_t kAddItemsAction = 1047;
// The least an item stream takes: its type code, its length and one member header.
constexpr int kItemStreamMinimumSize = 16;

// The centre of b less the centre of a, each half truncated toward zero.
int64_t CentreOffset(int64_t bOrigin, int64_t bSize, int64_t aOrigin, int64_t aSize) {
    // This is the move that centres a in b. With b at 100 and 301 wide and a at 10 and 51 wide it
    // is 100 + 150 - 10 - 25 = 215, which puts a at 225.
    return bOrigin + bSize / 2 - aOrigin - aSize / 2;
}

// Clamping keeps a huge sum huge: 5000000000 becomes 2147483647, which FrameFromEdges refuses,
// where a plain cast could wrap round to a value it would take.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

} // namespace

QSListItemsStream::QSListItemsStream(const std::vector<QSListItemsStreamAttributes>& attributes,
                                     ItemStreamFactory factory)
    : QSStructuredStream(kStreamType), mItemStreamFactory(std::move(factory)) {
    // The functors keep the order given and hold this stream by pointer. If Count is left out,
    // mItemCount stays 0 and no items are read.
    for (const QSListItemsStreamAttributes attribute : attributes) {
        switch (attribute) {
        case Count:
            mReadFunctors.push_back({Count, [this](QSIStream& s) { s.ReadInt32(mItemCount); }});
            mWriteFunctors.push_back({Count, [this](QSOStream& s) {
                                          s.WriteInt32(static_cast<int32_t>(mItems.size()));
                                      }});
            break;
        case Items:
            mReadFunctors.push_back({Items, [this](QSIStream& s) { ReadItems(s); }});
            mWriteFunctors.push_back({Items, [this](QSOStream& s) { WriteItems(s); }});
            break;
        case Post:
            // The text is read only to move past it; that the member is there at all is what asks
            // for placing.
            mReadFunctors.push_back({Post, [this](QSIStream& s) {
                                         std::string post;
                                         s.ReadString(post);
                                         mPlaceRequested = true;
                                     }});
            mWriteFunctors.push_back({Post, [](QSOStream& s) { s.WriteString("Post"); }});
            break;
        }
    }
}

QSListItemsStream::ItemStreamFactory
QSListItemsStream::MakeBoardItemFactory(const std::weak_ptr<QSDisplayBoard>& board) {
    // The factory holds the board weakly, so a kept factory does not keep a closed board alive.
    return [board](const std::shared_ptr<QSListItem>& item) {
        auto stream = std::make_shared<QSListItemStream>();
        stream->SetBoard(board);
        stream->SetListItem(item);
        return stream;
    };
}

void QSListItemsStream::Read(QSIStream& stream) {
    QSStructuredStream::Read(stream);
    if (mPlaceRequested)
        PlaceItems();
}

void QSListItemsStream::SetBoard(const std::shared_ptr<QSDisplayBoard>& board) {
    if (board)
        mBoard = board;
}

void QSListItemsStream::AddListItem(const std::shared_ptr<QSListItem>& item) {
    if (item)
        mItems.push_back(item);
}

void QSListItemsStream::WriteItems(QSOStream& stream) const {
    // Last to first: the first item is read last, so its frame is the one each board keeps.
    for (auto item = mItems.rbegin(); item != mItems.rend(); ++item)
        if (const std::shared_ptr<QSListItemStream> itemStream = mItemStreamFactory(*item))
            itemStream->Write(stream);
}

void QSListItemsStream::ReadItems(QSIStream& stream) {
    if (const std::shared_ptr<QSDisplayBoard> board = mBoard.lock()) {
        // The recording ends with this block, so it covers the deselection but not the reads that
        // follow.
        const QSUndoRecordingScope recording(*board, kAddItemsAction);
        board->UnSelectAllItems();
    }
    // A count the member's bytes cannot hold is forged.
    stream.CheckCount(mItemCount, kItemStreamMinimumSize);
    for (int32_t n = 0; n < mItemCount; ++n) {
        const std::shared_ptr<QSListItemStream> itemStream = mItemStreamFactory(nullptr);
        if (!itemStream)
            return;
        // Has to come before Read, which fills the map. Sharing one map lets a connector find the
        // items read before it.
        itemStream->SetRemap(&mIDMap);
        const int start = stream.Tell();
        itemStream->Read(stream);
        // An item of another type code is not read, nor is anything after it.
        if (stream.Tell() == start)
            return;
        if (itemStream->GetListItem())
            mReadItems.push_back(itemStream->GetListItem());
        // A later item replaces the rectangle rather than widening it. Items A, B, C are written
        // as C, B, A, so A's rectangle stays where A has one for that board.
        for (const auto& [board, rect] : itemStream->GetBoardRects())
            mBoardRects.insert_or_assign(board, rect);
        for (auto& [board, items] : itemStream->GetBoardItems()) {
            auto& kept = mBoardItems[board];
            kept.insert(kept.end(), items.begin(), items.end());
        }
    }
}

void QSListItemsStream::PlaceItems() {
    const std::shared_ptr<QSDisplayBoard> board = mBoard.lock();
    QSScript* const script = board ? board->GetScript() : nullptr;
    if (script == nullptr || mPlaced)
        return;
    // Set before any item is placed, so a second read on this stream places nothing. A missing
    // board or script returns earlier and leaves it unset.
    mPlaced = true;
    const QSNotificationFilterScope blockEverything;
    for (const auto& [id, items] : mBoardItems) {
        const auto target = std::dynamic_pointer_cast<QSDisplayBoard>(script->FindBoard(id));
        if (!target)
            continue;
        // A board without a rectangle has no usable frame among its items either, so the zero move
        // is never applied to one.
        int64_t dx = 0;
        int64_t dy = 0;
        const auto framed = mBoardRects.find(id);
        if (framed != mBoardRects.end()) {
            const QSGenericRect<int> visible = QSGenericRect<int>::Intersection(
                target->GetActiveVisibleArea(), target->GetDisplayArea());
            const QSGenericRect<int>& r = framed->second;
            dx = CentreOffset(visible.x, visible.width, r.x, r.width);
            dy = CentreOffset(visible.y, visible.height, r.y, r.height);
        }
        // All items of a board move by the same dx and dy, which keeps their positions relative to
        // each other. They come in the order read, so the last one read is pushed to the front
        // last.
        for (const auto& [item, frame] : items) {
            // A frame that the move takes past the limits is left to the board to place, as a
            // frame read so would be.
            const QSListItemStream::Frame moved =
                frame ? QSListItemStream::FrameFromEdges(ClampToInt(frame->x + dx),
                                                         ClampToInt(frame->y + dy),
                                                         ClampToInt(frame->x + dx + frame->width),
                                                         ClampToInt(frame->y + dy + frame->height))
                      : std::nullopt;
            const std::shared_ptr<QSItem> shown =
                target->CreateDefaultItem(item, moved ? &*moved : nullptr);
            // An item for which the board makes no display item is neither brought to the front
            // nor selected, and the rest are still placed.
            if (!shown)
                continue;
            shown->SetEditState(QSItem::kNotEditing);
            target->PushListItemToFront(item->GetUUID());
            target->SelectItemByID(item->GetUUID());
        }
    }
}
