// The completion lists of a script text: what leaving a paragraph teaches them, how they are
// rebuilt from the script and replaced, how a character's rename reaches them, and which entries
// start with what is typed.
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSRavuzArazMgr.h"
#include "support/core/FakePreferences.h"
#include "support/script/ScriptTextFixture.h"
#include "support/script/completion/NullRavuzArazMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

using Names = std::vector<std::string>;

// The list upkeep alone, without a pop-up.
using ListsOnlyMgr = NullRavuzArazMgr;

// Gives the names in list order, so comparing the results checks order, spelling and number of
// entries at once.
template <class Entry> Names NamesOf(const std::vector<Entry>& list) {
    Names names;
    for (const Entry& entry : list)
        names.push_back(entry.GetName());
    return names;
}

// Works for any entry that can be made from a name alone; both plain list items and characters are
// built this way.
template <class Entry> std::vector<Entry> Entries(const Names& names) {
    std::vector<Entry> entries;
    for (const std::string& name : names)
        entries.emplace_back(name);
    return entries;
}

class RavuzArazListsTest : public ScriptTextTest {
protected:
    // Does not run the base SetUp: Use builds the script itself, and a test can call it again to
    // start afresh.
    void SetUp() override { Use({}); }

    // A script of the paragraphs, with a new document's CONT'D mark and heading separators.
    void Use(const std::vector<Paragraph>& paragraphs) {
        // With no paragraphs given, one empty action paragraph is built, which teaches no list
        // anything and leaves a rebuild nothing to find.
        Build(paragraphs.empty() ? std::vector<Paragraph>{{QSElement::kAction, ""}} : paragraphs);
        // This has to follow Build, since it applies to the script that Build leaves in mScript.
        mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        // The separators cut a heading into its parts. In "EXT. GARDEN - NIGHT" the text before ".
        // " is the intro EXT, the text up to " - " is the location GARDEN, and the rest is the
        // time NIGHT.
        Lists().mSceneIntroSeparator = ". ";
        Lists().mTimeOfDaySeparator = " - ";
    }

    // Fetched from the text at each call, since Use may have built another one in the meantime.
    QSRavuzArazLists& Lists() { return mText->GetTextData().GetRavuzArazLists(); }

    ListsOnlyMgr mMgr;
};

