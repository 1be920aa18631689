// The commands other writers send, applied to the shared script's boards.
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"

#include "board/clipboard/QSListItemStream.h"
#include "board/clipboard/QSListItemsStream.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSCommandNames.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/streams/QSStreamObjectMap.h"
#include "enginetext/embedded/QSEmbeddedImageToText.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>

namespace {

// Received coordinates are taken only as far as a board reaches: sums of such values stay far
// from the int limits in every rule that places a card.
constexpr std::int64_t kCoordinateLimit = QSListItemStream::kFrameLimit;

// Takes 64 bits so that callers can pass sums and differences of received 32-bit values before
// anything is narrowed to int. Both ends of the range are allowed.
bool WithinLimit(std::int64_t value) {
    return value >= -kCoordinateLimit && value <= kCoordinateLimit;
}

// The change codes of a card's attribute that a collaborator sets: the card's identifier, the
// attribute's value, and the change itself.
constexpr std::int32_t kChangingItem = 1070;
// Both this code and kChangingItem carry an address rather than a number, so the object behind it
// has to be alive while the board handles the undo value.
constexpr std::int32_t kChangingValue = 1071;
// Set last and with the value 0, once the two codes above have named the card and the attribute.
constexpr std::int32_t kValueChanged = 1072;

// The list type HandleSetListItemPageGoal gives a beat it has to create, and the one it asks the
// board's item factory to translate into a display item type.
constexpr QSListItemType kBeatListType = 1;

// A damaged argument drops its command.
class DroppedCommand : public std::exception {
public:
    // HandleRemoteCommand catches this type ahead of std::exception, its base, and prints nothing
    // for it. With the catch clauses in the other order, every damaged argument would be reported
    // on the error stream.
    const char* what() const noexcept override { return "damaged argument"; }
};

// Identifiers travel as text. Both an exhausted stream and a text that does not parse drop the
// command, so a handler that gets a value back has a well-formed identifier, though not
// necessarily one of a card that exists.
QSUUID ReadIdentifier(QSIStream& stream) {
    if (!stream.CanRead())
        throw DroppedCommand();
    std::string text;
    stream.ReadString(text);
    QSUUID id = QSUUIDTools::Nil();
    if (!QSUUIDTools::FromString(text, id))
        throw DroppedCommand();
    return id;
}

// The four bytes are asked for before the read, so that a command cut short is stopped here and
// does not go on with the 0 that value starts from.
std::int32_t ReadInt(QSIStream& stream) {
    std::int32_t value = 0;
    stream.CheckRemaining(4);
    stream.ReadInt32(value);
    return value;
}

// The coordinates are read in two statements to fix their order on the stream, x before y, and
// both are consumed before either is judged.
QSGenericPoint<int> ReadPoint(QSIStream& stream) {
    const std::int32_t x = ReadInt(stream);
    const std::int32_t y = ReadInt(stream);
    if (!WithinLimit(x) || !WithinLimit(y))
        throw DroppedCommand();
    return {x, y};
}

// Left, top, right and bottom; the sides in 64 bits, since forged edges overflow an int.
QSGenericRect<int> ReadRect(QSIStream& stream) {
    // The wire carries edges, the result a corner and a size: 10, 20, 110, 70 becomes x 10, y 20,
    // width 100, height 50. With left at -2000000000 and right at 2000000000 the width is
    // 4000000000, which 64 bits hold and the limit then refuses.
    const std::int64_t left = ReadInt(stream);
    const std::int64_t top = ReadInt(stream);
    const std::int64_t right = ReadInt(stream);
    const std::int64_t bottom = ReadInt(stream);
    for (const std::int64_t value : {left, top, right, bottom, right - left, bottom - top})
        if (!WithinLimit(value))
            throw DroppedCommand();
    // Narrowing loses nothing here, because the loop has already held the edges and both sides to
    // the coordinate limit.
    return QSGenericRect<int>(static_cast<int>(left), static_cast<int>(top),
                              static_cast<int>(right - left), static_cast<int>(bottom - top));
}

// The attribute of the item named on the wire, through its principal as every key but
// "Principal"; empty when the item has none.
std::shared_ptr<QSValueBase> FindNamedValue(QSListItem& item, const std::string& name) {
    // Stays empty when no key matches, which callers treat like a missing card.
    std::shared_ptr<QSValueBase> found;
    // Follows the principals to the last one and searches only there: if A's principal is B and
    // B's is C, the value returned is C's. The walk also ends when a principal leads back to the
    // item it started from. "Principal" itself is looked up on the item, since following it would
    // lose the very link that was asked for.
    QSListItem* holder = &item;
    std::shared_ptr<QSListItem> principal;
    if (name != "Principal")
        while ((principal = holder->GetPrincipal()) != nullptr && principal.get() != &item)
            holder = principal.get();
    // The callback hands out the value by reference only, so the shared pointer is fetched again
    // by key. Once a match is found, later keys are passed over.
    holder->ForEachAttribute([&found, &name, holder](const QSKeyBase& key, QSValueBase&) {
        if (!found && key.GetName() == name)
            found = holder->GetSharedValue(key);
    });
    return found;
}

// The card a command names and its attribute of the key that follows; the value is empty when
// the script lacks the card or the card the attribute.
struct NamedAttribute {
    // Filled even when the two pointers stay empty, so the identifier can be used whether or not
    // the card was found.
    QSUUID id;
    std::shared_ptr<QSListItem> item;
    std::shared_ptr<QSValueBase> value;
};

// Reads the identifier and then the key, and leaves the stream at the new value for the handler to
// read. A value is looked up only on a card that was found, so a value that is set implies that
// item is set too.
NamedAttribute ReadNamedAttribute(QSDisplayBoard& board, QSIStream& stream) {
    NamedAttribute attribute{ReadIdentifier(stream), nullptr, nullptr};
    std::string key;
    stream.ReadString(key);
    QSScript* const script = board.GetScript();
    attribute.item = script != nullptr ? script->FindListItem(attribute.id) : nullptr;
    if (attribute.item)
        attribute.value = FindNamedValue(*attribute.item, key);
    return attribute;
}

} // namespace

