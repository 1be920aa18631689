/*
 * Checks that the strip of scene and beat cards keeps step with the script it is laid over. The
 * tests edit the text, the beats or the target length, then read back the cards' identifiers,
 * rectangles and pages. After an edit of the text the order matters: RebuildSceneList comes first,
 * so that the scene ranges fit the new text, and then SetNeedsRefresh and Paginate where positions
 * are compared. Notices go through the shared notification center with the script as sender, or
 * straight to the strip's Notify where the sender itself is what is tested.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "core/lists/QSAttributeValueChangeNotificationHandler.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "support/board/RozovEdoBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

class RozovEdoScriptSyncTest : public RozovEdoTest {
protected:
    // Gives the scene numbers the cards stand for, in the order SceneCards lists them; -1 is the
    // card for the text before the first heading.
    std::vector<int> Indexes() {
        std::vector<int> indexes;
        for (const auto& card : SceneCards())
            indexes.push_back(card.first);
        return indexes;
    }
    // The notification only points at the message and the script, so a temporary message will do:
    // it lives until the dispatch returns, and the tests look at the strip right after.
    void Dispatch(const QSMessage& message) {
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, &mScript));
    }
};

TEST_F(RozovEdoScriptSyncTest, ACardStandsForTheTextBeforeTheFirstSceneHeadingOnlyWhenThereIsSome) {
    struct Case {
        const char* name;
        std::vector<Paragraph> text;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {"no heading", {{QSElement::kAction, "Rain."}}, {-1}},
        {"a heading first",
         {{QSElement::kSceneHeading, "INT. A - DAY"}, {QSElement::kSceneHeading, "INT. B - DAY"}},
         {0, 1}},
        {"action first",
         {{QSElement::kAction, "Rain."}, {QSElement::kSceneHeading, "INT. A - DAY"}},
         {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSSPText& text = *mScript.GetSPText();
        // The cases share one script, so the paragraphs of the case before are emptied out first;
        // left in place, they would add their scenes to the indexes compared.
        text.DeleteText(QSRangeSpec(0, text.GetTextLength()), 0);
        Write(c.text);
        EXPECT_EQ(Indexes(), c.indexes);
    }
}

TEST_F(RozovEdoScriptSyncTest, SceneCardsAreReusedInOrderAndTheSurplusGoes) {
    Write({{QSElement::kSceneHeading, "INT. A - DAY"}, {QSElement::kSceneHeading, "INT. B - DAY"}});
    const std::list<QSUUID> two = mStrip->GetSceneItemIdList();
    ASSERT_EQ(two.size(), 2u);
    QSSPText& text = *mScript.GetSPText();
    const int end = text.GetTextLength();
    // The return goes in at end and closes the second heading's paragraph, so the new paragraph
    // starts at end + 1, which is where the scene heading element has to be applied.
    text.InsertText("\rINT. C - DAY", QSRangeSpec(end, end), false, false);
    mScript.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(end + 1, end + 1));
    mScript.RebuildSceneList();
    const std::list<QSUUID> three = mStrip->GetSceneItemIdList();
    ASSERT_EQ(three.size(), 3u);
    // The cards already there keep their identifiers and their order; only the third is new. A
    // strip that made its cards afresh would fail here, although its indexes would be right.
    EXPECT_EQ(std::list<QSUUID>(three.begin(), std::next(three.begin(), 2)), two);
    EXPECT_EQ(Indexes(), (std::vector<int>{0, 1, 2}));
    // The index is also kept on the card's list item in the script, counted from 0, so the third
    // scene has 2.
    EXPECT_EQ(mScript.FindListItem(three.back())
                  ->GetAttributeValue(QSListItemKeys::kSceneIndex)
                  ->GetValue(),
              2);

    // Cutting from the return onwards leaves the two headings of the start, so the surplus card is
    // the last one and the first two must come back unchanged.
    text.DeleteText(QSRangeSpec(end, text.GetTextLength()), 0);
    mScript.RebuildSceneList();
    EXPECT_EQ(mStrip->GetSceneItemIdList(), two);
    EXPECT_FALSE(mStrip->FindItemEntry(three.back()));
}

TEST_F(RozovEdoScriptSyncTest, SceneCardsSpanTheirScenesInTheSceneLane) {
    Write({{QSElement::kSceneHeading, "INT. A - DAY"},
           {QSElement::kAction, "Rain."},
           {QSElement::kSceneHeading, "INT. B - DAY"}});
    // One page across the whole strip.
    mScript.SetTargetScriptLength(1);
    Paginate();
    const auto cards = SceneCards();
    ASSERT_EQ(cards.size(), 2u);
    const QSGenericRect<int> lane = mStrip->GetLaneRect(0);
    EXPECT_EQ(cards[0].second.x, 0);
    EXPECT_EQ(cards[0].second.y, lane.y);
    EXPECT_EQ(cards[0].second.height, lane.height);
    EXPECT_GT(cards[0].second.width, 0);
    // Cards touch without a gap: the second starts at the very pixel where the first ends.
    EXPECT_EQ(cards[1].second.x, cards[0].second.GetRight());
}

TEST_F(RozovEdoScriptSyncTest, EachLayoutOfTheStripMeasuresTheScenesAsTheTextNowStands) {
    Write({{QSElement::kSceneHeading, "INT. A - DAY"},
           {QSElement::kAction, "Rain."},
           {QSElement::kSceneHeading, "INT. B - DAY"},
           {QSElement::kAction, "Wind."},
           {QSElement::kSceneHeading, "INT. C - DAY"}});
    mScript.SetTargetScriptLength(2);
    Paginate();
    const auto before = SceneCards();
    ASSERT_EQ(before.size(), 3u);
    // The first scene grows by a page: the scenes after it start later on the strip, and the
    // third still starts where the second ends.
    std::string rain;
    for (int line = 0; line < 60; ++line)
        rain += "\rRain on the roof.";
    // The offset just after "Rain.": 12 characters of heading, 1 return and 5 of action make 18.
    // The text goes in ahead of the return that ends the paragraph, so the first scene takes all
    // of it.
    const int end = 12 + 1 + 5;
    mScript.GetSPText()->InsertText(rain, QSRangeSpec(end, end), false, false);
    // The scene ranges have to be rebuilt before the layout, or the strip would measure the scenes
    // by their old offsets.
    mScript.RebuildSceneList();
    mStrip->SetNeedsRefresh();
    Paginate();
    const auto after = SceneCards();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].second.x, before[0].second.x);
    EXPECT_GT(after[1].second.x, before[1].second.x);
    EXPECT_GT(after[2].second.x, before[2].second.x);
    EXPECT_EQ(after[2].second.x, after[1].second.GetRight());
}

// Counts the changes told of the values it watches.
struct ValueChanges {
    void Notify(const QSNotification&) { ++told; }
    int told = 0;
};

TEST_F(RozovEdoScriptSyncTest,
       ASceneCardsPageFollowsItsSceneAndALayoutThatMovesNothingTellsNothing) {
    Write({{QSElement::kSceneHeading, "INT. A - DAY"},
           {QSElement::kAction, "Rain."},
           {QSElement::kSceneHeading, "INT. B - DAY"}});
    mScript.SetTargetScriptLength(120);
    Paginate();
    const std::list<QSUUID> ids = mStrip->GetSceneItemIdList();
    ASSERT_EQ(ids.size(), 2u);
    QSAttributeValue<double>& page =
        *mScript.FindListItem(ids.back())->GetAttributeValue(QSListItemKeys::kPage);
    const double before = page.GetValue();
    ValueChanges changes;
    // Declared after the counter it points to, so it is destroyed first and never outlives it.
    const QSAttributeValueChangeNotificationHandler<ValueChanges> watch(&changes, page);

    // Laid out again at another zoom, and again as it stands: the scene has not moved.
    const double zoom = mStrip->GetZoomLevel();
    mStrip->SetZoomLevel(zoom * 2);
    // Makes sure the zoom was really taken; a refused level would leave nothing for the next two
    // checks to prove.
    ASSERT_NE(mStrip->GetZoomLevel(), zoom);
    mStrip->SetNeedsRefresh();
    Paginate();
    // The page is a place in the script and not a pixel on the strip, so doubling the zoom must
    // leave it exactly equal, not just close.
    EXPECT_EQ(page.GetValue(), before);
    EXPECT_EQ(changes.told, 0);

    // The first scene grows by more than a page: the second card learns its new page.
    std::string rain;
    for (int line = 0; line < 80; ++line)
        rain += "\rRain on the roof.";
    const int end = 12 + 1 + 5;
    mScript.GetSPText()->InsertText(rain, QSRangeSpec(end, end), false, false);
    mScript.RebuildSceneList();
    mStrip->SetNeedsRefresh();
    Paginate();
    EXPECT_GT(page.GetValue(), before + 1);
    // One move makes one notice, even though the text, the scene list and the layout each changed
    // on the way.
    EXPECT_EQ(changes.told, 1);
    // As a strip made afresh over the edited script measures it.
    EXPECT_EQ(page.GetValue(), mStrip->GetPagePosition(mScript.GetSceneRange(1).start));
}

TEST_F(RozovEdoScriptSyncTest, AddedBeatsWithAGoalGetACardOnce) {
    const std::shared_ptr<QSListItem> placed = Beat(5, 1);
    const std::shared_ptr<QSListItem> unplaced = Beat(5, 1);
    unplaced->ClearPageGoal();
    // Three beats are announced: one with a page goal, one without, and an identifier the script
    // has never heard of. Only the first gets a card, and the unknown one must not stop the others
    // from being handled.
    Dispatch(QSBeatAddedMessage(
        std::list<QSUUID>{placed->GetUUID(), unplaced->GetUUID(), QSUUIDTools::Generate()}));
    EXPECT_TRUE(mStrip->FindItemEntry(placed->GetUUID()));
    EXPECT_FALSE(mStrip->FindItemEntry(unplaced->GetUUID()));
    const int count = mStrip->GetItemCount();
    // The same beat announced again, this time by the message's single-identifier form, finds its
    // card already there, so the count stays.
    Dispatch(QSBeatAddedMessage(placed->GetUUID()));
    EXPECT_EQ(mStrip->GetItemCount(), count);
}

TEST_F(RozovEdoScriptSyncTest, BeatsFollowTheirLinksToTheScript) {
    const std::shared_ptr<QSListItem> beat = Beat(5, 1);
    // Linked by its goal: a card comes with the change of its subordinate.
    Dispatch(QSBeatSubToMessage(beat->GetUUID()));
    ASSERT_TRUE(mStrip->FindItemEntry(beat->GetUUID()));
    // Unlinked, it stays while it is removed elsewhere only when the script still links it.
    Dispatch(QSBeatRemovedMessage(beat->GetUUID()));
    EXPECT_TRUE(mStrip->FindItemEntry(beat->GetUUID()));
    // With the goal gone, the same message that brought the card now takes it away: what counts is
    // the link as it stands when the notice arrives.
    beat->ClearPageGoal();
    Dispatch(QSBeatSubToMessage(beat->GetUUID()));
    EXPECT_FALSE(mStrip->FindItemEntry(beat->GetUUID()));
    // A linked paragraph keeps a beat without a goal in the script.
    beat->GetAttributeValue(QSListItemKeys::kParagraphs)->SetValue({QSUUIDTools::Generate()});
    // The identifier was just generated and belongs to no paragraph of the text, so having one
    // listed is enough to count as in the script.
    EXPECT_TRUE(mStrip->IsItemInScript(beat->GetUUID()));
    // A null item is answered as not linked.
    EXPECT_FALSE(mStrip->IsItemLinked(nullptr));
}

TEST_F(RozovEdoScriptSyncTest, ARefreshDropsCardsWhoseBeatsLeftTheScript) {
    const std::shared_ptr<QSListItem> beat = Beat(5, 1);
    mStrip->AddBeatCard(beat);
    mStrip->SelectItemByID(beat->GetUUID());
    beat->ClearPageGoal();
    // Called directly, with no beat notice dispatched, so the refresh itself has to find the beat
    // without a goal. It must drop the card from the selection too, or the selection would name a
    // card that no longer exists.
    mStrip->RefreshItems();
    EXPECT_FALSE(mStrip->FindItemEntry(beat->GetUUID()));
    EXPECT_TRUE(mStrip->GetSelectedItemIDs().empty());
}

TEST_F(RozovEdoScriptSyncTest, ANewSceneColourRedrawsOnlyItsSelectedCard) {
    Write({{QSElement::kSceneHeading, "INT. A - DAY"}, {QSElement::kSceneHeading, "INT. B - DAY"}});
    const std::list<QSUUID> cards = mStrip->GetSceneItemIdList();
    ASSERT_EQ(cards.size(), 2u);
    mStrip->SelectItemByID(cards.back());
    const int second = mScript.GetScene(1).GetRange().start;
    // Counted after the selection is made, so updates that selecting may cause are left out of the
    // comparison.
    const std::size_t before = mStripDelegate->Calls("update").size();
    // The notice names the scene by the text offset of its start, written as a decimal string.
    // Offset 0 is the first, unselected scene and second is the selected one, so the two notices
    // together add a single update.
    for (const int offset : {0, second}) {
        const QSGenericMessage changed(QSNotificationNames::kSceneColorChanged,
                                       std::to_string(offset));
        Dispatch(changed);
    }
    EXPECT_EQ(mStripDelegate->Calls("update").size(), before + 1);
}

// A page is eight eighths, so 60 pages give 480 and 90 give 720. Setting the length is enough; the
// test asks for no refresh of its own.
TEST_F(RozovEdoScriptSyncTest, ANewTargetLengthLaysTheStripOutAgain) {
    mScript.SetTargetScriptLength(60);
    EXPECT_EQ(mStrip->GetEighthCount(), 8u * 60u);
    mScript.SetTargetScriptLength(90);
    EXPECT_EQ(mStrip->GetEighthCount(), 8u * 90u);
}

TEST_F(RozovEdoScriptSyncTest, PaginationOfAnotherScriptsTextIsNotTheStrips) {
    QSScript other;
    mScript.SetTargetScriptLength(60);
    // Read before the other script gets its length, so neither that change nor the notice that
    // follows may alter the 480 eighths of this strip.
    const std::size_t before = mStrip->GetEighthCount();
    other.SetTargetScriptLength(10);
    const QSGenericMessage paginated("Buffered Document was Paginated");
    // The sender of a pagination notice is the text and not the script, so the strip has to
    // compare it with the text of its own script.
    mStrip->Notify(QSNotification(&paginated, other.GetSPText().get()));
    EXPECT_EQ(mStrip->GetEighthCount(), before);
    mScript.SetTargetScriptLength(30);
    mStrip->Notify(QSNotification(&paginated, mScript.GetSPText().get()));
    EXPECT_EQ(mStrip->GetEighthCount(), 8u * 30u);
}

} // namespace
