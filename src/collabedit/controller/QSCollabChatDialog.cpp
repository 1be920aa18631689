/*
 * Holds the part of the chat window that does not depend on how a platform draws it. Each request
 * locks the weak pointer to the chat controller and passes the call on; leaving a connected
 * session and refreshing ask the writer first. ReadStatusRecord decodes the payload that status
 * lines carry.
 */
#include "collabedit/controller/QSCollabChatDialog.h"

#include "collabedit/controller/QSCollabChatController.h"
#include "collabedit/controller/QSCollabControllerInternals.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"

using QSCollabControllerInternals::Entry;

namespace {

// The confirmations of leaving the session and of sending the script again.
constexpr int kLeaveSessionEntry = 248;
constexpr int kRefreshMessageEntry = 244;
constexpr int kRefreshInformativeEntry = 214;

bool Confirm(const std::string& message, const std::string& informative,
             const std::string& firstButton) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    // Without a dialog factory the answer is no, so a connected session is not left and no script
    // is sent.
    if (dialogs == nullptr)
        return false;
    return dialogs->Alert(message, informative, QSAlertType::OKCancel, QSDialogTypeNote, nullptr,
                          firstButton, std::string()) == QSAlertResult::OK;
}

} // namespace

void QSCollabChatDialog::JoinRoom() {
    if (auto chat = LockChatController())
        chat->JoinRoom(GetRoomName());
}

void QSCollabChatDialog::PostChat(const std::string& text) {
    if (auto chat = LockChatController())
        chat->PostChat(text);
}

void QSCollabChatDialog::RequestControl() {
    if (auto chat = LockChatController())
        chat->RequestControl();
}

bool QSCollabChatDialog::CanClose() {
    auto chat = LockChatController();
    if (!chat)
        return true;
    // With no connection there is nothing to confirm: the session is left at once and the window
    // may close.
    if (!chat->IsConnected()) {
        chat->LeaveSession();
        return true;
    }
    // Given up before the alert, so that an open question does not keep the chat controller alive.
    chat.reset();
    if (!Confirm(Entry(kLeaveSessionEntry), std::string(), std::string()))
        return false;
    if (auto still = LockChatController())
        still->LeaveSession();
    return true;
}

void QSCollabChatDialog::Refresh() {
    auto chat = LockChatController();
    if (!chat)
        return;
    if (chat->HasControl()) {
        chat.reset();
        if (Confirm(Entry(kRefreshMessageEntry), Entry(kRefreshInformativeEntry), "Refresh"))
            if (auto still = LockChatController())
                still->Refresh(true);
    }
    // Reached without control and after a refusal too, so the window's refresh ends in each of
    // these cases.
    SynchronizationFinished();
}

QSCollabStatusRecord ReadStatusRecord(const QSCollabPacket& packet) {
    QSCollabStatusRecord record;
    if (packet.GetPayload().empty())
        return record;
    QSCollabPayloadReader reader(packet.GetPayload());
    record.name = reader.String();
    record.kind = reader.String();
    return record;
}