// Fills the table HandleRemoteCommand looks names up in. A new remote command needs an entry here
// as well as its handler; without the entry the command is left with the caller.
void QSDisplayBoardCollabCmdDelegate::InitializeCommandHandlers() {
    using namespace QSCommandNames;
    const std::pair<std::string_view, Handler> handlers[] = {
        {kUpdateDisplayBoardSelections, &QSDisplayBoardCollabCmdDelegate::HandleUpdateSelections},
        {kSelectItem, &QSDisplayBoardCollabCmdDelegate::HandleSelectItem},
        {kUnSelectItem, &QSDisplayBoardCollabCmdDelegate::HandleUnSelectItem},
        {kAddItem, &QSDisplayBoardCollabCmdDelegate::HandleAddItem},
        {kAddItems, &QSDisplayBoardCollabCmdDelegate::HandleAddItems},
        {kRemoveItem, &QSDisplayBoardCollabCmdDelegate::HandleRemoveItem},
        {kPasteItems, &QSDisplayBoardCollabCmdDelegate::HandlePasteItems},
        {kPasteItem, &QSDisplayBoardCollabCmdDelegate::HandlePasteItem},
        {kMoveItemRect, &QSDisplayBoardCollabCmdDelegate::HandleMoveItemRect},
        {kSetItemRect, &QSDisplayBoardCollabCmdDelegate::HandleSetItemRect},
        {kToggleSnapToGrid, &QSDisplayBoardCollabCmdDelegate::HandleToggleSnapToGrid},
        {kSetListItemColor, &QSDisplayBoardCollabCmdDelegate::HandleSetListItemColor},
        {kSetListItemString, &QSDisplayBoardCollabCmdDelegate::HandleSetListItemString},
        {kSetListItemScrap, &QSDisplayBoardCollabCmdDelegate::HandleSetListItemScrap},
        {kSetListItemPageGoal, &QSDisplayBoardCollabCmdDelegate::HandleSetListItemPageGoal},
        {kDisplayBoardAddImage, &QSDisplayBoardCollabCmdDelegate::HandleAddImage},
        {kDisplayBoardStartUndoRecording,
         &QSDisplayBoardCollabCmdDelegate::HandleStartUndoRecording},
        {kDisplayBoardStopUndoRecording, &QSDisplayBoardCollabCmdDelegate::HandleStopUndoRecording},
    };
    // The constants are string views while the map owns its keys, hence the explicit string.
    // Should a name appear twice, emplace keeps the first handler.
    for (const auto& [name, handler] : handlers)
        mCommandHandlers.emplace(std::string(name), handler);
}

