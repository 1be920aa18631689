/*
 * Pastes copied script text into another script and checks the resulting text and element types.
 * Build replaces the script the fixture works on, so the copy has to be taken before the target is
 * built, and from then on Start, End and mText speak of the target. PreparePastePosition may
 * change both sides: it can put breaks and a cue into the target and take the last break off the
 * scrap. Its answer therefore counts in the target as it stands after the call, and the scrap's
 * text is read only then.
 */
#include "script/scrap/QSSPScrapText.h"

#include "support/script/scrap/ScriptScrapFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace range = qs::textinterface::range;

using QSSPScrapPastePositionTest = ScriptScrapTest;

// Each case copies a range of a source script, builds the target script, prepares the paste at
// an offset of one of its paragraphs, inserts the scrap's text at the answer and reads the
// target's paragraphs back.
TEST_F(QSSPScrapPastePositionTest, WhereAPastedScrapGoes) {
    using P = Paragraph;
    constexpr int32_t kScene = QSElement::kSceneHeading;
    constexpr int32_t kAction = QSElement::kAction;
    constexpr int32_t kCue = QSElement::kCharacter;
    constexpr int32_t kParen = QSElement::kParenthetical;
    constexpr int32_t kSpeech = QSElement::kDialogue;
    const std::vector<P> bobSpeaks = {{kCue, "BOB"}, {kParen, "(quietly)"}, {kSpeech, "Eggs."}};
    const std::vector<P> action = {{kScene, "INT. HALL"}, {kAction, "AAAABBBB"}, {kAction, "End."}};
    struct Case {
        const char* name;
        std::vector<P> source;
        size_t first;
        size_t last;
        bool withBreak; // the copy takes the last paragraph's break
        std::vector<P> target;
        size_t paragraph;
        int at; // offset within the target paragraph; -1 for its end
        std::string after;
        std::vector<int32_t> types; // of the target's first paragraphs
        // Offsets of the copy inside its paragraphs, when it is not whole paragraphs.
        int from = -1;
        // Counts from the start of paragraph last, and when set it makes withBreak irrelevant.
        // From 5 to 10, "One. Two. Three." gives "Two. " with its trailing space, hence "AAAATwo.
        // BBBB".
        int to = -1;
    };
    // Where only paragraph 2 of bobSpeaks is copied, the scrap holds just "Eggs."; the "BOB" in
    // the expected text comes from the speaker the scrap remembers. The pasted string carries no
    // element types, which is why "Wind." counts as dialogue after the parenthetical.
    const Case cases[] = {
        {"dialogue with a speaker into the middle of action", bobSpeaks, 2, 2, false, action, 1, 4,
         "INT. HALL\rAAAA\rBOB\rEggs.\rBBBB\rEnd.", {kScene, kAction, kCue}},
        {"the same at the start of the action", bobSpeaks, 2, 2, false, action, 1, 0,
         "INT. HALL\rBOB\rEggs.\rAAAABBBB\rEnd.", {kScene, kCue}},
        {"the same at the end of the action", bobSpeaks, 2, 2, false, action, 1, -1,
         "INT. HALL\rAAAABBBB\rBOB\rEggs.\rEnd.", {kScene, kAction, kCue}},
        {"a speaker beyond ASCII", {{kCue, "JOSÉ"}, {kSpeech, "Olé."}}, 1, 1, false, action, 1, 0,
         "INT. HALL\rJOSÉ\rOlé.\rAAAABBBB\rEnd.", {kScene, kCue}},
        {"action into a parenthetical goes after it, the cue repeated before the dialogue",
         {{kScene, "EXT. YARD"}, {kAction, "Wind."}}, 1, 1, true, bobSpeaks, 1, 3,
         "BOB\r(quietly)\rWind.\rBOB\rEggs.", {kCue, kParen, kSpeech, kCue, kSpeech}},
        {"dialogue into dialogue joins the paragraph", bobSpeaks, 2, 2, false,
         {{kCue, "MARY"}, {kSpeech, "Hi."}}, 1, 1, "MARY\rHEggs.i.", {kCue, kSpeech}},
        {"whole sentences of action into action join the paragraph",
         {{kAction, "One. Two. Three."}}, 0, 0, false, action, 1, 4,
         "INT. HALL\rAAAATwo. BBBB\rEnd.", {kScene, kAction, kAction}, 5, 10},
        {"a copy ending with a break loses it before the base rules",
         {{kAction, "Wind."}, {kAction, "Rain."}}, 0, 0, true,
         {{kScene, "INT. HALLWAY"}, {kAction, "End."}}, 0, 4,
         "INT.\rWind.\r HALLWAY\rEnd.", {kScene}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.source);
        const int start = c.from >= 0 ? Start(c.first) + c.from : Start(c.first);
        // End lies before the paragraph's break, so one position more takes the break into the
        // copy.
        const int end = c.to >= 0 ? Start(c.last) + c.to : End(c.last) + (c.withBreak ? 1 : 0);
        const std::shared_ptr<QSSPScrapText> scrap = Copy(start, end);
        Build(c.target);
        const int p = c.at < 0 ? End(c.paragraph) : Start(c.paragraph) + c.at;
        const int answer = scrap->PreparePastePosition(*mText, p);
        const std::string pasted = scrap->GetText()->GetText(range::DOCUMENT, 0);
        // The empty check comes first because back() on an empty string is undefined.
        EXPECT_FALSE(!pasted.empty() && pasted.back() == '\r') << "no trailing break is left";
        mText->InsertText(pasted, QSRangeSpec(answer), false, false);
        EXPECT_EQ(mText->GetText(range::DOCUMENT, 0), c.after);
        const std::vector<int32_t> types = Types(*mText);
        // Has to stop the test here: with fewer types than expected, the iterator range below
        // would run past the end of the vector.
        ASSERT_GE(types.size(), c.types.size());
        EXPECT_EQ(std::vector<int32_t>(types.begin(), types.begin() + c.types.size()), c.types);
    }
}

// Only the dialogue is copied, so the cue must be inserted from the remembered name. The answer
// has to count UTF-16 units: UTF-8 bytes would give 11 and whole characters 7, both wrong offsets
// in the target.
TEST_F(QSSPScrapPastePositionTest, TheAnswerFollowsTheSpeakerInTextPositions) {
    Build({{QSElement::kCharacter, "JOSÉ 😀"}, {QSElement::kDialogue, "Olé."}});
    const std::shared_ptr<QSSPScrapText> scrap = Copy(Start(1), End(1));
    ASSERT_EQ(scrap->GetSpeakerName(), "JOSÉ 😀");
    Build({{QSElement::kAction, "Door."}});
    // Six characters, seven positions (the face takes two), then the cue's break.
    EXPECT_EQ(scrap->PreparePastePosition(*mText, 0), 8);
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, 8), 0), "JOSÉ 😀\r");
}
