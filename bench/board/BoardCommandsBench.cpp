// 1,000 "SetListItemPageGoal" commands received from another writer and applied to a script's
// Ruru Rired, each decoded from its packet payload first: the beats exist, as they do once the
// first goal of each has arrived.
#include "board/collab/QSDisplayBoardCollabCmdDelegate.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "script/document/QSScript.h"
#include "support/core/FakeCollabController.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Measures how fast a delegate decodes and applies commands from another session. The payloads are
// encoded once, up front, with the same token type and writer a sender would use; the apply lambda
// then turns each into a command state and hands it to the delegate. One untimed pass creates the
// beats, and the timed passes send the same goals to them again.
constexpr int kCommands = 1000;
// Differs from the local sessionID of 1, so the commands count as another writer's.
constexpr std::uint64_t kOther = 2;

class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

void BM_Apply1000ReceivedPageGoals(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    ScopedCollabController controller;
    controller->sessionID = 1;
    controller->ShareMainDocument(nullptr, 1);
    QSDisplayBoardCollabCmdDelegate delegate(controller.controller);
    {
        // The inner scope destroys the script, board and payloads before the delegate and
        // controller declared outside it.
        QSScript script;
        script.SetLoaded(true);
        const auto board = std::make_shared<RuruRired>();
        const QSUUID list = script.GetDefaultSubscriberID(0);
        script.AddBoard(1, board, &list);
        std::vector<std::vector<std::uint8_t>> payloads;
        for (int n = 0; n < kCommands; ++n) {
            const QSUUID beat = QSUUIDTools::Generate();
            // Goals repeat every 120 beats: beat 119 gets 952, beat 120 gets 0 again.
            const double goal = 8.0 * (n % 120);
            const double length = 4.0;
            const int style = 0;
            // The token's parameters are references, so the arguments are named locals that
            // outlive the writing of the payload.
            const QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const double&,
                                            const double&, const int&>
                token(board.get(), "SetListItemPageGoal", true, beat, goal, length, style);
            payloads.push_back(QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(kOther, token));
        }
        const auto apply = [&] {
            for (const std::vector<std::uint8_t>& payload : payloads) {
                // Decoding belongs to the measured work; the payload is only read, so every pass
                // can decode it afresh.
                std::unique_ptr<QSRemoteCommandState> received =
                    QSRemoteCommandState::FromCommandPayload(payload, kOther, script.GetSPText());
                delegate.HandleRemoteCommand(received);
            }
        };
        apply();
        for (auto _ : state)
            apply();
        state.counters["beats"] = board->GetItemCount();
    }
}
BENCHMARK(BM_Apply1000ReceivedPageGoals)->Unit(benchmark::kMillisecond);

} // namespace
