// A cue the writer typed over under tracked changes keeps the old name in its text, marked
// deleted: every list the script takes its speakers' names from reads the name the writer sees.
#include "script/characters/QSCharacterHighlightList.h"
#include "script/document/QSCastListUtils.h"
#include "script/hooks/QSDialogueTally.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSCharacterHighlightHook.h"
#include "script/text/QSRavuzArazMgr.h"
#include "support/core/FakePreferences.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/script/ScriptTextFixture.h"
#include "support/script/completion/NullRavuzArazMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qs::test {
namespace {

const QSColor kRed(65535, 0, 0);

class RetypedCueTest : public ScriptTextTest {
protected:
    // TOMAS speaks in the first scene; the writer selects the name and types "doors" over it.
    void SetUp() override {
        // Build fills mStarts with the start of each paragraph, so index 1 is the cue TOMAS and
        // index 2 its dialogue.
        Build({
            {QSElement::kSceneHeading, "INT. LIGHTHOUSE - NIGHT"},
            {QSElement::kCharacter, "TOMAS"},
            {QSElement::kDialogue, "The road's flooded."},
            {QSElement::kCharacter, "MARA"},
            {QSElement::kDialogue, "You're late."},
        });
        // The tracker is attached only after Build, so the script itself is laid down untracked
        // and just the retyping below goes through it.
        mText->Changes().SetChangeTracker(&mTracker);
        const int cue = mStarts[1];
        // Under the tracker the five units of TOMAS stay in the text, marked deleted. The new name
        // therefore goes in at cue + 5, after them, and the paragraph holds ten units of name.
        mText->DeleteText(QSRangeSpec(cue, cue + 5), -1);
        mText->InsertText("doors", QSRangeSpec(cue + 5, cue + 5), false, false);
    }
    // The tracker is a member of this fixture and is destroyed before the base's members, so the
    // text must let go of it here or keep a pointer to a dead object.
    void TearDown() override { mText->Changes().SetChangeTracker(nullptr); }
    QSCastListUtils Utils() { return QSCastListUtils(mScript.get()); }

    FakePreferences mPreferences;
    TwoWriterTracker mTracker;
};

// Names keep the cast's order, with a space before each but the first; an empty cast gives an
// empty string.
std::string Joined(const QSCastList& cast) {
    std::string names;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        names += (names.empty() ? "" : " ") + member->GetName();
    return names;
}

TEST_F(RetypedCueTest, EveryListOfSpeakersNamesTheNameTheWriterSees) {
    // Makes sure that the old name is still stored. Had the deletion really removed it, the
    // readers below would pass without having to skip anything.
    ASSERT_EQ(mText->GetText(QSRangeSpec(mStarts[1], mStarts[1] + 10), 0), "TOMASdoors");
    struct Reader {
        const char* name;
        std::function<std::string()> names;
        // Four readers give the name in capitals; the completion list gives it as typed, "doors".
        const char* expected;
    } const readers[] = {
        {"the scene's cast",
         [&] { return Joined(Utils().BuildSceneCastList(mScript->GetScene(0))); }, "DOORS MARA"},
        {"the script's cast", [&] { return Joined(Utils().GetScriptCastList()); }, "DOORS MARA"},
        {"the characters to highlight",
         [&] {
             std::string names;
             for (const CharacterHighlightInfo& entry : mScript->GetCharacterHighlights())
                 names += (names.empty() ? "" : " ") + entry.mCharacterName;
             return names;
         },
         "DOORS MARA"},
        {"the dialogue tally",
         [&] {
             const QSDialogueTally tally(mScript->GetSPText());
             std::string names;
             for (const QSDialogueTally::Entry& entry : tally.GetEntries())
                 names += (names.empty() ? "" : " ") + entry.mName;
             return names;
         },
         "DOORS MARA"},
        {"the completion's characters",
         [&] {
             NullRavuzArazMgr lists;
             // The rebuilt list lands in the text's own data, so it is read back from mText and
             // not from the manager.
             lists.RebuildLists(mText, QSRavuzArazMgr::kCharacterList);
             std::string names;
             for (const QSCharacter& character :
                  mText->GetTextData().GetRavuzArazLists().mCharacters)
                 names += (names.empty() ? "" : " ") + character.GetName();
             return names;
         },
         "doors MARA"},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        EXPECT_EQ(reader.names(), reader.expected);
    }
}

TEST_F(RetypedCueTest, TheSpeechOfTheRetypedCueTakesTheNewNamesHighlight) {
    // The highlight is filed under the capitals although the cue reads "doors". The position asked
    // for is past the cue: units 0 to 9 are the name, 10 the return, so 12 is the dialogue's
    // second unit.
    mText->GetCharacterHighlightList().Add("DOORS", true, kRed);
    // Into the dialogue, after the cue's ten units and its return.
    EXPECT_EQ(GetSpeechHighlightColor(*mText, mStarts[1] + 12), kRed);
}

} // namespace
} // namespace qs::test
