#include "board/commands/QSTargetScriptLengthCommand.h"

#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSNumberRangeFilter.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "windows/display/QSDisplayMgr.h"

#include <string>

namespace {

constexpr const char* kTitle = "Target Script Length";

} // namespace

bool QSTargetScriptLengthCommand::Execute() {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (mScript == nullptr || dialogs == nullptr)
        return true;
    const int current = mScript->GetTargetScriptLength();
    const NumberRangeFilter range(kMinimumLength, kMaximumLength);
    const QSDialogFactory::StringAnswer answer = dialogs->AskForString(
        std::string("Enter ") + kTitle, kTitle, std::to_string(current), "OK", &range);
    if (answer.response != QSDialogFactory::kConfirmed || answer.text.empty())
        return true;
    // The filter has kept the entry in range; a dialog that took none changes nothing.
    int length = 0;
    if (!QSStringUtils::ReadLeadingInt(answer.text, length) || length < kMinimumLength ||
        length > kMaximumLength)
        return true;
    if (length != current)
        SetTargetScriptLength(length);
    return true;
}

void QSTargetScriptLengthCommand::SetTargetScriptLength(int pages) {
    if (mScript == nullptr)
        return;
    // The command's own script, whichever document is active; its Ruru Rired carries the token.
    auto board =
        std::dynamic_pointer_cast<QSDisplayBoard>(mScript->FindBoard(mScript->GetListID(0)));
    if (board) {
        const QSCollabCommandBatch transaction;
        QSSubscriberDelegateToken<QSDisplayBoard, const int&> token(
            board.get(), "SetTargetScriptLength", true, pages);
        if (!token.TryAcquire())
            return;
    }
    const QSNotificationFilterScope letEverythingThrough(false);
    const int before = mScript->GetTargetScriptLength();
    if (mScript->SetTargetScriptLength(pages) == before)
        return;
    // A new target is kept only by saving: its document asks for that before it closes. The
    // length is asked for over the document's window, so its document is the active one.
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    auto* document =
        dynamic_cast<QSSPDocument*>(displays != nullptr ? displays->GetActiveDocument() : nullptr);
    if (document != nullptr && &document->GetScript() == mScript)
        document->SetModified(true);
}