TEST_F(RavuzArazListsTest, LeftParagraphsTeachTheListsOfTheirElement) {
    // Each paragraph is left in a script whose lists hold MARY, (O.S.), INT, KITCHEN and DAY.
    struct Case {
        // The element type decides which lists may learn. "BOB (V.O.)" left as a character adds
        // BOB and (V.O.), while the same words left as an action add nothing.
        int32_t type;
        const char* paragraph;
        // The complete lists expected afterwards, in order: a new entry goes behind the ones
        // already there, and a list that learns nothing is repeated unchanged.
        Names characters, extensions, intros, locations, times, transitions;
    } cases[] = {
        {QSElement::kCharacter,
         "BOB (V.O.)",
         {"MARY", "BOB"},
         {"(O.S.)", "(V.O.)"},
         {"INT"},
         {"KITCHEN"},
         {"DAY"},
         {}},
        // The continuation mark, straight or curly, is no extension to offer.
        {QSElement::kCharacter,
         "BOB (CONT'D)",
         {"MARY", "BOB"},
         {"(O.S.)"},
         {"INT"},
         {"KITCHEN"},
         {"DAY"},
         {}},
        {QSElement::kCharacter,
         "BOB (CONT\xE2\x80\x99"
         "D)",
         {"MARY", "BOB"},
         {"(O.S.)"},
         {"INT"},
         {"KITCHEN"},
         {"DAY"},
         {}},
        // Listed in other case: the listed spelling stays, nothing is added.
        {QSElement::kCharacter,
         "mary (o.s.)",
         {"MARY"},
         {"(O.S.)"},
         {"INT"},
         {"KITCHEN"},
         {"DAY"},
         {}},
        {QSElement::kSceneHeading,
         "EXT. GARDEN - NIGHT",
         {"MARY"},
         {"(O.S.)"},
         {"INT", "EXT"},
         {"KITCHEN", "GARDEN"},
         {"DAY", "NIGHT"},
         {}},
        {QSElement::kSceneHeading,
         "int. kitchen - day",
         {"MARY"},
         {"(O.S.)"},
         {"INT"},
         {"KITCHEN"},
         {"DAY"},
         {}},
        // The place-holder location is never learnt.
        {QSElement::kSceneHeading,
         "EXT. Location - DAY",
         {"MARY"},
         {"(O.S.)"},
         {"INT", "EXT"},
         {"KITCHEN"},
         {"DAY"},
         {}},
        {QSElement::kTransition,
         "CUT TO:  ",
         {"MARY"},
         {"(O.S.)"},
         {"INT"},
         {"KITCHEN"},
         {"DAY"},
         {"CUT TO:"}},
        {QSElement::kAction, "BOB (V.O.)", {"MARY"}, {"(O.S.)"}, {"INT"}, {"KITCHEN"}, {"DAY"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paragraph);
        // A fresh script, so that nothing learnt in the case before can make an entry look already
        // listed.
        Use({});
        // Five lists are seeded and the transitions are left empty, so "CUT TO:  " shows that a
        // first entry is learnt and that its trailing blanks are dropped.
        Lists().mCharacters = Entries<QSCharacter>({"MARY"});
        Lists().mExtensions = Entries<QSRavuzArazListItem>({"(O.S.)"});
        Lists().mSceneIntros = Entries<QSRavuzArazListItem>({"INT"});
        Lists().mLocations = Entries<QSRavuzArazListItem>({"KITCHEN"});
        Lists().mTimesOfDay = Entries<QSRavuzArazListItem>({"DAY"});
        mMgr.LearnParagraph(c.paragraph, mText, c.type);
        // All six lists are compared in every case, so an entry that lands in the wrong list is
        // caught too.
        EXPECT_EQ(NamesOf(Lists().mCharacters), c.characters);
        EXPECT_EQ(NamesOf(Lists().mExtensions), c.extensions);
        EXPECT_EQ(NamesOf(Lists().mSceneIntros), c.intros);
        EXPECT_EQ(NamesOf(Lists().mLocations), c.locations);
        EXPECT_EQ(NamesOf(Lists().mTimesOfDay), c.times);
        EXPECT_EQ(NamesOf(Lists().mTransitions), c.transitions);
    }
}

TEST_F(RavuzArazListsTest, ALearntCharacterTakesTheListedSpellingAndActor) {
    // A list from before, separate from the text's own, which is still empty. It lends its
    // spelling and actor, so "BOB" is added as Bob, played by Ann.
    const std::vector<QSCharacter> earlier = {QSCharacter("Bob", "Ann")};
    EXPECT_TRUE(mMgr.AddCharacterIfAbsent("BOB", mText, earlier));
    // Bob is in the text's own list by now and case does not count, so nothing is added and the
    // result is false. An empty name is refused in the same way.
    EXPECT_FALSE(mMgr.AddCharacterIfAbsent("bob", mText, earlier));
    EXPECT_FALSE(mMgr.AddCharacterIfAbsent("", mText, earlier));
    ASSERT_EQ(Lists().mCharacters.size(), 1u);
    EXPECT_EQ(Lists().mCharacters[0].GetName(), "Bob");
    EXPECT_EQ(Lists().mCharacters[0].mActor, "Ann");
    // Leading blanks and the extension are left out before the name is compared, so this reads as
    // BOB and matches Bob.
    EXPECT_TRUE(mMgr.IsKnownCharacter(mText, "  BOB (V.O.)"));
    // The whole name has to match; starting with a known name is not enough.
    EXPECT_FALSE(mMgr.IsKnownCharacter(mText, "BOBBY"));
}

TEST_F(RavuzArazListsTest, RebuiltListsPutTheMostFrequentFirstAndKeepListedCharacters) {
    // Counted by hand: BOB has two cues and MARY one; EXT stands twice and INT once; NIGHT twice
    // and DAY once; HOUSE twice in capitals and once in small letters. These counts give the
    // orders expected below.
    Use({{QSElement::kSceneHeading, "INT. HOUSE - DAY"},
         {QSElement::kCharacter, "MARY"},
         {QSElement::kDialogue, "Hi."},
         {QSElement::kSceneHeading, "EXT. house - NIGHT"},
         {QSElement::kCharacter, "BOB (V.O.)"},
         {QSElement::kDialogue, "Hi."},
         {QSElement::kCharacter, "BOB (CONT'D)"},
         {QSElement::kDialogue, "Again."},
         {QSElement::kSceneHeading, "EXT. HOUSE - NIGHT"},
         {QSElement::kTransition, "CUT TO:"}});
    // Bob is listed in another spelling than his cues, and GONE has no cue at all. The rebuild
    // keeps Bob's spelling and actor and drops GONE.
    Lists().mCharacters = {QSCharacter("Bob", "Ann"), QSCharacter("GONE", "Zed")};
    // This transition stands nowhere in the script, so it has to make way for the one that does; a
    // rebuild replaces the list and does not add to it.
    Lists().mTransitions = Entries<QSRavuzArazListItem>({"FADE OUT."});
    mMgr.RebuildLists(mText, QSRavuzArazMgr::kAllLists);
    EXPECT_EQ(NamesOf(Lists().mCharacters), (Names{"Bob", "MARY"}));
    EXPECT_EQ(Lists().mCharacters[0].mActor, "Ann");
    // MARY was not listed before, so there is no actor to carry over.
    EXPECT_EQ(Lists().mCharacters[1].mActor, "");
    // "(CONT'D)" is in a cue as well but is left out, as it is when a single paragraph is learnt.
    EXPECT_EQ(NamesOf(Lists().mExtensions), (Names{"(V.O.)"}));
    EXPECT_EQ(NamesOf(Lists().mSceneIntros), (Names{"EXT", "INT"}));
    // "house" and "HOUSE" are counted apart; the one written more often is kept.
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"HOUSE"}));
    EXPECT_EQ(NamesOf(Lists().mTimesOfDay), (Names{"NIGHT", "DAY"}));
    EXPECT_EQ(NamesOf(Lists().mTransitions), (Names{"CUT TO:"}));
}

