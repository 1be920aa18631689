// What a drag or a paste brings to a board: image files become beats showing the picture, board
// items move or come over from another board, and text becomes a new beat.
#include "board/clipboard/QSListItemStream.h"
#include "board/items/QSCardContent.h"
#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/files/QSFileSpec.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboardImp.h"
#include "editing/commands/QSInsertImageCommand.h"
#include "engine/copy/PgEngineCopy.h"
#include "enginetext/scrap/QSDropItems.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/textinterface/QSTextInterface.h"

#include <algorithm>
#include <list>
#include <memory>
#include <string>

namespace {

// The change code under which the items made from dropped files are reported.
constexpr int32_t kDroppedFilesChange = 1065;
// The selection before a drop of image files, a std::list<QSUUID>.
constexpr int32_t kSelectionBeforeChange = 1064;
// The undo action of a drop of image files.
constexpr int32_t kDropImageAction = 1069;
// The kind of item a drop makes: a beat card.
constexpr int kBeatKind = 2;
// Items made from dropped files stand this far apart, one below the other.
constexpr int kDroppedFileSpacing = 10;
// A drop of board items: a count, then each identifier as a string of at least its length.
constexpr int kIdentifierMinimumSize = 4;

QSRangeSpecStartOrEnd StartOfText() {
    return QSRangeSpecStartOrEnd(0, QSDocumentRangeSpec());
}

std::list<QSUUID> ReadIdentifiers(QSMemObject& data) {
    QSIStream stream(&data);
    int32_t count = 0;
    stream.ReadInt32(count);
    stream.CheckCount(count, kIdentifierMinimumSize);
    std::list<QSUUID> ids;
    for (int32_t n = 0; n < count; ++n) {
        QSUUID id = QSUUIDTools::Nil();
        stream >> id;
        ids.push_back(id);
    }
    return ids;
}

} // namespace

bool QSDisplayBoard::DropData(const QSDragDataMap& data, const QSGenericPoint<int>& from,
                              const QSGenericPoint<int>& to, bool sameBoard) {
    if (QSMemObject* files = QSDropItems::Find(data, kQSFileListClipboardType)) {
        DropFiles(*files);
        return false;
    }
    if (QSMemObject* items = QSDropItems::Find(data, kQSItemBoxClipboardType)) {
        const std::list<QSUUID> ids = ReadIdentifiers(*items);
        if (sameBoard)
            MoveItems(ids, from, to);
        else
            AddDroppedItems(to, ids);
        return ids.size() >= 2;
    }
    if (QSMemObject* scrap = QSDropItems::Find(data, kQSRozavScrapClipboardType))
        AddItemFromText(*scrap, kQSRozavScrapClipboardType.ToString(), to);
    else if (QSMemObject* text = QSDropItems::Find(data, kQSPlainTextClipboardType))
        AddItemFromText(*text, kQSPlainTextClipboardType.ToString(), to);
    return false;
}

