// A board whose factory makes the Ruru Rired's beat cards and links, for the tests of the cards.
#pragma once

#include "board/items/QSBeatItem.h"
#include "board/items/QSPeerLinkItem.h"
#include "support/board/BoardFixture.h"

#include <memory>

namespace qs::test {

// List items of kind 6 become links (board kind 8), all others beat cards (board kind 1).
class CardFactory : public QSDisplayItemFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        if (kind == QSPeerLinkItem::kItemType)
            return std::make_shared<QSPeerLinkItem>();
        return std::make_shared<QSBeatItem>();
    }
    int8_t GetItemType(int8_t listItemKind) const override { return listItemKind == 6 ? 8 : 1; }
    void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase&) override {}
};

class CardBoardTest : public BoardTest {
protected:
    CardBoardTest() {
        mBoard = MakeBoard(mDelegate);
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<CardFactory>();
        mBoard->SetItemFactory(factory);
    }

    std::shared_ptr<QSBeatItem> Card(const std::string& name, const QSGenericRect<int>& rect) {
        const QSUUID id = AddCard(*mBoard, name, rect);
        return std::dynamic_pointer_cast<QSBeatItem>(mBoard->FindItem(id));
    }
    // A link from the first card to the last, with its end caps.
    std::shared_ptr<QSPeerLinkItem> Link(const std::string& name, const std::string& from,
                                         const std::string& to,
                                         const std::string& frontCap = "None",
                                         const std::string& endCap = "None") {
        const QSUUID id = AddCard(*mBoard, name, {}, 6);
        std::shared_ptr<QSListItem> item = mScript.FindListItem(id);
        item->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({Find(from), Find(to)});
        item->GetAttributeValue(QSListItemKeys::kFrontCap)->SetValue(frontCap);
        item->GetAttributeValue(QSListItemKeys::kEndCap)->SetValue(endCap);
        item->SetColor(QSColor(100, 200, 300));
        auto link = std::dynamic_pointer_cast<QSPeerLinkItem>(mBoard->FindItem(id));
        link->InvalidateLayout();
        return link;
    }

    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
};

} // namespace qs::test
