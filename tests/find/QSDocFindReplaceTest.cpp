/*
 * Runs the find engine over small scripts and a plain text held by a fake display, and reads the
 * outcome from the display's selection. A typical search places the caret, resets the engine,
 * builds the list of excluded elements and then calls Find, which moves the selection to the
 * match. A match inside a closed dual dialogue opens it, and a search that moves on past it closes
 * it again. When a search through FindFrom runs off either end of the text, an alert is recorded
 * and its preset answer decides whether the search goes on.
 */
#include "find/QSDocFindReplace.h"

#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/regions/QSSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Range = QSGenericRange<int>;

// Shares the text with other writers, as a collaboration does.
class SharingDelegate : public QSSPTextLocalCommandDelegate {
public:
    // Refusing here keeps a search out of the right column, since that text can be matched only
    // while the dual dialogue is open.
    bool MayOpenDualDialogueForSearch(QSSPText*) override { return false; }
};

class QSDocFindReplaceTest : public ScriptTextTest {
protected:
    void SetUp() override {
        // The base goes first because mText is set there; until the next line the display holds
        // null.
        ScriptTextTest::SetUp();
        mDisplay.mText = mText;
    }
    // Finds forward from a caret, wrapping refused.
    bool FindFrom(int caret, const std::string& word, int direction = QSFindReplace::kForward) {
        // The search starts from the display's selection, so the caret is placed before Reset.
        // Find gets false as its last argument, so running off the text raises an alert instead of
        // passing unnoticed.
        mDisplay.SetSelection(QSRangeSpec(caret), false);
        mEngine.Reset();
        mEngine.BuildExcludedElements();
        return mEngine.Find(word, false, true, direction, false);
    }
    // Reads the text back through the selection, so the case is the script's and not the search
    // word's: a find for "always" gives "Always".
    std::string Selected() { return mText->GetText(QSRangeSpec(mDisplay.GetSelectionRange()), 0); }

    ScopedPaneTimers mTimers;
    ScopedStringTables mStrings;
    // Must stay ahead of mDialogFactory, which is built with a reference to it and records the
    // alerts there.
    std::vector<std::string> mDialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogFactory{mDialogs};
    // Shows the script SetUp builds.
    FakeTextDisplay mDisplay{nullptr};
    // Null for the set makes the engine use the script's own element set. The lambda reads
    // mDisplay when it is called, and mDisplay, declared earlier, outlives the engine.
    QSDocFindReplace mEngine{nullptr, [this] { return &mDisplay; }};
};

} // namespace

TEST_F(QSDocFindReplaceTest, ElementsSwitchedOffGiveNoMatches) {
    Build({{QSElement::kAction, "Eggs fry."},
           {QSElement::kCharacter, "BOB"},
           {QSElement::kDialogue, "Eggs again."},
           {QSElement::kAction, "More eggs."}});
    FakeTextDisplay display(mText);
    QSDocFindReplace engine(nullptr, [&display] { return &display; });
    mText->GetTextData().GetMembers().SetOff("Dialogue");
    // The selection covers the "Eggs" of the first action, so the search starts past it. "Eggs
    // again." is dialogue and excluded, which leaves "More eggs.", where five characters come
    // before the match: mStarts[3] + 5.
    display.SetSelection(QSRangeSpec(0, 4), false);
    engine.Reset();
    engine.BuildExcludedElements();
    EXPECT_EQ(engine.GetExcludedElements(), std::vector<std::string>{"Dialogue"});
    ASSERT_TRUE(engine.Find("eggs", false, true, QSFindReplace::kForward, true));
    EXPECT_EQ(display.GetSelectionRange().start, mStarts[3] + 5);

    // Every element the set did not know joined it switched on.
    EXPECT_TRUE(mText->GetTextData().GetMembers().IsMemberOn("Action"));
    // No paragraph built here is a scene heading, so the set gains more than the elements in use.
    EXPECT_TRUE(mText->GetTextData().GetMembers().IsMemberOn("Scene Heading"));

    // A set of the engine's own is used instead of the script's.
    QSSet own;
    // The script's set still has Dialogue off, yet the match is in that paragraph, so only the
    // engine's own set counts. With Action off, "Eggs fry." at the caret is skipped.
    own.SetOff("Action");
    QSDocFindReplace ownEngine(&own, [&display] { return &display; });
    display.SetSelection(QSRangeSpec(0), false);
    ownEngine.Reset();
    ownEngine.BuildExcludedElements();
    ASSERT_TRUE(ownEngine.Find("eggs", false, true, QSFindReplace::kForward, true));
    EXPECT_EQ(display.GetSelectionRange().start, mStarts[2]);
}

