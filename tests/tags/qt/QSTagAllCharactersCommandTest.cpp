// Tag Characters over one script: the first cue of each character in each scene, and in the
// text before the first scene, tagged once with the character's name in "Cast Members".
#include "support/tags/qt/TagWindowFixture.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/tags/QSTagChangeCodes.h"
#include "support/core/FakeCommandUIObject.h"
#include "tags/QSTagAllCharactersCommand.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Each cue has a purpose: NARRATOR stands before the first scene, the kitchen names Mary twice in
// different case and once with an extension, one cue is empty, and MARY returns in the hall, a
// scene of her own after the garden.
const std::vector<TagWindowFixture::Paragraph> kScript = {
    {QSElement::kAction, "Before anything."},
    {QSElement::kCharacter, "NARRATOR"},
    {QSElement::kDialogue, "Once."},
    {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
    {QSElement::kCharacter, "Mary (v.o.)"},
    {QSElement::kDialogue, "Hello."},
    {QSElement::kCharacter, "MARY"},
    {QSElement::kDialogue, "Again."},
    {QSElement::kCharacter, ""},
    {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
    {QSElement::kCharacter, "BOB"},
    {QSElement::kDialogue, "Hi."},
    {QSElement::kSceneHeading, "INT. HALL - DAY"},
    {QSElement::kCharacter, "MARY"},
    {QSElement::kDialogue, "Bye."},
};

class QSTagAllCharactersCommandTest : public TagWindowFixture {
protected:
    // Tag mode is left for each test to set, since one of them checks the command with the mode
    // off as well as on.
    void SetUp() override { Open(kScript); }

    // Each tagged run as "text=NAME".
    std::vector<std::string> TaggedRuns() {
        std::vector<std::string> runs;
        const int length = static_cast<int>(Text().GetTextLength());
        // Asks for the tagged ranges of the whole text, from 0 to its length.
        for (const QSTagDefinitionRange& entry :
             Tags().GetDefinitionRangesInRange(QSResolvedRange(0, length, false))) {
            const std::string text =
                Text().GetText(QSRangeSpec(entry.mRange.start, entry.mRange.end), 0);
            // Text and name are kept apart because they can differ: a cue written "Mary" gives
            // "Mary=MARY".
            runs.push_back(text + "=" + Tags().FindDefinition(entry.mDefinitionID)->GetName());
        }
        return runs;
    }
};

} // namespace

TEST_F(QSTagAllCharactersCommandTest, TheFirstCueOfEachNameInEachSceneIsTaggedOnce) {
    QSTagManager::SetTagMode(true);
    // A script without the category gets it before any tag is made.
    if (const QSTagCategory* cast = Tags().FindCategoryByName("Cast Members", true))
        Tags().DeleteCategory(cast->GetID());
    // Counted after the category is deleted, so that the deletion cannot be taken for a step of
    // the command.
    const size_t steps = Script().GetUndoMgr().GetUndoCount();
    ASSERT_TRUE(QSTagAllCharactersCommand(&Document()).Execute());
    // The kitchen gives one run, "Mary", without its extension; the second MARY there and the
    // empty cue give none. The hall is a new scene, so MARY is tagged again.
    EXPECT_EQ(TaggedRuns(), (std::vector<std::string>{"NARRATOR=NARRATOR", "Mary=MARY", "BOB=BOB",
                                                     "MARY=MARY"}));
    // Looked up afresh, because the command had to make a new category in place of the deleted
    // one.
    const QSTagCategory* cast = Tags().FindCategoryByName("Cast Members", true);
    ASSERT_NE(cast, nullptr);
    int castTags = 0;
    for (const auto& [id, definition] : Tags().GetDefinitions())
        castTags += definition.GetCategoryID() == cast->GetID() ? 1 : 0;
    // Four runs share three definitions, as both MARY runs use the same one.
    EXPECT_EQ(castTags, 3);
    // The category, the definitions and the tags together make one undo step.
    EXPECT_EQ(Script().GetUndoMgr().GetUndoCount(), steps + 1);
}

TEST_F(QSTagAllCharactersCommandTest, TheCommandIsEnabledOnlyInTagModeAndNeedsADocument) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        QSTagManager::SetTagMode(on);
        auto fake = std::make_shared<FakeCommandUIObject>();
        // Starts as the opposite of the expected state, so the check passes only if Update sets
        // it.
        fake->mEnabled = !on;
        QSCommandUIObject element(fake);
        QSTagAllCharactersCommand(&Document()).Update(element);
        EXPECT_EQ(fake->mEnabled, on);
    }
    // Tag mode is still on from the last round of the loop, so the missing document is what makes
    // the command fail.
    EXPECT_FALSE(QSTagAllCharactersCommand(nullptr).Execute());
}

