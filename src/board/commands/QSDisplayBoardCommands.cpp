// The board's answers to menu commands, by tag.
#include "board/model/QSDisplayBoard.h"

#include "board/commands/QSAlignSelectedItemsToGridCommand.h"
#include "board/commands/QSAlignToGridCommand.h"
#include "board/commands/QSBoardCommandNumbers.h"
#include "board/commands/QSListItemToScriptCommand.h"
#include "board/commands/QSSnapToGridCommand.h"
#include "core/base/QSException.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/ui/QSClipboard.h"
#include "enginetext/text/QSRozavText.h"

#include <exception>
#include <memory>

// What a board paste takes, asked in this order.
bool QSDisplayBoard::ClipboardHasPasteableData() {
    for (const QSFourCharCode* type : {&kQSPlainTextClipboardType, &kQSRozavScrapClipboardType,
                                       &kQSRichTextClipboardType, &kQSItemBoxClipboardType})
        if (QSClipboard::HasData(*type, kQSGeneralClipboard))
            return true;
    return false;
}

bool QSDisplayBoard::UpdateCommand(QSCommandUIObject& element) {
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

bool QSDisplayBoard::ExecuteCommand(int tag) {
    try {
        switch (tag) {
        case kQSCutCommand:
            Cut();
            return true;
        case kQSCopyCommand:
            Copy();
            return true;
        case kQSPasteCommand: {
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
        throw;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        ForEachBoardDelegate(
            [this, &failure](QSDisplayBoardDelegate& d) { d.ReportCommandException(*this, failure); });
        return true;
    }
}
