// Cut, copy and paste of a board: board items travel on the general clipboard as a list-items
// stream; a paste of files, script text or plain text makes a new item instead.
#include "board/clipboard/QSListItemsStream.h"
#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectMap.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSClipboardConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "text/textinterface/QSTextInterface.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The undo actions of a cut and of a paste.
constexpr int32_t kCutAction = 1049;
constexpr int32_t kPasteAction = 1047;

using QSClipboardType = std::pair<QSFourCharCode, std::string>;

// One entry of a paste's table: the clipboard type it takes and what takes it. A handler answers
// true when it consumed the paste.
struct QSPasteHandler {
    using Handler =
        std::function<bool(const QSGenericPoint<int>&, const QSClipboardType&, QSDisplayBoard*)>;
    QSClipboardType type;
    QSDisplayBoard* board;
    Handler handler;
};

QSClipboardType TypeOf(const QSFourCharCode& type) {
    return {type, type.ToString()};
}

// Files and script text are dropped on the board at the point, as one entry of their type.
bool DropClipboardData(const QSGenericPoint<int>& point, const QSClipboardType& type,
                       QSDisplayBoard* board) {
    QSDragDataMap data;
    data[type.second] = QSClipboard::GetData(type.first, kQSGeneralClipboard);
    board->DropData(data, {0, 0}, point, false);
    return true;
}

// Plain text goes on as the one length-prefixed string a drop of text carries.
bool DropPlainText(const QSGenericPoint<int>& point, const QSClipboardType& type,
                   QSDisplayBoard* board) {
    const std::unique_ptr<QSMemObject> bytes =
        QSClipboard::GetData(type.first, kQSGeneralClipboard);
    auto text = std::make_unique<QSMemObject>(0, 256);
    {
        QSOStream stream(text.get());
        stream.WriteString(bytes ? std::string(bytes->GetData(), bytes->GetLength())
                                 : std::string());
    }
    text->SetPosition(0);
    QSDragDataMap data;
    data[type.second] = std::move(text);
    board->DropData(data, {0, 0}, point, false);
    return true;
}

// Rich text from another program becomes a script scrap beside it, which the scrap's entry,
// tried later, pastes.
bool ConvertRichText(const QSGenericPoint<int>&, const QSClipboardType&, QSDisplayBoard*) {
    if (QSClipboard::HasData(kQSRozavScrapClipboardType, kQSGeneralClipboard))
        return false;
    if (QSClipboardConversions* conversions =
            QSAbstractSingleton<QSClipboardConversions>::Instance())
        conversions->AddClipboardScrap(false);
    return false;
}

// Throws unless the framed object on the clipboard is a list-items stream: anything else is data
// this program cannot take as board items.
void CheckItemBox(QSMemObject& bytes) {
    QSIStream stream(&bytes);
    int32_t length = -1;
    int32_t type = 0;
    stream.ReadInt32(length);
    if (length >= 8)
        stream.ReadInt32(type);
    if (type != QSListItemsStream::kStreamType)
        throw QSException("The board items on the clipboard are in a form that cannot be read.", 0);
}

// The clipboard's board items, offered as "PasteItems" and then read onto the boards.
bool PasteBoardItems(const QSGenericPoint<int>&, const QSClipboardType&, QSDisplayBoard* target) {
    const std::shared_ptr<QSDisplayBoard> board = target->FindSharedBoard();
    if (!board)
        return false;
    QSListItemsStream stream(
        {QSListItemsStream::Count, QSListItemsStream::Items, QSListItemsStream::Post},
        QSListItemsStream::MakeBoardItemFactory(board));
    stream.SetBoard(board);
    const std::unique_ptr<QSMemObject> bytes =
        QSClipboard::GetData(kQSItemBoxClipboardType, kQSGeneralClipboard);
    if (!bytes)
        return false;
    // Data of another kind is refused before anyone is offered it.
    CheckItemBox(*bytes);
    // Made after the stream and the bytes it names, so that it goes first.
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard, const QSMemObject&> token(target, "PasteItems", true,
                                                                        *bytes);
    if (!token.TryAcquire())
        return false;
    QSIStream input(bytes.get());
    input.ReadObject(stream);
    token.AppendParam(std::make_unique<QSTokenParam<QSStreamObjectMap<QSUUID, QSUUID>>>(
        QSStreamObjectMap<QSUUID, QSUUID>(&stream.GetIDMap())));
    return true;
}

} // namespace

std::shared_ptr<QSDisplayBoard> QSDisplayBoard::FindSharedBoard() const {
    if (mScript == nullptr)
        return nullptr;
    return std::dynamic_pointer_cast<QSDisplayBoard>(mScript->FindBoard(mSubscriberID));
}

void QSDisplayBoard::Cut() {
    const QSUndoRecordingScope recording(*this, kCutAction);
    Copy();
    RemoveSelectedItems();
}

void QSDisplayBoard::Copy() {
    const std::shared_ptr<QSDisplayBoard> board = FindSharedBoard();
    if (!board)
        return;
    QSListItemsStream stream(
        {QSListItemsStream::Count, QSListItemsStream::Items, QSListItemsStream::Post},
        QSListItemsStream::MakeBoardItemFactory(board));
    stream.SetBoard(board);
    CopyImp(stream);
    for (const QSUUID& id : GetSelectedItemIDs())
        if (const std::shared_ptr<QSListItem> item = FindListItem(id))
            stream.AddListItem(item);
    QSClipboard::Clear(kQSGeneralClipboard);
    QSClipboard::SetObject(kQSItemBoxClipboardType, stream, kQSGeneralClipboard);
}

void QSDisplayBoard::Paste(const QSGenericPoint<int>& point) {
    UnSelectAllItems();
    const QSUndoRecordingScope recording(*this, kPasteAction);
    const std::vector<QSPasteHandler> table{
        {TypeOf(kQSItemBoxClipboardType), this, PasteBoardItems},
        {TypeOf(kQSRichTextClipboardType), this, ConvertRichText},
        {TypeOf(kQSFileListClipboardType), this, DropClipboardData},
        {TypeOf(kQSRozavScrapClipboardType), this, DropClipboardData},
        {TypeOf(kQSPlainTextClipboardType), this, DropPlainText},
    };
    try {
        for (const QSPasteHandler& entry : table) {
            if (!QSClipboard::HasData(entry.type.first, kQSGeneralClipboard))
                continue;
            if (entry.handler(point, entry.type, entry.board))
                break;
        }
    } catch (const std::exception&) {
        const std::exception_ptr failure = std::current_exception();
        ForEachBoardDelegate([this, &failure](QSDisplayBoardDelegate& delegate) {
            delegate.ReportCommandException(*this, failure);
        });
    }
}