TEST_F(QSDocFindReplaceTest, AMatchInADualDialoguesRightColumnComesFirstAndLeavingClosesIt) {
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), false, 0, false),
        mStarts[2]);
    // Measured after the insertion, while closed. Opening brings the right column into the text,
    // so a greater length goes with an open dual dialogue, and a return to this value shows that
    // closing took the column out in full.
    const int closedLength = mText->GetTextLength();
    ASSERT_TRUE(FindFrom(0, "always"));
    EXPECT_EQ(Selected(), "Always");
    EXPECT_TRUE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
    EXPECT_GT(mText->GetTextLength(), closedLength);

    // Searching on for a word after it closes the dual dialogue and selects the word.
    mEngine.Reset();
    // No caret is set first: the search goes on from the "Always" just selected, inside the open
    // dual dialogue.
    ASSERT_TRUE(mEngine.Find("silence", false, true, QSFindReplace::kForward, false));
    EXPECT_EQ(Selected(), "Silence");
    EXPECT_FALSE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
    EXPECT_EQ(mText->GetTextLength(), closedLength);

    // Backwards the same, towards the start.
    ASSERT_TRUE(FindFrom(mText->GetTextLength(), "eggs", QSFindReplace::kBackward));
    EXPECT_EQ(Selected(), "eggs");
    EXPECT_TRUE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
    mEngine.Reset();
    ASSERT_TRUE(mEngine.Find("cooks", false, true, QSFindReplace::kBackward, false));
    EXPECT_EQ(Selected(), "cooks");
    EXPECT_FALSE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
    // An alert would mean that a search had run off the text, so the empty list shows each match
    // was reached directly in the direction asked.
    EXPECT_TRUE(mDialogs.empty());
}

TEST_F(QSDocFindReplaceTest, ADualDialogueThatMayNotOpenIsPassedOver) {
    ASSERT_EQ(
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), false, 0, false),
        mStarts[2]);
    // Kept so that it can be put back before the local `sharing` is destroyed, as the fixture's
    // text outlives it. The results are gathered first and checked only after that.
    QSSPTextCommandDelegate* local = mText->GetCommandDelegate();
    SharingDelegate sharing;
    mText->SetCommandDelegate(&sharing);
    // 3 declines to go on at the end, so the failed search for "always" stops there instead of
    // starting over.
    mDialogFactory->mAlertAnswer = 3;
    const bool foundInside = FindFrom(0, "always");
    const bool opened = mText->DualDialogues().GetOpenDualDialogueRange().IsValid();
    const bool foundAfter = FindFrom(0, "silence");
    const std::string selected = Selected();
    mText->SetCommandDelegate(local);
    EXPECT_FALSE(foundInside);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(foundAfter);
    EXPECT_EQ(selected, "Silence");
}

TEST_F(QSDocFindReplaceTest, AsksAtTheEndAndGoesOnFromTheStartOnYes) {
    // 2 goes on and 3 stops. "cooks" lies before paragraph 5, so a forward search reaches it only
    // by passing the end and starting from the top.
    mDialogFactory->mAlertAnswer = 2;
    ASSERT_TRUE(FindFrom(mStarts[5], "cooks"));
    EXPECT_EQ(Selected(), "cooks");
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_NE(mDialogs[0].find("2 kind 0"), std::string::npos);

    // No: nothing found and the selection stays.
    mDialogFactory->mAlertAnswer = 3;
    EXPECT_FALSE(FindFrom(mStarts[5], "cooks"));
    EXPECT_EQ(mDisplay.GetSelectionRange(), Range(mStarts[5], mStarts[5]));
    ASSERT_EQ(mDialogs.size(), 2u);
    EXPECT_NE(mDialogs[1].find("end of the script"), std::string::npos);
    // Backwards the question of the start.
    EXPECT_FALSE(FindFrom(mStarts[1], "silence", QSFindReplace::kBackward));
    ASSERT_EQ(mDialogs.size(), 3u);
    EXPECT_NE(mDialogs[2].find("beginning of the script"), std::string::npos);
}

TEST_F(QSDocFindReplaceTest, APlainTextIsSearchedWithTheSameRules) {
    const std::shared_ptr<QSRozavText> plain = NewText();
    // Positions count characters, not bytes: the curly apostrophe is three bytes in UTF-8 but one
    // position, which puts "CAT" at 15 to 18. The "cat" at 4 is passed over because the apostrophe
    // joins it to the s as one word, and whole words are asked for.
    plain->InsertText("One cat\xE2\x80\x99s, one CAT.", QSRangeSpec(0), false, false);
    FakeTextDisplay display(plain.get());
    QSDocFindReplace engine(nullptr, [&display] { return &display; });
    display.SetSelection(QSRangeSpec(0), false);
    engine.Reset();
    engine.BuildExcludedElements();
    EXPECT_TRUE(engine.GetExcludedElements().empty());
    ASSERT_TRUE(engine.Find("cat", false, true, QSFindReplace::kForward, true));
    EXPECT_EQ(display.GetSelectionRange(), Range(15, 18));
}
