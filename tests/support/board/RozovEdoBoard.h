// A script with both boards: a plain board where the Ruru Rired stands and a Rozov Edo, each
// with a recording delegate, on a text the test writes paragraph by paragraph.
#pragma once

#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "script/document/QSScriptBoardFactory.h"
#include "support/board/SceneBoard.h"

#include <memory>

namespace qs::test {

class RozovEdoTest : public SceneBoardTest {
protected:
    RozovEdoTest() {
        mStrip = std::make_shared<QSRozovEdoDisplayBoard>();
        mStripDelegate = std::make_shared<RecordingBoardDelegate>();
        mStrip->AddDelegate(mStripDelegate);
        mScript.AddBoard(QSScriptBoardFactory::kRozovEdo, mStrip);
    }

    // A beat of the script at the page goal (pages) for the lane's level, on the strip.
    std::shared_ptr<QSListItem> Beat(double pageGoal, double goalLength, int level = 3,
                                     QSListItemType kind = 1) {
        std::shared_ptr<QSListItem> item = mScript.CreateListItem(kind, QSUUIDTools::Generate());
        item->SetPageGoal(8 * pageGoal, nullptr);
        item->GetAttributeValue(QSListItemKeys::kGoalLength)->SetValue(goalLength);
        if (QSAttributeValue<int>* itemLevel = item->GetAttributeValue(QSListItemKeys::kLevel))
            itemLevel->SetValue(level);
        return item;
    }

    // The script laid out to its end, as its window lays it out, and the strip after it.
    void Paginate() {
        mScript.GetSPText()->Pages().GetPageCount(true);
        mStrip->RefreshItems();
    }

    // The scene cards' indexes and frames in script order.
    std::vector<std::pair<int, QSGenericRect<int>>> SceneCards() {
        std::vector<std::pair<int, QSGenericRect<int>>> cards;
        for (const QSUUID& id : mStrip->GetSceneItemIdList())
            if (const std::shared_ptr<QSItem> item = mStrip->FindItem(id))
                cards.emplace_back(item->GetIndex(), item->GetRect());
        return cards;
    }

    std::shared_ptr<QSRozovEdoDisplayBoard> mStrip;
    std::shared_ptr<RecordingBoardDelegate> mStripDelegate;
};

} // namespace qs::test
