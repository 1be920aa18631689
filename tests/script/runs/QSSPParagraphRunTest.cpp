/*
 * Tests how a paragraph run is stored, read back, copied, limited and judged empty. Two stored
 * forms are covered: a keyed one, whose members carry a key and a byte length, and an older
 * positional one, read when the stream's version is set to 9. The storing tests put a run or
 * hand-written members into bytes, read them into another run and compare the two field by field.
 * Bytes that turn out damaged must throw and leave the target run as it was, so targets are
 * usually given some data first. The copying tests change one run and check that its copies keep
 * their fields.
 */
#include "script/runs/QSSPParagraphRun.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/text/StreamObjectBytes.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// The empty second argument means text without attribute runs, so two results compare equal
// exactly when their characters do.
QSAttributedString Text(const std::string& text) {
    return QSAttributedString(text, {});
}

QSCastList Cast(const std::vector<QSCastMember>& members) {
    QSCastList cast;
    for (const QSCastMember& member : members)
        cast.Append(member);
    return cast;
}

// "NAME:arc beat:speaks" for each member.
std::string Members(const QSCastList& cast) {
    // An empty arc beat still leaves its colon, so BEN without one gives "BEN:", and a speaking
    // ZED without one gives "ZED::speaks". Order counts: the same members in another order give
    // another text.
    std::string text;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        text += (text.empty() ? "" : " ") + member->GetName() + ":" +
                member->GetArcBeat().GetText() + (member->IsSpeaking() ? ":speaks" : "");
    return text;
}

// Copies of a run share one user data collection, so an item added here through one of them shows
// in the others too. Tests that need separate collections must build separate runs.
void AddUserData(QSSPParagraphRun& run, const std::string& element) {
    run.GetUserData()->Add(QSXMLUserDataCollection::MakeItem(*ParsedTree(element)));
}

// Every stored field set.
QSSPParagraphRun FullRun() {
    // The title, colour, summary, cast and alternates go in through setters because the
    // constructor call leaves them empty. Tests call this function again to get a fresh expected
    // value, so it must give equal stored fields on every call.
    QSSPParagraphRun run({120, 180}, "12A", "Opening", "start", 7, "", Text(""));
    run.SetTitle("The Diner");
    run.SetColor(QSColor::kMint);
    run.SetSummary(Text("They meet."));
    run.SetCastList(Cast({{"ANNA", Text("arrives"), true}, {"BEN", Text(""), false}}));
    // SetAlts exchanges its argument with the run's own list, so it needs a named vector, which
    // comes back holding what the run had before.
    std::vector<int32_t> alts = {4, 7};
    run.SetAlts(alts);
    run.SetCurrentAlt(1);
    AddUserData(run, "<Mark Offset=\"3\"/>");
    return run;
}

// Leaves out what a stored run does not carry: the identifier, the CONT'D flag, the subordinate
// setting and the mark that the cast list was built. User data is compared by its number of items
// only, since a run read from bytes has a collection of its own.
void ExpectSameStoredFields(const QSSPParagraphRun& read, const QSSPParagraphRun& written) {
    EXPECT_EQ(read.GetRange(), written.GetRange());
    EXPECT_EQ(read.GetNumber(), written.GetNumber());
    EXPECT_EQ(read.GetLabel(), written.GetLabel());
    EXPECT_EQ(read.GetBookmark(), written.GetBookmark());
    EXPECT_EQ(read.GetLegacyValue(), written.GetLegacyValue());
    EXPECT_EQ(read.GetTitle(), written.GetTitle());
    EXPECT_EQ(read.GetColor(), written.GetColor());
    EXPECT_EQ(read.GetSummary(), written.GetSummary());
    EXPECT_EQ(read.GetSummaryText(), written.GetSummaryText());
    EXPECT_EQ(Members(read.GetCastList()), Members(written.GetCastList()));
    EXPECT_EQ(read.GetAlts(), written.GetAlts());
    EXPECT_EQ(read.GetCurrentAlt(), written.GetCurrentAlt());
    EXPECT_EQ(read.GetUserData()->GetSize(), written.GetUserData()->GetSize());
}