namespace {

// The first scene's speeches become one dual dialogue: MARY left, BOB (V.O.) right.
class DualDialogueCuesTest : public TagWindowFixture {
protected:
    // The right speaker is written "Bob (V.O.)" here and "BOB" in the garden, so both the change
    // of case and the extension are covered.
    void SetUp() override {
        Open({
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
            {QSElement::kCharacter, "MARY"},
            {QSElement::kDialogue, "Hello."},
            {QSElement::kCharacter, "Bob (V.O.)"},
            {QSElement::kDialogue, "Hi."},
            {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {QSElement::kCharacter, "BOB"},
            {QSElement::kDialogue, "Bye."},
        });
    }
};

} // namespace

TEST_F(DualDialogueCuesTest, CuesInsideADualDialogueAreTaggedInTheirColumns) {
    QSTagManager::SetTagMode(true);
    const int cue = RangeOf("MARY").start;
    // The dual dialogue takes the place of the left cue, so the offset of that cue also finds its
    // embedded record afterwards.
    ASSERT_EQ(Text().DualDialogues().InsertDualDialogue(QSPositionSpec(cue), false, 0, false), cue);
    ASSERT_TRUE(QSTagAllCharactersCommand(&Document()).Execute());

    const QSEmbeddedDualDialogue dual(&Text(), Text().Embedded().GetEmbedRecordAt(cue));
    ASSERT_NE(dual.GetLeftText(), nullptr);
    ASSERT_NE(dual.GetRightText(), nullptr);
    struct Case {
        const char* name;
        QSRozavText* text;
        int start;
        int length;
        std::string tag;
    };
    // Each column is a text of its own with offsets from 0, while the garden cue lies in the
    // script text. Searching for the break before "BOB" finds the start of that paragraph, and
    // adding 1 steps over the break. The lengths cover the name alone: in the right column the
    // next character is the space before "(V.O.)".
    const Case cases[] = {
        {"left column", dual.GetLeftText(), 0, 4, "MARY"},
        {"right column", dual.GetRightText(), 0, 3, "BOB"},
        {"second scene", &Text(), RangeOf("\rBOB").start + 1, 3, "BOB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The character format holds only a tag number; the tag manager turns that number into the
        // definitions that apply there.
        const auto number = static_cast<std::uint16_t>(
            c.text->GetFontSpec(QSRangeSpec(c.start, c.start + 1)).GetTagNumber());
        const std::list<QSUUID> ids = Tags().GetDefinitionIDsForTagNumber(number);
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_EQ(Tags().FindDefinition(ids.front())->GetName(), c.tag);
        // The cue's name is tagged, its extension not.
        EXPECT_EQ(c.text->GetFontSpec(QSRangeSpec(c.start + c.length, c.start + c.length + 1))
                      .GetTagNumber(),
                  0);
    }
}

namespace {

// The names tagged at the start of each column of the dual dialogue at the offset.
std::vector<std::vector<std::string>> ColumnTags(QSSPText& text, QSTagManager& tags, int at) {
    // The record is looked up on each call, so the helper can be used again after an undo or redo.
    const QSEmbeddedDualDialogue dual(&text, text.Embedded().GetEmbedRecordAt(at));
    std::vector<std::vector<std::string>> names;
    for (QSRozavText* column : {dual.GetLeftText(), dual.GetRightText()}) {
        const auto number =
            static_cast<std::uint16_t>(column->GetFontSpec(QSRangeSpec(0, 1)).GetTagNumber());
        std::vector<std::string> columnNames;
        for (const QSUUID& id : tags.GetDefinitionIDsForTagNumber(number))
            columnNames.push_back(tags.FindDefinition(id)->GetName());
        // A column without tags adds an empty list, so the result keeps two entries, left before
        // right.
        names.push_back(columnNames);
    }
    return names;
}

} // namespace

TEST_F(DualDialogueCuesTest, UndoingTagCharactersTakesTheColumnsTagsAwayAndLeavesTheScriptText) {
    QSTagManager::SetTagMode(true);
    const int cue = RangeOf("MARY").start;
    ASSERT_EQ(Text().DualDialogues().InsertDualDialogue(QSPositionSpec(cue), false, 0, false), cue);
    // A tag of the script text at the offsets the columns' cues have.
    const QSUUID props = CategoryNamed("Props");
    const QSUUID kitchen = Tags().CreateDefinition("Kitchen", props);
    // Tags "INT.", offsets 0 to 4 of the script text, the same offsets "MARY" has in the left
    // column. An undo that mixed up the two texts would show here.
    ASSERT_NE(Tags().AddTag(kitchen, QSGenericRange<int>(0, 4), true), 0);
    ASSERT_TRUE(QSTagAllCharactersCommand(&Document()).Execute());
    using Names = std::vector<std::vector<std::string>>;
    EXPECT_EQ(ColumnTags(Text(), Tags(), cue), (Names{{"MARY"}, {"BOB"}}));

    Script().GetUndoMgr().Undo();
    // Only the command is undone: the dual dialogue, inserted before it, is still there to be
    // read.
    EXPECT_EQ(ColumnTags(Text(), Tags(), cue), (Names{{}, {}}));
    const auto number =
        static_cast<std::uint16_t>(Text().GetFontSpec(QSRangeSpec(0, 1)).GetTagNumber());
    // The script text keeps its own tag at the offsets that were cleared in the columns.
    EXPECT_EQ(Tags().GetDefinitionIDsForTagNumber(number), std::list<QSUUID>{kitchen});
    Script().GetUndoMgr().Redo();
    EXPECT_EQ(ColumnTags(Text(), Tags(), cue), (Names{{"MARY"}, {"BOB"}}));
}

TEST_F(DualDialogueCuesTest, ATagOverTheScriptTextTagsItsDualDialoguesAndLeavesThemWithIt) {
    const int cue = RangeOf("MARY").start;
    ASSERT_EQ(Text().DualDialogues().InsertDualDialogue(QSPositionSpec(cue), false, 0, false), cue);
    const QSUUID kitchen = Tags().CreateDefinition("Kitchen", CategoryNamed("Props"));
    // The range of the first scene contains the dual dialogue, so its columns are expected to take
    // the tag too.
    const QSGenericRange<int> scene = Script().GetScene(0).GetRange();
    using Names = std::vector<std::vector<std::string>>;
    {
        // The recording scope ends with this block, before Undo is called, so that adding the tag
        // is a finished step.
        const QSUndoRecordingScope step(Script().GetUndoable(), QSTagChangeCodes::kAddTag);
        ASSERT_NE(Tags().AddTag(kitchen, scene, true), 0);
    }
    EXPECT_EQ(ColumnTags(Text(), Tags(), cue), (Names{{"Kitchen"}, {"Kitchen"}}));
    Script().GetUndoMgr().Undo();
    EXPECT_EQ(ColumnTags(Text(), Tags(), cue), (Names{{}, {}}));
    // Redo must put the tag back into the embedded columns and not only into the script text; the
    // deletion below then starts from tagged columns.
    Script().GetUndoMgr().Redo();
    EXPECT_EQ(ColumnTags(Text(), Tags(), cue), (Names{{"Kitchen"}, {"Kitchen"}}));

    // Deleting the tag clears it from the columns as well.
    Tags().DeleteDefinition(kitchen);
    EXPECT_EQ(ColumnTags(Text(), Tags(), cue), (Names{{}, {}}));
    const QSEmbeddedDualDialogue dual(&Text(), Text().Embedded().GetEmbedRecordAt(cue));
    // ColumnTags would also give empty lists for a number that no longer has definitions, so the
    // number itself is checked to be 0.
    EXPECT_EQ(dual.GetLeftText()->GetFontSpec(QSRangeSpec(0, 1)).GetTagNumber(), 0);
}
