// A board of plain cards on a fresh script, with a recording delegate and names for the cards,
// for the tests of the board model.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "script/document/QSListMgr.h"
#include "script/document/QSScript.h"
#include "support/board/RecordingBoardDelegate.h"
#include "support/enginetext/EngineTextFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// A card the lasso picks up; its kind comes from the factory.
class LassoCard : public QSItem {
public:
    using QSItem::QSItem;
    bool IsLassoSelectable() const override { return mLassoSelectable; }
    bool IsEnabled() const override { return mEnabled; }
    bool mLassoSelectable = true;
    bool mEnabled = true;
};

// Makes lasso cards; list items of kind 6 become board kind 8, all others 1.
class LassoCardFactory : public QSDisplayItemFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        return std::make_shared<LassoCard>(kind);
    }
    int8_t GetItemType(int8_t listItemKind) const override { return listItemKind == 6 ? 8 : 1; }
    void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase&) override {}
};

class TestBoard : public QSDisplayBoard {
public:
    explicit TestBoard(const std::vector<QSItemType>& types = {1, 8}) : QSDisplayBoard(types) {
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<LassoCardFactory>();
        SetItemFactory(factory);
    }
    bool IsEmpty() override { return GetItemCount() == 0; }
    bool HasDisplayData(const QSUUID& id) override { return FindItem(id) != nullptr; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>& item) override {
        mDoubleClicked.push_back(item);
    }
    std::vector<std::shared_ptr<QSListItem>> mDoubleClicked;
    using QSDisplayBoard::AddEntry;
    using QSDisplayBoard::GetItemMap;
};

// A command delegate that refuses every token and counts the refusals.
class RefusingCmdDelegate : public QSDisplayBoardCmdDelegate {
public:
    bool AllowTokenRequest(QSDisplayBoardBase*) override {
        ++mRefused;
        return false;
    }
    int mRefused = 0;
};

// Scripts make their texts on the engine texts' test services.
class BoardTest : public EngineTextTest {
protected:
    BoardTest() { mScript.SetLoaded(true); }

    // A board on the fixture's script with a recording delegate, showing the list the script
    // keeps for the subscriber kind (plain boards share the one of kind -1).
    std::shared_ptr<TestBoard> MakeBoard(std::shared_ptr<RecordingBoardDelegate>& delegate,
                                         QSListItemType subscriberKind = -1) {
        auto board = std::make_shared<TestBoard>();
        const QSUUID list = mScript.GetDefaultSubscriberID(subscriberKind);
        mScript.AddBoard(1, board, &list);
        delegate = std::make_shared<RecordingBoardDelegate>();
        for (const auto& [id, name] : mIDs)
            delegate->Name(id, name);
        board->AddDelegate(delegate);
        mDelegates.push_back(delegate);
        return board;
    }

    // A beat of the script shown on the board at the rectangle, pushed to the back.
    QSUUID AddCard(QSDisplayBoard& board, const std::string& name, QSGenericRect<int> rect = {},
                   QSListItemType kind = 1) {
        QSUUID id = Find(name);
        std::shared_ptr<QSListItem> item = mScript.FindListItem(id);
        if (!item) {
            id = QSUUIDTools::Generate();
            mIDs[id] = name;
            for (const auto& delegate : mDelegates)
                delegate->Name(id, name);
            item = mScript.CreateListItem(kind, id);
        }
        mScript.AddListItem(board.GetSubscriberID(), item);
        auto shown = std::static_pointer_cast<QSItem>(item->GetOrCreateDisplayItem(
            board.GetSubscriberID(), board.GetItemFactory()->GetItemType(kind), &board));
        if (rect.width > 0)
            shown->SetRect(rect);
        board.PushListItemToBack(id);
        return id;
    }

    QSUUID Find(const std::string& name) const {
        for (const auto& [id, itemName] : mIDs)
            if (itemName == name)
                return id;
        return QSUUIDTools::Nil();
    }
    std::vector<std::string> Names(const std::deque<QSUUID>& ids) const {
        std::vector<std::string> names;
        for (const QSUUID& id : ids)
            names.push_back(mIDs.at(id));
        return names;
    }
    std::vector<std::string> Names(const std::list<QSUUID>& ids) const {
        return Names(std::deque<QSUUID>(ids.begin(), ids.end()));
    }

    // Made before the script, whose boards tell their command delegate when they go.
    RefusingCmdDelegate mRefusing;
    QSScript mScript;
    std::map<QSUUID, std::string> mIDs;
    std::vector<std::shared_ptr<RecordingBoardDelegate>> mDelegates;
};

} // namespace qs::test