TEST_F(RavuzArazListsTest, ReplacedListsFollowTheLearningRules) {
    Lists().mCharacters = {QSCharacter("Bob", "Ann")};
    // The given order wins over the old one. "mary" repeats MARY in other case and the empty name
    // is refused, while BOB takes the spelling and actor of the Bob listed until now, so these
    // must be read before the list is replaced.
    mMgr.SetList(mText, {"MARY", "BOB", "mary", ""}, QSRavuzArazMgr::kCharacterList);
    EXPECT_EQ(NamesOf(Lists().mCharacters), (Names{"MARY", "Bob"}));
    EXPECT_EQ(Lists().mCharacters[1].mActor, "Ann");
    // The continuation mark is dropped in small letters too, and "(v.o.)" counts as a repeat of
    // "(V.O.)", so two of the four remain.
    mMgr.SetList(mText, {"(V.O.)", "(cont'd)", "(v.o.)", "(O.S.)"}, QSRavuzArazMgr::kExtensionList);
    EXPECT_EQ(NamesOf(Lists().mExtensions), (Names{"(V.O.)", "(O.S.)"}));
    // The place-holder location is refused whatever its case, so only PARK is left.
    mMgr.SetList(mText, {"location", "PARK"}, QSRavuzArazMgr::kLocationList);
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"PARK"}));
    // Lists that don't exist change nothing.
    mMgr.SetList(mText, {"X"}, 0);
    // The value for all lists is good for a rebuild but names no single list to replace, so
    // SetList has to ignore it.
    mMgr.SetList(mText, {"X"}, QSRavuzArazMgr::kAllLists);
    // The script holds one empty action, so a rebuild that did run here would empty the locations.
    // PARK still being there shows that the unknown number was ignored.
    mMgr.RebuildLists(mText, 9);
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"PARK"}));
}

