// The colour a highlighted character's speech is drawn in: each paragraph of the speech and
// the ones after it, a dual dialogue's columns by their own cues, and none in print.
#include "script/text/QSCharacterHighlightHook.h"

#include "engine/record/PgEngineStyles.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "script/characters/QSCharacterHighlightList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qs::test {
namespace {

// Asks for the highlight colour of script paragraphs and drawn runs and compares it with what the
// script's highlight list holds. The list pairs a character name with a switch and a colour, and a
// paragraph finds its entry through the cue of its speech. Colors sums up the whole script in one
// vector, while the drawing tests pass in a style and look at its foreground afterwards.
const QSColor kRed(65535, 0, 0);
const QSColor kGreen(0, 65535, 0);

class CharacterHighlightHookTest : public ScriptTextTest {
protected:
    // "red", "green" or "-" for each paragraph of the ten.
    std::vector<std::string> Colors() {
        std::vector<std::string> colors;
        for (const int start : mStarts) {
            // One past the start asks from within the paragraph instead of on its boundary. No
            // colour gives "-", and an unexpected one gives "?", so it cannot pass for either of
            // the two known colours.
            const std::optional<QSColor> color = GetSpeechHighlightColor(*mText, start + 1);
            colors.push_back(!color             ? "-"
                             : *color == kRed   ? "red"
                             : *color == kGreen ? "green"
                                                : "?");
        }
        return colors;
    }
    QSCharacterHighlightList& List() { return mText->GetCharacterHighlightList(); }
};

TEST_F(CharacterHighlightHookTest, EveryParagraphOfAHighlightedSpeechTakesItsColour) {
    // The name is in lower case on purpose: it must still match the cue of paragraph 2. MARY is
    // listed but switched off, so her paragraphs 5 and 6 stay plain until the toggle of entry 1.
    List().Add("bob", true, kRed);
    List().Add("MARY", false, kGreen);
    EXPECT_EQ(Colors(), (std::vector<std::string>{"-", "-", "red", "red", "red", "-", "-", "-",
                                                  "-", "-"}));
    List().ToggleHighlight(1);
    EXPECT_EQ(Colors(), (std::vector<std::string>{"-", "-", "red", "red", "red", "green",
                                                  "green", "-", "-", "-"}));
}

TEST_F(CharacterHighlightHookTest, AnUnseenCueIsRegisteredNotHighlighted) {
    List().Add("ZED", true, kRed);
    // The lookup has a side effect: it strips the extension and adds "ANN" behind ZED with the
    // default colour, but still answers no colour.
    EXPECT_FALSE(GetCueHighlightColor(*mText, "ANN (V.O.)"));
    ASSERT_EQ(List().Count(), 2u);
    EXPECT_EQ(List().At(1).mCharacterName, "ANN");
    EXPECT_EQ(List().At(1).mHighlightColor, QSCharacterHighlightList::GetDefaultHighlightColor());
}

TEST_F(CharacterHighlightHookTest, DualDialogueColumnsGoByTheirOwnCues) {
    List().Add("MARY", true, kGreen);
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), false, 0, false),
        mStarts[2]);
    const QSEmbeddedDualDialogue dualDialogue(mText,
                                              mText->Embedded().GetEmbedRecordAt(mStarts[2]));
    ASSERT_NE(dualDialogue.GetLeftText(), nullptr);
    ASSERT_NE(dualDialogue.GetRightText(), nullptr);
    // The object's own paragraph is no speech.
    EXPECT_FALSE(GetSpeechHighlightColor(*mText, mStarts[2]));
    style_info left{};
    style_info right{};
    // Both styles start from the default colour, so a column left alone can be told from a
    // coloured one. Only MARY is listed, so just the right column turns green.
    left.fg_color = ToRozavColor(QSColor());
    right.fg_color = ToRozavColor(QSColor());
    HighlightDrawnColumnRun(*mText, *dualDialogue.GetLeftText(), left);
    HighlightDrawnColumnRun(*mText, *dualDialogue.GetRightText(), right);
    EXPECT_EQ(FromRozavColor(left.fg_color), QSColor());
    EXPECT_EQ(FromRozavColor(right.fg_color), kGreen);
}

TEST_F(CharacterHighlightHookTest, PrintingKeepsItsColours) {
    List().Add("BOB", true, kRed);
    style_info style{};
    style.fg_color = ToRozavColor(QSColor());
    HighlightDrawnRun(*mText, style, mStarts[4]);
    EXPECT_EQ(FromRozavColor(style.fg_color), kRed);
    mText->HookState().SetOutputFlags(true, false);
    // The first call left the style red, so it is reset; otherwise the check could not show that
    // the output flag keeps the highlight away.
    style.fg_color = ToRozavColor(QSColor());
    HighlightDrawnRun(*mText, style, mStarts[4]);
    EXPECT_EQ(FromRozavColor(style.fg_color), QSColor());
    mText->HookState().SetOutputFlags(false, false);
}

} // namespace
} // namespace qs::test
