// The sessions of the three kinds that complete: a heading's parts and separators, and a cue's
// guessed speaker, its "(" and its Tab to the extension.
#include "support/completion/CompletionFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

using Names = std::vector<std::string>;

} // namespace

// Use sets the paragraphs and the caret, Type narrows the list and Press accepts an entry. The
// text before the caret decides the part: an empty heading asks for an intro, "INT. " for a
// location and "INT. KITCHEN - " for a time of day. Of the three, an accepted intro alone brings
// its separator, so "i" becomes "INT. " with the space.
TEST_F(CompletionTest, AHeadingCompletesEachPartFromItsListWithTheSeparators) {
    const struct Case {
        const char* name;
        std::string before;
        std::string typed;
        int32_t key;
        Names offered;
        std::string after;
    } cases[] = {
        {"the intro takes its separator", "", "i", QSKeyMap::kRightArrow, {"INT"}, "INT. "},
        {"the location takes none", "INT. ", "k", QSKeyMap::kRightArrow, {"KITCHEN"},
         "INT. KITCHEN"},
        {"the time of day takes none", "INT. KITCHEN - ", "n", QSKeyMap::kRightArrow, {"NIGHT"},
         "INT. KITCHEN - NIGHT"},
        {"Tab after the intro", "", "e", QSKeyMap::kTab, {"EXT"}, "EXT. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The caret goes right behind the given text, at 5 for "INT. " and at 15 for "INT. KITCHEN
        // - ".
        Use({{QSElement::kSceneHeading, c.before}, {QSElement::kAction, "THE END"}},
            static_cast<int>(c.before.size()));
        Type(c.typed);
        // The whole list is compared, so a lower-case "k" must find the capital KITCHEN and leave
        // nothing else on offer.
        EXPECT_EQ(Entries(), c.offered);
        Press(c.key);
        EXPECT_EQ(Paragraphs().front().text, c.after);
        // Accepting an entry ends the match, even after an intro, where a location could follow at
        // once.
        EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    }
}

// The lists are asked in the order intros, locations, times of day, and an empty one is passed
// over. With intros and locations both cleared, the session starts at the times of day.
TEST_F(CompletionTest, AnEmptyHeadingOffersTheFirstListThatHasEntries) {
    const struct Case {
        bool intros;
        bool locations;
        int32_t list;
    } cases[] = {
        {true, true, QSRavuzArazSession::kSceneIntros},
        {false, true, QSRavuzArazSession::kLocations},
        {false, false, QSRavuzArazSession::kTimesOfDay},
    };
    for (const Case& c : cases) {
        Use({{QSElement::kSceneHeading, ""}, {QSElement::kAction, "THE END"}});
        if (!c.intros)
            mText->GetTextData().GetRavuzArazLists().mSceneIntros.clear();
        if (!c.locations)
            mText->GetTextData().GetRavuzArazLists().mLocations.clear();
        // The session is selected after the clearing, so that its part is chosen from the lists as
        // this case leaves them.
        mMgr->SelectSession(mText, QSElement::kSceneHeading);
        EXPECT_EQ(mMgr->GetSessionPart(), c.list) << c.intros << c.locations;
    }
}

// The caret at 12 is the end of "INT. KITCHEN". The location is already whole, so Tab adds " - "
// and goes on to the next part; with no letter of a time typed yet, both times are listed and the
// state stays kMatching.
TEST_F(CompletionTest, TabAtTheEndOfTheLocationAddsTheSeparatorAndListsTheTimes) {
    Use({{QSElement::kSceneHeading, "INT. KITCHEN"}, {QSElement::kAction, "THE END"}}, 12);
    Press(QSKeyMap::kTab);
    EXPECT_EQ(Paragraphs().front().text, "INT. KITCHEN - ");
    EXPECT_EQ(Entries(), (Names{"DAY", "NIGHT"}));
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);
}