TEST_F(RavuzArazListsTest, ARenamedCharacterIsRenamedInEveryList) {
    Lists().mCharacters = {QSCharacter("BOB", "Ann"), QSCharacter("MARY")};
    // The name is put in a different place in each list: at the start, with a possessive, inside
    // brackets and before a colon. A rename that looked only at whole entries would miss these.
    Lists().mLocations = Entries<QSRavuzArazListItem>({"BOB'S HOUSE", "PARK"});
    Lists().mSceneIntros = Entries<QSRavuzArazListItem>({"Bob's dream"});
    Lists().mExtensions = Entries<QSRavuzArazListItem>({"(BOB ON PHONE)"});
    Lists().mTimesOfDay = Entries<QSRavuzArazListItem>({"BOB'S BIRTHDAY"});
    Lists().mTransitions = Entries<QSRavuzArazListItem>({"CUT TO BOB:"});
    // The old name is found in any case and the new one takes the case of what it replaces: "BOB'S
    // HOUSE" becomes "ROBERT'S HOUSE", but "Bob's dream" becomes "Robert's dream".
    QSRavuzArazMgr::RenameCharacter("bob", "Robert", mText, Lists().mCharacters);
    // The renamed character no longer stands before MARY, so callers must not count on its old
    // index. The actor moves along with the entry.
    EXPECT_EQ(NamesOf(Lists().mCharacters), (Names{"MARY", "ROBERT"}));
    EXPECT_EQ(Lists().mCharacters[1].mActor, "Ann");
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"ROBERT'S HOUSE", "PARK"}));
    EXPECT_EQ(NamesOf(Lists().mSceneIntros), (Names{"Robert's dream"}));
    EXPECT_EQ(NamesOf(Lists().mExtensions), (Names{"(ROBERT ON PHONE)"}));
    EXPECT_EQ(NamesOf(Lists().mTimesOfDay), (Names{"ROBERT'S BIRTHDAY"}));
    EXPECT_EQ(NamesOf(Lists().mTransitions), (Names{"CUT TO ROBERT:"}));

    // A rename that would leave the name empty leaves it as it was.
    QSRavuzArazMgr::RenameCharacter("MARY", "", mText, Lists().mCharacters);
    EXPECT_EQ(NamesOf(Lists().mCharacters), (Names{"MARY", "ROBERT"}));
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"ROBERT'S HOUSE", "PARK"}));
}

