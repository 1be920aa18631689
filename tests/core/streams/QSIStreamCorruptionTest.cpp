// Corrupted and truncated records fed through the readers: every outcome is a clean read
// or a QSException, never an over-read, a huge allocation or a crash (the sanitizer
// build checks the first two).
#include "core/streams/QSIStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSIDataStream.h"
#include "core/datastreams/QSODataStream.h"
#include "core/streams/QSNameObject.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectMap.h"
#include "core/streams/QSStreamObjectVector.h"
#include "core/streams/QSStructuredStream.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// Follows the frame length at the head of the record, and is the key FindObject searches by in
// DataStreamReadsCleanly.
constexpr int32_t kSampleType = 0x74435059; // "tCPY"

// A record with one member of every kind the program stores.
class SampleRecord : public QSStructuredStream {
public:
    SampleRecord() : QSStructuredStream(kSampleType) {}

    // Sections are matched by number with those of GetWriteFunctors. Both lists must name the same
    // fields in the same order under each number, or the bytes of one field are taken for another.
    // The lambdas capture this, so they must not outlive the record.
    std::vector<ReadFunctor> GetReadFunctors() override {
        return {
            {0, [this](QSIStream& s) { s.ReadInt32(mNumber).ReadBool(mFlag).ReadInt16(mShort); }},
            {1, [this](QSIStream& s) { s.ReadString(mText).ReadU16String(mUnits); }},
            {2, [this](QSIStream& s) { s.ReadObject(mNamesContainer); }},
            {3, [this](QSIStream& s) { s.ReadObject(mMapContainer); }},
            {4, [this](QSIStream& s) { s.ReadDouble(mDouble).ReadLong(mLong).ReadUInt64(mRaw); }},
            {5, [this](QSIStream& s) { s.ReadUUIDList(mIds).ReadQSStringVector(mStrings); }},
            {6, [this](QSIStream& s) { s >> mBlock; }},
            {7, [this](QSIStream& s) { s.ReadRect(mRect).ReadRange(mRange); }},
            {8, [this](QSIStream& s) { s.ReadMemObjectMap(mMemObjects); }},
        };
    }
    // A new member needs an entry here, its counterpart in GetReadFunctors and a value in Fill;
    // otherwise the mutation tests never touch its bytes.
    std::vector<WriteFunctor> GetWriteFunctors() const override {
        return {
            {0,
             [this](QSOStream& s) { s.WriteInt32(mNumber).WriteBool(mFlag).WriteInt16(mShort); }},
            {1, [this](QSOStream& s) { s.WriteString(mText).WriteU16String(mUnits); }},
            {2, [this](QSOStream& s) { s.WriteObject(mNamesContainer); }},
            {3, [this](QSOStream& s) { s.WriteObject(mMapContainer); }},
            {4,
             [this](QSOStream& s) { s.WriteDouble(mDouble).WriteLong(mLong).WriteUInt64(mRaw); }},
            {5, [this](QSOStream& s) { s.WriteUUIDList(mIds).WriteQSStringVector(mStrings); }},
            {6, [this](QSOStream& s) { s << mBlock; }},
            {7, [this](QSOStream& s) { s.WriteRect(mRect).WriteRange(mRange); }},
            {8, [this](QSOStream& s) { s.WriteMemObjectMap(mMemObjects); }},
        };
    }

    // Gives each member something other than its initial value, so a field that was never read
    // back cannot pass for one that was.
    void Fill() {
        mNumber = 1234567;
        mFlag = true;
        mShort = -300;
        mText = "INT. LIGHTHOUSE - NIGHT";
        mUnits = u"Z\u00F6e";
        mNames = {QSNameObject("MARGOT"), QSNameObject("NED")};
        mMap = {{1, QSString("one")}, {20, QSString("twenty")}};
        mDouble = 12.5;
        mLong = -99;
        mRaw = 0x0123456789ABCDEFull;
        // A fixed identifier keeps the sample's bytes the same on each run; a generated one would
        // make the seeded mutations impossible to repeat.
        mIds = {QSUUIDTools::Nil()};
        // The empty second string puts a zero-length element inside a counted list.
        mStrings = {QSString("a"), QSString("")};
        mBlock.Write("block", 5);
        mRect = {1, 2, 3, 4};
        mRange = {5, 6};
        mMemObjects["key"] = std::make_unique<QSMemObject>(0, 256);
        mMemObjects["key"]->Write("v", 1);
    }

