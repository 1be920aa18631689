// Who is in each scene and in the script: speakers from cues and dual dialogues, an omitted
// scene's hidden text, the writer's stored silent members, and their edits with undo.
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "script/document/QSCastListUtils.h"
#include "script/scenes/QSScene.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace qs::test {
namespace {

// Each name, "-" before a silent one.
std::string Members(const QSCastList& cast) {
    // An empty cast gives an empty string, so an expected "" in the tests means that there are no
    // members at all.
    std::string text;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        text += (text.empty() ? "" : " ") + std::string(member->IsSpeaking() ? "" : "-") +
                member->GetName();
    return text;
}

// Every notification about the script's cast, as "name param".
class CastNotes : public QSObserver {
public:
    CastNotes() {
        for (const char* name : {QSNotificationNames::kScenePropertiesChanged,
                                 QSNotificationNames::kCastListChanged})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    // The notification centre was handed a raw pointer to this object and is shared by the whole
    // program, so the observer has to take itself out before it goes.
    ~CastNotes() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& n) override {
        // The space is added even when the parameter is empty, so an expected note without a
        // parameter still ends in a space.
        mNotes.push_back(n.GetName() + " " + n.GetParam());
    }
    std::vector<std::string> mNotes;
};

class CastListUtilsTest : public ScriptTextTest {
protected:
    // The position of each paragraph in this list is its index in mStarts, so mStarts[1] is the
    // start of Ann's first cue. The kitchen has three cues for two people, the garden has one cue,
    // and the hall has none, which leaves it free for stored silent members.
    void SetUp() override {
        Build({
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
            {QSElement::kCharacter, "Ann"},
            {QSElement::kDialogue, "Hi."},
            {QSElement::kCharacter, "BOB"},
            {QSElement::kDialogue, "Yo."},
            {QSElement::kCharacter, "bob (V.O.)"},
            {QSElement::kDialogue, "Again."},
            {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
            {QSElement::kCharacter, "CARL"},
            {QSElement::kDialogue, "Hm."},
            {QSElement::kSceneHeading, "INT. HALL - DAY"},
            {QSElement::kAction, "Empty."},
        });
        QSInstallSceneUndoMakers();
        // Ann and BOB speak at once.
        ASSERT_EQ(
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[1]), false, 0, false),
            mStarts[1]);
    }
    // Asks the script afresh and returns the scene by value. Tests call it again after an edit, so
    // that they read the scene as the script has it now and not through an earlier copy.
    QSScene Scene(int index) { return mScript->GetScene(index); }

    ScopedStringTables mStrings;
};

TEST_F(CastListUtilsTest, ScenesListDualDialogueNamesFirstThenCuesAndStoredMembers) {
    const QSCastListUtils utils(mScript.get());
    // Three cues give two members: Ann and BOB come from the dual dialogue, and "bob (V.O.)" loses
    // its extension, is put in capitals and falls together with BOB.
    EXPECT_EQ(Members(utils.BuildSceneCastList(Scene(0))), "ANN BOB");
    EXPECT_EQ(utils.GetNamesFromDualDialogueInRange(mText, Scene(0).GetRange()),
              (std::vector<std::string>{"Ann", "BOB"}));
    // The two cues inside the dual dialogue are left out here. The remaining one has lost its
    // "(V.O.)" but keeps the letters as typed, so the change to capitals comes later, when the
    // cast list is built.
    EXPECT_EQ(utils.GetNamesFromCharactersInRange(mText, Scene(0).GetRange()),
              (std::vector<std::string>{"bob"}));
    EXPECT_TRUE(utils.GetNamesFromCharactersInRange(mText, QSGenericRange<int>()).empty());

    QSScene hall = Scene(2);
    hall.AddCastMember("dora", QSAttributedString(), false);
    QSScene kitchen = Scene(0);
    // A stored silent member whose name also speaks in the scene must not appear twice. The stored
    // "bob" joins the speaking BOB, who stays speaking, and hands over its arc beat, which is then
    // found on the member at index 1.
    kitchen.AddCastMember("bob", QSAttributedString("hides", {}), false);
    EXPECT_EQ(Members(utils.BuildSceneCastList(Scene(0))), "ANN BOB");
    EXPECT_EQ(Scene(0).GetCastList().GetMemberAt(1).GetArcBeat().GetText(), "hides");
    EXPECT_EQ(Members(Scene(2).GetCastList()), "-DORA");

    // An omitted scene's speakers come from its hidden text.
    QSScene garden = Scene(1);
    garden.Omit();
    ASSERT_TRUE(Scene(1).IsOmitted());
    EXPECT_EQ(Members(utils.BuildSceneCastList(Scene(1))), "CARL");

    // The script's cast follows the order of the scenes and names each person once. CARL is still
    // counted although his scene is now omitted, and DORA comes last, from the hall's stored
    // members.
    EXPECT_EQ(Members(utils.GetScriptCastList()), "ANN BOB CARL -DORA");
    EXPECT_TRUE(QSCastListUtils::IsSpeakingInScene("BOB", Scene(0)));
    // This check compares letters exactly, and the list holds names in capitals, so "bob" is not
    // found. The two checks for "dora" below accept any letter case, yet still want the whole
    // name: "DOR" does not match DORA.
    EXPECT_FALSE(QSCastListUtils::IsSpeakingInScene("bob", Scene(0)));
    EXPECT_TRUE(QSCastListUtils::IsNonSpeakingInScene("DORA", Scene(2)));
    EXPECT_TRUE(QSCastListUtils::IsInScene("dora", Scene(2)));
    EXPECT_TRUE(QSCastListUtils::IsCharacterInScene("dora", Scene(2)));
    EXPECT_FALSE(QSCastListUtils::IsCharacterInScene("DOR", Scene(2)));
}

