// A board command received from another writer of a collaboration session. The first byte of the
// input picks what the rest is: the payload of a "command" packet, applied to a Ruru Rired of two
// beats with a controller that makes the local writer the host; or one of the two maps of card
// identifiers that board commands carry, which must write the bytes they read again. A command
// may change the board as it says, be dropped, or be refused with a QSException; it never
// crashes or makes a card of garbage.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/core/FakeCollabController.h"
#include "support/script/SyntheticScript.h"

#include "board/clipboard/QSListItemStream.h"
#include "board/clipboard/QSListItemsStream.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSListItem.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectMap.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"

#include <map>
#include <memory>
#include <string>

namespace {

constexpr const char* kTarget = "BoardCommand";
const char* const kBoard = "6f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";
const char* const kBeats[] = {"1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d",
                              "9f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a"};
// Apply hosts the session as kLocal and hands in each payload as sent by kOther, the same sender
// the seeds are written with.
constexpr std::uint64_t kLocal = 1;
constexpr std::uint64_t kOther = 2;

// The first input byte modulo kKinds gives the kind, so a byte of 4 means kSessionMap (4 % 3 = 1).
// kKinds is the count and has to stay last; reordering the others changes what existing inputs
// mean.
enum Kind : uint8_t { kCommand, kSessionMap, kIdentifierMap, kKinds };

class FuzzRuru : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// The shared script with its Ruru Rired under a fixed identifier, so that the seeds name it.
struct SharedBoard {
    SharedBoard() {
        script->SetLoaded(true);
        script->GetDefaultSubscriberID(QSScript::kSelectionListType);
        const QSUUID list = QSUUIDTools::FromString(kBoard);
        // The list takes the fixed identifier before AddBoard is given the same one, so payloads
        // naming kBoard match this board in every run.
        script->SetListID(0, list);
        script->AddBoard(1, ruru, &list);
        int x = 0;
        for (const char* id : kBeats) {
            // x grows before it is used, so the two beats start at 300 and 600.
            const QSGenericRect<int> rect(x += 300, 100, 240, 100);
            ruru->CreateDefaultItem(script->CreateListItem(1, QSUUIDTools::FromString(id)), &rect);
        }
    }

    // The order of these members matters: delegate is built from controller, and destruction runs
    // backwards, so the delegate, whose address Apply gives to the board, outlives script and
    // ruru.
    ScopedCollabController controller;
    QSDisplayBoardCollabCmdDelegate delegate{controller.controller};
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(1);
    std::shared_ptr<FuzzRuru> ruru = std::make_shared<FuzzRuru>();
};

// Builds a fresh script, board and session for each payload, so no input sees what an earlier one
// changed and a finding can be repeated from its input alone.
void Apply(const std::string& payload) {
    SharedBoard shared;
    shared.controller->sessionID = kLocal;
    shared.controller->ShareMainDocument(nullptr, kLocal);
    shared.ruru->SetCommandDelegate(&shared.delegate);
    std::unique_ptr<QSRemoteCommandState> state = QSRemoteCommandState::FromCommandPayload(
        std::vector<std::uint8_t>(payload.begin(), payload.end()), kOther,
        shared.script->GetSPText());
    shared.delegate.HandleRemoteCommand(state);
    // The board starts with two beats, so three is the most that one added card can give; removals
    // only lower the count.
    QSFuzzRequire(shared.ruru->GetItemCount() <= 3, kTarget, "a command made more than one card");
    // Reached only when nothing above threw; after an exception, unwinding destroys shared without
    // this call.
    shared.delegate.EndSessionForDocument();
}

// The stream map works on values through a pointer, so it is written back inside the lambda, while
// values still exists. Being a std::map, values holds each key once and in sorted order, whatever
// order the input used.
template <typename Value> std::string RoundTrip(const std::string& framed) {
    return QSFuzzReadEveryWay<QSIStream>(kTarget, framed, [](QSIStream& stream) {
        std::map<QSUUID, Value> values;
        QSStreamObjectMap<QSUUID, Value> map(&values);
        stream.ReadObject(map);
        return QSFuzzWriteFramed(map);
    });
}

// The token's types are deduced from the arguments, so a caller must pass the exact type the
// command carries: 40 goes in as an int, 16.0 as a double, and text as a std::string, not a
// literal. The token is written out before this function returns, while the referenced arguments
// are still alive.
template <typename... Args>
std::string CommandSeed(QSDisplayBoard& board, const std::string& name, const Args&... args) {
    const QSSubscriberDelegateToken<QSDisplayBoard, const Args&...> token(&board, name, true,
                                                                          args...);
    const std::vector<std::uint8_t> payload =
        QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(kOther, token);
    // The leading kind byte sends the seed to Apply, which gets only the bytes after it.
    return std::string(1, static_cast<char>(kCommand)) +
           std::string(payload.begin(), payload.end());
}

} // namespace