// A keyed object with the run's version and members that a test writes, in any order.
class KeyedMembers : public QSStructuredStream {
public:
    // The version can be replaced so that a test can write an object that the run does not
    // recognise. The members are written just as given, so a test can leave some out, reorder them
    // or make their contents too short.
    explicit KeyedMembers(std::vector<WriteFunctor> members,
                          int32_t version = QSSPParagraphRun::kStreamVersion)
        : QSStructuredStream(version), mMembers(std::move(members)) {}
    std::vector<WriteFunctor> GetWriteFunctors() const override { return mMembers; }

private:
    std::vector<WriteFunctor> mMembers;
};

// The lambda holds its own copy of the text, because it runs only when the object is written,
// after this function has returned. A capture by reference would dangle by then.
QSStructuredStream::WriteFunctor StringMember(int32_t key, const std::string& text) {
    return {key, [text](QSOStream& s) { s.WriteString(text); }};
}

} // namespace

TEST(QSSPParagraphRunTest, ADefaultRunReadsBackAsADefaultRunWithItsOwnIdentifier) {
    const QSSPParagraphRun written;
    QSSPParagraphRun read;
    QSRoundTrip(written, read);
    ExpectSameStoredFields(read, written);
    // A run without a place starts at the largest int, and this value must survive storing like
    // any other start.
    EXPECT_EQ(read.GetRange().start, 2147483647);
    EXPECT_EQ(read.GetColor(), QSColor::kNone);
    EXPECT_EQ(read.GetCastList().GetCount(), 0);
    EXPECT_EQ(read.GetCurrentAlt(), 0);
    // The identifier is not part of the stored form, so the reading run keeps a different one.
    EXPECT_NE(read.GetUUID(), written.GetUUID());
    EXPECT_TRUE(read.IsEmpty());
}

TEST(QSSPParagraphRunTest, EveryStoredFieldReadsBack) {
    QSSPParagraphRun written = FullRun();
    // These two are set on the written run alone, so the checks at the end would fail if either of
    // them got into the stored form.
    written.SetAutoContinued(true);
    written.SetSubordinateTo(QSSubordinateTo(QSSubordinateTo::kPageGoal, 2, 3.5));
    QSSPParagraphRun read;
    QSRoundTrip(written, read);
    ExpectSameStoredFields(read, written);
    EXPECT_EQ(Members(read.GetCastList()), "ANNA:arrives:speaks BEN:");
    EXPECT_EQ(read.GetSummaryText(), "They meet.");
    // Kept in memory only.
    EXPECT_FALSE(read.IsAutoContinued());
    EXPECT_EQ(read.GetSubordinateTo().GetKind(), QSSubordinateTo::kNone);
    EXPECT_FALSE(read.IsCastListBuilt());
}

TEST(QSSPParagraphRunTest, TheKeyedFormWritesItsMembersInItsOrder) {
    QSSPParagraphRun run = FullRun();
    // With two alternates, -2 is outside the range and becomes the last index, 1. That is the
    // number expected in the member with key 9 below.
    run.SetCurrentAlt(-2);
    const std::string bytes = QSBytesFromHex(QSHexOfObject(run));
    QSMemObject memory(0, 256);
    QSFillMemory(memory, bytes);
    QSIStream stream(&memory);
    int32_t version = 0;
    int32_t total = 0;
    stream.ReadInt32(version).ReadInt32(total);
    EXPECT_EQ(version, 0x70435059);
    // The total counts the bytes after the version and the total itself, two int32 values of 4
    // bytes each, hence the 8.
    EXPECT_EQ(total, static_cast<int32_t>(bytes.size()) - 8);
    std::vector<int32_t> keys;
    // Walks the members without interpreting them: a key, a length, then that many bytes of
    // content. The walk ends cleanly only if each length is exact, since a wrong one would make
    // the next key come from the middle of some content.
    while (stream.CanRead()) {
        int32_t key = 0;
        int32_t length = 0;
        stream.ReadInt32(key).ReadInt32(length);
        keys.push_back(key);
        // The stream started at the first byte, so its position is also the index into the byte
        // string.
        const std::string member = QSHex(bytes.substr(stream.Tell(), length));
        if (key == 0) {
            // The range 120 to 180 as two big-endian int32 values: 120 is hex 78 and 180 is hex
            // B4.
            EXPECT_EQ(member, "00 00 00 78 00 00 00 B4");
        } else if (key == 9) {
            EXPECT_EQ(member, "00 00 00 00 00 00 00 01") << "two alternates: -2 shows the last";
        }
        // Reading the key and length has moved the stream to the content, so adding the length
        // lands on the next key.
        stream.Seek(stream.Tell() + length);
    }
    // The order is not ascending: 13 comes before 9, and 9 before 8. Readers accept any order, but
    // this check fixes the one that is written.
    EXPECT_EQ(keys, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 13, 9, 8, 10, 11}));
}

