// Completion as the writer types in a cue, a heading or a transition: the rest of the first
// entry drawn after the caret, the window's candidates, and the keys that accept, cycle or drop
// the match.
#include "support/completion/CompletionFixture.h"

#include "core/commands/QSUndoMgr.h"
#include "script/typing/QSTextKeyEvent.h"
#include "support/enginetext/TwoWriterTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace qs::test;

namespace {

using Names = std::vector<std::string>;

} // namespace

// The candidates keep the order of the list, and ALICE drops out. The letter is typed as "B"
// because cues are in capitals, so the part of BOB left to draw is "OB".
TEST_F(CompletionTest, ALetterInACueOffersTheNamesThatStartWithIt) {
    Type("b");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);
    EXPECT_EQ(Entries(), (Names{"BOB", "BARBARA"}));
    EXPECT_TRUE(Window().IsVisible());
    EXPECT_EQ(Selected(), "BOB");
    EXPECT_EQ(DrawnTexts(), (Names{"OB"})) << "the rest of the first name, after the caret";
    EXPECT_EQ(Current(), "B") << "nothing is inserted before it is accepted";
}

TEST_F(CompletionTest, KeysAcceptOrDropTheMatch) {
    // The caret shows what each key did. After "BOB" it is at 3, and Return adds the paragraph
    // break, which makes 4. Left Arrow goes from 1 to 0, while Esc leaves the caret at 1.
    const struct Case {
        const char* name;
        int32_t key;
        std::string shown;
        int caret;
        bool paragraphMade;
    } cases[] = {
        {"Right Arrow inserts the rest", QSKeyMap::kRightArrow, "BOB", 3, false},
            {"Left Arrow drops it and moves", QSKeyMap::kLeftArrow, "B", 0, false},
        {"Esc drops it", QSKeyMap::kEsc, "B", 1, false},
        {"Tab inserts the rest", QSKeyMap::kTab, "BOB", 3, false},
        {"Return inserts the rest and starts the dialogue", QSKeyMap::kEnter, "BOB", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key of the previous case may have filled the cue or added a paragraph, so each case
        // starts from an empty cue.
        Use({{QSElement::kCharacter, ""}, {QSElement::kAction, "THE END"}});
        Type("b");
        Press(c.key);
        EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
        EXPECT_FALSE(Window().IsVisible());
        EXPECT_EQ(Paragraphs().front().text, c.shown);
        EXPECT_EQ(Caret(), c.caret);
        EXPECT_EQ(Paragraphs().size(), c.paragraphMade ? 3u : 2u);
        if (c.paragraphMade) {
            EXPECT_EQ(Paragraphs()[1].type, QSElement::kDialogue);
        }
    }
}

TEST_F(CompletionTest, UpAndDownArrowStepThroughTheShownCandidates) {
    Type("b");
    Press(QSKeyMap::kDownArrow);
    EXPECT_EQ(Selected(), "BARBARA");
    Press(QSKeyMap::kDownArrow);
    EXPECT_EQ(Selected(), "BOB") << "down from the last is the first";
    // From BOB, the first entry, Up Arrow wraps to the last, BARBARA. Right Arrow then inserts the
    // selected entry, not the first one.
    Press(QSKeyMap::kUpArrow);
    Press(QSKeyMap::kRightArrow);
    EXPECT_EQ(Current(), "BARBARA");
    // Without the window, Down Arrow accepts the first.
    mMgr->mUseWindow = false;
    // The cue above now holds a whole name, so a fresh one is needed to start another match.
    Use({{QSElement::kCharacter, ""}, {QSElement::kAction, "THE END"}});
    Type("b");
    Press(QSKeyMap::kDownArrow);
    EXPECT_EQ(Paragraphs().front().text, "BOB");
}

TEST_F(CompletionTest, ReturnLearnsTheCueItLeaves) {
    // No listed name starts with "z", so there is no match for Return to accept. It leaves the cue
    // as typed, and the name is added after the three known ones.
    Type("zed");
    Press(QSKeyMap::kEnter);
    const std::vector<QSCharacter>& characters =
        mText->GetTextData().GetRavuzArazLists().mCharacters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_TRUE(QSStringUtils::EqualsNoCase(characters.back().GetName(), "ZED"))
        << characters.back().GetName();
}

// Under tracked changes the name the writer typed over stays in the cue, marked deleted: the
// list learns the name the writer sees.
TEST_F(CompletionTest, ACueTypedOverUnderTrackedChangesIsLearntAsTheWriterSeesIt) {
    Use({{QSElement::kCharacter, "TOMAS"}, {QSElement::kAction, "THE END"}});
    TwoWriterTracker tracker;
    // The text holds a plain pointer to this local tracker, so it has to be taken off again before
    // the test ends and the tracker is destroyed.
    mText->Changes().SetChangeTracker(&tracker);
    // Selects all five letters of "TOMAS", so that the typing replaces the name. With changes
    // tracked the old letters stay in the text before the new ones.
    mText->Selection().SetSelection(QSRangeSpec(0, 5), false);
    Type("zed");
    Press(QSKeyMap::kEnter);
    mText->Changes().SetChangeTracker(nullptr);
    // Confirms that the deleted letters really are still stored. Without that, the check of the
    // learnt name would prove nothing about tracked changes.
    ASSERT_EQ(mText->GetText(QSRangeSpec(0, 8), 0), "TOMASzed");
    const std::vector<QSCharacter>& characters =
        mText->GetTextData().GetRavuzArazLists().mCharacters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_TRUE(QSStringUtils::EqualsNoCase(characters.back().GetName(), "ZED"))
        << characters.back().GetName();
}

// While the cue holds only "B", another "b" in either case steps on instead of being typed. With
// two candidates the selection goes BOB, BARBARA, BOB, BARBARA, and Right Arrow takes the last.
TEST_F(CompletionTest, TheFirstLetterAgainStepsThroughTheCandidatesAndWraps) {
    Type("b");
    Type("B");
    EXPECT_EQ(Selected(), "BARBARA");
    EXPECT_EQ(Current(), "B") << "the repeated letter is not typed";
    Type("b");
    EXPECT_EQ(Selected(), "BOB") << "after the last candidate, the first";
    Type("B");
    Press(QSKeyMap::kRightArrow);
    EXPECT_EQ(Current(), "BARBARA");
}

TEST_F(CompletionTest, AMatchFollowsOnlyACaretOneFurther) {
    // The second letter narrows the candidates to BARBARA and leaves the caret at 2. For the match
    // to go on, the next letter would have to leave it at 3; after the move to 0 it ends up at 1.
    Type("ba");
    EXPECT_EQ(Entries(), (Names{"BARBARA"}));
    // The caret is moved away before the next letter: the match ends, nothing is inserted.
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    Type("x");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(Current(), "XBA");
}

TEST_F(CompletionTest, TheOnlyEntryTypedInFullShowsNothing) {
    // ALICE is the only name left and nothing of it remains to be added, so the match ends by
    // itself without a key to drop it.
    Type("alice");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_TRUE(DrawnTexts().empty());
}

TEST_F(CompletionTest, CurlyAndStraightApostrophesMatchEachOther) {
    // In UTF-8 the curly apostrophe takes three bytes and the straight one a single byte. The
    // typed "o'n" is three bytes long but matches the first five of the entry, so the two cannot
    // be compared by byte length.
    mText->GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter("O\xE2\x80\x99NEIL")};
    Type("o'n");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);
    EXPECT_EQ(Entries(), (Names{"O\xE2\x80\x99NEIL"}));
}