TEST_F(CastListUtilsTest, AnEditedSceneIsBuiltAgainWhenItIsNextAsked) {
    // Reading the empty cast first gives the scene a result from before the edit. If that result
    // were kept, the new cue would be missing below.
    EXPECT_EQ(Members(Scene(2).GetCastList()), "");
    // A new cue in the hall.
    const int end = mText->GetTextLength();
    // The "\r" starts a new paragraph, so EVE begins at end + 1. That is the position which must
    // get the character element; at end it would still be the paragraph before.
    mText->InsertText("\rEVE", QSRangeSpec(end, end), false, false);
    mScript->ApplyElementOfType(QSElement::kCharacter, QSRangeSpec(end + 1, end + 1));
    EXPECT_EQ(Members(Scene(2).GetCastList()), "EVE");
    EXPECT_EQ(Members(QSCastListUtils(mScript.get()).GetScriptCastList()), "ANN BOB CARL EVE");
}

TEST_F(CastListUtilsTest, AScriptWithoutScenesListsEachCueOnceAsTyped) {
    Build({
        {QSElement::kCharacter, "Ann (V.O.)"},
        {QSElement::kDialogue, "Hi."},
        {QSElement::kCharacter, "ANN (V.O.)"},
        {QSElement::kCharacter, "BOB"},
    });
    // Without scenes the cues are taken with their extension and are not marked as speaking, hence
    // the "-" and the "(V.O.)". The two cues for Ann differ in letter case alone and give one
    // entry.
    EXPECT_EQ(Members(QSCastListUtils(mScript.get()).GetScriptCastList()),
              "-ANN (V.O.) -BOB");
    EXPECT_EQ(Members(QSCastListUtils(nullptr).GetScriptCastList()), "");
}

