// The model of the window over a script's completion lists: the list edited, sorting, replacing
// and rebuilding it, and Cancel bringing every list back with the characters' actors.
#include "completion/QSRavuzArazDialog.h"
#include "core/strings/QSStringUtils.h"
#include "support/completion/CompletionFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

using Names = std::vector<std::string>;

// Keeps the order of the list, so that a test can compare names and order in one check.
Names NamesOf(const std::vector<QSCharacter>& characters) {
    Names names;
    for (const QSCharacter& character : characters)
        names.push_back(character.GetName());
    return names;
}

} // namespace

TEST_F(CompletionTest, TheListDialogEditsOneListAndCancelPutsAllBack) {
    // The first character is BOB. His actor is set before the dialog is made, so it belongs to the
    // state that Cancel has to bring back.
    mText->GetTextData().GetRavuzArazLists().mCharacters.front().mActor = "Vera";
    QSRavuzArazDialog dialog(*mText);
    EXPECT_EQ(dialog.GetCurrentListId(), QSRavuzArazMgr::kCharacterList);
    EXPECT_TRUE(dialog.IsCurrentListAllCaps()) << "cues are set in capitals";

    dialog.SetCurrentList(QSRavuzArazMgr::kLocationList);
    // Of two names that differ only in case the first spelling stays: "garden" is kept and
    // "GARDEN" dropped.
    dialog.ValidateCurrentList({"garden", "", "GARDEN", "attic"});
    EXPECT_EQ(dialog.GetCurrentNames(), (Names{"garden", "attic"}))
        << "empty names and names listed in another case are left out";
    dialog.Alphabetize();
    EXPECT_EQ(dialog.GetCurrentNames(), (Names{"attic", "garden"}));

    dialog.SetCurrentList(QSRavuzArazMgr::kCharacterList);
    // The given names replace the whole list, so BARBARA goes. BOB moves from the first place to
    // the second, which shows that actors are carried over by name and not by position.
    dialog.ValidateCurrentList({"ALICE", "BOB"});
    const std::vector<QSCharacter>& characters =
        mText->GetTextData().GetRavuzArazLists().mCharacters;
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[1].mActor, "Vera") << "a character listed before keeps its actor";

    // Both lists were edited, and the locations were no longer the current list at this point.
    // Cancel has to restore each of them, not just the one being shown.
    dialog.Cancel();
    EXPECT_EQ(mText->GetTextData().GetRavuzArazLists().mLocations.size(), 2u);
    EXPECT_EQ(mText->GetTextData().GetRavuzArazLists().mLocations.front().GetName(), "KITCHEN");
    ASSERT_EQ(mText->GetTextData().GetRavuzArazLists().mCharacters.size(), 3u);
    EXPECT_EQ(mText->GetTextData().GetRavuzArazLists().mCharacters.front().mActor, "Vera");
    EXPECT_EQ(mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator, ". ")
        << "the separators are not the lists'";
}

TEST_F(CompletionTest, TheListDialogNumbersItsListsAsTheManagerDoes) {
    QSRavuzArazDialog dialog(*mText);
    // The numbers are written out on purpose, so a change in the manager's numbering shows up
    // here. 9 belongs to no list and falls back to 1, the characters.
    const struct Case {
        int id;
        int current;
        Names first;
    } cases[] = {
        {2, 2, {"(V.O.)", "(O.S.)"}}, {3, 3, {"INT", "EXT"}},    {5, 5, {"DAY", "NIGHT"}},
        {6, 6, {"CUT TO:", "FADE OUT."}}, {9, 1, {"BOB", "BARBARA", "ALICE"}},
    };
    for (const Case& c : cases) {
        dialog.SetCurrentList(c.id);
        EXPECT_EQ(dialog.GetCurrentListId(), c.current) << c.id;
        EXPECT_EQ(dialog.GetCurrentNames(), c.first) << c.id;
    }
    // Zero means no list. The id still reads as the character list, but the capitals of the cues
    // do not apply, whereas a dialog just opened on the characters reports them.
    dialog.SetCurrentList(0);
    EXPECT_FALSE(dialog.IsCurrentListAllCaps());
    EXPECT_EQ(dialog.GetCurrentListId(), QSRavuzArazMgr::kCharacterList);
    dialog.Alphabetize();
    EXPECT_EQ(NamesOf(mText->GetTextData().GetRavuzArazLists().mCharacters),
              (Names{"ALICE", "BARBARA", "BOB"}))
        << "without a list, the characters are sorted";
}