TEST_F(CompletionTest, ASpaceInAnEmptyCueListsEveryNameAndIsNotTyped) {
    // In a cue with no text yet the space asks for the list. With no letters to match, every name
    // is a candidate, in the order of the list.
    Type(" ");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);
    EXPECT_EQ(Entries(), (Names{"BOB", "BARBARA", "ALICE"}));
    EXPECT_EQ(Current(), "");
}

TEST_F(CompletionTest, WithoutTheWindowTheMatchIsStillDrawn) {
    // The setting turns off only the window. The manager still enters its matching state and the
    // rest of the name is drawn in the text.
    mMgr->mUseWindow = false;
    Type("b");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(DrawnTexts(), (Names{"OB"}));
}

TEST_F(CompletionTest, ParagraphsOfOtherElementsAndSwitchedOffKindsNeverComplete) {
    Use({{QSElement::kAction, ""}, {QSElement::kAction, "THE END"}});
    Type("b");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    // The transition starts with its kind switched off, so "c" is typed but matches nothing. Once
    // the kind is on, the next letter makes "CU" and finds "CUT TO:". A match can therefore begin
    // in the middle of a word, not just at its first letter.
    Use({{QSElement::kTransition, ""}, {QSElement::kAction, "THE END"}});
    mMgr->mTransitionOn = false;
    Type("c");
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    mMgr->mTransitionOn = true;
    Type("u");
    EXPECT_EQ(Entries(), (Names{"CUT TO:"}));
}

