// A list-items stream ("bCPY") from the clipboard pasted on a fresh script's Ruru Rired, whose
// pasted items are then copied. A paste leaves only what a board takes (items it can show, frames
// it can hold, each item once), so the stream is pasted and copied twice before the round trip:
// from then on, pasting and copying again must give the same bytes but for the identifiers of the
// new items. A paste refuses input only with a QSException.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/core/InMemoryClipboard.h"
#include "support/script/SyntheticScript.h"

#include "board/clipboard/QSListItemsStream.h"
#include "board/model/QSDisplayBoardDelegate.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/lists/QSListItem.h"
#include "core/ui/QSClipboard.h"
#include "script/document/QSScript.h"

#include <exception>
#include <map>
#include <memory>
#include <regex>
#include <string>

namespace {

constexpr const char* kTarget = "ListItems";

class FuzzRuru : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
    // Copies the connectors it is given before the selection, as the Ruru Rired does.
    void CopyImp(QSListItemsStream& stream) override {
        for (const auto& item : mCopiedFirst)
            stream.AddListItem(item);
    }
    std::vector<std::shared_ptr<QSListItem>> mCopiedFirst;
};

// Hands a paste's failure back to the target, which takes a QSException for refused input. It
// shows a window's worth of the middle of the plane, where a paste centres its cards: without a
// view a paste would centre them on the plane's corner, and every card that would stand above or
// left of it is clipped there, so each paste would move the group again.
class RethrowingDelegate : public QSDisplayBoardDelegate {
public:
    bool IsActive() override { return true; }
    Answer<QSGenericRect<int>> GetActiveVisibleArea(QSDisplayBoard&) override {
        const QSGenericRect<int>& plane = QSBeatDisplayBoard::kDisplayArea;
        return {true, {plane.width / 2 - 600, plane.height / 2 - 400, 1200, 800}};
    }
    void ReportCommandException(QSDisplayBoard&, std::exception_ptr failure) override {
        std::rethrow_exception(failure);
    }
};

struct Board {
    std::unique_ptr<QSScript> script;
    std::shared_ptr<FuzzRuru> ruru;
    std::shared_ptr<RethrowingDelegate> delegate;
};

Board MakeBoard() {
    Board board{qs::bench::BuildScript(1), std::make_shared<FuzzRuru>(),
                std::make_shared<RethrowingDelegate>()};
    board.script->SetLoaded(true);
    board.script->GetDefaultSubscriberID(QSScript::kSelectionListType);
    const QSUUID list = board.script->GetDefaultSubscriberID(0);
    board.script->AddBoard(1, board.ruru, &list);
    board.ruru->AddDelegate(board.delegate);
    return board;
}

void EnsureClipboard() {
    if (!QSAbstractSingleton<QSClipboardImp>::IsInstalled())
        QSAbstractSingleton<QSClipboardImp>::Install(std::make_unique<InMemoryClipboard>());
}

std::string ItemBox() {
    const std::unique_ptr<QSMemObject> data =
        QSClipboard::GetData(kQSItemBoxClipboardType, kQSGeneralClipboard);
    return data ? QSFuzzBytesOf(*data) : std::string();
}

// The box as a fresh script's Ruru Rired copies it after pasting it.
std::string PasteAndCopy(const std::string& box) {
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, box);
    QSClipboard::Clear(kQSGeneralClipboard);
    QSClipboard::SetData(kQSItemBoxClipboardType, memory, kQSGeneralClipboard);
    Board board = MakeBoard();
    board.ruru->Paste({0, 0});
    board.ruru->Copy();
    return ItemBox();
}

std::string Pass(const std::string& input) {
    return PasteAndCopy(PasteAndCopy(input));
}

// Each identifier numbered in order of first appearance.
std::string StableIdentifiers(const std::string& bytes) {
    static const std::regex kIdentifier(
        "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::map<std::string, size_t> numbers;
    std::string out;
    size_t from = 0;
    for (std::sregex_iterator match(bytes.begin(), bytes.end(), kIdentifier), end; match != end;
         ++match) {
        const size_t at = static_cast<size_t>(match->position());
        out.append(bytes, from, at - from);
        const auto entry = numbers.try_emplace(match->str(), numbers.size()).first;
        std::string number = std::to_string(entry->second);
        out += std::string(36 - number.size(), '0') + number;
        from = at + static_cast<size_t>(match->length());
    }
    out.append(bytes, from, std::string::npos);
    return out;
}

std::shared_ptr<QSListItem> Put(Board& board, const char* id, QSListItemType kind,
                                const QSGenericRect<int>& rect, const std::string& title) {
    std::shared_ptr<QSListItem> item =
        board.script->CreateListItem(kind, QSUUIDTools::FromString(id));
    board.ruru->CreateDefaultItem(item, &rect);
    if (auto* value = item->GetAttributeValue(QSListItemKeys::kTitle))
        value->SetValue(title);
    return item;
}

} // namespace

int QSFuzzListItems(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    EnsureClipboard();
    return QSFuzzCheckRoundTrip(kTarget, data, size, Pass, StableIdentifiers);
}

std::vector<QSFuzzSeed> QSFuzzListItemsSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    EnsureClipboard();
    Board board = MakeBoard();
    const auto copy = [&board](std::vector<std::shared_ptr<QSListItem>> selected) {
        board.ruru->UnSelectAllItems();
        for (const auto& item : selected)
            board.ruru->SelectItemByID(item->GetUUID());
        board.ruru->Copy();
        return ItemBox();
    };
    const auto a =
        Put(board, "3f0c6d1e-8a2b-4c5d-9e7f-1a2b3c4d5e6f", 1, {100, 200, 240, 100}, "Opening");
    a->GetAttributeValue(QSListItemKeys::kPageGoal)->SetValue(1.5);
    const auto b =
        Put(board, "7a8b9c0d-1e2f-4a3b-8c4d-5e6f7a8b9c0d", 1, {500, 260, 240, 100}, "The call");
    const auto link =
        Put(board, "c1d2e3f4-a5b6-4c7d-8e9f-0a1b2c3d4e5f", 6, {340, 250, 160, 20}, "");
    link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({a->GetUUID(), b->GetUUID()});
    const auto point =
        Put(board, "d4e5f6a7-b8c9-4d0e-9f1a-2b3c4d5e6f7a", 4, {-900000, 40, 240, 100}, "Midpoint");

    std::vector<QSFuzzSeed> seeds{{"one-beat", copy({a})}};
    board.ruru->mCopiedFirst = {link};
    seeds.push_back({"two-beats-and-their-connector", copy({a, b})});
    board.ruru->mCopiedFirst.clear();
    seeds.push_back({"beat-and-structure-point-far-apart", copy({point, b})});
    return seeds;
}
