// A shared script document with its Ruru Rired, a fake collaboration controller that shares it,
// and the board collaboration delegate over that controller: the local writer is session 1, the
// host session 1 unless a test says otherwise, and writers 2 and 3 are there with their colours.
#pragma once

#include "board/model/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "support/board/BoardFixture.h"
#include "support/core/FakeCollabController.h"
#include "support/enginetext/EngineTextFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class CollabRuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// A board that places its cards itself, as the story map does; like the base board, it makes
// no single cards.
class PlacingBoard : public TestBoard {
public:
    bool EditsItemsInPlace() const override { return false; }
};

// The platform side of the shared document, which owns it.
class SharedPlatformDocument : public QSNullPlatformDocument {
public:
    SharedPlatformDocument() { SetDocument(std::make_shared<QSSPDocument>(this)); }
};

class CollabBoardTest : public EngineTextTest {
protected:
    static constexpr std::uint64_t kLocal = 1;
    static constexpr std::uint64_t kOther = 2;
    static constexpr std::uint64_t kThird = 3;

    CollabBoardTest() {
        Script().SetLoaded(true);
        const QSUUID list = Script().GetDefaultSubscriberID(0);
        Script().AddBoard(1, mRuru, &list);
        mController->sessionID = kLocal;
        mController->users[kLocal].name = "Me";
        mController->users[kLocal].color = QSColor(65535, 0, 0);
        mController->users[kOther].name = "Ann";
        mController->users[kOther].color = QSColor(0, 65535, 0);
        mController->users[kThird].name = "Bo";
        Share(kLocal);
    }
    ~CollabBoardTest() override {
        if (mAttached)
            mDelegate.EndSessionForDocument();
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSScript& Script() { return Document().GetScript(); }
    void Share(std::uint64_t host) {
        mController->ShareMainDocument(mPlatform.GetDocument()->shared_from_this(), host);
    }
    void Attach() {
        mDelegate.DidStartSession(*mController->FindDocumentInfo(""));
        mAttached = true;
    }

    // A beat of the script shown on the board.
    QSUUID AddCard(QSDisplayBoard& board, const QSGenericRect<int>& rect = {40, 40, 200, 100}) {
        const QSUUID id = QSUUIDTools::Generate();
        const std::shared_ptr<QSListItem> item = Script().CreateListItem(1, id);
        Script().AddListItem(board.GetSubscriberID(), item);
        auto shown = std::static_pointer_cast<QSItem>(item->GetOrCreateDisplayItem(
            board.GetSubscriberID(), board.GetItemFactory()->GetItemType(1), &board));
        shown->SetRect(rect);
        board.PushListItemToBack(id);
        return id;
    }

    // The token as another writer sends it, applied here.
    void Receive(const QSBaseToken& token, std::uint64_t author, std::uint64_t sender = 0) {
        const std::vector<std::uint8_t> payload =
            QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(author, token);
        std::unique_ptr<QSRemoteCommandState> state = QSRemoteCommandState::FromCommandPayload(
            payload, sender != 0 ? sender : author, Script().GetSPText());
        mDelegate.HandleRemoteCommand(state);
    }
    template <typename... Args>
    void Receive(QSDisplayBoard& board, const std::string& name, std::uint64_t author,
                 const Args&... args) {
        const QSSubscriberDelegateToken<QSDisplayBoard, const Args&...> token(&board, name, true,
                                                                              args...);
        Receive(token, author);
    }

    // The names of the commands sent so far, with their destinations.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const QSCollabPacket& packet : mController->sent) {
            const auto state =
                QSRemoteCommandState::FromCommandPayload(packet.GetPayload(), 0, nullptr);
            names.push_back(state->GetName() + " to " + std::to_string(packet.GetDestination()));
        }
        return names;
    }

    ScopedCollabController mController;
    QSDisplayBoardCollabCmdDelegate mDelegate{mController.controller};
    SharedPlatformDocument mPlatform;
    std::shared_ptr<CollabRuruRired> mRuru = std::make_shared<CollabRuruRired>();
    bool mAttached = false;
};

} // namespace qs::test