TEST_F(CompletionTest, AReadOnlyTextTakesNoKeyAndChangesNothing) {
    mText->SetReadOnly(true);
    // A space in the fixture's empty cue would list every name, so only the read-only state can
    // stop it here. PreKey and PostKey are called directly, and false from PreKey means the key
    // was not taken.
    const QSTextKeyEvent space(QSKeyEvent(QSKey(std::string(" "))), *mText,
                               mText->Elements().FindElementInRange(QSRangeSpec(0)));
    EXPECT_FALSE(mMgr->PreKey(space));
    mMgr->PostKey(space);
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(CompletionTest, AMatchWithoutAListEndsAndTheKeyGoesOn) {
    // Action paragraphs have no completion list. The matching state is therefore set by hand
    // below, to reach ShowList with nothing to show.
    Use({{QSElement::kAction, "Bob"}, {QSElement::kAction, "THE END"}}, 3);
    mMgr->SelectSession(mText, QSElement::kAction);
    mMgr->SetState(QSRavuzArazMgr::kMatching);
    // False tells the caller that no list came up. The state has to go back to idle as well, or
    // later keys would be treated as part of a match.
    EXPECT_FALSE(mMgr->ShowList("B"));
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(CompletionTest, EnterInAnEmptyParagraphOpensTheChooserAndEnterAgainAppliesIt) {
    // The fixture's cue is empty, so Enter asks which element the paragraph should be instead of
    // starting a new one.
    Press(QSKeyMap::kEnter);
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kElementChooser);
    ASSERT_TRUE(Window().IsVisible());
    EXPECT_EQ(Selected(), mText->Elements().GetElementInRange(QSRangeSpec(0)).GetLocalizedName())
        << "the paragraph's own element is selected";
    EXPECT_TRUE(mLiaison->mBeeps.empty()) << "the chooser takes the key before the beep";
    // Down to the next element, then Enter.
    Press(QSKeyMap::kDownArrow);
    // Read before Enter, because the window is closed once the choice is made.
    const std::string chosen = Selected();
    Press(QSKeyMap::kEnter);
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(mText->Elements().GetElementInRange(QSRangeSpec(0)).GetLocalizedName(), chosen);
    // A single undo has to bring back the cue.
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(0)), QSElement::kCharacter)
        << "the change is one undo step";
}

TEST_F(CompletionTest, ChoosingTheCurrentElementAddsNoUndoStep) {
    QSUndoMgr& undo = mScript->GetUndoMgr();
    // Compared with the count before the keys, so the test does not depend on steps already there.
    // The second Enter applies the element that was selected on opening, the paragraph's own.
    const size_t steps = undo.GetUndoCount();
    Press(QSKeyMap::kEnter);
    Press(QSKeyMap::kEnter);
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(0)), QSElement::kCharacter);
    EXPECT_EQ(undo.GetUndoCount(), steps);
}

TEST_F(CompletionTest, AnotherKeyClosesTheChooserAndIsTypedUnlessItDeletes) {
    Press(QSKeyMap::kEnter);
    Type("b");
    EXPECT_EQ(Current(), "B");
    // Only the chooser is ruled out, not every state but idle: the "b" typed into the cue may
    // start a match of its own at once.
    EXPECT_NE(mMgr->GetState(), QSRavuzArazMgr::kElementChooser);
    Use({{QSElement::kCharacter, ""}, {QSElement::kAction, "THE END"}});
    Press(QSKeyMap::kEnter);
    Press(QSKeyMap::kDelete);
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_EQ(Paragraphs().size(), 2u) << "the Delete that closed the chooser deleted nothing";
}

TEST_F(CompletionTest, AHotLetterChoosesItsElement) {
    Press(QSKeyMap::kEnter);
    // The hot letter is looked up in the window's items and not written out here, so the test
    // holds whichever letter Action is given.
    const std::vector<QSRavuzArazListItem> items = Window().GetItems();
    const auto action = std::find_if(items.begin(), items.end(), [](const auto& item) {
        return item.GetName() == "Action";
    });
    ASSERT_NE(action, items.end());
    ASSERT_NE(action->mHotLetter, 0);
    // Typed in lower case, as a writer would without Shift, so the hot letter has to be found
    // whatever its case.
    Type(std::string(1, static_cast<char>(std::tolower(action->mHotLetter))));
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(0)), QSElement::kAction);
    EXPECT_EQ(Current(), "") << "the letter only chose";
}

