// The dialogue tally: cues in any case and with extensions, dual dialogues, silent cast
// members, steps of paragraphs, the completion preferences' orders and the suggestions' order.
#include "script/hooks/QSDialogueTally.h"

#include "script/elements/QSRavuzArazLists.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSRavuzArazMgr.h"
#include "support/core/FakePreferences.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

// "NAME dialogues/speaking scenes/appearances" per entry.
std::vector<std::string> Tallied(const QSDialogueTally& tally) {
    // The lines keep the tally's own order, so comparing them checks the sorting as well as the
    // counts.
    std::vector<std::string> lines;
    for (const QSDialogueTally::Entry& entry : tally.GetEntries())
        lines.push_back(entry.mName + " " + std::to_string(entry.mDialogueCount) + "/" +
                        std::to_string(entry.mSpeakingScenes.size()) + "/" +
                        std::to_string(entry.mAppearanceScenes.size()));
    return lines;
}

class DialogueTallyTest : public ScriptTextTest {
protected:
    // The result can be read at once: the tests compare full counts without asking for a step
    // first.
    QSDialogueTally Tally() { return QSDialogueTally(mScript->GetSPText()); }

    // Each test gets a new fixture and with it new preferences, so an order set in one test
    // doesn't reach the next.
    FakePreferences mPreferences;
};

// BOB's four cues differ in case and extension but make one entry: two in the kitchen, two in the
// garden, hence 4/2/2. The expected order is neither by name, which would put ANN first, nor by
// count, which would put ZED last.
TEST_F(DialogueTallyTest, CuesDualDialoguesAndSilentMembersAreCounted) {
    Build({
        {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
        {QSElement::kCharacter, "BOB"},
        {QSElement::kDialogue, "One."},
        {QSElement::kCharacter, "bob (CONT'D)"},
        {QSElement::kDialogue, "Two."},
        {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
        {QSElement::kCharacter, "Bob"},
        {QSElement::kDialogue, "Three."},
        {QSElement::kCharacter, "ANN"},
        {QSElement::kDialogue, "Hi."},
        {QSElement::kCharacter, "BOB"},
        {QSElement::kDialogue, "Yo."},
    });
    // Paragraph 8 is ANN's cue, so her speech and the BOB speech after it move into the object.
    // ANN's only dialogue and BOB's fourth can then be counted only by looking inside its columns.
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[8]), false, 0, false),
        mStarts[8]);
    QSScene garden = mScript->GetScene(1);
    // A member without a cue adds an appearance but no dialogue or speaking scene, 0/0/1, and the
    // name comes out in capitals.
    garden.AddCastMember("zed", QSAttributedString(), false);
    EXPECT_EQ(Tallied(Tally()),
              (std::vector<std::string>{"BOB 4/2/2", "ZED 0/0/1", "ANN 1/1/1"}));
}

TEST_F(DialogueTallyTest, AnEmptyTextLeavesTheTallyEmptyAndAGoneTextChangesNothing) {
    Build({});
    EXPECT_TRUE(Tally().GetEntries().empty());
    std::weak_ptr<QSSPText> gone;
    {
        // The only strong pointer lives in this block. Once it closes, the weak one has expired,
        // and the tally is made over a text that no longer exists.
        auto text = std::make_shared<QSSPText>(nullptr, true, nullptr);
        gone = text;
    }
    QSDialogueTally tally(gone);
    int offset = 0;
    EXPECT_TRUE(tally.GatherStep(offset).empty());
    EXPECT_EQ(offset, 0);
    EXPECT_FALSE(tally.GetText().first);
}