    int32_t mNumber = 0;
    bool mFlag = false;
    int16_t mShort = 0;
    std::string mText;
    std::u16string mUnits;
    std::vector<QSNameObject> mNames;
    // Holds the address of the vector declared just above, so reading the container fills mNames
    // directly. The map container below works the same way, and both tie the record to its place
    // in memory.
    QSStreamObjectVector<QSNameObject> mNamesContainer{&mNames};
    std::map<int, QSString> mMap;
    QSStreamObjectMap<int, QSString> mMapContainer{&mMap};
    double mDouble = 0;
    long mLong = 0;
    uint64_t mRaw = 0;
    std::vector<QSUUID> mIds;
    std::vector<QSString> mStrings;
    QSMemObject mBlock{0, 256};
    QSGenericRect<int> mRect;
    QSGenericRange<int> mRange;
    std::map<std::string, std::unique_ptr<QSMemObject>> mMemObjects;
};

// Copies by length, because the streams contain zero bytes.
std::string Bytes(const QSMemObject& memory) {
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}

// The sample as one framed record, and as a data stream holding it twice with an untyped
// record between.
std::string FramedSample() {
    SampleRecord record;
    record.Fill();
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    // Writes a four-byte frame length and then the payload, which opens with the type code. The
    // truncation tests rely on this layout.
    out.WriteObject(record);
    return Bytes(memory);
}

std::string DataStreamSample() {
    SampleRecord record;
    record.Fill();
    QSMemObject memory(0, 256);
    QSODataStream out(&memory);
    out.WriteObject(record);
    // Carries no type code of its own, so a reader has to know its place in the sequence.
    QSNameObject untyped("loose");
    out.WriteObject(untyped);
    out.WriteObject(record);
    return Bytes(memory);
}

// True when reading ended cleanly, false when it raised "Corrupted file" (or a kin of
// the family); any other exception fails the test on its way out.
bool ReadsCleanly(const std::string& bytes) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, bytes);
    QSIStream in(&memory);
    SampleRecord record;
    try {
        in.ReadObject(record);
        return true;
    } catch (const QSException&) {
        return false;
    }
}

bool DataStreamReadsCleanly(QSIDataStream& in) {
    try {
        // A stream in which no header can be found ends here as a clean outcome; damage to the
        // header need not raise.
        if (!in.IsDocumentStream() && !in.LocateHeader())
            return true;
        SampleRecord first, second;
        QSNameObject untyped;
        // Repeats the order used by DataStreamSample: record, untyped name, record.
        in.ReadObject(first).ReadObject(untyped).ReadObject(second);
        SampleRecord found;
        // The search runs after the sequential reads, and whether it finds anything is not
        // checked; what matters is that it ends or raises within the family.
        in.FindObject(found, kSampleType);
        return true;
    } catch (const QSException&) {
        return false;
    }
}

// Works on its own copy of the bytes and applies one to three random edits: a flipped bit, a
// random byte, an extreme byte, a deletion, an insertion or a cut.
std::string Mutate(std::string bytes, std::mt19937& random) {
    std::uniform_int_distribution<int> pick(0, 5);
    const int edits = 1 + static_cast<int>(random() % 3);
    // The check for empty bytes guards the modulo below, which would otherwise divide by zero once
    // an edit has removed everything.
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const size_t at = random() % bytes.size();
        switch (pick(random)) {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            bytes[at] = static_cast<char>(random());
            break;
        case 2:
            // In the top byte of a big-endian length, 0xFF makes the number negative and 0x7F
            // makes it close to 2 GiB, the two extremes a length check has to stop.
            bytes[at] = static_cast<char>(random() % 2 ? 0xFF : 0x7F);
            break;
        case 3:
            // The position is always inside the string, and erase stops at its end, so asking for
            // four bytes at the last position removes one.
            bytes.erase(at, 1 + random() % 4);
            break;
        case 4:
            bytes.insert(at, 1 + random() % 4, static_cast<char>(random()));
            break;
        default:
            // Keeps the bytes before the position; position 0 leaves nothing and ends the loop.
            bytes.resize(at);
            break;
        }
    }
    return bytes;
}
} // namespace