TEST(QSSPParagraphRunTest, KeyedMembersAreReadInAnyOrderAndUnknownOrEmptyOnesArePassedOver) {
    // The content with key 9 holds two numbers, the second of which is the current alternate. Key
    // 4 holds the legacy value 8 and then four more bytes, which must not be taken for the next
    // member's key.
    const KeyedMembers stored({
        {12, [](QSOStream& s) { s.WriteInt32(99).WriteInt32(99); }},
        StringMember(6, "The Diner"),
        {9, [](QSOStream& s) { s.WriteInt32(0).WriteInt32(5); }},
        StringMember(1, "12A"),
        {77, [](QSOStream& s) { s.WriteString("who knows"); }},
        {2, [](QSOStream&) {}},
        // A reader that leaves part of its member unread gets past it.
        {4, [](QSOStream& s) { s.WriteInt32(8).WriteInt32(123); }},
        StringMember(3, "start"),
    });
    QSSPParagraphRun run;
    // Set before the read so that the empty member with key 2 can be seen to leave the label alone
    // instead of clearing it.
    run.SetLabel("kept");
    QSRoundTrip(stored, run);
    EXPECT_EQ(run.GetTitle(), "The Diner");
    EXPECT_EQ(run.GetNumber(), "12A");
    EXPECT_EQ(run.GetLabel(), "kept");
    EXPECT_EQ(run.GetLegacyValue(), 8);
    EXPECT_EQ(run.GetBookmark(), "start");
    EXPECT_EQ(run.GetCurrentAlt(), 5) << "read as stored, without limiting it";
}

TEST(QSSPParagraphRunTest, AnotherObjectVersionLeavesTheRunAndTheStreamWhereTheyWere) {
    // Differs from the run's own version in the first byte only, while the member inside is one
    // the run could otherwise read.
    const KeyedMembers stored({StringMember(1, "12A")}, 0x6C435059);
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(QSHexOfObject(stored)));
    QSIStream stream(&memory);
    QSSPParagraphRun run;
    run.SetNumber("3");
    run.Read(stream);
    EXPECT_EQ(run.GetNumber(), "3");
    // The version has to be read before it can be turned down, so the reader must step back over
    // it. The caller can then try the same bytes as something else.
    EXPECT_EQ(stream.Tell(), 0);
}

TEST(QSSPParagraphRunTest, ADamagedKeyedFormThrowsAndLeavesTheRunAsItWas) {
    QSSPParagraphRun run;
    run.SetNumber("3");
    // One item of its own lets the size check below notice both a lost collection and one that
    // received items from a failed read.
    AddUserData(run, "<Mine/>");
    const std::string stored = QSHexOfObject(FullRun());
    // The third case captures this run by reference while its bytes are being written, so it has
    // to be declared before the array.
    const QSSPParagraphRun withUserData = FullRun();
    const std::string cuts[] = {
        // Cut inside the summary, the last member.
        stored.substr(0, stored.size() - 9),
        // A cast list whose member count is more than the bytes can hold, after a number.
        QSHexOfObject(KeyedMembers(
            {StringMember(1, "12A"), {8, [](QSOStream& s) { s.WriteInt32(1000000); }}})),
        // A summary longer than its member, after user data.
        QSHexOfObject(KeyedMembers(
            {{10, [&withUserData](QSOStream& s) { s.WriteObject(*withUserData.GetUserData()); }},
             {11, [](QSOStream& s) { s.WriteInt32(1000); }}})),
        // A cast field whose byte count runs past its member.
        QSHexOfObject(KeyedMembers(
            {{8,
              [](QSOStream& s) { s.WriteInt32(1).WriteInt32(1).WriteInt32(0).WriteInt32(500); }}})),
    };
    // In the second and third cases a valid member comes before the damaged one. The number "12A"
    // or the user data has then been read already when the error shows, and still must not reach
    // the run.
    for (const std::string& cut : cuts) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(QSReadObjectFromHex(run, cut), QSException);
        EXPECT_EQ(run.GetNumber(), "3");
        EXPECT_EQ(run.GetTitle(), "");
        EXPECT_EQ(run.GetUserData()->GetSize(), 1);
    }
}