void QSDisplayBoard::DropFiles(QSMemObject& files) {
    if (mScript == nullptr || !mScript->GetSPText())
        return;
    const std::vector<std::string> paths = QSDropItems::ReadFilePaths(files);
    // The new beats and the selection they leave undo as one step.
    const QSUndoRecordingScope recording(*this, kDropImageAction, false);
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&mSubscriberID));
    const std::deque<QSUUID>& before = GetSelectedItemIDs();
    const std::list<QSUUID> selectedBefore(before.begin(), before.end());
    SetUndoValue(kSelectionBeforeChange, reinterpret_cast<std::intptr_t>(&selectedBefore));
    UnSelectAllItems();
    QSGenericPoint<int> point = mCurrentPoint;
    std::list<QSUUID> added;
    for (const std::string& path : paths) {
        const QSUUID id = AddNewItem(point, kBeatKind);
        const std::shared_ptr<QSListItem> item = FindListItem(id);
        // The picture goes into the beat's card on the Ruru Rired; a path that finds no such card
        // is passed over.
        const QSUUID ruruID = mScript->GetListID(0);
        const auto ruru = std::dynamic_pointer_cast<QSDisplayBoard>(mScript->FindBoard(ruruID));
        const auto card =
            item ? std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(ruruID)) : nullptr;
        if (card)
            card->UpdateLayout();
        const QSAttributeControlSpec* control = card ? card->FindControlSpec("Content") : nullptr;
        const std::shared_ptr<QSSPScrapText> content =
            ruru && control != nullptr ? ContentToFill(*item) : nullptr;
        if (!content)
            continue;
        if (auto* title = item->GetAttributeValue(QSListItemKeys::kTitle))
            title->SetValue(QSFileSpec(path).GetName());
        QSRozavText& text = *content->GetText();
        text.Drawing().SetPageAreaBounds(control->mRect);
        QSInsertImageCommand(content->GetSharedText(), path).Execute();
        // An empty insertion lays the text out again; the card then fits the picture's height.
        text.InsertText("", QSSelectionRangeSpec(), false, false);
        QSGenericRect<int> rect = card->GetRect();
        const int64_t height = int64_t{rect.height} +
                               PgEngineGetDocHeight(text.GetRozavRef(), true) -
                               control->mRect.height;
        if (height >= 1 && height <= QSListItemStream::kFrameLimit)
            rect.height = static_cast<int>(height);
        ruru->SetItemRect(*card, rect, false);
        added.push_back(id);
        point.y += rect.height + kDroppedFileSpacing;
        const QSCollabCommandBatch transaction;
        QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const std::string&,
                                  const QSSPScrapText&>
            token(this, "SetListItemScrap", true, id, "Content", *content);
        token.TryAcquire();
    }
    SetUndoValue(kDroppedFilesChange, reinterpret_cast<std::intptr_t>(&added));
    for (const QSUUID& id : added) {
        PushListItemToFront(id);
        SelectItemByID(id);
    }
}

void QSDisplayBoard::AddItemFromText(QSMemObject& data, const std::string& type,
                                     const QSGenericPoint<int>& point) {
    // The text is read before anything is offered or made, so that data that cannot be read
    // adds nothing.
    const bool isScrap = type == kQSRozavScrapClipboardType.ToString();
    QSSPScrapText scrap;
    std::string plain;
    if (isScrap) {
        QSIStream stream(&data);
        stream.ReadObject(scrap);
        if (scrap.GetText() == nullptr)
            return;
    } else {
        plain = QSDropItems::ReadString(data);
        std::replace(plain.begin(), plain.end(), '\n', '\r');
    }
    // Made before the token that carries it, so that it outlives the token.
    QSListItemStream itemStream;
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard> token(this, "PasteItem", true);
    if (!token.TryAcquire())
        return;
    UnSelectAllItems();
    const QSUUID id = AddNewItem(point, kBeatKind);
    const std::shared_ptr<QSListItem> item = FindListItem(id);
    const std::shared_ptr<QSSPScrapText> content = item ? ContentToFill(*item) : nullptr;
    QSRozavText* const text = content ? content->GetText() : nullptr;
    if (text == nullptr)
        return;
    if (isScrap)
        text->PasteScrapText(scrap, QSSelectionRangeSpec(), false);
    else
        text->InsertText(plain, QSSelectionRangeSpec(), false, false);
    text->Selection().SetSelection(StartOfText(), false);
    for (const QSUUID& boardID : item->GetDisplayBoardIDs()) {
        const auto board = std::dynamic_pointer_cast<QSDisplayBoard>(mScript->FindBoard(boardID));
        const auto card = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(boardID));
        if (board && card)
            board->FitItemToPastedContent(*card, type);
    }
    if (!FindItemEntry(id))
        return;
    itemStream.SetBoard(FindSharedBoard());
    itemStream.SetListItem(item);
    token.AppendParam(std::make_unique<QSTokenParam<const QSListItemStream&>>(itemStream));
    token.Complete();
    const std::shared_ptr<QSDisplayData> shown = FindDisplayData(id);
    if (shown && !shown->HasFocus())
        SelectOnlyItem(item);
}