// Establishes that the intact sample reads back. Without this, the corruption tests below could
// pass simply because the sample was never readable.
TEST(QSIStreamCorruptionTest, SampleRecordRoundTrips) {
    SampleRecord record;
    QSMemObject memory(0, 256);
    QSFillMemory(memory, FramedSample());
    QSIStream in(&memory);
    in.ReadObject(record);
    // The frame was consumed to its last byte, with nothing left behind.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(record.mText, "INT. LIGHTHOUSE - NIGHT");
    EXPECT_EQ(record.mUnits, u"Z\u00F6e");
    ASSERT_EQ(record.mNames.size(), 2u);
    EXPECT_EQ(record.mNames[1].GetName(), "NED");
    EXPECT_EQ(record.mMap.at(20), QSString("twenty"));
    EXPECT_EQ(record.mLong, -99);
    EXPECT_EQ(record.mRect.height, 4);
    // The hex of the single letter v.
    EXPECT_EQ(QSHex(*record.mMemObjects.at("key")), "76");
}

TEST(QSIStreamCorruptionTest, TruncationAtEveryByteIsCorrupted) {
    const std::string sample = FramedSample();
    // No bytes at all is the one clean case, which is why the loop starts at 1. Cuts of 1 to 3
    // bytes break the frame length itself, and from 4 on the length promises more than is left.
    EXPECT_TRUE(ReadsCleanly(""));
    for (size_t cut = 1; cut < sample.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(ReadsCleanly(sample.substr(0, cut)));
    }
}

TEST(QSIStreamCorruptionTest, TruncationInsideAConsistentFrameIsCorrupted) {
    // The frame agrees with the cut bytes, so only the record's own lengths can tell. A type
    // code alone, with no total after it, is an empty structure.
    const std::string payload = FramedSample().substr(4);
    for (size_t cut = 1; cut < payload.size(); ++cut) {
        SCOPED_TRACE(cut);
        char length[32];
        // Eight hex digits give the four big-endian bytes of the length: a cut of 10 becomes
        // 0000000A.
        std::snprintf(length, sizeof length, "%08zX", cut);
        EXPECT_EQ(ReadsCleanly(QSBytesFromHex(length) + payload.substr(0, cut)), cut == 4);
    }
}

TEST(QSIStreamCorruptionTest, SeededMutationsOfRecordsNeverEscapeTheFamily) {
    // Made before DataStreamSample is called; both tests that work with data streams hold one,
    // while those on plain records do without.
    ScopedSignatureApp app;
    const std::string framed = FramedSample();
    const std::string dataStream = DataStreamSample();
    // The fixed seed repeats the run. One generator feeds all the rounds, so reproducing round i
    // means running the rounds before it too.
    std::mt19937 random(20261226);
    int clean = 0;
    int corrupted = 0;
    // Odd rounds mutate the framed record and even rounds the data stream, 1500 of each.
    for (int i = 0; i < 3000; ++i) {
        const std::string mutated = Mutate(i % 2 ? framed : dataStream, random);
        SCOPED_TRACE(i);
        bool ok;
        if (i % 2) {
            ok = ReadsCleanly(mutated);
        } else {
            QSMemObject memory(0, 256);
            QSFillMemory(memory, mutated);
            QSIDataStream in(&memory);
            ok = DataStreamReadsCleanly(in);
        }
        // The conditional yields the counter itself, so exactly one of the two goes up in each
        // round.
        ++(ok ? clean : corrupted);
    }
    // Both outcomes occur; the point is that nothing else does.
    EXPECT_GT(clean, 0);
    EXPECT_GT(corrupted, 0);
}

TEST(QSIStreamCorruptionTest, MutatedDataStreamsReadFromFilesStayInsideTheFile) {
    ScopedSignatureApp app;
    QSTemporaryFolder folder;
    const std::string dataStream = DataStreamSample();
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // Each round overwrites the same file. The streams that read it are local to the loop
        // body, so they are gone before the next write.
        folder.WriteFile("old.qsr", Mutate(dataStream, random));
        QSFileStream file(QSFile(folder.Spec("old.qsr")), QSFileStream::kReadMode);
        // A file that failed to open must not pass for a clean read.
        ASSERT_EQ(file.GetOpenError(), 0);
        QSIDataStream in(&file);
        // The result is dropped on purpose: both outcomes are acceptable, and an exception outside
        // the family fails the test by escaping.
        DataStreamReadsCleanly(in);
    }
}
