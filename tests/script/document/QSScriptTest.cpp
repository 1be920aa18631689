/*
 * Exercises the parts of a script that lie around its scenes: finding the speaker at a position,
 * registering elements, making undo objects, the target length, and lists with their items. Most
 * checks read a value back through the script after setting it, and tables of cases cover the
 * variations. Refusals are checked by their return value and by the state staying as it was. For
 * one of them a delegate that refuses every command is put on the text for a while.
 */
#include "script/text/QSSPTextCommandDelegate.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

class QSScriptTest : public ScriptTextTest {};

TEST_F(QSScriptTest, FindSpeakerWalksBackToTheNearestCue) {
    struct Case {
        const char* name;
        int paragraph;
        bool removeParenthetical;
        int cue; // -1 for none
        const char* speaker;
        bool actionPassed;
        bool headingPassed;
    };
    // The paragraph and cue numbers index mStarts. From paragraph 9 the walk crosses action and a
    // scene heading before it meets the cue at 5, so both flags are set. From paragraph 1 it meets
    // no cue, and the flags still report what it passed.
    const Case cases[] = {
        {"from dialogue over a parenthetical", 4, false, 2, "BOB", false, false},
        {"from the cue itself", 2, false, 2, "BOB", false, false},
        {"a parenthetical suffix removed", 6, true, 5, "MARY", false, false},
        {"kept when not asked", 6, false, 5, "MARY (V.O.)", false, false},
        {"over a scene heading and action", 9, true, 5, "MARY", true, true},
        {"none before the first paragraph", 1, false, -1, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is one character into the paragraph, not at its start.
        const QSScript::Speaker speaker = mScript->FindSpeaker(
            QSPositionSpec(mStarts[static_cast<size_t>(c.paragraph)] + 1), c.removeParenthetical);
        EXPECT_EQ(speaker.mStart, c.cue < 0 ? -1 : mStarts[static_cast<size_t>(c.cue)]);
        EXPECT_EQ(speaker.mName, c.speaker);
        EXPECT_EQ(speaker.mActionPassed, c.actionPassed);
        EXPECT_EQ(speaker.mSceneHeadingPassed, c.headingPassed);
    }
}

TEST_F(QSScriptTest, RegisteredElementsGetAStyleSheetOfTheirOwn) {
    QSElement montage = *mScript->GetElementList().GetAction();
    montage.SetName("Montage");
    // The copy still carries the style sheet of Action. Emptying the identifier lets the check
    // below show that registering assigned one.
    montage.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
    mScript->RegisterElementStyle(montage);
    const QSElement* registered = mScript->GetElementList().FindElementByName("Montage");
    ASSERT_NE(registered, nullptr);
    EXPECT_NE(registered->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID(), 0);
    mScript->ApplyElement(*registered, QSRangeSpec(mStarts[9], mStarts[9]), false);
    // The comparison is by address: the text's element has to be the very object in the element
    // list, not an equal copy.
    EXPECT_EQ(mScript->GetElementInRange(QSRangeSpec(mStarts[9], mStarts[9])), registered);
}

TEST_F(QSScriptTest, UndoOfOtherKindsIsTheScriptTexts) {
    // 1010, Element Change: command numbers are stored and sent, and must not change.
    const std::unique_ptr<QSUndoObject> undo = mScript->MakeUndo(1010);
    // The cast pointer owns nothing, so undo has to stay alive while text is used.
    const auto* text = dynamic_cast<const QSRozavUndo*>(undo.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetActionId(), 1010);
}

} // namespace