// Keyed bytes read as the positional form make no sense of it: they are rejected as damaged.
TEST(QSSPParagraphRunTest, TheKeyedFormUnderAnOlderVersionIsRejectedAsDamaged) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(QSHexOfObject(FullRun())));
    QSIStream stream(&memory);
    // The version of the stream, not the bytes themselves, decides which form is expected. The
    // same bytes read back well in the tests that leave it alone.
    stream.SetVersion(9);
    QSSPParagraphRun run;
    EXPECT_THROW(run.Read(stream), QSException);
    EXPECT_TRUE(run.IsEmpty());
}

TEST(QSSPParagraphRunTest, CastMembersAreAddedToThoseThereAndUnknownFieldsPassedOver) {
    // One member with three fields, each a key, a byte length and its content. Key 5 is unknown
    // and its 4 bytes are skipped, key 2 is the speaking flag in 2 bytes, and key 0 is the name,
    // whose 7 bytes are a 4-byte length and the 3 letters of ZED.
    const KeyedMembers stored({{8, [](QSOStream& s) {
                                    s.WriteInt32(1).WriteInt32(3);
                                    s.WriteInt32(5).WriteInt32(4).WriteInt32(77);
                                    s.WriteInt32(2).WriteInt32(2).WriteBool(true);
                                    s.WriteInt32(0).WriteInt32(7).WriteString("ZED");
                                }}});
    QSSPParagraphRun run;
    run.SetCastList(Cast({{"ANNA", Text(""), false}}));
    QSRoundTrip(stored, run);
    EXPECT_EQ(Members(run.GetCastList()), "ANNA: ZED::speaks");
}

TEST(QSSPParagraphRunTest, TheCurrentAlternateStaysWithinTheAlternates) {
    // An index from 0 up to and including the count is kept, so 3 stays 3 with three alternates.
    // Outside that range it becomes the last index: 5 and -1 both give 2. Without alternates, 5
    // and -1 are kept as they are.
    struct Case {
        int alternates;
        int32_t set;
        int32_t current;
    } cases[] = {
        {3, 3, 3}, {3, 5, 2}, {3, -1, 2}, {3, 0, 0}, {0, 5, 5}, {0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.alternates) + " alternates, " + std::to_string(c.set));
        QSSPParagraphRun run;
        std::vector<int32_t> alts(static_cast<size_t>(c.alternates), 1);
        // The alternates go in before the index, because the limit is worked out from the
        // alternates that the run holds when the index is set.
        run.SetAlts(alts);
        EXPECT_TRUE(alts.empty()) << "exchanged";
        run.SetCurrentAlt(c.set);
        EXPECT_EQ(run.GetCurrentAlt(), c.current);
    }
}

