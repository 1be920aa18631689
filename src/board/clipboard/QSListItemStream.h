// One list item as it travels between boards, documents and collaborators: its identifier, its
// type, the attributes a card shows and its frames on the boards of its script ("lCPY"). Reading
// makes a new item in the reading board's script and notes where it should land on each board.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRect.h"
#include "core/streams/QSStructuredStream.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSDisplayBoard;
class QSListItem;
class QSScript;

class QSListItemStream : public QSStructuredStream {
public:
    using IDMap = std::map<QSUUID, QSUUID>;
    // A frame read from a stream; empty when it was no frame a board can take, so that the
    // board places the item itself.
    using Frame = std::optional<QSGenericRect<int>>;
    using BoardRects = std::map<QSUUID, QSGenericRect<int>>;
    using BoardItems = std::map<QSUUID, std::list<std::pair<std::shared_ptr<QSListItem>, Frame>>>;

    // "lCPY".
    static constexpr int32_t kStreamType = 0x6C435059;
    // A frame is taken only with its origin within this distance of (0, 0) and its sides from 1
    // to this length: no board is larger, and sums of such values stay far from the int limits.
    static constexpr int64_t kFrameLimit = 1000000;

    // With a map of identifiers, the item read takes the identifier the map gives its own, and
    // the ends of a connector are looked up there.
    explicit QSListItemStream(const IDMap* idMap = nullptr);
    QSListItemStream(const QSListItemStream&) = delete;
    QSListItemStream& operator=(const QSListItemStream&) = delete;

    void SetBoard(const std::weak_ptr<QSDisplayBoard>& board) { mBoard = board; }
    void SetListItem(const std::shared_ptr<QSListItem>& item) { mListItem = item; }
    const std::shared_ptr<QSListItem>& GetListItem() const { return mListItem; }
    // The map of one read of a list of items: an identifier on the stream to the identifier of
    // the item made from it. Each item stream keeps its own until it is given one.
    void SetRemap(IDMap* remap) { mRemap = remap != nullptr ? remap : &mOwnRemap; }

    BoardRects GetBoardRects() const { return mBoardRects; }
    BoardItems GetBoardItems() const { return mBoardItems; }
    const QSUUID& GetOriginalID() const { return mOriginalID; }

    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;

    // The frame of four edges when a board can take it; computed in 64 bits, since forged
    // edges overflow an int.
    static Frame FrameFromEdges(int32_t left, int32_t top, int32_t right, int32_t bottom);

private:
    // The board's script when the board is still there.
    QSScript* GetScript() const;
    // The identifier that an identifier on the stream stands for in the reading script.
    QSUUID Remapped(const QSUUID& id) const;

    void ReadID(QSIStream& stream);
    void ReadType(QSIStream& stream);
    void ReadFrames(QSIStream& stream);
    void ReadContent(QSIStream& stream);
    void ReadPeerLinks(QSIStream& stream);
    void WriteFrames(QSOStream& stream) const;
    void WriteContent(QSOStream& stream) const;
    void WritePeerLinks(QSOStream& stream) const;

    std::weak_ptr<QSDisplayBoard> mBoard;
    std::shared_ptr<QSListItem> mListItem;
    BoardRects mBoardRects;
    BoardItems mBoardItems;
    QSUUID mOriginalID = QSUUIDTools::Nil();
    const IDMap* mIDMap; // the caller's, or null
    IDMap mOwnRemap;
    IDMap* mRemap = &mOwnRemap;
};