void QSDisplayBoardCollabCmdDelegate::HandleRemoteCommand(
    std::unique_ptr<QSRemoteCommandState>& state) {
    // Declared outside the try block so that it runs after the catch clauses, which still read the
    // command's name from mRemoteState. It runs on every way out, so no command outlives its call.
    const QSScopedAction destroyState([this] { mRemoteState.reset(); });
    if (!state || !IsBoardCommand(state->GetName()))
        return;
    const auto handler = mCommandHandlers.find(state->GetName());
    if (handler == mCommandHandlers.end())
        return;
    // From here on the command belongs to the delegate. The caller's pointer takes over the
    // member's former content, which is empty because each command is cleared when its call ends.
    std::swap(state, mRemoteState);
    try {
        // Every board command starts with the identifier of its board. Reading it here leaves the
        // stream at the command's own arguments, where the handlers begin.
        const QSUUID boardID = ReadIdentifier(mRemoteState->GetStream());
        if (!GetCollabController())
            return;
        // Covers the whole handler, so that applying someone else's change does not post as a
        // local edit would. The handlers that do have something to announce open an inner scope
        // with false around the dispatch.
        const QSNotificationFilterScope postNothing(true);
        QSSPText* const text = mRemoteState->GetText().get();
        QSScript* const script = text != nullptr ? text->GetScript() : nullptr;
        const auto board =
            script != nullptr
                ? std::dynamic_pointer_cast<QSDisplayBoard>(script->FindBoard(boardID))
                : nullptr;
        if (!board)
            return;
        // The state gets a bare pointer. The shared pointer in this block keeps the board alive
        // until the handler returns.
        mRemoteState->SetBoard(board.get());
        (this->*handler->second)();
    } catch (const DroppedCommand&) {
        // A damaged identifier or coordinate: the command is not applied.
    } catch (const QSException& e) {
        std::cerr << "Unable to apply the board command " << mRemoteState->GetName() << ": "
                  << e.GetMessage() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "Unable to apply the board command " << mRemoteState->GetName() << ": "
                  << e.what() << '\n';
    }
}

// --- What the handlers share.

bool QSDisplayBoardCollabCmdDelegate::IsOwnCommand() const {
    // A writer's own command can come back through the host, and some handlers must then act on
    // the local board instead of recording a remote holder. Without a controller or a current
    // command the answer is false.
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    return controller && mRemoteState && mRemoteState->GetAuthor() == controller->GetSessionID();
}

// Asks about the document named by the current command, so it has an answer only while a command
// is being handled.
bool QSDisplayBoardCollabCmdDelegate::IsDocumentHost() const {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    return controller && mRemoteState &&
           controller->IsDocumentOwner(mRemoteState->GetDocumentName());
}

void QSDisplayBoardCollabCmdDelegate::Hold(const QSUUID& card) {
    QSScript* const script = mRemoteState->GetBoard()->GetScript();
    // A card the script does not hold would be held by nobody's card.
    if (script == nullptr || !script->FindListItem(card))
        return;
    // emplace does not overwrite, so the first writer to hold a card keeps it until it is
    // released: if session 7 holds the card and session 9 selects it, the entry stays 7.
    mHeldItems.emplace(card, mRemoteState->GetAuthor());
}

void QSDisplayBoardCollabCmdDelegate::AnnounceSelectionChange(std::deque<QSUUID> previous,
                                                              std::deque<QSUUID> next) {
    // Lifts the filter HandleRemoteCommand has set, for this dispatch only.
    const QSNotificationFilterScope postEverything(false);
    // The notification carries a pointer to this local message, so receivers may use it only
    // during the dispatch.
    const QSBeatSelectionChangedMessage message(std::move(previous), std::move(next));
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, this));
}

// Posts a plain notification, without a message, on the list item itself. A card the board does
// not have is passed over.
void QSDisplayBoardCollabCmdDelegate::AnnounceItemUpdate(const QSUUID& card) {
    const std::shared_ptr<QSListItem> item = mRemoteState->GetBoard()->FindListItem(card);
    if (!item)
        return;
    const QSNotificationFilterScope postEverything(false);
    item->Notify(QSNotification());
}

// --- The handlers, each on the board of the received command.

