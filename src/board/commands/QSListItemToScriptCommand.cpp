/*
 * Carries cards from the board to the script by way of the clipboard, so whatever the clipboard
 * held before is replaced. Execute turns its weak reference into a shared one first, which keeps
 * the board alive until the paste is over.
 */
#include "board/commands/QSListItemToScriptCommand.h"

#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSDisplayBoard.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "editing/commands/QSPasteCommand.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <stdexcept>

namespace {

// The board kind of the Ruru Rired.
constexpr int kRuruRiredType = 0;
// The undo action of the paste.
constexpr int32_t kSendToScriptAction = 16;

} // namespace

bool QSListItemToScriptCommand::Execute() {
    TrackAnalyticsEvent(QSUsageEvents::kEventSendBeat, "", "");
    const std::shared_ptr<QSDisplayBoard> board = mBoard.lock();
    if (!board)
        throw std::runtime_error("Cannot send to script::Board does not exist!");
    board->Copy();
    // Declared after the board pointer and before the undo recording: on return the recording ends
    // first, then the batch, and the board is released last.
    const QSBoardCommandBatch batch(board->GetCommandDelegate());
    QSScript* const script = board->GetScript();
    const std::shared_ptr<QSSPText> text = script != nullptr ? script->GetSPText() : nullptr;
    // Without a script text the cards stay on the clipboard and the command still answers true.
    if (!text)
        return true;
    const QSUndoRecordingScope recording(*text, kSendToScriptAction);
    QSPasteCommand(text).Execute();
    return true;
}

bool QSListItemToScriptCommand::Update(QSCommandUIObject& element) {
    const std::shared_ptr<QSDisplayBoard> board = mBoard.lock();
    const bool enabled = board && board->GetBoardItemType() == kRuruRiredType &&
                         !board->GetSelectedItemIDs().empty();
    element.SetEnabled(enabled);
    return enabled;
}
