#include "board/commands/QSTargetScriptLengthCommand.h"

#include "board/model/QSDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/ui/QSDialogFactory.h"
#include "script/document/QSScript.h"

#include <cctype>
#include <string>

namespace {

constexpr const char* kTitle = "Target Script Length";

// The leading decimal number of the text, if it lies within the limits.
bool ReadLength(const std::string& text, int& length) {
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits == 0 || digits > 7)
        return false;
    const long value = std::stol(text.substr(0, digits));
    if (value < QSTargetScriptLengthCommand::kMinimumLength ||
        value > QSTargetScriptLengthCommand::kMaximumLength)
        return false;
    length = static_cast<int>(value);
    return true;
}

void ShowRangeAlert(QSDialogFactory& dialogs) {
    const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
    dialogs.Alert("Please enter a value between " +
                      std::to_string(QSTargetScriptLengthCommand::kMinimumLength) + " and " +
                      std::to_string(QSTargetScriptLengthCommand::kMaximumLength) + ".",
                  std::string(), 0, standard, nullptr, std::string(), std::string());
}

} // namespace

bool QSTargetScriptLengthCommand::Execute() {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (mScript == nullptr || dialogs == nullptr)
        return true;
    const int current = mScript->GetTargetScriptLength();
    const QSDialogFactory::StringAnswer answer = dialogs->AskForString(
        std::string("Enter ") + kTitle, kTitle, std::to_string(current), "OK");
    if (answer.response != QSDialogFactory::kConfirmed || answer.text.empty())
        return true;
    int length = 0;
    if (!ReadLength(answer.text, length)) {
        ShowRangeAlert(*dialogs);
        return true;
    }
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
        QSSubscriberDelegateToken<QSDisplayBoard, const int&> token(
            board.get(), "SetTargetScriptLength", true, pages);
        if (!token.TryAcquire())
            return;
    }
    const QSNotificationFilterScope letEverythingThrough(false);
    mScript->SetTargetScriptLength(pages);
}