void QSDisplayBoardCollabCmdDelegate::HandleUpdateSelections() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    // A separate map takes the read, so mHeldItems is replaced in one go and not merged: a card
    // missing from the received map is no longer held.
    std::map<QSUUID, unsigned long long> held;
    QSStreamObjectMap<QSUUID, unsigned long long> map(&held);
    // A map that cannot be read whole throws here, before the held cards change.
    mRemoteState->GetStream().ReadObject(map);
    mHeldItems.clear();
    mHeldItems.insert(held.begin(), held.end());
    // The cards need this delegate before the updates below, which make the held ones show their
    // holder.
    for (const QSUUID& id : board.GetItemIDs())
        if (const std::shared_ptr<QSItem> item = board.FindItem(id))
            item->SetDelegate(mDisplayDataDelegate);
    for (const auto& [id, holder] : mHeldItems)
        if (const std::shared_ptr<QSListItem> item = board.FindListItem(id))
            board.DidUpdateItem(*item, nullptr, false);
}

void QSDisplayBoardCollabCmdDelegate::HandleSelectItem() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    const QSUUID id = ReadIdentifier(mRemoteState->GetStream());
    // The first writer to reach the host wins. Say sessions 7 and 9 both select a free card and
    // 7's command arrives first: the host holds it for 7 and relays it. On 9's side the card is
    // then held by 7, so when 9's own command comes back, nothing is selected. On 7's side it is
    // unheld, and the board selects it.
    const bool own = IsOwnCommand();
    const bool held = GetHolder(id).has_value();
    if (!own) {
        Hold(id);
        if (IsDocumentHost()) {
            // Relayed to every writer, with the issuing writer as author; nothing is selected.
            QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&> token(
                &board, std::string(QSCommandNames::kSelectItem), true, id);
            if (token.TryAcquire())
                token.RunCompletionHandler();
        }
    } else if (!held) {
        board.SelectItemByID(id);
    }
    AnnounceSelectionChange({}, {id});
}

void QSDisplayBoardCollabCmdDelegate::HandleUnSelectItem() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    const QSUUID id = ReadIdentifier(mRemoteState->GetStream());
    // The local writer's selection lives in the board, that of the others in mHeldItems, so each
    // case undoes its own. Erasing a card nobody holds has no effect.
    if (IsOwnCommand())
        board.UnSelectItem(id);
    else
        mHeldItems.erase(id);
    AnnounceSelectionChange({id}, {});
}

void QSDisplayBoardCollabCmdDelegate::HandleAddItem() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSIStream& stream = mRemoteState->GetStream();
    const QSUUID id = ReadIdentifier(stream);
    // A stream that ends after the identifier leaves the kind to the board.
    std::int8_t kind = -1;
    if (stream.CanRead())
        stream.ReadInt8(kind);
    // Kinds 0 to 9 are passed on. Anything else becomes -1, the value for no stated kind: 12 and
    // -5 both end up there.
    if (kind < -1 || kind > 9)
        kind = -1;
    // Read before the board is touched, so a damaged rectangle adds no card.
    const QSGenericRect<int> rect = ReadRect(stream);
    // Held once the card exists, also when the board refuses it.
    const QSScopedAction hold([this, id] { Hold(id); });
    board.AddNewItemInRect(rect, kind, id);
}

void QSDisplayBoardCollabCmdDelegate::HandleAddItems() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSIStream& stream = mRemoteState->GetStream();
    const QSGenericPoint<int> point = ReadPoint(stream);
    std::int32_t count = ReadInt(stream);
    // The count comes from the sender, so it is checked against the stream before the loop builds
    // a list from it.
    stream.CheckCount(count, 4);
    std::list<QSUUID> ids;
    for (std::int32_t n = 0; n < count; ++n)
        ids.push_back(ReadIdentifier(stream));
    // All identifiers have been read by now, so one damaged entry drops the whole command and not
    // just the rest of it. The cards must be added before they are held, since Hold ignores a card
    // the script does not know.
    board.AddDroppedItems(point, ids);
    for (const QSUUID& id : ids)
        Hold(id);
}

void QSDisplayBoardCollabCmdDelegate::HandleRemoveItem() {
    mRemoteState->GetBoard()->RemoveItemByID(ReadIdentifier(mRemoteState->GetStream()));
}