int QSFuzzBoardCommand(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    // A command has no output to compare, so it is only run. Empty input fails the size test and
    // goes to the round trip below, which returns it unchanged.
    if (size > 0 && data[0] % kKinds == kCommand)
        return QSFuzzRun(kTarget, data + 1, size - 1, Apply);
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        if (input.empty())
            return input;
        // The kind is written back in place of the original byte, which makes the result stable: a
        // first byte of 5 becomes 2, and 2 stays 2 on the next pass. kCommand was handled above,
        // so whatever is not kSessionMap is kIdentifierMap.
        const auto kind = static_cast<Kind>(static_cast<uint8_t>(input[0]) % kKinds);
        const std::string framed = input.substr(1);
        return std::string(1, static_cast<char>(kind)) +
               (kind == kSessionMap ? RoundTrip<unsigned long long>(framed)
                                    : RoundTrip<QSUUID>(framed));
    });
}

std::vector<QSFuzzSeed> QSFuzzBoardCommandSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    // This board only supplies items and text to serialise; it gets no delegate and no session,
    // unlike the one in Apply.
    SharedBoard shared;
    QSDisplayBoard& board = *shared.ruru;
    const QSUUID a = QSUUIDTools::FromString(kBeats[0]);
    const QSUUID b = QSUUIDTools::FromString(kBeats[1]);
    const QSUUID added = QSUUIDTools::FromString("0c1d2e3f-4a5b-4c6d-8e7f-8091a2b3c4d5");

    // Both stream maps point at these local maps, which therefore have to live until the seeds are
    // written in the return statement.
    std::map<QSUUID, unsigned long long> held{{a, kOther}, {b, kLocal}};
    const QSStreamObjectMap<QSUUID, unsigned long long> heldMap(&held);
    std::map<QSUUID, QSUUID> ids{{a, added}};
    const QSStreamObjectMap<QSUUID, QSUUID> idMap(&ids);

    QSListItemsStream items(
        {QSListItemsStream::Count, QSListItemsStream::Items, QSListItemsStream::Post},
        QSListItemsStream::MakeBoardItemFactory(shared.ruru));
    items.AddListItem(shared.script->FindListItem(a));
    // The inner scope ends the stream before block is read for the paste-items seed.
    QSMemObject block(0, 256);
    {
        QSOStream stream(&block);
        stream.WriteObject(items);
    }
    QSListItemStream item;
    item.SetBoard(shared.ruru);
    item.SetListItem(shared.script->FindListItem(b));
    const std::unique_ptr<QSRozavScrapText> text =
        shared.script->GetSPText()->GetScrapper().MakeScrap(QSRangeSpec(0, 20), false);
    // The cast is unchecked and relies on the script text's scrapper making a QSSPScrapText; the
    // seed needs that type for its argument.
    auto& scrap = static_cast<QSSPScrapText&>(*text);
    // A fixed identity, so that writing the seeds again makes the same files.
    scrap.SetUUID(QSUUIDTools::FromString("2e3f4a5b-6c7d-4e8f-9a0b-1c2d3e4f5a6b"));

    // Typed constants, because a bare 1 would be deduced as an int in CommandSeed instead of a
    // QSItemType.
    const QSItemType beatKind = 1;
    const QSGenericRect<int> rect(60, 400, 240, 100);
    const QSGenericPoint<int> point(700, 120);
    const std::vector<QSUUID> dropped{a, b};
    const int moveAction = 1055;
    // Apply builds its board with the same fixed identifiers, so commands on a and b find their
    // beats there. The added identifier is on no board at the start: add-item brings it in, while
    // set-list-item-page-goal names a card that the board does not have.
    return {
        {"update-selections", CommandSeed(board, "UpdateDisplayBoardSelections", heldMap)},
        {"select-item", CommandSeed(board, "SelectItem", a)},
        {"unselect-item", CommandSeed(board, "UnSelectItem", a)},
        {"add-item", CommandSeed(board, "AddItem", added, beatKind, rect)},
        {"add-items", CommandSeed(board, "AddItems", point, dropped)},
        {"remove-item", CommandSeed(board, "RemoveItem", b)},
        {"paste-items", CommandSeed(board, "PasteItems", block, idMap)},
        {"paste-item", CommandSeed(board, "PasteItem", item)},
        {"move-item-rect", CommandSeed(board, "MoveItemRect", a, 40, -20, point)},
        {"set-item-rect", CommandSeed(board, "SetItemRect", b, rect)},
        {"toggle-snap-to-grid", CommandSeed(board, "ToggleSnapToGrid", false)},
        {"set-list-item-color", CommandSeed(board, "SetListItemColor", a, QSColor::kOrange)},
        {"set-list-item-string",
         CommandSeed(board, "SetListItemString", a, std::string("Title"), std::string("Midpoint"))},
        {"set-list-item-scrap", CommandSeed(board, "SetListItemScrap", b, std::string("Content"),
                                            static_cast<const QSSPScrapText&>(scrap))},
        {"set-list-item-page-goal", CommandSeed(board, "SetListItemPageGoal", added, 16.0, 8.0, 0)},
        {"add-image", CommandSeed(board, "DisplayBoardAddImage")},
        {"start-undo-recording",
         CommandSeed(board, "DisplayBoardStartUndoRecording", moveAction, false)},
        {"stop-undo-recording", CommandSeed(board, "DisplayBoardStopUndoRecording")},
        {"session-map",
         std::string(1, static_cast<char>(kSessionMap)) + QSFuzzWriteFramed(heldMap)},
        {"identifier-map",
         std::string(1, static_cast<char>(kIdentifierMap)) + QSFuzzWriteFramed(idMap)},
    };
}