TEST_F(CastListUtilsTest, StoredMembersAreAddedRemovedAndRenamedAsUndoSteps) {
    CastNotes notes;
    QSCastListUtils utils(mScript.get());
    QSUndoMgr& undo = mScript->GetUndoMgr();
    QSScene hall = Scene(2);
    // The first note about changed scene properties has to carry this paragraph index as its
    // parameter, so it is taken before the edits begin.
    const std::string hallAt = std::to_string(hall.GetParagraphIndex());

    ASSERT_TRUE(utils.AddCharacterToScene("dora", hall));
    EXPECT_EQ(Members(Scene(2).GetCastList()), "-DORA");
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(Members(Scene(2).GetCastList()), "");
    undo.Redo();
    EXPECT_EQ(Members(Scene(2).GetCastList()), "-DORA");

    // Renaming refuses a name the scene has and one it lacks.
    EXPECT_FALSE(utils.ReplaceCharacterInScene("dora", "DORA", hall, true));
    EXPECT_FALSE(utils.ReplaceCharacterInScene("zed", "amy", hall, true));
    ASSERT_TRUE(utils.ReplaceCharacterInScene("dora", "eve", hall, true));
    EXPECT_EQ(Members(Scene(2).GetCastList()), "-EVE");
    // The rename is a step of its own: undoing it brings DORA back and leaves the earlier addition
    // in place.
    undo.Undo();
    EXPECT_EQ(Members(Scene(2).GetCastList()), "-DORA");

    // A name that only speaks is in no scene's stored members.
    EXPECT_FALSE(utils.RemoveCharacterFromAllScenes("CARL"));
    EXPECT_FALSE(utils.RemoveCharacterFromScene("carl", hall, true));
    QSScene kitchen = Scene(0);
    ASSERT_TRUE(utils.AddCharacterToScene("Dora", kitchen));
    // Both the kitchen and the hall now store DORA, so this one call changes two scenes. It
    // matches the name in any letter case.
    ASSERT_TRUE(utils.RemoveCharacterFromAllScenes("dora"));
    EXPECT_EQ(Members(Scene(0).GetCastList()), "ANN BOB");
    EXPECT_EQ(Members(Scene(2).GetCastList()), "");
    // A single undo restores both scenes, because removing a character from all scenes is recorded
    // as one step. Two separate steps would leave one of the scenes without DORA here.
    undo.Undo();
    EXPECT_EQ(Members(Scene(0).GetCastList()), "ANN BOB -DORA");
    EXPECT_EQ(Members(Scene(2).GetCastList()), "-DORA");

    const std::string changed = std::string(QSNotificationNames::kScenePropertiesChanged) + " ";
    ASSERT_GE(notes.mNotes.size(), 3u);
    EXPECT_EQ(notes.mNotes.front(), changed + hallAt);
    EXPECT_NE(std::find(notes.mNotes.begin(), notes.mNotes.end(),
                        std::string(QSNotificationNames::kCastListChanged) + " "),
              notes.mNotes.end());
}

TEST_F(CastListUtilsTest, ValidationAlertsLaterWithItsMessage) {
    // The log is declared before the fake factory that writes to it, so it is destroyed after it.
    std::vector<std::string> log;
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    QSScene kitchen = Scene(0);
    const QSCastListUtils utils(mScript.get());
    int completed = 0;
    // CARL speaks in the garden, but the check looks at the given scene alone, so his name is free
    // in the kitchen.
    EXPECT_TRUE(utils.ValidateCharacterInScene("carl", kitchen, [&] { ++completed; }));
    EXPECT_FALSE(utils.ValidateCharacterInScene("ann", kitchen, [&] { ++completed; }));
    EXPECT_FALSE(utils.ValidateCharacterInScene("", Scene(2), [&] { ++completed; }));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "alert later ANN is already in the scene [] kind 0",
                       "alert later Non-speaking characters cannot have blank names [] kind 0"}));
    // The callback runs once for each refused name, after its alert, and not for the accepted one:
    // "ann" and the blank name make two.
    EXPECT_EQ(completed, 2);
}

QSAttributedString Beat(const std::string& text) {
    QSAttributedString beat;
    beat.SetText(text);
    return beat;
}

