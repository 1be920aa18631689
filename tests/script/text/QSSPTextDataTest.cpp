/*
 * Checks how a script text's data is written and read as numbered slots, by exact bytes and by
 * round trips. Most tests write one slot to hex, read it into a fresh object and compare the
 * members or the bytes written again. Writing or reading the whole record is refused at slot 11,
 * and the refusal must leave both the stream and the data as they were. Damaged lists must throw
 * and keep the earlier content. Integers in the expected bytes take four bytes, highest first, and
 * a length counts the bytes that follow it.
 */
#include "script/text/QSSPTextData.h"

#include "support/core/QSStreamBytes.h"
#include "support/script/ScriptTextFixture.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "script/revisions/QSRevisionMgr.h"

#include <gmock/gmock.h>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

// Runs the action and turns a QSException into its message. The fallback text contains no slot
// number, so a HasSubstr check fails when nothing was thrown; exceptions of other types pass
// through to the test framework.
std::string RefusalOf(const std::function<void()>& streaming) {
    try {
        streaming();
    } catch (const QSException& e) {
        return e.what();
    }
    return "nothing refused";
}

TEST(QSSPTextDataTest, WritingRefusesTheFirstUnbuiltSlotAndWritesNothing) {
    QSElementList elements;
    QSScriptUtils::MakeDefaultElements(elements);
    QSSPTextData data;
    data.SetElementList(&elements);
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    EXPECT_THAT(RefusalOf([&] { data.Write(stream); }),
                HasSubstr("slot 11, the header manager: it is not built yet"));
    // An empty memory shows that the ten slots before the refused one left no bytes behind either.
    EXPECT_EQ(memory.GetLength(), 0);
}

TEST(QSSPTextDataTest, ReadingRefusesTheFirstUnbuiltSlotAndChangesNothing) {
    // The ten slots before the header manager: no runs, no elements, no members, six empty
    // lists, no macros.
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    QSSPParagraphDataMgr noRuns;
    QSSet noMembers;
    output.WriteObject(noRuns);
    // An empty list is a length of four followed by a count of zero. This one fills slot 2; the
    // loop below writes the same for slots 4 to 10.
    output.WriteInt32(4).WriteInt32(0);
    output.WriteObject(noMembers);
    for (int list = 0; list < 7; ++list)
        output.WriteInt32(4).WriteInt32(0);
    // Rewinds the memory, so that the input stream begins at the first slot.
    memory.SetPosition(0);

    QSSPTextData data;
    // The stream holds slots 1 and 4 as empty. This run and the character "KEPT" would therefore
    // vanish if reading applied each slot as it went instead of waiting until the record is
    // accepted.
    data.GetParagraphDataMgr().InsertRunAt(QSPositionSpec(0))->SetLabel("kept");
    QSIStream input(&memory);
    data.GetRavuzArazLists().mCharacters = {QSCharacter("KEPT")};
    EXPECT_THAT(RefusalOf([&] { data.Read(input); }), HasSubstr("slot 11"));
    ASSERT_EQ(data.GetRavuzArazLists().mCharacters.size(), 1u);
    ASSERT_EQ(data.GetParagraphDataMgr().GetRuns().size(), 1u);
    EXPECT_EQ(data.GetParagraphDataMgr().GetRuns()[0].GetLabel(), "kept");
}

class SPTextDataStreamTest : public qs::test::ScriptTextTest {};

TEST_F(SPTextDataStreamTest, AScriptTextsDataRefusesToBeWrittenWithTheEngineTexts) {
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    EXPECT_THAT(RefusalOf([&] { mText->WriteTextData(stream); }), HasSubstr("slot 11"));
}

TEST(QSSPTextDataTest, DialogueAndActionBreakAtSentencesUnlessTurnedOff) {
    QSSPTextData data;
    EXPECT_TRUE(data.GetBreakDialogueAndActionAtSentences());
    data.SetBreakDialogueAndActionAtSentences(false);
    EXPECT_FALSE(data.GetBreakDialogueAndActionAtSentences());
}

TEST(QSSPTextDataTest, SlotsAreNamedInStreamOrder) {
    EXPECT_STREQ(QSSPTextData::GetSlotName(1), "paragraph data");
    EXPECT_STREQ(QSSPTextData::GetSlotName(17), "MORE and CONT'D settings");
    EXPECT_STREQ(QSSPTextData::GetSlotName(23), "scene numbers");
    // Slot numbers start at one. A number past the named slots gives an empty string and not null,
    // which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(QSSPTextData::GetSlotName(27), "alternates");
    EXPECT_STREQ(QSSPTextData::GetSlotName(28), "");
}

} // namespace