TEST(RavuzArazMatchesTest, EntriesStartingWithWhatIsTyped) {
    // The literals are cut after a hex escape because a letter such as B right behind it would be
    // read as one more hex digit. The bytes are UTF-8: a curly apostrophe, curly double quotes and
    // a capital E with an acute accent.
    const std::vector<QSRavuzArazListItem> list =
        Entries<QSRavuzArazListItem>({"JOHN", "JOE", "Mary",
                                      "O\xE2\x80\x99"
                                      "BRIEN",
                                      "\xE2\x80\x9C"
                                      "BIG\xE2\x80\x9D"
                                      " AL",
                                      "\xC3\x89"
                                      "MILE"});
    struct Case {
        // What is typed must begin the entry, and case does not count. Straight quotes match curly
        // ones, and a small accented letter matches its capital, but a plain "e" does not match
        // the accented one.
        const char* typed;
        // When set, the names come back in capitals: "ma" finds "Mary" and offers "MARY".
        bool allCaps;
        // In the order of the list, not sorted: "jo" gives JOHN before JOE. Nothing typed gives
        // the whole list.
        Names matches;
    } cases[] = {
        {"jo", false, {"JOHN", "JOE"}},
        {"JOHNNY", false, {}},
        // The only match, exactly as typed, needs no pop-up; in other case it is offered.
        {"JOHN", false, {}},
        {"john", false, {"JOHN"}},
        {"O'B",
         false,
         {"O\xE2\x80\x99"
          "BRIEN"}},
        {"\"big\"",
         false,
         {"\xE2\x80\x9C"
          "BIG\xE2\x80\x9D"
          " AL"}},
        {"\xC3\xA9",
         false,
         {"\xC3\x89"
          "MILE"}},
        {"e", false, {}},
        {"ma", true, {"MARY"}},
        {"x", false, {}},
        {"", false, NamesOf(list)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NamesOf(QSRavuzArazMgr::GetMatches(list, c.typed, c.allCaps)), c.matches);
    }
    // Characters are matched by the same rules, their names read as far as the typed text.
    std::vector<QSCharacter> characters = {QSCharacter("JOHN"), QSCharacter("JOE"),
                                           QSCharacter("\xC3\x89"
                                                       "MILE"),
                                           QSCharacter("\xF0\x9F\x98\x80"
                                                       " FACE"),
                                           QSCharacter("O\xE2\x80\x99"
                                                       "HARA")};
    // The third letter matters: "jo" would fit JOE as well, but "joh" fits JOHN alone.
    EXPECT_EQ(NamesOf(QSRavuzArazMgr::GetMatches(characters, "joh", false)), (Names{"JOHN"}));
    // The accented letter takes two bytes that differ between small and capital, so the comparison
    // has to fold whole characters and then go on in step with the "m".
    EXPECT_EQ(NamesOf(QSRavuzArazMgr::GetMatches(characters, "\xC3\xA9m", false)), (Names{"\xC3\x89"
                                                                                          "MILE"}));
    // The first character takes four bytes. It has to be passed over whole for the "f" after the
    // blank to meet the F of FACE.
    EXPECT_EQ(NamesOf(QSRavuzArazMgr::GetMatches(characters,
                                                 "\xF0\x9F\x98\x80"
                                                 " f",
                                                 false)),
              (Names{"\xF0\x9F\x98\x80"
                     " FACE"}));
    EXPECT_EQ(NamesOf(QSRavuzArazMgr::GetMatches(characters, "o'h", false)), (Names{"O\xE2\x80\x99"
                                                                                    "HARA"}));
    // The typed text is longer than JOHN, so the comparison must end at the end of the name
    // without a match.
    EXPECT_TRUE(QSRavuzArazMgr::GetMatches(characters, "JOHNNY", false).empty());
    // A renamed character is matched by its new name.
    characters[1].SetName("MARY");
    EXPECT_EQ(NamesOf(QSRavuzArazMgr::GetMatches(characters, "jo", false)), (Names{"JOHN"}));
    EXPECT_EQ(NamesOf(QSRavuzArazMgr::GetMatches(characters, "ma", false)), (Names{"MARY"}));
}

TEST(RavuzArazElementChooserTest, EachElementTakesItsShortcutsDigitOrAFreeLetterOfItsName) {
    // The rows build on each other, since a key given to one element is taken for those after it.
    // Act finds A used by Action and C by Cast List and gets T; CAST then finds C, A, S and T all
    // used and gets 0, which means no key.
    struct Element {
        const char* name;
        // A digit counts when it stands behind a plus that has a modifier before it: "C+7" gives
        // 7, while "+4" and "Ctrl+" fall back to the letters of the name. The very long row has no
        // digit at its end and has to fall back in the same way.
        std::string shortcut;
        char hotLetter;
    } rows[] = {
        {"Scene Heading", "Ctrl+1", '1'},
        // The digit is taken: the name's first free letter.
        {"Action", "Alt+1", 'A'},
        {"Character", "Alt+Shift+3", '3'},
        {"Cast List", "", 'C'},
        {"Shot", "+4", 'S'},
        {"Dialogue", "Ctrl+", 'D'},
        {"Act", std::string(100000, '+') + "x", 'T'},
        {"Cat", "C+7", '7'},
        {"CAST", "", 0},
    };
    QSElementList elements;
    // Appended in the order of the rows, because the order of the elements decides who gets a
    // contested key first.
    for (const Element& row : rows) {
        QSElement element;
        element.SetName(row.name);
        element.SetShortcut(row.shortcut);
        elements.AppendElement(element);
    }
    const std::vector<QSRavuzArazListItem> items =
        QSRavuzArazMgr::BuildElementChooserItems(elements);
    // Stops the test on a wrong count, as the loop below indexes both the rows and the items.
    ASSERT_EQ(items.size(), std::size(rows));
    for (size_t n = 0; n < items.size(); ++n) {
        SCOPED_TRACE(rows[n].name);
        EXPECT_EQ(items[n].GetName(), rows[n].name);
        EXPECT_EQ(items[n].mHotLetter, rows[n].hotLetter);
    }
}