TEST_F(DialogueTallyTest, EachStepTakesAHundredParagraphs) {
    std::vector<Paragraph> paragraphs;
    // The change of name at 150 falls inside the second step, and 250 leaves a short third one.
    // There is no scene heading, yet the cues count as being in one scene.
    for (int i = 0; i < 250; ++i)
        paragraphs.push_back({QSElement::kCharacter, i < 150 ? "AL" : "BO"});
    Build(paragraphs);
    QSDialogueTally tally = Tally();
    int offset = 0;
    tally.GatherStep(offset);
    EXPECT_EQ(offset, mStarts[100]);
    // A step from offset 0 doesn't add to what a new tally already shows: AL stands at 100 and BO
    // is gone until the next step.
    EXPECT_EQ(Tallied(tally), (std::vector<std::string>{"AL 100/1/1"}));
    tally.GatherStep(offset);
    // The second step brings 50 cues of each name, the third the last 50 of BO, and the offset
    // stops at the end of the text.
    tally.GatherStep(offset);
    EXPECT_EQ(offset, mText->GetTextLength());
    EXPECT_EQ(Tallied(tally), (std::vector<std::string>{"AL 150/1/1", "BO 100/1/1"}));
}

TEST_F(DialogueTallyTest, ThePreferencesOrderTheEntries) {
    std::vector<Paragraph> paragraphs;
    for (const char* name : {"ZED", "ALAN", "ZED", "ALAN", "ZED", "ZED", "ZED", "CY"})
        paragraphs.push_back({QSElement::kCharacter, name});
    Build(paragraphs);
    struct Case {
        const char* name;
        bool byDialogues;
        int listOrder;
        std::vector<std::string> order;
    };
    // Sorting by dialogues wins over the list order: the first two cases share list order 1 and
    // differ only in the flag. With the flag off, 1 sorts by name and 0 keeps the order in which
    // the names were met.
    const Case cases[] = {
        {"by dialogues", true, 1, {"ZED 5/1/1", "ALAN 2/1/1", "CY 1/1/1"}},
        {"by name", false, 1, {"ALAN 2/1/1", "CY 1/1/1", "ZED 5/1/1"}},
        {"as met", false, 0, {"ZED 5/1/1", "ALAN 2/1/1", "CY 1/1/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mPreferences.mValues[QSRavuzArazMgr::kSortCharactersByDialoguesKey] = c.byDialogues;
        mPreferences.mValues[QSRavuzArazMgr::kListSortOrderKey] = int32_t{c.listOrder};
        EXPECT_EQ(Tallied(Tally()), c.order);
    }
    // Equal counts stay in name order.
    QSDialogueTally tally = Tally();
    // The lower-case name joins the existing entry and takes CY from 1 to 2, level with ALAN; the
    // scene counts stay as they are.
    tally.AddDialogue("cy");
    EXPECT_EQ(Tallied(tally)[1], "ALAN 2/1/1");
    EXPECT_EQ(Tallied(tally)[2], "CY 2/1/1");
}

TEST_F(DialogueTallyTest, SuggestionsListSpeakersFirstThenTheOthersByName) {
    Build({{QSElement::kCharacter, "CAROL"}, {QSElement::kDialogue, "Hello."}});
    QSDialogueTally tally = Tally();
    std::vector<QSRavuzArazListItem> items = {QSRavuzArazListItem("BOB"),
                                              QSRavuzArazListItem("ALAN"),
                                              QSRavuzArazListItem("CAROL")};
    // The items are reordered in place. CAROL has a cue and moves up from last, while ALAN and BOB
    // have none and follow by name.
    tally.OrderSuggestions(items);
    std::vector<std::string> names;
    for (const QSRavuzArazListItem& item : items)
        names.push_back(item.GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"CAROL", "ALAN", "BOB"}));
}

TEST_F(DialogueTallyTest, TheEntriesFollowTheCompletionCharacterList) {
    Build({{QSElement::kCharacter, "CAROL"}, {QSElement::kCharacter, "DAN"}});
    // The list and the cues disagree on purpose. DAN has a cue but isn't listed, so his entry
    // goes; EVE is listed without a cue and comes in as 0/0/1; CAROL is in both and keeps her
    // counts.
    mText->GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter("CAROL"),
                                                            QSCharacter("EVE")};
    QSDialogueTally tally = Tally();
    tally.SyncWithCharacterList();
    EXPECT_EQ(Tallied(tally), (std::vector<std::string>{"CAROL 1/1/1", "EVE 0/0/1"}));
}

} // namespace
} // namespace qs::test
