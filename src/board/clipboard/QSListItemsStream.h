// A set of list items as the board clipboard carries them ("bCPY"): their count, each item as
// a whole item stream, and a closing member whose reading puts the items on the boards of the
// reading script, centred in the visible part of each board, in front and selected.
#pragma once

#include "board/clipboard/QSListItemStream.h"
#include "core/streams/QSStructuredStream.h"

#include <functional>
#include <list>
#include <memory>
#include <vector>

class QSDisplayBoard;
class QSListItem;

class QSListItemsStream : public QSStructuredStream {
public:
    // The members a stream reads and writes; each value is also the member's key.
    enum QSListItemsStreamAttributes : int32_t { Count = 0, Items = 1, Post = 2 };
    // Makes the stream of one item: of the given one when writing, of none when reading.
    using ItemStreamFactory =
        std::function<std::shared_ptr<QSListItemStream>(const std::shared_ptr<QSListItem>&)>;

    // "bCPY".
    static constexpr int32_t kStreamType = 0x62435059;

    // Item streams that know the board and the item; the clipboard's streams are made so.
    static ItemStreamFactory MakeBoardItemFactory(const std::weak_ptr<QSDisplayBoard>& board);

    // Members in the order given; values that name no member are passed over.
    QSListItemsStream(const std::vector<QSListItemsStreamAttributes>& attributes,
                      ItemStreamFactory factory);
    QSListItemsStream(const QSListItemsStream&) = delete;
    QSListItemsStream& operator=(const QSListItemsStream&) = delete;

    // A null board changes nothing.
    void SetBoard(const std::shared_ptr<QSDisplayBoard>& board);
    // Null items are passed over.
    void AddListItem(const std::shared_ptr<QSListItem>& item);
    // What this read made of each identifier on the stream: nil for an item not made.
    QSListItemStream::IDMap& GetIDMap() { return mIDMap; }
    // Each item read, in the order read.
    const std::list<std::shared_ptr<QSListItem>>& GetReadItems() const { return mReadItems; }

    // Items are placed only once the whole stream has been read, so that a stream that fails
    // part way adds nothing.
    void Read(QSIStream& stream) override;
    std::vector<ReadFunctor> GetReadFunctors() override { return mReadFunctors; }
    std::vector<WriteFunctor> GetWriteFunctors() const override { return mWriteFunctors; }

private:
    void ReadItems(QSIStream& stream);
    void WriteItems(QSOStream& stream) const;
    // Puts each item read on the boards its frames name.
    void PlaceItems();

    int32_t mItemCount = 0;
    std::list<std::shared_ptr<QSListItem>> mItems;
    std::weak_ptr<QSDisplayBoard> mBoard;
    QSListItemStream::BoardRects mBoardRects;
    QSListItemStream::BoardItems mBoardItems;
    std::list<std::shared_ptr<QSListItem>> mReadItems;
    // One map for each read, so that no paste sees the identifiers an earlier one made.
    QSListItemStream::IDMap mIDMap;
    // Set by the closing member; the items are placed once, after the read.
    bool mPlaceRequested = false;
    bool mPlaced = false;
    std::vector<ReadFunctor> mReadFunctors;
    std::vector<WriteFunctor> mWriteFunctors;
    ItemStreamFactory mItemStreamFactory;
};
