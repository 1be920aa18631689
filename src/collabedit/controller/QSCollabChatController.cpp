/*
 * Translates between the chat window and the session's controller. Requests from the window become
 * packets given to the controller's HandlePacket, while packets for display enter through this
 * class's own HandlePacket, which needs CreateDialog to have produced a window first. Either side
 * may be absent: requests without a controller and display steps without a window return quietly,
 * and only HandlePacket insists on a window.
 */
#include "collabedit/controller/QSCollabChatController.h"

#include "collabedit/controller/QSCollabChatDialog.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/collab/QSCollabFactory.h"

#include <iostream>
#include <stdexcept>

using namespace QSCollabPacketType;

QSCollabChatController::QSCollabChatController(QSCollabControllerWAMP* controller)
    : mController(controller) {}

QSCollabChatController::~QSCollabChatController() = default;

void QSCollabChatController::HandlePacket(const QSCollabPacket& packet) {
    if (!mDialog)
        throw std::runtime_error("No dialog.");
    const std::string& type = packet.GetType();
    if (type == kChat) {
        mDialog->ShowChat(packet);
    } else if (type == kSessionEnd || type == kStatus || type == kUserLost) {
        mDialog->ShowStatus(packet);
    } else if (type == kRoomName) {
        mDialog->SetRoomName(packet.GetPayloadText());
        // Only the holder of control gets this second call, and it is given the local writer's
        // name, not the room's.
        if (HasControl())
            mDialog->RoomNameReceived(mController ? mController->GetLocalUserName()
                                                  : std::string());
    } else {
        std::cout << "Unrecognized!: " << type << std::endl;
    }
}

void QSCollabChatController::CreateDialog() {
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    // shared_from_this needs a shared pointer that already owns this object, so this cannot be
    // called from the constructor. The new window is made before reset destroys the earlier one.
    mDialog.reset(factory != nullptr ? factory->CreateChatDialog(shared_from_this()) : nullptr);
}

void QSCollabChatController::PostChat(const std::string& text) {
    if (!mController || text.empty())
        return;
    mController->HandlePacket(QSCollabPacket(
        kChat, QSCollabPayloadWriter().String(mController->GetLocalUserName()).String(text).Bytes(),
        QSCollabPacket::kToEveryone));
}

void QSCollabChatController::LeaveSession() {
    if (!mController)
        return;
    // The flag is true when this writer owns the main document. HandleDisconnect reads it on
    // arrival to tell the end of the whole session from one writer's departure, and expects the
    // name before it.
    mController->HandlePacket(QSCollabPacket(
        kDisconnect,
        QSCollabPayloadWriter()
            .String(mController->GetLocalUserName())
            .Flag(mController->IsDocumentOwner(QSCollabControllerWAMP::kMainDocument))
            .Bytes(),
        QSCollabPacket::kToSession));
}

bool QSCollabChatController::CanCloseDialog() {
    return !mDialog || mDialog->CanClose();
}

void QSCollabChatController::Refresh(bool notifyDelegate) {
    if (!mController)
        return;
    // The payload stays empty here, whereas HandleJoinRequest puts one newcomer's session ID into
    // the same packet type.
    mController->HandlePacket(QSCollabPacket(kSessionStart, QSCollabPacket::kToSession));
    if (notifyDelegate)
        if (QSCollabControllerDelegate* delegate = mController->GetDelegate())
            delegate->DidResendDocument(*mController, *this);
}

void QSCollabChatController::RequestControl() {
    if (!mController)
        return;
    const std::string name = mController->GetLocalUserName();
    // The status record goes first, for the windows to show. The request itself follows with the
    // bare name as its payload, because HandleControlRequest reads plain text and not a record.
    mController->HandlePacket(QSCollabPacket(
        kStatus, QSCollabPayloadWriter().String(name).String(kControlRequest).Bytes(),
        QSCollabPacket::kToEveryone));
    mController->HandlePacket(QSCollabPacket(kControlRequest, name, QSCollabPacket::kToSession));
}

// Without a window (a platform that draws none) the window's steps do nothing.
void QSCollabChatController::OpenDialog(bool asGuest, const std::string& roomName) {
    if (mDialog)
        mDialog->Open(asGuest, roomName);
}

void QSCollabChatController::CloseDialog() {
    if (mDialog)
        mDialog->Close();
}

void QSCollabChatController::ShowDialog() {
    if (mDialog)
        mDialog->Show();
}

void QSCollabChatController::NotifySynchronizationFinished() {
    if (mDialog)
        mDialog->SynchronizationFinished();
}

void QSCollabChatController::RefreshUsers() {
    if (mDialog && mController)
        mDialog->SetUsers(mController->GetUsersBySessionID());
}

void QSCollabChatController::UpdateUsers(const QSSessionUser& localUser) {
    RefreshUsers();
    if (mDialog)
        mDialog->SetCurrentUser(localUser.name);
}

void QSCollabChatController::SetScriptName(const std::string& name) {
    // Kept even without a window, so that GetScriptName still answers.
    mScriptName = name;
    if (mDialog)
        mDialog->SetScriptName(mScriptName);
}

bool QSCollabChatController::IsConnected() const {
    return mController && mController->IsSessionConnected();
}

bool QSCollabChatController::HasControl() const {
    return mController && mController->HasControl(QSCollabControllerWAMP::kMainDocument);
}