void QSDisplayBoardCollabCmdDelegate::HandlePasteItems() {
    const std::shared_ptr<QSDisplayBoard> board = mRemoteState->GetBoard()->FindSharedBoard();
    if (!board)
        return;
    QSIStream& stream = mRemoteState->GetStream();
    // Declared ahead of the items stream, whose item streams keep a pointer to it. It is still
    // empty at this point and is filled below, before the first item is read.
    QSListItemStream::IDMap ids;
    QSListItemsStream items(
        {QSListItemsStream::Count, QSListItemsStream::Items, QSListItemsStream::Post},
        [&board, &ids](const std::shared_ptr<QSListItem>& item) {
            auto itemStream = std::make_shared<QSListItemStream>(&ids);
            itemStream->SetBoard(board);
            itemStream->SetListItem(item);
            return itemStream;
        });
    items.SetBoard(board);
    // The identifier map follows the items on the wire but is needed while they are read. The
    // block is therefore set aside in memory, the map read, and only then the items.
    QSMemObject bytes(256, 256);
    {
        // The inner scope ends the writing stream before the same memory is read back.
        QSOStream copy(&bytes);
        stream.ReadBlock(copy);
    }
    QSStreamObjectMap<QSUUID, QSUUID> map(&ids);
    stream.ReadObject(map);
    // The block holds the items as the clipboard does: one framed stream. Reading places them,
    // each under the identifier the sender's board gave it.
    bytes.SetPosition(0);
    QSIStream input(&bytes);
    input.ReadObject(items);
}

void QSDisplayBoardCollabCmdDelegate::HandlePasteItem() {
    const std::shared_ptr<QSDisplayBoard> board = mRemoteState->GetBoard()->FindSharedBoard();
    QSScript* const script = board ? board->GetScript() : nullptr;
    if (script == nullptr)
        return;
    // Left empty, as a single pasted card needs no translation of identifiers; its original one is
    // put back below.
    const QSListItemStream::IDMap ids;
    QSListItemStream itemStream(&ids);
    itemStream.SetBoard(board);
    itemStream.SetListItem(std::make_shared<QSListItem>());
    mRemoteState->GetStream().ReadObject(itemStream);
    const std::shared_ptr<QSListItem> pasted = itemStream.GetListItem();
    if (!pasted)
        return;
    // Must come before the lookup, which would otherwise search under the wrong identifier and
    // miss a card the script already has.
    pasted->SetUUID(itemStream.GetOriginalID());
    // A card the script has already keeps its object, which takes the pasted state.
    std::shared_ptr<QSListItem> existing = script->FindListItem(pasted->GetUUID());
    // Copying into the existing object keeps every pointer to that card valid. The placements
    // below then use this object too, and not the one just read.
    if (existing && existing != pasted)
        *existing = *pasted;
    for (const auto& [boardID, placements] : itemStream.GetBoardItems()) {
        // The card may have been on several boards. One that the script lacks, or that is not a
        // display board, is skipped and the others still get the card.
        const auto target = std::dynamic_pointer_cast<QSDisplayBoard>(script->FindBoard(boardID));
        if (!target)
            continue;
        for (const auto& [item, frame] : placements) {
            if (!item)
                continue;
            const std::shared_ptr<QSListItem> place = existing ? existing : item;
            // A placement without a frame passes null, which leaves the rectangle to the board.
            target->CreateDefaultItem(place, frame ? &*frame : nullptr);
            target->DidUpdateItem(*place, nullptr, false);
        }
    }
}

void QSDisplayBoardCollabCmdDelegate::HandleMoveItemRect() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSIStream& stream = mRemoteState->GetStream();
    const QSUUID id = ReadIdentifier(stream);
    const std::int64_t dx = ReadInt(stream);
    const std::int64_t dy = ReadInt(stream);
    const QSGenericPoint<int> point = ReadPoint(stream);
    const std::shared_ptr<QSItem> item = board.FindItem(id);
    if (!item)
        return;
    // The moved rectangle must stay where a board reaches.
    const QSGenericRect<int>& rect = item->GetRect();
    // The offset and the point are both added to the current corner: with x 100, dx 30 and point.x
    // 5 the left edge becomes 135, and with a width of 80 the right edge checked is 215. The sums
    // are made in 64 bits, and a refusal comes before any recording is opened.
    const std::int64_t left = int64_t{rect.x} + dx + point.x;
    const std::int64_t top = int64_t{rect.y} + dy + point.y;
    for (const std::int64_t value : {dx, dy, left, top, left + rect.width, top + rect.height})
        if (!WithinLimit(value))
            throw DroppedCommand();
    // Optional because only the document's owner records. It lives to the end of the handler, so
    // the move itself falls inside the recording.
    std::optional<QSUndoRecordingScope> recording;
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    // The board records into its script's history.
    if (controller && controller->FindDocumentInfo("") && controller->IsDocumentOwner("")) {
        recording.emplace(static_cast<QSUndoable&>(board), QSBoardChangeCodes::kMoveAction, false);
        board.SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                           reinterpret_cast<std::intptr_t>(&board.GetSubscriberID()));
    }
    board.MoveItemRect(*item, static_cast<int>(dx), static_cast<int>(dy), point, false);
}