namespace {

// Writes a single slot, its length included where it has one, as two-digit bytes with a space
// between them. Callers rely on that spacing when they cut the string: one byte more or less is
// three characters.
std::string HexOfSlot(const QSSPTextData& data, int slot) {
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    data.WriteSlot(stream, slot);
    return QSHex(memory);
}

// Lets exceptions out, so that a test can expect a damaged slot to throw and then look at what the
// data still holds.
void ReadSlotFromHex(QSSPTextData& data, int slot, const std::string& hex) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(hex));
    QSIStream stream(&memory);
    data.ReadSlot(stream, slot);
}

TEST(QSSPTextDataTest, TrackedDeletionsStreamAsTheScriptsManagerInTheirSlot) {
    QSDeletionMgr deletions;
    deletions.AddDeletion(2, 10);
    QSSPTextData data;
    // Without a manager an empty list is written.
    EXPECT_EQ(HexOfSlot(data, 18), "00 00 00 08 00 00 00 04 00 00 00 00");

    data.SetDeletionMgr(&deletions);
    const std::string written = HexOfSlot(data, 18);
    // After the outer length of 20 come an inner length of 16, a count of 1 and an entry of 8
    // bytes. The entry holds the location 10 before the revision 2, the reverse of AddDeletion's
    // argument order.
    EXPECT_EQ(written, "00 00 00 14 00 00 00 10 00 00 00 01 00 00 00 08 00 00 00 0A "
                       "00 00 00 02");

    QSDeletionMgr read;
    QSSPTextData reader;
    // Reading fills the manager set here, which belongs to the caller, so the result is checked on
    // that object and not through the reader.
    reader.SetDeletionMgr(&read);
    ReadSlotFromHex(reader, 18, written);
    ASSERT_EQ(read.GetRuns().size(), 1u);
    EXPECT_EQ(read.GetRuns()[0].GetLocation(), 10);
    EXPECT_EQ(read.GetRuns()[0].GetRevisionID(), 2);
}

TEST(QSSPTextDataTest, TheExpandedDualDialoguesStreamAsAVectorOfOffsets) {
    QSSPTextData data;
    data.GetExpandedDualDialogues() = {QSDualDialogueObject(0), QSDualDialogueObject(-7),
                                       QSDualDialogueObject(300)};
    const std::string written = HexOfSlot(data, 19);
    // The length 0x1C is 28: four bytes of count and three entries of eight, each its own length
    // and an offset. Offsets are signed, so -7 is FF FF FF F9, and 300 is 0x12C.
    EXPECT_EQ(written, "00 00 00 1C 00 00 00 03 00 00 00 04 00 00 00 00 00 00 00 04 "
                       "FF FF FF F9 00 00 00 04 00 00 01 2C");

    QSSPTextData read;
    ReadSlotFromHex(read, 19, written);
    std::vector<int> offsets;
    for (const QSDualDialogueObject& object : read.GetExpandedDualDialogues())
        offsets.push_back(object.GetOffset());
    EXPECT_EQ(offsets, (std::vector<int>{0, -7, 300}));
}

TEST(QSSPTextDataTest, ASlotWhoseCountTheBytesCannotHoldChangesNothing) {
    QSDeletionMgr deletions;
    deletions.AddDeletion(1, 5);
    QSSPTextData data;
    data.SetDeletionMgr(&deletions);
    data.GetExpandedDualDialogues() = {QSDualDialogueObject(12)};
    // The same bytes fail at different places. In slot 19 the huge number stands where the count
    // is; in slot 18 it stands where the inner length is. Either one claims far more than the
    // eight bytes left after it, and the throw has to come before the old content is replaced.
    for (const int slot : {18, 19}) {
        SCOPED_TRACE(slot);
        EXPECT_THROW(ReadSlotFromHex(data, slot, "00 00 00 0C 7F FF FF FF 00 00 00 04 00 00 00 01"),
                     QSException);
    }
    EXPECT_EQ(deletions.GetRuns().size(), 1u);
    ASSERT_EQ(data.GetExpandedDualDialogues().size(), 1u);
    EXPECT_EQ(data.GetExpandedDualDialogues()[0].GetOffset(), 12);
}

