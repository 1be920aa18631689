// The board's answers to menu commands, by tag.
#include "board/model/QSDisplayBoard.h"

#include "board/commands/QSListItemToScriptCommand.h"
#include "board/model/QSBoardCommandNumbers.h"
#include "board/model/QSDisplayBoardZoomCommand.h"
#include "board/ruru/QSAlignSelectedItemsToGridCommand.h"
#include "board/ruru/QSAlignToGridCommand.h"
#include "board/ruru/QSArrangeSelectedItemsCommands.h"
#include "board/ruru/QSInsertBeatCommand.h"
#include "board/ruru/QSInsertConnectorCommand.h"
#include "board/ruru/QSSelectAllBeatsCommand.h"
#include "board/ruru/QSSnapToGridCommand.h"
#include "core/base/QSException.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/ui/QSClipboard.h"
#include "editing/find/QSFindReplaceCommand.h"
#include "enginetext/text/QSRozavText.h"

#include <exception>
#include <memory>

namespace {

namespace QSBC = QSBoardCommands;

// The commands of the Board menu, by tag (select all, new cards, arranging, connecting, zoom
// steps), and Find… and Go To…; empty for another tag.
QSCommand MakeBoardMenuCommand(QSDisplayBoard* board, int tag) {
    // UpdateCommand and ExecuteCommand both ask here first, so a tag answered by this switch is
    // settled before their own. The command is made anew for each call and dropped when the call
    // ends, so it can keep nothing between being updated and being run.
    switch (tag) {
    case kQSFindCommand:
    case kQSGoToCommand:
        return QSCommand(std::make_unique<QSFindReplaceCommand>(tag));
    case kQSSelectAllCommand:
        return QSCommand(std::make_unique<QSSelectAllBeatsCommand>(board));
    case QSBC::kNewBeat:
        return QSCommand(std::make_unique<QSInsertBeatCommand>(board));
    case QSBC::kNewBeatFromImage:
        return QSCommand(std::make_unique<QSInsertImageBeatCommand>(board));
    case QSBC::kCascadeFromMenu:
    case QSBC::kCascade:
        return QSCommand(std::make_unique<QSCascadeItemsCommand>(board, tag));
    case QSBC::kMakeColumnFromMenu:
    case QSBC::kMakeColumn:
        return QSCommand(std::make_unique<QSAlignAsColumnCommand>(board, tag));
    case QSBC::kMakeRowFromMenu:
    case QSBC::kMakeRow:
        return QSCommand(std::make_unique<QSAlignAsRowCommand>(board, tag));
    case QSBC::kDisconnect:
    case QSBC::kConnect:
    case QSBC::kConnectArrow:
    case QSBC::kConnectReverseArrow:
    case QSBC::kConnectBothArrows:
        // No list item goes with a menu command, so the connector command has only the selection
        // to work on.
        return QSCommand(std::make_unique<QSInsertConnectorCommand>(board, tag, nullptr));
    default:
        // The zoom command itself decides which tags are zoom tags. The empty command below sends
        // the callers on to their own switch.
        if (QSDisplayBoardZoomCommand::IsZoomCommand(tag))
            return QSCommand(std::make_unique<QSDisplayBoardZoomCommand>(board, tag));
        return QSCommand();
    }
}

} // namespace

// What a board paste takes, asked in this order.
bool QSDisplayBoard::ClipboardHasPasteableData() {
    // One type is enough, and the search ends at the first hit. The answer only enables the Paste
    // entry in UpdateCommand; ExecuteCommand calls Paste without asking.
    for (const QSFourCharCode* type : {&kQSPlainTextClipboardType, &kQSRozavScrapClipboardType,
                                       &kQSRichTextClipboardType, &kQSItemBoxClipboardType})
        if (QSClipboard::HasData(*type, kQSGeneralClipboard))
            return true;
    return false;
}

// For the tags of the switch the result says that the board knows the tag, not that the entry is
// enabled: Cut with nothing selected is disabled, yet answers true. For a tag of
// MakeBoardMenuCommand the command's own answer is passed on, and QSInsertBeatCommand, for one,
// answers its enabled state.
bool QSDisplayBoard::UpdateCommand(QSCommandUIObject& element) {
    if (const QSCommand command = MakeBoardMenuCommand(this, element.GetTag()); !command.IsEmpty())
        return command.Update(element);
    switch (element.GetTag()) {
    case kQSCutCommand:
    case kQSCopyCommand:
    case kQSClearCommand:
        element.SetEnabled(GetSelectedItemCount() > 0);
        return true;
    case kQSPasteCommand:
        element.SetEnabled(ClipboardHasPasteableData());
        return true;
    case QSBoardCommands::kAlignSelected:
        // Here the command's own answer is dropped: the tag is the board's even when the command
        // disables its entry.
        QSCommand(std::make_unique<QSAlignSelectedItemsToGridCommand>(this)).Update(element);
        return true;
    case QSBoardCommands::kSnapToGrid:
        QSCommand(std::make_unique<QSSnapToGridCommand>(this)).Update(element);
        return true;
    case QSBoardCommands::kAlignToGrid:
        QSCommand(std::make_unique<QSAlignToGridCommand>(this)).Update(element);
        return true;
    case QSBoardCommands::kSendToScript:
        QSCommand(std::make_unique<QSListItemToScriptCommand>(FindSharedBoard())).Update(element);
        return true;
    default:
        return false;
    }
}

// True also covers a command that failed: an exception other than a QSAssert goes to the board
// delegates and still gives true. False comes from an unknown tag, or from a menu command that
// answers false itself, as QSInsertImageBeatCommand does when no image went in.
bool QSDisplayBoard::ExecuteCommand(int tag) {
    try {
        if (const QSCommand command = MakeBoardMenuCommand(this, tag); !command.IsEmpty())
            return command.Execute();
        switch (tag) {
        case kQSCutCommand:
            Cut();
            return true;
        case kQSCopyCommand:
            Copy();
            return true;
        case kQSPasteCommand: {
            // A menu paste brings no mouse position, so the middle of the visible area serves.
            // Halves are whole numbers: x 100 and width 401 give 300.
            const QSGenericRect<int> visible = GetActiveVisibleArea();
            Paste({visible.x + visible.width / 2, visible.y + visible.height / 2});
            return true;
        }
        case kQSClearCommand:
            // The board kinds' key handling deletes the selection.
            KeyDown(QSKeyEvent(QSKey(QSKeyMap::kDelete)));
            return true;
        case QSBoardCommands::kSnapToGrid:
            QSCommand(std::make_unique<QSSnapToGridCommand>(this)).Execute();
            return true;
        case QSBoardCommands::kAlignToGrid:
            QSCommand(std::make_unique<QSAlignToGridCommand>(this)).Execute();
            return true;
        case QSBoardCommands::kSendToScript:
            QSCommand(std::make_unique<QSListItemToScriptCommand>(FindSharedBoard())).Execute();
            return true;
        default:
            // The "Align Selected" submenu among them: only its items run.
            return false;
        }
    } catch (const QSAssert&) {
        // Without this handler the catch-all would take assertions too and report them as ordinary
        // failures. The rethrow leaves the function, since handlers of the same try do not catch
        // it again.
        throw;
    } catch (...) {
        // The pointer keeps the exception alive with its type, so a delegate can rethrow it to
        // learn what failed.
        const std::exception_ptr failure = std::current_exception();
        ForEachBoardDelegate([this, &failure](QSDisplayBoardDelegate& d) {
            d.ReportCommandException(*this, failure);
        });
        return true;
    }
}