void QSDisplayBoardCollabCmdDelegate::HandleSetItemRect() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    // A board that does not edit its cards in place sets its own rectangles.
    if (!board.EditsItemsInPlace())
        return;
    // Returning above without reading is harmless: the stream belongs to this command alone and is
    // destroyed with it.
    QSIStream& stream = mRemoteState->GetStream();
    const QSUUID id = ReadIdentifier(stream);
    const QSGenericRect<int> rect = ReadRect(stream);
    if (const std::shared_ptr<QSItem> item = board.FindItem(id))
        board.SetItemRect(*item, rect, false);
}

void QSDisplayBoardCollabCmdDelegate::HandleToggleSnapToGrid() {
    bool on = false;
    mRemoteState->GetStream().CheckRemaining(2);
    // The command carries the resulting state, not a request to flip it, so boards that differed
    // before agree afterwards.
    mRemoteState->GetStream().ReadBool(on);
    mRemoteState->GetBoard()->SetSnapToGrid(on);
}

void QSDisplayBoardCollabCmdDelegate::HandleSetListItemColor() {
    QSIStream& stream = mRemoteState->GetStream();
    const QSUUID id = ReadIdentifier(stream);
    const std::int32_t red = ReadInt(stream);
    const std::int32_t green = ReadInt(stream);
    const std::int32_t blue = ReadInt(stream);
    // Only on the document's host is the last argument true; the other writers apply the colour
    // with false.
    mRemoteState->GetBoard()->SetItemColor(id, QSColor(red, green, blue), IsDocumentHost());
    AnnounceItemUpdate(id);
}

void QSDisplayBoardCollabCmdDelegate::HandleSetListItemString() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSIStream& stream = mRemoteState->GetStream();
    const NamedAttribute attribute = ReadNamedAttribute(board, stream);
    // Yields null for a missing card, a missing attribute and an attribute that is not a string
    // alike, so the one test below covers all three and makes it valid to dereference the item.
    const auto value = std::dynamic_pointer_cast<QSAttributeValue<std::string>>(attribute.value);
    if (!value)
        return;
    const QSUUID& id = attribute.id;
    QSListItem& item = *attribute.item;
    // The board's changes reach its script's history.
    board.SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                       reinterpret_cast<std::intptr_t>(&board.GetSubscriberID()));
    // The address of a field in the local attribute, which lives until the handler returns.
    board.SetUndoValue(kChangingItem, reinterpret_cast<std::intptr_t>(&id));
    board.SetUndoValue(kChangingValue, reinterpret_cast<std::intptr_t>(value.get()));
    // These undo values are all set while the attribute still holds its old text; SetValue
    // replaces it only afterwards.
    board.SetUndoValue(kValueChanged, 0);
    std::string text;
    stream.ReadString(text);
    value->SetValue(text);
    board.DidUpdateItem(item, nullptr, false);
    AnnounceItemUpdate(id);
}

void QSDisplayBoardCollabCmdDelegate::HandleSetListItemScrap() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSIStream& stream = mRemoteState->GetStream();
    const NamedAttribute attribute = ReadNamedAttribute(board, stream);
    const auto value = std::dynamic_pointer_cast<QSAttributeValue<std::shared_ptr<QSSPScrapText>>>(
        attribute.value);
    // The attribute may exist without a scrap, and a scrap without a text; in both cases there is
    // nothing to paste into.
    QSRozavText* const target = value && value->GetValue() ? value->GetValue()->GetText() : nullptr;
    if (target == nullptr)
        return;
    QSSPScrapText scrap;
    stream.ReadObject(scrap);
    if (QSRozavText* const pasted = scrap.GetText()) {
        // Selects everything in the received text, and the paste then covers the target's whole
        // document range, so the old text is replaced and not added to. A scrap without text
        // leaves the target as it is.
        pasted->Selection().SetSelection(qs::textinterface::range::DOCUMENT, false);
        target->PasteScrapText(scrap, qs::textinterface::range::DOCUMENT, false);
    }
    board.DidUpdateItem(*attribute.item, nullptr, false);
    AnnounceItemUpdate(attribute.id);
}