TEST(QSSPTextDataTest, TheCompletionListsAndSeparatorsStreamInTheirSlots) {
    QSSPTextData data;
    QSRavuzArazLists& lists = data.GetRavuzArazLists();
    // In slot 4 this character makes a length of 0x17, which is 23: four bytes of count, four of
    // entry length and 15 of entry. The entry is a length and three letters, then a length and
    // four letters.
    lists.mCharacters = {QSCharacter("ANN", "Vera")};
    lists.mExtensions = {QSRavuzArazListItem("(V.O.)")};
    lists.mTransitions = {QSRavuzArazListItem("CUT TO:")};
    lists.mSceneIntros = {QSRavuzArazListItem("INT")};
    lists.mLocations = {QSRavuzArazListItem("HALL")};
    lists.mTimesOfDay = {QSRavuzArazListItem("DAY")};
    lists.mSceneIntroSeparator = ". ";
    lists.mTimeOfDaySeparator = " - ";
    // One character: its name, then its actor; a separator slot is two plain strings.
    EXPECT_EQ(HexOfSlot(data, 4), "00 00 00 17 00 00 00 01 00 00 00 0F 00 00 00 03 41 4E 4E 00 "
                                  "00 00 04 56 65 72 61");
    // Unlike the lists, this slot has neither an outer length nor a count: two bytes of ". " and
    // three of " - ", each after its own length.
    EXPECT_EQ(HexOfSlot(data, 25), "00 00 00 02 2E 20 00 00 00 03 20 2D 20");
    QSSPTextData read;
    // The slots go one after another into the same fresh object, so a slot that disturbed another
    // one's list would show in the checks below.
    for (int slot : {4, 5, 6, 7, 8, 9, 25})
        ReadSlotFromHex(read, slot, HexOfSlot(data, slot));
    // A reference, not a copy, so the check after the failed read sees the object's present state.
    const QSRavuzArazLists& back = read.GetRavuzArazLists();
    ASSERT_EQ(back.mCharacters.size(), 1u);
    EXPECT_EQ(back.mCharacters[0].mActor, "Vera");
    EXPECT_EQ(back.mExtensions.at(0).GetName(), "(V.O.)");
    EXPECT_EQ(back.mTransitions.at(0).GetName(), "CUT TO:");
    EXPECT_EQ(back.mSceneIntros.at(0).GetName(), "INT");
    EXPECT_EQ(back.mLocations.at(0).GetName(), "HALL");
    EXPECT_EQ(back.mTimesOfDay.at(0).GetName(), "DAY");
    EXPECT_EQ(back.mTimeOfDaySeparator, " - ");
    // A list whose count the bytes cannot hold leaves the list as it was.
    EXPECT_THROW(ReadSlotFromHex(read, 7, "00 00 00 0C 7F FF FF FF 00 00 00 04 00 00 00 01"),
                 QSException);
    EXPECT_EQ(back.mSceneIntros.at(0).GetName(), "INT");
}

TEST(QSSPTextDataTest, TheMacrosStreamInTheirSlotAndADamagedOneChangesNothing) {
    QSSPTextData data;
    QSMacroObject macro("INT", "INT. ", "Scene Heading", "", "0111");
    macro.SetAlias("int");
    // The second macro is left at its defaults, so that an entry with nothing set has to survive
    // the round trip too.
    data.GetMacros() = {macro, QSMacroObject()};
    const std::string written = HexOfSlot(data, 10);
    QSSPTextData read;
    ReadSlotFromHex(read, 10, written);
    ASSERT_EQ(read.GetMacros().size(), 2u);
    EXPECT_EQ(read.GetMacros()[0].GetShortcut(), "0111");
    EXPECT_EQ(read.GetMacros()[0].GetAlias(), "int");
    // Comparing the bytes written again also covers the macro fields that are not checked one by
    // one.
    EXPECT_EQ(HexOfSlot(read, 10), written);
    // Cut short inside the second macro.
    EXPECT_THROW(ReadSlotFromHex(read, 10, written.substr(0, written.size() - 12)), QSException);
    // Cutting twelve characters drops four bytes from the end, while the length in front still
    // names the full size. The first macro is intact in those bytes, but it must not replace the
    // list on its own.
    EXPECT_EQ(read.GetMacros().size(), 2u);
}

TEST(QSSPTextDataTest, TheRevisionSetsStreamInTheirSlot) {
    QSSPTextData data;
    QSRevisionObject revision;
    revision.SetName("R");
    revision.SetID(1);
    data.GetRevisionMgr().GetRevisions()->push_back(revision);
    const std::string written = HexOfSlot(data, 14);
    // The length 0x34 is 52: four bytes of count, four of entry length, 30 of entry and 14 that
    // follow the entries. The last four, 0x22E, are the mark location 558, which the test never
    // set and so is the manager's starting value.
    EXPECT_EQ(written, "00 00 00 34 00 00 00 01 00 00 00 1E 00 00 00 01 52 00 00 00 00 00 00 00 "
                       "00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 01 2A 00 00 00 00 00 00 "
                       "00 00 00 00 00 00 02 2E");

    QSSPTextData read;
    ReadSlotFromHex(read, 14, written);
    ASSERT_EQ(read.GetRevisionMgr().GetRevisions()->size(), 1u);
    EXPECT_EQ(read.GetRevisionMgr().GetRevisions()->front(), revision);
    EXPECT_EQ(read.GetRevisionMgr().GetMarkLocation(), 558);
    EXPECT_EQ(HexOfSlot(read, 14), written);
}

} // namespace

