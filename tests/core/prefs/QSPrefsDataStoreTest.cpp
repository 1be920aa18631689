/*
 * Checks how objects are kept as records under short keys: WriteObject stores the object's stream
 * form behind a length, and ReadObject fills an object from it and tells whether that worked. When
 * it answers false, the caller goes on with the defaults already in the object.
 */
#include "core/prefs/QSPrefsDataStore.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"

#include "support/core/FakePrefsDataStore.h"

#include <gtest/gtest.h>

namespace {

// Read and Write must handle the fields in the same order, since the record carries no field
// names.
class Settings : public QSStreamObject {
public:
    void Read(QSIStream& stream) override { stream.ReadInt32(mFirst).ReadString(mSecond); }
    void Write(QSOStream& stream) const override { stream.WriteInt32(mFirst).WriteString(mSecond); }

    int32_t mFirst = 7;
    std::string mSecond = "default";
};

} // namespace

TEST(QSPrefsDataStoreTest, AKeyNeverWrittenLeavesTheDefaults) {
    FakePrefsDataStore prefs;
    prefs.mRecords["EmpT"] = "";
    Settings settings;

    EXPECT_FALSE(prefs.Store().ReadObject(settings, "NevR"));
    EXPECT_FALSE(prefs.Store().ReadObject(settings, "EmpT"));
    EXPECT_EQ(settings.mFirst, 7);
    EXPECT_EQ(settings.mSecond, "default");
}

TEST(QSPrefsDataStoreTest, ObjectsAreStoredFramedAndReadBack) {
    FakePrefsDataStore prefs;
    Settings written;
    written.mFirst = -3;
    written.mSecond = "ab";
    prefs.Store().WriteObject(written, "SetS");

    // The frame length 0x0A is 10: four bytes for -3, four for the text length 2, and "ab". With
    // its own four bytes that makes 14. The literal is split because "\x02ab" would take a and b
    // as hex digits.
    EXPECT_EQ(prefs.mRecords["SetS"], std::string("\0\0\0\x0A\xFF\xFF\xFF\xFD\0\0\0\x02"
                                                  "ab",
                                                  14));
    Settings read;
    EXPECT_TRUE(prefs.Store().ReadObject(read, "SetS"));
    EXPECT_EQ(read.mFirst, -3);
    EXPECT_EQ(read.mSecond, "ab");
}

TEST(QSPrefsDataStoreTest, ADamagedRecordReadsAsAbsent) {
    FakePrefsDataStore prefs;
    // The frame holds a string whose length runs far past the record.
    prefs.mRecords["BadS"] = std::string("\0\0\0\x08\0\0\0\x01\x7F\xFF\xFF\xFF", 12);
    Settings settings;

    // Only mSecond is checked afterwards, since the integer 1 stands before the bad length and can
    // be read.
    EXPECT_FALSE(prefs.Store().ReadObject(settings, "BadS"));
    EXPECT_EQ(settings.mSecond, "default");
}