TEST(QSRavuzArazWindowRules, StoredRectanglesArePlacedOnTheScreen) {
    const QSGenericRect<int> screen(0, 0, 1000, 800);
    const struct Case {
        // The screen is 1000 by 800 and the smallest window 120 by 18. A y of 5000 with height 200
        // moves up to 600, which is 800 less 200. Sizes that are too small grow to 120 by 18, and
        // larger ones shrink to the screen. The last row uses the limits of a 32-bit int, where x
        // plus the width no longer fits; x comes out as 880, 1000 less 120.
        QSGenericRect<int> stored;
        QSGenericRect<int> used;
    } cases[] = {
        {{10, 20, 300, 200}, {10, 20, 300, 200}},
        {{-500, 5000, 300, 200}, {0, 600, 300, 200}},
        {{0, 0, 0, 0}, {0, 0, 120, 18}},
        {{0, 0, 100000, 2000000000}, {0, 0, 1000, 800}},
        {{2147483647, -2147483647, -5, -5}, {880, 0, 120, 18}},
    };
    for (const Case& c : cases) {
        const QSGenericRect<int> used = QSRavuzArazWindow::ClampToScreen(c.stored, screen, 120, 18);
        EXPECT_EQ(used, c.used) << c.stored.x << "," << c.stored.y;
    }
    // The list is 200 high. From 100 it ends at 300 and fits, so the point is used as it is. From
    // 700 it would end at 900, past the 800 of the screen, so it goes to 460 and ends at 660,
    // above the point.
    EXPECT_EQ(QSRavuzArazWindow::PlaceAt({10, 100}, 200, screen), QSGenericPoint<int>(10, 100));
    EXPECT_EQ(QSRavuzArazWindow::PlaceAt({10, 700}, 200, screen), QSGenericPoint<int>(10, 460))
        << "no room below: above the caret";
}

TEST_F(CompletionTest, CharactersAreOfferedByHowOftenTheySpeakWhenAsked) {
    // ZED speaks three times, BOB and BRUNO twice each (BOB once in small letters with an
    // extension), BARBARA never; the list holds them in another order.
    const auto script = [] {
        // The empty cue at the front is where the test types; the cues after it only supply the
        // counts.
        std::vector<Paragraph> paragraphs = {{QSElement::kCharacter, ""}};
        for (const char* cue : {"ZED", "BRUNO", "ZED", "bob (V.O.)", "BRUNO", "ZED", "BOB"}) {
            paragraphs.push_back({QSElement::kCharacter, cue});
            paragraphs.push_back({QSElement::kDialogue, "Words."});
        }
        paragraphs.push_back({QSElement::kAction, "THE END"});
        return paragraphs;
    }();
    // A listSortOrder of 1 keeps the order of the list and 0 sorts by name. It has no effect while
    // byDialogues is true, which is why the first two cases expect the same names.
    struct Case {
        const char* name;
        bool byDialogues;
        int32_t listSortOrder;
        Names shown;
    };
    const Case cases[] = {
        {"by dialogues: equal counts by name, the silent last", true, 1,
         {"BOB", "BRUNO", "BARBARA"}},
        {"by dialogues whatever the list order", true, 0, {"BOB", "BRUNO", "BARBARA"}},
        {"list order", false, 1, {"BARBARA", "BRUNO", "BOB"}},
        {"by name", false, 0, {"BARBARA", "BOB", "BRUNO"}},
    };
    // The preferences store holds nothing, as on a first start: the tally it makes keeps the
    // order the names were met in, while the window ranks by dialogues.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mMgr->mSortCharactersByDialogues = c.byDialogues;
        mMgr->mListSortOrder = c.listSortOrder;
        Use(script);
        // ZED speaks most but does not start with "b", so he is never offered. The list order of
        // the other three, BARBARA, BRUNO, BOB, differs from both the order by name and the order
        // by dialogues, so each way of sorting gives its own result.
        mText->GetTextData().GetRavuzArazLists().mCharacters = {
            QSCharacter("BARBARA"), QSCharacter("BRUNO"), QSCharacter("BOB"), QSCharacter("ZED")};
        Type("b");
        EXPECT_EQ(Entries(), c.shown);
        // Drops the match, so the next case does not begin inside it.
        Press(QSKeyMap::kEsc);
    }

    // A cue the writer leaves counts at once: BARBARA now speaks, ahead of no one but the
    // silent.
    mMgr->mSortCharactersByDialogues = true;
    Use(script);
    // BEA takes ZED's place in the list and has no cue in the script, so she stands for the
    // silent.
    mText->GetTextData().GetRavuzArazLists().mCharacters = {
        QSCharacter("BARBARA"), QSCharacter("BRUNO"), QSCharacter("BOB"), QSCharacter("BEA")};
    Type("barbara");
    Press(QSKeyMap::kEnter);
    // The dialogue paragraph Return made becomes the next cue.
    mScript->ApplyElementOfType(QSElement::kCharacter, QSRangeSpec(Caret()));
    // BOB and BRUNO have two speeches each and are ordered by name, BARBARA has the one cue just
    // left, and BEA has none.
    Type("b");
    EXPECT_EQ(Entries(), (Names{"BOB", "BRUNO", "BARBARA", "BEA"}));
}
