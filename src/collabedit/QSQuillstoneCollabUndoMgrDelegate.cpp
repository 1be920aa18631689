/*
 * Turns the undo manager's steps into named commands that the target's delegate may send to the
 * other writers. Each announcement builds a token and tries to acquire it, and for stop, undo and
 * redo the answer tells the manager whether to go on here. Recording hooks choose text or board by
 * the target they are given, while undo and redo use the target that
 * QSSPTextCollabCommandDelegate::DidActivate pushed.
 */
#include "collabedit/QSQuillstoneCollabUndoMgrDelegate.h"

#include "board/model/QSDisplayBoard.h"
#include "core/commands/QSCommandNames.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoMgr.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "script/text/QSSPText.h"

#include <string>

namespace {


// Asks the text's delegate for the command, which sends it to the other writers; answers
// whether it may run here.
template <typename... Args>
bool Announce(QSSPText& text, std::string_view name, const Args&... args) {
    // The token is a local and is gone on return, so the answer holds for this request only.
    QSObjectDelegateToken<QSSPText, const Args&...> token(&text, std::string(name), true, args...);
    return token.TryAcquire();
}

template <typename... Args>
bool AnnounceOnBoard(QSDisplayBoard& board, std::string_view name, const Args&... args) {
    QSSubscriberDelegateToken<QSDisplayBoard, const Args&...> token(&board, std::string(name),
                                                                    true, args...);
    return token.TryAcquire();
}

} // namespace

QSSPText* QSQuillstoneCollabUndoMgrDelegate::GetTargetText() const {
    // Null both for no target and for one that is not a text; WillUndo and WillRedo then let the
    // step run unannounced.
    return dynamic_cast<QSSPText*>(GetTarget());
}

bool QSQuillstoneCollabUndoMgrDelegate::AllowsUndo(QSUndoMgr&, QSUndoable* target) {
    const bool boardUndone =
        QSGetExperimentalSetting(QSExperimentalKeys::kCollabRuruRiredUndo,
                                 QSExperimentalBuiltIns::kCollabRuruRiredUndo) ==
        QSExperimentalValues::kEnabled;
    // With the setting enabled, boards may be undone like anything else. Otherwise only a board is
    // refused, and a null target passes.
    if (boardUndone || target == nullptr)
        return true;
    return dynamic_cast<QSDisplayBoard*>(target) == nullptr;
}

void QSQuillstoneCollabUndoMgrDelegate::WillStartRecording(QSUndoMgr&, std::int32_t actionId,
                                                           bool continuePrevious,
                                                           QSUndoable* target) {
    // The answer is ignored: this hook returns nothing, so recording cannot be refused here.
    if (auto* board = dynamic_cast<QSDisplayBoard*>(target))
        AnnounceOnBoard(*board, QSCommandNames::kDisplayBoardStartUndoRecording, actionId,
                        continuePrevious);
    else if (auto* text = dynamic_cast<QSSPText*>(target))
        Announce(*text, QSCommandNames::kStartUndoRecording, actionId, continuePrevious);
}

bool QSQuillstoneCollabUndoMgrDelegate::WillStopRecording(QSUndoMgr& manager, QSUndoable* target) {
    if (auto* board = dynamic_cast<QSDisplayBoard*>(target)) {
        // Announced before the history is cleared, so the stop matches the start already announced
        // even when the step is then dropped.
        bool keep = AnnounceOnBoard(*board, QSCommandNames::kDisplayBoardStopUndoRecording);
        if (!AllowsUndo(manager, target)) {
            manager.Clear();
            keep = false;
        }
        return keep;
    }
    if (auto* text = dynamic_cast<QSSPText*>(target))
        return Announce(*text, QSCommandNames::kStopUndoRecording);
    // A target that is neither board nor text keeps its step.
    return true;
}

bool QSQuillstoneCollabUndoMgrDelegate::WillUndo(QSUndoMgr&) {
    QSSPText* const text = GetTargetText();
    return text == nullptr || Announce(*text, QSCommandNames::kUndo);
}

bool QSQuillstoneCollabUndoMgrDelegate::WillRedo(QSUndoMgr&) {
    QSSPText* const text = GetTargetText();
    return text == nullptr || Announce(*text, QSCommandNames::kRedo);
}

void QSQuillstoneCollabUndoMgrDelegate::DidUndo(QSUndoMgr&) {
    // Sent as a direct selection change, which AllowTokenRequest does not treat as part of an
    // enclosing command.
    if (QSSPText* const text = GetTargetText())
        Announce(*text, QSCommandNames::kDirectSelectionChanged, text->GetSelection());
}

void QSQuillstoneCollabUndoMgrDelegate::DidRedo(QSUndoMgr& manager) {
    DidUndo(manager);
}