namespace {

// The index-card settings as a fresh record writes them, after the card font's frame.
constexpr const char* kDefaultIndexCardTail =
    "00 00 00 02 00 00 00 00 00 00 "
    "00 00 00 16 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 00 00 "
    "00 00";

TEST(QSSPTextDataTest, TheIndexCardSettingsStreamInTheirSlot) {
    QSSPTextData data;
    const std::string written = HexOfSlot(data, 22);
    // Guards the subtraction below: sizes are unsigned, so a shorter string would wrap round to a
    // huge start for substr.
    ASSERT_GT(written.size(), std::string(kDefaultIndexCardTail).size());
    EXPECT_EQ(written.substr(written.size() - std::string(kDefaultIndexCardTail).size()),
              kDefaultIndexCardTail);
    EXPECT_EQ(data.GetIndexCardPrefs().GetCardFont().GetName(), "Arial");
    EXPECT_EQ(data.GetIndexCardPrefs().GetCardFont().GetSize(), 9);

    // The settings read back as written; a record cut after its font keeps the defaults.
    QSSPTextData read;
    ReadSlotFromHex(read, 22, written);
    EXPECT_EQ(HexOfSlot(read, 22), written);
    // Skips the slot's length, four bytes in twelve characters, and drops the tail, which leaves
    // just the font's part.
    const std::string fontOnly = written.substr(12, written.size() - 12 -
                                                        std::string(kDefaultIndexCardTail).size());
    // The length has to be made anew from the bytes that remain. With the old one the record would
    // claim a tail that is no longer there, which is damage and not a short record.
    const int32_t length = static_cast<int32_t>(QSBytesFromHex(fontOnly).size());
    // Four groups of two digits and a space are twelve characters, and the terminator makes
    // thirteen.
    char frame[13];
    std::snprintf(frame, sizeof frame, "%02X %02X %02X %02X ", (length >> 24) & 0xFF,
                  (length >> 16) & 0xFF, (length >> 8) & 0xFF, length & 0xFF);
    QSSPTextData cut;
    ReadSlotFromHex(cut, 22, std::string(frame) + fontOnly);
    // A record that ends between two settings is accepted, unlike a list cut inside an entry; the
    // first number stays at its default of 2.
    EXPECT_EQ(cut.GetIndexCardPrefs().GetFirstNumber(), 2);
    EXPECT_FALSE(cut.GetIndexCardPrefs().GetWindowState().IsValid());
}

} // namespace

TEST(QSSPTextDataTest, TheActorsAndVoicePreferencesStreamInTheirSlots) {
    QSSPTextData data;
    // The first actor has a full voice and the second only a name, so both forms pass through the
    // slot.
    data.GetActors() = {QSActor("Man 1", QSVoiceSpec("gmw/en", 2, 3, 0, 2)), QSActor("Girl 1")};
    QSVoicePrefs prefs;
    prefs.SetSkippedElements({"ACTION"});
    prefs.SetNarrator(QSCharacter("Narrator", "Man 1"));
    data.GetVoicePrefs() = prefs;

    const std::string actors = HexOfSlot(data, 20);
    const std::string voicePrefs = HexOfSlot(data, 21);
    QSSPTextData read;
    ReadSlotFromHex(read, 20, actors);
    ReadSlotFromHex(read, 21, voicePrefs);
    ASSERT_EQ(read.GetActors().size(), 2u);
    EXPECT_EQ(read.GetActors()[0].GetName(), "Man 1");
    EXPECT_EQ(read.GetActors()[0].GetVoiceSpec(), QSVoiceSpec("gmw/en", 2, 3, 0, 2));
    EXPECT_EQ(read.GetVoicePrefs().GetSkippedElements(), std::set<std::string>{"ACTION"});
    EXPECT_EQ(read.GetVoicePrefs().GetNarrator().mActor, "Man 1");
    // The bytes written again must match as well, which covers the second actor's voice, not
    // looked at above.
    EXPECT_EQ(HexOfSlot(read, 20), actors);
    EXPECT_EQ(HexOfSlot(read, 21), voicePrefs);

    // Cut short inside the second actor: the list read before stays.
    EXPECT_THROW(ReadSlotFromHex(read, 20, actors.substr(0, actors.size() - 12)), QSException);
    EXPECT_EQ(read.GetActors().size(), 2u);
}