TEST(RavuzArazPreferencesTest, AbsentKeysKeepTheDefaultsAndWrittenOnesReadBack) {
    // It is not handed to the managers, yet what they write arrives in it, so it has to exist
    // before the first read and stay until the last.
    FakePreferences preferences;
    ListsOnlyMgr defaults;
    // Set away from the defaults first. If reading skipped absent keys without restoring the
    // defaults, these two values would survive and fail the checks.
    defaults.mCharacterOn = false;
    defaults.mColor = QSColor(1, 2, 3);
    defaults.ReadPreferences();
    EXPECT_TRUE(defaults.mCharacterOn);
    EXPECT_TRUE(defaults.mSceneHeadingOn);
    EXPECT_TRUE(defaults.mTransitionOn);
    EXPECT_EQ(defaults.mColor, QSRavuzArazMgr::kDefaultColor);
    EXPECT_TRUE(defaults.ShouldUseWindow());
    EXPECT_TRUE(defaults.mGuessCharacters);
    EXPECT_FALSE(defaults.mTabToCharacterExtension);
    EXPECT_TRUE(defaults.mAutoPositionWindow);
    EXPECT_EQ(defaults.mListSortOrder, 1);
    EXPECT_TRUE(defaults.mSortCharactersByDialogues);
    // Reading must not store the defaults it falls back on, or absent keys would become written
    // ones.
    EXPECT_TRUE(preferences.mValues.empty());

    ListsOnlyMgr changed;
    changed.mCharacterOn = false;
    changed.mTransitionOn = false;
    changed.mUseWindow = false;
    changed.mColor = QSColor(10, 20, 30);
    changed.mWindowRect = QSGenericRect<int>(5, 6, 300, 90);
    changed.mTabToCharacterExtension = true;
    changed.mListSortOrder = 0;
    changed.mSortCharactersByDialogues = false;
    changed.WritePreferences();
    // The number of entries stored by one write; adding or dropping a stored preference changes
    // it.
    EXPECT_EQ(preferences.mValues.size(), 11u);

    // A new manager, so that what it holds after reading can come only from the stored values.
    ListsOnlyMgr read;
    read.ReadPreferences();
    EXPECT_FALSE(read.mCharacterOn);
    EXPECT_FALSE(read.mTransitionOn);
    EXPECT_TRUE(read.mSceneHeadingOn);
    EXPECT_FALSE(read.ShouldUseWindow());
    EXPECT_EQ(read.mColor, QSColor(10, 20, 30));
    EXPECT_EQ(read.mWindowRect, QSGenericRect<int>(5, 6, 300, 90));
    EXPECT_TRUE(read.mTabToCharacterExtension);
    // Zero and false are real stored values and must not be taken for absent keys, which would
    // give the defaults 1 and true.
    EXPECT_EQ(read.mListSortOrder, 0);
    EXPECT_FALSE(read.mSortCharactersByDialogues);

    // Only cues, headings and transitions complete, each by its switch.
    const std::pair<int32_t, bool> types[] = {{QSElement::kCharacter, false},
                                              {QSElement::kSceneHeading, true},
                                              {QSElement::kTransition, false},
                                              {QSElement::kDialogue, false},
                                              {QSElement::kAction, false}};
    for (const auto& [type, enabled] : types)
        EXPECT_EQ(read.IsEnabledForType(type), enabled) << type;
    // The same type is enabled for the manager with default values, so it was the stored switch
    // that turned transitions off above, not the type.
    EXPECT_TRUE(defaults.IsEnabledForType(QSElement::kTransition));
}

} // namespace
} // namespace qs::test