// A merged member joins at the end, or makes the first member of its exact name speak when it
// speaks; the others keep their order, flags and arc beats.
TEST(QSCastListUtilsMerge, MembersJoinOnceAndSpeakingWins) {
    struct Case {
        const char* name;
        QSCastList source;
        const char* result;
    };
    // Read each result against the starting cast "-ANNA BOB -CARL". In "several at once" ANNA
    // begins to speak without leaving her place, the first DORA joins at the end, and the second
    // finds her there and adds nothing.
    const Case cases[] = {
        {"a new name", QSCastList({"EVE"}, true), "-ANNA BOB -CARL EVE"},
        {"a silent member speaks", QSCastList({"CARL"}, true), "-ANNA BOB CARL"},
        {"a speaker stays one", QSCastList({"BOB"}, false), "-ANNA BOB -CARL"},
        {"a silent one stays silent", QSCastList({"ANNA"}, false), "-ANNA BOB -CARL"},
        {"another case is another name", QSCastList({"anna"}, true), "-ANNA BOB -CARL anna"},
        {"several at once", QSCastList({"ANNA", "DORA", "DORA"}, true), "ANNA BOB -CARL DORA"},
        {"nothing", QSCastList(), "-ANNA BOB -CARL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Merging changes the target in place, so each case needs a newly built one.
        QSCastList target({"ANNA"}, false);
        target.Append(QSCastMember("BOB", Beat("wins"), true));
        target.Append(QSCastMember("CARL", Beat("loses"), false));
        QSCastListUtils::MergeCastList(target, c.source);
        EXPECT_EQ(Members(target), c.result);
        const auto bob = std::find(target.Begin(), target.End(), std::string("BOB"));
        const auto carl = std::find(target.Begin(), target.End(), std::string("CARL"));
        ASSERT_NE(carl, target.End());
        // The source casts are built from names without beats, yet the target's beats survive.
        // This holds for CARL even in the case where the merge turns him into a speaker.
        EXPECT_EQ(bob->GetArcBeat().GetText(), "wins");
        EXPECT_EQ(carl->GetArcBeat().GetText(), "loses");
    }
}

TEST(QSCastListUtilsNames, NewCharacterNamesTakeTheNextNumber) {
    struct Case {
        std::vector<std::string> names;
        const char* result;
    };
    // The new number is one above the highest in use, and the bare base counts as 1: with the base
    // and 7 taken, the result is 8. A 0 leads to 1, which is written as the bare base. Other
    // letter cases do not count, but a longer word such as "NEW CHARACTERS" counts as the base.
    // 2147483646 is the largest number that can still be raised within an int.
    const Case cases[] = {
        {{}, "NEW CHARACTER"},
        {{"NEW CHARACTER"}, "NEW CHARACTER 2"},
        {{"NEW CHARACTER", "NEW CHARACTER 7"}, "NEW CHARACTER 8"},
        {{"NEW CHARACTER 0"}, "NEW CHARACTER"},
        {{"NEW CHARACTERS"}, "NEW CHARACTER 2"},
        {{"new character 4"}, "NEW CHARACTER"},
        {{"NEW CHARACTER   12"}, "NEW CHARACTER 13"},
        {{"NEW CHARACTER -3"}, "NEW CHARACTER"},
        {{"NEW CHARACTER 2147483646"}, "NEW CHARACTER 2147483647"},
        // Too large to count on: taken as the bare base.
        {{"NEW CHARACTER 2147483647"}, "NEW CHARACTER 2"},
        {{"NEW CHARACTER 99999999999999999999"}, "NEW CHARACTER 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The last argument gets the name out of a list entry; these entries are names already, so
        // it returns them unchanged.
        EXPECT_EQ(QSCastListUtils::MakeUniqueName(c.names, QSCastListUtils::kNewCharacterName,
                                                  [](const std::string& n) { return n; }),
                  c.result);
    }
}

TEST_F(CastListUtilsTest, TheCastListElementIsMappedAsTheSettingSays) {
    Build({
        {QSElement::kCastList, "ANN"},
        {QSElement::kAction, "Bob waits."},
    });
    // The text is not edited in this test, so the starts recorded by Build stay valid and a
    // different answer can come from the mapping alone.
    const auto typeAt = [this](int n) {
        return mText->Elements().GetElementTypeInRange(QSRangeSpec(mStarts[n], mStarts[n]));
    };
    QSCastListUtils utils(mScript.get());
    utils.ApplyCastListElement(true, "Cast List");
    EXPECT_EQ(typeAt(0), QSElement::kCastList);
    // The cast-list type moves to the "Action" element, and the element that had it falls back to
    // general, so the two do not hold it together.
    utils.ApplyCastListElement(true, "Action");
    EXPECT_EQ(typeAt(0), QSElement::kGeneral);
    EXPECT_EQ(typeAt(1), QSElement::kCastList);
    // Switching off clears the element that holds the type at this moment, "Action", even though
    // the call names "Cast List".
    utils.ApplyCastListElement(false, "Cast List");
    EXPECT_EQ(typeAt(1), QSElement::kGeneral);
    // A name the list lacks moves nothing.
    utils.ApplyCastListElement(true, "Nothing");
    EXPECT_EQ(typeAt(0), QSElement::kGeneral);
}

} // namespace
} // namespace qs::test