TEST_F(CompletionTest, TheListDialogRebuildsTheCurrentListFromTheScript) {
    // The heading yields one location, "BEACH", taken from between the intro "EXT" and the time
    // "DAWN".
    Use({{QSElement::kSceneHeading, "EXT. BEACH - DAWN"},
         {QSElement::kCharacter, "ZOE"},
         {QSElement::kDialogue, "Hi."},
         {QSElement::kAction, "THE END"}});
    QSRavuzArazDialog dialog(*mText);
    dialog.SetCurrentList(QSRavuzArazMgr::kLocationList);
    dialog.Rebuild();
    EXPECT_EQ(dialog.GetCurrentNames(), (Names{"BEACH"}));
    // The script now has a single cue, ZOE, so three characters can only mean that their list was
    // not rebuilt.
    EXPECT_EQ(mText->GetTextData().GetRavuzArazLists().mCharacters.size(), 3u)
        << "the other lists stay";
}

TEST_F(CompletionTest, TheListDialogEditsEntriesInPlaceAndKeepsActorsWhenItReplacesThem) {
    mText->GetTextData().GetRavuzArazLists().mCharacters.front().mActor = "Vera";
    const std::string first =
        mText->GetTextData().GetRavuzArazLists().mCharacters.front().GetName();
    QSRavuzArazDialog dialog(*mText);
    dialog.SetCurrentList(QSRavuzArazMgr::kLocationList);
    // Switching to another list is not a change; the first appended entry is.
    EXPECT_FALSE(dialog.ListsChanged());
    dialog.AppendEntry("attic");
    EXPECT_TRUE(dialog.ListsChanged());
    // The fixture's two locations and "attic" make three entries. Entry 0 becomes "cellar" and
    // entry 1 is removed, which leaves "cellar" and "attic". The index 99 is past the end, and
    // both calls ignore it.
    dialog.RenameEntry(0, "cellar");
    dialog.RenameEntry(99, "nowhere");
    dialog.RemoveEntry(1);
    dialog.RemoveEntry(99);
    EXPECT_EQ(dialog.GetCurrentNames(), (Names{"cellar", "attic"}));

    dialog.SetCurrentList(QSRavuzArazMgr::kCharacterList);
    // The same name in small letters still finds its old entry. The new spelling is stored and the
    // actor is kept, though the entry moves from place 0 to 1.
    std::string lower = first;
    QSStringUtils::ToLower(lower);
    dialog.ReplaceEntries({"NEWCOMER", lower});
    const std::vector<QSCharacter>& characters =
        mText->GetTextData().GetRavuzArazLists().mCharacters;
    EXPECT_EQ(NamesOf(characters), (Names{"NEWCOMER", lower}));
    EXPECT_EQ(characters[1].mActor, "Vera");
    // A name that was not listed before starts without an actor, even at the place where BOB and
    // his actor stood.
    EXPECT_EQ(characters[0].mActor, "");
}

TEST_F(CompletionTest, TheListDialogShowsEntriesInTheirElementsCase) {
    QSRavuzArazDialog dialog(*mText);
    // Cues are in capitals in the fixture's elements; locations follow the heading, which is too.
    EXPECT_EQ(dialog.GetDisplayForm("old mcdonald"), "OLD MCDONALD");
    // With no list chosen there is no element whose case applies, and each word just gets a
    // capital: "the old mill" becomes "The Old Mill".
    dialog.SetCurrentList(0);
    EXPECT_EQ(dialog.GetDisplayForm("the old mill"), "The Old Mill");
}