// Two speakers are taken to alternate: after BOB and ALICE the next cue is BOB's. The guess needs
// two earlier cues with no scene heading after them, and a name from the character list, which ZED
// is not in.
TEST_F(CompletionTest, ANewCueGuessesTheSpeakerBeforeLast) {
    const std::vector<Paragraph> speech = {{QSElement::kCharacter, "BOB"},
                                           {QSElement::kDialogue, "Hi."},
                                           {QSElement::kCharacter, "ALICE"},
                                           {QSElement::kDialogue, "Hello."}};
    const struct Case {
        const char* name;
        std::vector<Paragraph> before;
        std::string guess;
    } cases[] = {
        {"two speakers alternate", speech, "BOB"},
        {"a scene heading between", {speech[0], speech[1], speech[2], speech[3],
                                     {QSElement::kSceneHeading, "EXT. GARDEN - DAY"}}, ""},
        {"only one earlier cue", {speech[2], speech[3]}, ""},
        {"an unlisted name", {{QSElement::kCharacter, "ZED"}, speech[1], speech[2], speech[3]},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Paragraph> paragraphs = c.before;
        // The caret is worked out before the empty cue is added, so it lands on that cue's start.
        // The 1 counts each paragraph's return: for the two speeches 4 + 4 + 6 + 7 = 21.
        const int caret = [&] {
            int at = 0;
            for (const Paragraph& paragraph : paragraphs)
                at += static_cast<int>(paragraph.text.size()) + 1;
            return at;
        }();
        paragraphs.push_back({QSElement::kCharacter, ""});
        paragraphs.push_back({QSElement::kAction, "THE END"});
        Use(paragraphs, caret);
        mMgr->ElementApplied(mText);
        EXPECT_EQ(DrawnTexts(), c.guess.empty() ? Names{} : Names{c.guess});
        Press(QSKeyMap::kRightArrow);
        // The new cue is the last paragraph but one, before THE END. Without a guess the right
        // arrow must leave it empty.
        EXPECT_EQ(Paragraphs()[paragraphs.size() - 2].text, c.guess);
    }
}

// The three keys put in the same name, but Return then does its usual work too and starts a new
// paragraph, making seven out of six.
TEST_F(CompletionTest, TheGuessGoesInWithRightArrowTabOrReturn) {
    const struct Case {
        int32_t key;
        bool paragraphMade;
    } cases[] = {{QSKeyMap::kRightArrow, false}, {QSKeyMap::kTab, false}, {QSKeyMap::kEnter, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Use({{QSElement::kCharacter, "BOB"},
             {QSElement::kDialogue, "Hi."},
             {QSElement::kCharacter, "ALICE"},
             {QSElement::kDialogue, "Hello."},
             {QSElement::kCharacter, ""},
             {QSElement::kAction, "THE END"}},
            21);
        mMgr->ElementApplied(mText);
        Press(c.key);
        const std::vector<Shown> shown = Paragraphs();
        EXPECT_EQ(shown[4].text, "BOB");
        EXPECT_EQ(shown.size(), c.paragraphMade ? 7u : 6u);
    }
}

// The "(" goes behind the whole name after one space, wherever the caret stood: typed at 1 in
// "BOB" it gives "BOB (" and not "B(OB". A space already there is not doubled. Behind a closed
// extension it is an ordinary character and goes in as typed.
TEST_F(CompletionTest, AnOpeningParenthesisInACueOpensTheExtension) {
    const struct Case {
        const char* name;
        std::string cue;
        int caret;
        std::string after;
        bool listed;
    } cases[] = {
        {"right after the name", "BOB", 3, "BOB (", true},
        {"after a space", "BOB ", 4, "BOB (", true},
        {"inside the name", "BOB", 1, "BOB (", true},
        {"after a closed extension", "BOB (V.O.)", 10, "BOB (V.O.)(", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use({{QSElement::kCharacter, c.cue}, {QSElement::kAction, "THE END"}}, c.caret);
        Type("(");
        EXPECT_EQ(Paragraphs().front().text, c.after);
        // The unlisted case asks only that the entries differ from the full extension list.
        EXPECT_EQ(Entries() == (Names{"(V.O.)", "(O.S.)"}), c.listed);
    }
}

// With the setting on, Tab behind a name does what typing "(" does, adding the space and listing
// the extensions.
TEST_F(CompletionTest, TabAfterANameGoesToTheExtensionWhenAsked) {
    mMgr->mTabToCharacterExtension = true;
    Use({{QSElement::kCharacter, "BOB"}, {QSElement::kAction, "THE END"}}, 3);
    Press(QSKeyMap::kTab);
    EXPECT_EQ(Paragraphs().front().text, "BOB (");
    EXPECT_EQ(Entries(), (Names{"(V.O.)", "(O.S.)"}));
    // The entry carries its own "(", which must take the place of the one already in the cue: the
    // result is "BOB (V.O.)", with one parenthesis.
    Press(QSKeyMap::kRightArrow);
    EXPECT_EQ(Paragraphs().front().text, "BOB (V.O.)");
}
