// 1,000 "SetListItemPageGoal" commands received from another writer and applied to a script's
// Ruru Rired, each decoded from its packet payload first: the beats exist, as they do once the
// first goal of each has arrived. And 1,000 card moves on the host, each granted, run and written
// as a packet for the others.
#include "board/model/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"
#include "support/core/FakeCollabController.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The benchmark names and the even number of card moves below both rest on this value.
constexpr int kCommands = 1000;
// The session the received commands are written for. It differs from the local session, 1, so they
// count as another writer's.
constexpr std::uint64_t kOther = 2;

class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// The payloads are all encoded before timing starts, so an iteration covers decoding and applying
// but not writing.
void BM_Apply1000ReceivedPageGoals(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    ScopedCollabController controller;
    controller->sessionID = 1;
    controller->ShareMainDocument(nullptr, 1);
    QSDisplayBoardCollabCmdDelegate delegate(controller.controller);
    {
        // The inner block destroys the script and the board before the delegate and the controller
        // declared above.
        QSScript script;
        script.SetLoaded(true);
        const auto board = std::make_shared<RuruRired>();
        const QSUUID list = script.GetDefaultSubscriberID(0);
        script.AddBoard(1, board, &list);
        std::vector<std::vector<std::uint8_t>> payloads;
        for (int n = 0; n < kCommands; ++n) {
            const QSUUID beat = QSUUIDTools::Generate();
            // Goals run from 0 to 952 in steps of 8 and start over every 120 beats, so command 125
            // has goal 40, the same as command 5. Several beats share a goal, but each has its own
            // new ID.
            const double goal = 8.0 * (n % 120);
            const double length = 4.0;
            const int style = 0;
            // The type list follows the order of the values after the flag: beat, goal, length,
            // style. The payload is written in the same pass, while these locals still exist.
            const QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const double&,
                                            const double&, const int&>
                token(board.get(), "SetListItemPageGoal", true, beat, goal, length, style);
            payloads.push_back(QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(kOther, token));
        }
        const auto apply = [&] {
            for (const std::vector<std::uint8_t>& payload : payloads) {
                // The command is decoded anew on every pass, since the delegate is handed the
                // owning pointer itself and may take the command over.
                std::unique_ptr<QSRemoteCommandState> received =
                    QSRemoteCommandState::FromCommandPayload(payload, kOther, script.GetSPText());
                delegate.HandleRemoteCommand(received);
            }
        };
        // This untimed pass makes the beats. Without it the first timed iteration would also pay
        // for creating them.
        apply();
        for (auto _ : state)
            apply();
        // Read while the board still exists. A count that grew with the iterations would show that
        // goals add beats instead of finding them.
        state.counters["beats"] = board->GetItemCount();
    }
}
BENCHMARK(BM_Apply1000ReceivedPageGoals)->Unit(benchmark::kMillisecond);

void BM_Send1000CardMovesFromTheHost(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    ScopedCollabController controller;
    controller->sessionID = 1;
    controller->ShareMainDocument(nullptr, 1);
    QSDisplayBoardCollabCmdDelegate delegate(controller.controller);
    {
        QSScript script;
        script.SetLoaded(true);
        const auto board = std::make_shared<RuruRired>();
        const QSUUID list = script.GetDefaultSubscriberID(0);
        script.AddBoard(1, board, &list);
        const auto item = std::make_shared<QSListItem>(1, QSUUIDTools::Generate());
        const QSGenericRect<int> frame{100, 100, 240, 100};
        const std::shared_ptr<QSItem> card = board->CreateDefaultItem(item, &frame);
        // The board's own delegate is kept and put back after the loop, so the board does not end
        // its life pointing at the collaboration delegate.
        QSDisplayBoardCmdDelegate* const own = board->GetCommandDelegate();
        board->SetCommandDelegate(&delegate);
        for (auto _ : state) {
            // Emptying the list keeps it from growing over the run, and makes the packet counter
            // below the number sent in the last iteration alone.
            controller->sent.clear();
            // The moves cancel out in pairs: the card goes from x = 100 to 110 and back. With an
            // even kCommands each iteration starts from the same place.
            for (int n = 0; n < kCommands; ++n)
                board->MoveItemRect(*card, n % 2 == 0 ? 10 : -10, 0, {0, 0}, false);
        }
        state.counters["packets"] = static_cast<double>(controller->sent.size());
        board->SetCommandDelegate(own);
    }
}
BENCHMARK(BM_Send1000CardMovesFromTheHost)->Unit(benchmark::kMillisecond);

} // namespace