TEST_F(QSScriptTest, TargetLengthChangesOnlyForANewPositiveValue) {
    NotificationRecorder recorder({QSNotificationNames::kTargetScriptLengthChanged});
    EXPECT_EQ(mScript->GetTargetScriptLength(), 120);
    struct Case {
        int pages;
        int held;
        size_t posts;
    };
    // The rows build on each other, and posts is the running total. The first 95 is a change and
    // posts once; the second finds 95 already held, so the total stays at 1.
    const Case cases[] = {{0, 120, 0}, {-5, 120, 0}, {120, 120, 0}, {95, 95, 1}, {95, 95, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        EXPECT_EQ(mScript->SetTargetScriptLength(c.pages), c.held);
        EXPECT_EQ(mScript->GetTargetScriptLength(), c.held);
        EXPECT_EQ(recorder.mSubjects.size(), c.posts);
    }
    EXPECT_EQ(recorder.mSubjects.front(), mScript.get());
}

TEST_F(QSScriptTest, ListItemsAreMadeOncePerIdentifier) {
    const QSUUID id = QSUUIDTools::Generate();
    const std::shared_ptr<QSListItem> first = mScript->CreateListItem(1, id);
    // Repeating an identifier adds nothing: the list still has one item, and looking the
    // identifier up gives the first. The second result is not that item, so callers can't use it
    // to reach the existing one.
    const std::shared_ptr<QSListItem> second = mScript->CreateListItem(1, id);
    EXPECT_NE(first, second);
    EXPECT_EQ(mScript->GetList(1)->GetItems().size(), 1u);
    EXPECT_EQ(mScript->FindListItem(id), first);
    EXPECT_FALSE(mScript->FindListItem(QSUUIDTools::Generate()));
    EXPECT_FALSE(mScript->GetList(8));
    EXPECT_EQ(mScript->GetListKinds(), (std::list<QSListItemType>{0, 1, 2, 3, 4, 5, 6, 7}));
}

namespace {

// Refuses every command, as a collaborator's delegate does while another holds the text.
class RefusingDelegate : public QSSPTextCommandDelegate {
public:
    bool AllowTokenRequest(QSSPText*) override { return false; }
};

} // namespace

TEST_F(QSScriptTest, PageGoalsOfBeats) {
    const QSUUID beat = mScript->CreateListItem(4, QSUUIDTools::Generate())->GetUUID();
    const QSElement* outline2 = mScript->GetElementList().GetElementOfType(QSElement::kOutline2);
    ASSERT_NE(outline2, nullptr);
    // The goal is given in eighths of a page and stored in pages: 20 / 8 = 2.5.
    EXPECT_EQ(mScript->SetListItemPageGoal(beat, 4, outline2, 20), 20);
    const std::shared_ptr<QSListItem> item = mScript->FindListItem(beat);
    EXPECT_EQ(item->GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue(), 2.5);
    EXPECT_EQ(item->GetAttributeValue(QSListItemKeys::kGoalLength)->GetValue(), 0.5);
    EXPECT_EQ(item->GetAttributeValue(QSListItemKeys::kStyleID)->GetValue(),
              outline2->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID());
    // The level is the story map's lane of the element: the second outline element's below the
    // first's.
    EXPECT_EQ(item->GetAttributeValue(QSListItemKeys::kLevel)->GetValue(), 3);

    // Without an element the beat takes the style of the first outline element, and its level
    // changes to match.
    mScript->SetListItemPageGoal(beat, 4, nullptr, 8);
    EXPECT_EQ(item->GetAttributeValue(QSListItemKeys::kStyleID)->GetValue(),
              mScript->GetElementList()
                  .GetElementOfType(QSElement::kOutline1)
                  ->GetParagraphSpec()
                  .GetStyleSheetID()
                  .GetParagraphStyleID());
    EXPECT_EQ(item->GetAttributeValue(QSListItemKeys::kLevel)->GetValue(), 4);

    // An identifier that belongs to no item gives -1.
    EXPECT_EQ(mScript->SetListItemPageGoal(QSUUIDTools::Generate(), 4, nullptr, 8), -1);
    QSSPTextCommandDelegate* const local = mText->GetCommandDelegate();
    RefusingDelegate refusing;
    mText->SetCommandDelegate(&refusing);
    // A refused command also gives -1 and must not write: the goal stays at the 1.0 set by the 8
    // above, where 40 would have made it 5.0.
    EXPECT_EQ(mScript->SetListItemPageGoal(beat, 4, nullptr, 40), -1);
    // The text outlives the local delegate, so the earlier one has to be put back before this
    // function ends.
    mText->SetCommandDelegate(local);
    EXPECT_EQ(item->GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue(), 1.0);
}