void QSDisplayBoardCollabCmdDelegate::HandleSetListItemPageGoal() {
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSIStream& stream = mRemoteState->GetStream();
    const QSUUID id = ReadIdentifier(stream);
    double goal = 0;
    double length = 0;
    // Two doubles and one integer, 20 bytes, are asked for together, so a short command is stopped
    // before a beat is created.
    stream.CheckRemaining(8 + 8 + 4);
    stream.ReadDouble(goal).ReadDouble(length);
    const std::int32_t style = ReadInt(stream);
    QSScript* const script = board.GetScript();
    if (script == nullptr)
        return;
    std::shared_ptr<QSListItem> item = script->FindListItem(id);
    if (!item) {
        // A new beat in the script and the board's list, shown by the board's own beat card at
        // the board's place for it.
        item = script->CreateListItem(kBeatListType, id);
        if (!item)
            return;
        // The beat goes into the script before a display item is made for it. If the board has no
        // factory or yields no display item, the beat stays in the script and still gets its goal,
        // but is not placed on the board.
        script->AddListItem(board.GetSubscriberID(), item);
        QSDisplayItemFactory* const factory = board.GetItemFactory();
        if (factory != nullptr &&
            item->GetOrCreateDisplayItem(board.GetSubscriberID(),
                                         factory->GetItemType(kBeatListType), &board)) {
            board.PushListItemToBack(id);
            board.PlaceItem(item);
        }
    }
    // Placed after the creation, because Hold takes only cards the script already has.
    Hold(id);
    const QSNotificationFilterScope postEverything(false);
    const QSElement* element = nullptr;
    // The loop does not stop at a match, so the last element with the style is used: for styles 3,
    // 5, 3 and a received 3 it is the third. Without a match the script gets a null element.
    for (const auto& candidate : script->GetElementList().GetElements())
        if (candidate.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID() == style)
            element = &candidate;
    // The order differs from the stream: the goal is read first but passed last, after the length
    // and the element.
    script->SetListItemPageGoal(id, length, element, goal);
    const QSBeatSubToMessage message(id);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, script));
    board.DidUpdateItem(*item, nullptr, false);
}

void QSDisplayBoardCollabCmdDelegate::HandleAddImage() {
    QSEmbeddedImageToText image;
    // Neither the board nor its cards change here, and the image object itself ends with the
    // handler; what remains is the entry in the store.
    mRemoteState->GetStream().ReadObject(image);
    // Building the image registers its data in the image store under its identifier.
    (void)image.GetImage();
}

void QSDisplayBoardCollabCmdDelegate::HandleStartUndoRecording() {
    // Recordings do not nest. A second start leaves the first one in place with its author and
    // board, so one stop is enough to end it.
    if (mUndoRecorder)
        return;
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSIStream& stream = mRemoteState->GetStream();
    const std::int32_t action = ReadInt(stream);
    bool continuePrevious = false;
    stream.ReadBool(continuePrevious);
    // Held in a member because the recording spans several commands, while the state of each
    // command is destroyed as soon as its handler returns.
    mUndoRecorder = std::make_unique<QSUndoRecordingScope>(static_cast<QSUndoable&>(board), action,
                                                           continuePrevious);
    mUndoRecorderBoard = &board;
    // Copied now for the same reason: the author cannot be asked from this command's state later.
    mUndoRecorderAuthor = mRemoteState->GetAuthor();
}

void QSDisplayBoardCollabCmdDelegate::HandleStopUndoRecording() {
    // The recording is closed before the history is looked at, so that a clear below also takes
    // what was just recorded.
    EndRemoteUndoRecording();
    QSDisplayBoard& board = *mRemoteState->GetBoard();
    QSUndoMgr* const manager = board.GetUndoMgr();
    QSUndoMgrDelegate* const delegate = manager != nullptr ? manager->GetDelegate() : nullptr;
    // Without a manager or a delegate the history is kept; it is cleared only when a delegate says
    // that undo is not allowed for this board.
    if (delegate != nullptr && !delegate->AllowsUndo(*manager, &board))
        manager->Clear();
}
