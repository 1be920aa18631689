/*
 * Colours the selected cards of the strip and checks that the colour reaches the scenes and beats
 * behind them, that the right notices go out and that one undo step is made. The fixture writes
 * and paginates a script of two scenes and adds one beat. The tests then select cards, call
 * SetSelectedItemsColor and read the colours back from the script and the beat, not from the
 * strip.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSNamedColor.h"
#include "support/board/RozovEdoBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

// The scene colour notices and the scene the navigator is told to select.
class SceneColorListener : public QSObserver {
public:
    // Two notification names lead to the one Notify, which has to tell them apart itself.
    SceneColorListener() {
        QSNotificationCenter& centre = QSNotificationCenter::The();
        centre.AddObserver(this, QSNotificationNames::kSceneColorChanged, nullptr);
        centre.AddObserver(this, QSSelectSceneMessage::kName, nullptr);
    }
    // The centre was handed a bare pointer to this object, so the registration has to end before
    // the object does.
    ~SceneColorListener() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    // Only a selection carries a QSSelectSceneMessage. Anything else that arrives is taken for the
    // colour notice, whose text parameter is kept.
    void Notify(const QSNotification& notification) override {
        if (const auto* select =
                dynamic_cast<const QSSelectSceneMessage*>(notification.GetMessage()))
            mSelected.push_back(select->GetScene());
        else
            mColored.push_back(notification.GetParam());
    }
    std::vector<std::string> mColored;
    std::vector<int> mSelected;
};

} // namespace

class RozovEdoColorTest : public RozovEdoTest {
protected:
    // The cards can be looked up only after Paginate. The script opens with a heading, so the
    // front card belongs to scene 0 and the back card to scene 1.
    RozovEdoColorTest() {
        Write({{QSElement::kSceneHeading, "INT. A - DAY"},
               {QSElement::kAction, "One."},
               {QSElement::kSceneHeading, "INT. B - DAY"},
               {QSElement::kAction, "Two."}});
        mScript.SetTargetScriptLength(1);
        Paginate();
        const std::list<QSUUID> cards = mStrip->GetSceneItemIdList();
        mFirstScene = mScript.FindListItem(cards.front());
        mSecondScene = mScript.FindListItem(cards.back());
        mBeat = Beat(0.5, 0.25);
        mStrip->AddBeatCard(mBeat);
    }
    QSColor SceneColor(int index) { return mScript.GetScene(index).GetColor().GetColor(); }
    // Dereferences the attribute unchecked, so the beat must carry a colour.
    QSColor BeatColor() {
        return mBeat->GetAttributeValue(QSListItemKeys::kColor)->GetValue();
    }

    const QSColor mRed = QSNamedColor::GetColorAtIndex(2);
    std::shared_ptr<QSListItem> mFirstScene;
    std::shared_ptr<QSListItem> mSecondScene;
    std::shared_ptr<QSListItem> mBeat;
};

TEST_F(RozovEdoColorTest, ASceneCardColoursItsSceneAndTellsTheNavigator) {
    SceneColorListener listener;
    mStrip->SelectOnlyItem(mSecondScene);
    mStrip->SetSelectedItemsColor(mRed);
    EXPECT_EQ(SceneColor(1), mRed);
    // The colour notice names the scene by its paragraph index, written as decimal text, while the
    // selection message below uses the scene index, here 1.
    EXPECT_EQ(listener.mColored,
              std::vector<std::string>{std::to_string(mScript.GetScene(1).GetParagraphIndex())});
    EXPECT_EQ(listener.mSelected, std::vector<int>{1});
    mScript.GetUndoMgr().Undo();
    EXPECT_NE(SceneColor(1), mRed);
}

TEST_F(RozovEdoColorTest, AMixedSelectionIsOneStepChosenByItsFirstCard) {
    const QSColor beatBefore = BeatColor();
    struct Case {
        const char* name;
        bool sceneFirst;
    };
    for (const Case c : {Case{"scene first", true}, Case{"beat first", false}}) {
        SCOPED_TRACE(c.name);
        // The selection lists the newest card first.
        mStrip->UnSelectAllItems();
        // The card that is to lead is selected last. For "scene first" the beat is selected and
        // then the scene, which puts the scene at the head of the selection.
        mStrip->SelectItem(c.sceneFirst ? mBeat : mFirstScene);
        mStrip->SelectItem(c.sceneFirst ? mFirstScene : mBeat);
        const std::size_t steps = mScript.GetUndoMgr().GetUndoCount();
        mStrip->SetSelectedItemsColor(mRed);
        EXPECT_EQ(SceneColor(0), mRed);
        EXPECT_EQ(BeatColor(), mRed);
        // Two cards of different kinds are coloured, yet the undo count rises by one.
        EXPECT_EQ(mScript.GetUndoMgr().GetUndoCount(), steps + 1);
        mScript.GetUndoMgr().Undo();
        // The step the first card chose undoes its own kind of change only.
        EXPECT_EQ(SceneColor(0) != mRed, c.sceneFirst);
        // With the scene leading, undo gives the scene its old colour and leaves the beat red;
        // with the beat leading it is the other way round.
        EXPECT_EQ(BeatColor() != mRed, !c.sceneFirst);
        // Undo leaves one of the two red, so both are reset by hand. Otherwise the second case
        // would start with a red beat, its undo would return to red, and the check on the beat
        // would fail.
        mScript.GetScene(0).SetColor(QSColor::kNone);
        mBeat->SetColor(beatBefore);
    }
}

// An empty selection must not leave an undo step that would undo nothing.
TEST_F(RozovEdoColorTest, NothingSelectedChangesNothing) {
    mStrip->UnSelectAllItems();
    const std::size_t steps = mScript.GetUndoMgr().GetUndoCount();
    mStrip->SetSelectedItemsColor(mRed);
    EXPECT_EQ(mScript.GetUndoMgr().GetUndoCount(), steps);
    EXPECT_NE(SceneColor(0), mRed);
}