TEST(QSSPParagraphRunTest, CopiesHaveTheirOwnIdentifierAndShareTheUserData) {
    QSSPParagraphRun original = FullRun();
    original.SetCastListBuilt(true);
    original.SetAutoContinued(true);

    const QSSPParagraphRun copy(original);
    QSSPParagraphRun assigned;
    assigned = original;
    QSSPParagraphRun moved{QSSPParagraphRun(FullRun())};
    QSSPParagraphRun moveAssigned;
    {
        // The source is destroyed at the end of this block, so the checks below also show that the
        // assigned run does not depend on it.
        QSSPParagraphRun source(original);
        moveAssigned = std::move(source);
    }
    // References to const give the three addresses in the loop below one pointer type, without
    // which the braced list would not compile.
    const QSSPParagraphRun& assignedRun = assigned;
    const QSSPParagraphRun& moveAssignedRun = moveAssigned;
    for (const QSSPParagraphRun* run : {&copy, &assignedRun, &moveAssignedRun}) {
        ExpectSameStoredFields(*run, original);
        EXPECT_NE(run->GetUUID(), original.GetUUID());
        EXPECT_EQ(run->GetUserData(), original.GetUserData());
        EXPECT_TRUE(run->IsAutoContinued());
        // The CONT'D flag goes along with a copy, but the mark that the cast list was built does
        // not: a copy starts without it even though the original has it set.
        EXPECT_FALSE(run->IsCastListBuilt());
    }
    ExpectSameStoredFields(moved, FullRun());

    const QSUUID before = original.GetUUID();
    // Copying a run onto itself must not lose the fields on the way, yet it still has the effects
    // of a copy: a new identifier and a cleared cast list mark.
    original.CopyFrom(original);
    ExpectSameStoredFields(original, FullRun());
    EXPECT_NE(original.GetUUID(), before);
    EXPECT_FALSE(original.IsCastListBuilt());
}

