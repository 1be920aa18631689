/*
 * Checks that actors, their voices and the voice preferences come back unchanged from a stream,
 * and that a voice is picked from the installed ones by name first, then by gender and nearest
 * age. The voice tests put a fake speech engine in place for the length of a scope, and its list
 * of voices decides what FindVoice and MakeDefaultActors can return.
 */
#include "script/speech/QSActor.h"
#include "script/speech/QSVoicePrefs.h"

#include "core/streams/QSOStream.h"
#include "text/regions/QSSet.h"

#include "support/core/ScopedStringTables.h"
#include "support/text/FakeSpeechEngine.h"
#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

TEST(QSVoicePrefsTest, SkippedNamesAndNarratorRoundTrip) {
    QSVoicePrefs prefs;
    prefs.SetSkippedElements({"ACTION", "SCENE HEADING"});
    prefs.SetNarrator(QSCharacter("Narrator", "Old Man"));
    QSVoicePrefs read;
    QSRoundTrip(prefs, read);
    EXPECT_EQ(read.GetSkippedElements(), (std::set<std::string>{"ACTION", "SCENE HEADING"}));
    EXPECT_EQ(read.GetNarrator().GetName(), "Narrator");
    EXPECT_EQ(read.GetNarrator().mActor, "Old Man");
}

TEST(QSVoicePrefsTest, StoredMembersSwitchedOnAreNotSkipped) {
    // The stored form is a set of names followed by the narrator, written here piece by piece in
    // that order. Action stays on and Dialogue is switched off, so the skipped names come out as
    // DIALOGUE alone, in capitals.
    QSSet stored;
    stored.AddMember("Action");
    stored.AddMember("Dialogue");
    stored.SetOff("Dialogue");
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteObject(stored);
    output.WriteObject(QSCharacter("Narrator", "Man 1"));

    QSVoicePrefs read;
    // A name set beforehand shows that reading replaces the skipped names and does not add to
    // them.
    read.SetSkippedElements({"TRANSITION"});
    QSReadObjectFromHex(read, QSHex(memory));
    EXPECT_EQ(read.GetSkippedElements(), (std::set<std::string>{"DIALOGUE"}));
    EXPECT_EQ(read.GetNarrator().mActor, "Man 1");
}

TEST(QSActorTest, NameAndEveryFieldOfTheVoiceRoundTrip) {
    // The explicit length of 4 keeps the zero byte and the x after it. Without it the string would
    // end at "id", and a field cut at a zero byte would go unnoticed.
    const QSActor actor("Woman 2", QSVoiceSpec(std::string("id\0x", 4), "MSMary", 1, 3, 1, 4));
    QSActor read;
    QSRoundTrip(actor, read);
    EXPECT_EQ(read.GetName(), "Woman 2");
    EXPECT_EQ(read.GetVoiceSpec(), actor.GetVoiceSpec());
}

TEST(QSActorTest, FindVoiceByNameThenGenderAndNearestAge) {
    ScopedFakeSpeechEngine speech;
    // The first row asks for gender 1 and gets en-sc, the voice that gender 2 gets at age 60 in a
    // later row: a matching name settles the choice before gender and age count.
    struct Case {
        const char* name;
        int32_t gender;
        int32_t age;
        const char* voice;
    } cases[] = {
        {"English (Scotland)", 1, 36, "en-sc"},
        // Received Pronunciation (7) and West Midlands (5) are as near to 6: the earlier wins.
        {"Nobody", 2, 6, "en-rp"},
        {"Nobody", 2, 60, "en-sc"},
        {"Nobody", 1, 60, "en-gb"},
        // No neutral voice: the first of the list.
        {"Nobody", 0, 30, "en-us"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.gender) + " " +
                     std::to_string(c.age));
        EXPECT_EQ(QSActor::FindVoice(c.name, c.gender, c.age), c.voice);
    }
}

TEST(QSActorTest, TenDefaultActorsWithSpeechAndNoneWithout) {
    ScopedStringTables tables;
    {
        // Without speech there are no actors at all, which differs from the next block, where
        // speech is there but has no voices.
        ScopedService<QSSpeechAvailability> noSpeech;
        EXPECT_TRUE(QSActor::MakeDefaultActors().empty());
    }
    {
        ScopedFakeSpeechEngine speech(std::vector<FakeSpeechRecord::Voice>{});
        const std::vector<QSActor> actors = QSActor::MakeDefaultActors();
        ASSERT_EQ(actors.size(), 10u);
        // Without voices the actors still exist, with no voice of their own.
        EXPECT_EQ(actors[0].GetVoiceSpec().GetMacVoice(), "");
    }
    // Declared after both blocks have closed, so this engine with its default voices is the one in
    // force for the rest of the test.
    ScopedFakeSpeechEngine speech;
    const std::vector<QSActor> actors = QSActor::MakeDefaultActors();
    ASSERT_EQ(actors.size(), 10u);
    EXPECT_EQ(actors[0].GetName(), "Man 1");
    EXPECT_EQ(actors[9].GetName(), "Old Woman");
    // Man 1 prefers "English (Great Britain)", which is installed.
    EXPECT_EQ(actors[0].GetVoiceSpec(),
              QSVoiceSpec("en-gb",
                          "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSMike",
                          2, 3, 0, 2));
    // Boy 2's preferred voice is not installed: the male voice nearest 6 years.
    EXPECT_EQ(actors[5].GetVoiceSpec().GetMacVoice(), "en-us");
    EXPECT_EQ(actors[5].GetVoiceSpec().GetPitch(), 1);
    EXPECT_EQ(actors[9].GetVoiceSpec().GetRate(), 1);
}