// Copies share the fields until one of them changes: each change reaches only the run it was
// made on, whichever of the two that is, also when the other was copied from a copy.
TEST(QSSPParagraphRunTest, AChangeReachesOnlyTheRunItIsMadeOnAndNotItsCopies) {
    // User data is not among the changes, because copies share that collection on purpose.
    struct Change {
        const char* what;
        std::function<void(QSSPParagraphRun&)> change;
    };
    const std::vector<Change> changes = {
        {"number", [](QSSPParagraphRun& run) { run.SetNumber("99"); }},
        {"label", [](QSSPParagraphRun& run) { run.SetLabel("Other"); }},
        {"bookmark", [](QSSPParagraphRun& run) { run.SetBookmark("end"); }},
        {"legacy value", [](QSSPParagraphRun& run) { run.SetLegacyValue(8); }},
        {"title", [](QSSPParagraphRun& run) { run.SetTitle("The Pier"); }},
        {"colour", [](QSSPParagraphRun& run) { run.SetColor(QSColor::kWhite); }},
        {"summary", [](QSSPParagraphRun& run) { run.SetSummary(Text("They part.")); }},
        {"summary text", [](QSSPParagraphRun& run) { run.SetSummaryText("Rain."); }},
        {"cast list", [](QSSPParagraphRun& run) { run.SetCastList(Cast({})); }},
        {"alternates",
         [](QSSPParagraphRun& run) {
             std::vector<int32_t> alts = {9};
             run.SetAlts(alts);
         }},
        {"an added alternate", [](QSSPParagraphRun& run) { run.AddAltId(11); }},
        {"current alternate", [](QSSPParagraphRun& run) { run.SetCurrentAlt(0); }},
        {"a read over the run",
         [](QSSPParagraphRun& run) {
             QSSPParagraphRun other({1, 2}, "1", "Read", "", 0, "", Text(""));
             QSRoundTrip(other, run);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        for (bool changeTheCopy : {false, true}) {
            QSSPParagraphRun original = FullRun();
            // Three runs share the fields here: the original, a copy, and a copy of that copy. The
            // middle one is never changed, so it shows a change leaking from either end.
            const QSSPParagraphRun first(original);
            QSSPParagraphRun copy(first);
            QSSPParagraphRun& changed = changeTheCopy ? copy : original;
            const QSSPParagraphRun& kept = changeTheCopy ? original : copy;
            change.change(changed);
            ExpectSameStoredFields(kept, FullRun());
            ExpectSameStoredFields(first, FullRun());
            // The expected result comes from making the same change on a run that shares nothing.
            // This also covers changes that build on what is there, such as a read, which adds
            // cast members to the present ones.
            QSSPParagraphRun changedFull = FullRun();
            change.change(changedFull);
            ExpectSameStoredFields(changed, changedFull);
        }
    }

    // The fields kept in memory only.
    QSSPParagraphRun original = FullRun();
    const QSSPParagraphRun copy(original);
    original.SetAutoContinued(true);
    original.SetSubordinateTo(QSSubordinateTo(QSSubordinateTo::kBeat, 1, 2.0));
    EXPECT_FALSE(copy.IsAutoContinued());
    EXPECT_EQ(copy.GetSubordinateTo().GetKind(), QSSubordinateTo::kNone);
}

TEST(QSSPParagraphRunTest, OnlyRunsOfItsKindCanBeAssigned) {
    class OtherRun : public QSAbstractParagraphRun {};
    const OtherRun other;
    QSSPParagraphRun run;
    QSAbstractParagraphRun& base = run;
    // The assignment goes through the base class, so the compiler accepts any kind of run and the
    // mismatch can only show at run time, as an exception.
    EXPECT_THROW(base = other, std::bad_cast);
    const QSSPParagraphRun full = FullRun();
    base = full;
    EXPECT_EQ(run.GetTitle(), "The Diner");
}

TEST(QSSPParagraphRunTest, ArcBeatsAreFoundByTheUpperCasedTrimmedName) {
    QSSPParagraphRun run;
    run.SetCastList(Cast({{"ANNA", Text("arrives"), true},
                          {"BEN", Text("waits"), false},
                          {"CAL", Text("leaves"), false}}));
    // The name is trimmed of spaces, tabs and returns and then upper-cased, so this becomes
    // "ANNA". A name that is not in the cast gives an empty text and no error.
    EXPECT_EQ(run.GetArcBeat(" \tanna\r ").GetText(), "arrives");
    EXPECT_EQ(run.GetArcBeat("DAVE").GetText(), "");
    EXPECT_EQ(Members(run.GetNonSpeakingMembers()), "BEN:waits CAL:leaves");
}

TEST(QSSPParagraphRunTest, ARunIsEmptyUntilItHoldsData) {
    // Fills just the fields that do not count as data, so the run must still be empty although
    // none of them has its default value.
    QSSPParagraphRun run({0, 10}, "", "", "", 42, "", Text(""));
    run.SetCurrentAlt(3);
    run.SetAutoContinued(true);
    EXPECT_TRUE(run.IsEmpty()) << "range, legacy value, current alternate and CONT'D";

    struct Case {
        const char* name;
        void (*fill)(QSSPParagraphRun&);
    } cases[] = {
        {"number", [](QSSPParagraphRun& r) { r.SetNumber("1"); }},
        {"label", [](QSSPParagraphRun& r) { r.SetLabel("x"); }},
        {"bookmark", [](QSSPParagraphRun& r) { r.SetBookmark("x"); }},
        {"title", [](QSSPParagraphRun& r) { r.SetTitle("x"); }},
        {"summary", [](QSSPParagraphRun& r) { r.SetSummaryText("x"); }},
        {"colour", [](QSSPParagraphRun& r) { r.SetColor(QSColor::kWhite); }},
        {"cast member",
         [](QSSPParagraphRun& r) {
             r.SetCastList(Cast({{"A", Text(""), false}}));
         }},
        {"alternate",
         [](QSSPParagraphRun& r) {
             std::vector<int32_t> alts = {1};
             r.SetAlts(alts);
         }},
        {"user data", [](QSSPParagraphRun& r) { AddUserData(r, "<Mine/>"); }},
        {"link", [](QSSPParagraphRun& r) { r.KeepLink({}, QSUUIDTools::Generate()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSSPParagraphRun filled;
        c.fill(filled);
        EXPECT_FALSE(filled.IsEmpty());
    }
}

namespace {

// The positional fields of an older file's run, up to its colour index.
void WriteOlderFields(QSOStream& s, int32_t colorIndex) {
    s.WriteInt32(10).WriteInt32(40);
    s.WriteString("5").WriteString("Lbl").WriteString("bm");
    s.WriteInt32(3);
    s.WriteString("Sum").WriteString("Ttl");
    s.WriteInt32(colorIndex);
}

// Reads a run framed as the older binary files hold it, whose payload `write` writes, into
// `run`; a byte after the frame stands for the next value of the file.
void ReadOlderRun(QSSPParagraphRun& run, const std::function<void(QSOStream&)>& write) {
    QSMemObject payload(0, 256);
    QSOStream payloadOut(&payload);
    write(payloadOut);
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    // The length covers the payload alone. It matters for the cast, which has no count in this
    // form: members are read until the payload ends, and the byte written after it must not be
    // taken for one more.
    output.WriteInt32(payload.GetLength());
    output.WriteBytes(payload.GetData(), payload.GetLength());
    output.WriteInt8(0x7F);
    QSIStream input(&memory);
    input.SetVersion(9);
    input.ReadObject(run);
}

} // namespace

TEST(QSSPParagraphRunTest, TheOlderPositionalFormIsReadWithItsCastToTheEndOfTheRun) {
    QSSPParagraphRun run;
    ReadOlderRun(run, [](QSOStream& s) {
        WriteOlderFields(s, 2);
        s.WriteString("ANNA").WriteBool(true).WriteString("arrives");
        s.WriteString("BEN").WriteBool(false).WriteString("");
    });
    EXPECT_EQ(run.GetRange(), QSGenericRange<int>(10, 40));
    EXPECT_EQ(run.GetNumber(), "5");
    EXPECT_EQ(run.GetLabel(), "Lbl");
    EXPECT_EQ(run.GetBookmark(), "bm");
    EXPECT_EQ(run.GetLegacyValue(), 3);
    EXPECT_EQ(run.GetTitle(), "Ttl");
    EXPECT_EQ(run.GetColor(), QSColor::kRed);
    // The older form keeps only the summary's text, which becomes the summary, so that a save
    // in the keyed form keeps it.
    EXPECT_EQ(run.GetSummaryText(), "Sum");
    // Text without attribute runs, because this form has nowhere to store them.
    EXPECT_TRUE(run.GetSummary().GetRuns().empty());
    QSSPParagraphRun saved;
    QSRoundTrip(run, saved);
    EXPECT_EQ(saved.GetSummaryText(), "Sum");
    EXPECT_EQ(Members(run.GetCastList()), "ANNA:arrives:speaks BEN:");
}

TEST(QSSPParagraphRunTest, AnOlderColourIndexThatNamesNoColourGivesWhite) {
    // Indexes 11 and 12 still name colours and 13 does not, which pins the end of the list. Index
    // 0 gives white too, not the kNone that a new run has.
    struct Case {
        int32_t index;
        QSColor color;
    } cases[] = {
        {0, QSColor::kWhite},  // the list's "None"
        {13, QSColor::kWhite}, // just past the list
        {-1, QSColor::kWhite}, // negative
        {INT32_MAX, QSColor::kWhite}, {12, QSColor::kGray}, {11, QSColor::kBrown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QSSPParagraphRun run;
        ReadOlderRun(run, [&c](QSOStream& s) { WriteOlderFields(s, c.index); });
        EXPECT_EQ(run.GetColor(), c.color);
        EXPECT_EQ(run.GetCastList().GetCount(), 0);
    }
}

TEST(QSSPParagraphRunTest, ADamagedOlderRunThrowsAndLeavesTheRunAsItWas) {
    const std::vector<std::function<void(QSOStream&)>> damaged = {
        // Cut inside the texts.
        [](QSOStream& s) { s.WriteInt32(10).WriteInt32(40).WriteString("5").WriteInt32(900); },
        // A cast member's arc beat longer than the run.
        [](QSOStream& s) {
            WriteOlderFields(s, 2);
            s.WriteString("ANNA").WriteBool(true).WriteInt32(1 << 30);
        },
    };
    for (size_t n = 0; n < damaged.size(); ++n) {
        SCOPED_TRACE(n);
        QSSPParagraphRun run;
        run.SetNumber("old");
        EXPECT_THROW(ReadOlderRun(run, damaged[n]), QSException);
        EXPECT_EQ(run.GetNumber(), "old");
        EXPECT_EQ(run.GetCastList().GetCount(), 0);
        // In the second case the colour and the name ANNA were read before the error, and neither
        // may show in the run.
        EXPECT_EQ(run.GetColor(), QSColor::kNone);
    }
}
