#include "core/streams/QSStreamFields.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSNameObject.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One field of every kind the coders know, listed once; HandRead and HandWrite are the same
// fields written out by hand on the stream, the way a reader without the coders does it.
struct AllKinds : QSStreamObject {
    bool flag = false;
    int32_t number = 0;
    std::string text;
    QSGenericRect<int> frame;
    QSColor colour;
    QSNameObject nested;
    bool keyedFlag = false;
    int32_t keyedNumber = 0;
    std::string keyedText;
    QSNameObject keyedNested;

    template <typename Coder, typename Self> static void CodeFields(const Coder& c, Self& self) {
        c.Bool(self.flag);
        c.Int32(self.number);
        c.String(self.text);
        c.Rect(self.frame);
        c.Color(self.colour);
        c.Object(self.nested);
        c.KeyedBool("Flag", self.keyedFlag);
        c.KeyedInt("Number", self.keyedNumber);
        c.KeyedString("Text", self.keyedText);
        c.KeyedObject("Nested", self.keyedNested);
    }
    void Read(QSIStream& stream) override { CodeFields(QSStreamFieldReader(stream), *this); }
    void Write(QSOStream& stream) const override { CodeFields(QSStreamFieldWriter(stream), *this); }

    void HandRead(QSIStream& stream) {
        stream.ReadBool(flag).ReadInt32(number).ReadString(text).ReadRect(frame);
        colour.ReadFromStream(stream);
        stream.ReadObject(nested);
        stream.ReadKeyedBool("Flag", keyedFlag);
        stream.ReadKeyedInt("Number", keyedNumber);
        QSStreamValue<std::string>::Read(stream, "Text", keyedText);
        stream.ReadKeyedObject("Nested", keyedNested);
    }
    void HandWrite(QSOStream& stream) const {
        stream.WriteBool(flag).WriteInt32(number).WriteString(text).WriteRect(frame);
        colour.WriteToStream(stream);
        stream.WriteObject(nested);
        stream.WriteKeyedBool("Flag", keyedFlag);
        stream.WriteKeyedInt("Number", keyedNumber);
        QSStreamValue<std::string>::Write(stream, "Text", keyedText);
        stream.WriteKeyedObject("Nested", keyedNested);
    }

    bool operator==(const AllKinds& other) const {
        return flag == other.flag && number == other.number && text == other.text &&
               frame == other.frame && colour == other.colour &&
               nested.GetName() == other.nested.GetName() && keyedFlag == other.keyedFlag &&
               keyedNumber == other.keyedNumber && keyedText == other.keyedText &&
               keyedNested.GetName() == other.keyedNested.GetName();
    }
};

AllKinds Filled() {
    AllKinds fields;
    fields.flag = true;
    fields.number = -7;
    fields.text = "INT. KITCHEN";
    fields.frame = {3, -4, 500, 60};
    fields.colour = QSColor(0x1234, 0x5678, 0x9ABC);
    fields.nested = QSNameObject("Margot");
    fields.keyedFlag = true;
    fields.keyedNumber = 0x01020304;
    fields.keyedText = "Zo\xC3\xAB";
    fields.keyedNested = QSNameObject("Ned");
    return fields;
}

// A default object whose every field differs from Filled's, so that a field left unread shows.
AllKinds Previous() {
    AllKinds fields;
    fields.number = 99;
    fields.text = "previous";
    fields.frame = {1, 1, 1, 1};
    fields.colour = QSColor(1, 2, 3);
    fields.nested = QSNameObject("previous");
    fields.keyedNumber = 98;
    fields.keyedText = "previous";
    fields.keyedNested = QSNameObject("previous");
    return fields;
}

std::string Bytes(const QSMemObject& memory) {
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}

template <typename WriteFields> std::string WrittenBy(WriteFields write) {
    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        write(out);
    }
    return Bytes(memory);
}

// What a read of the given bytes leaves, or nothing when it raises "Corrupted file".
template <typename ReadFields>
std::optional<AllKinds> ReadFrom(const std::string& bytes, ReadFields read) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, bytes);
    QSIStream in(&memory);
    AllKinds fields = Previous();
    try {
        read(in, fields);
    } catch (const QSException& error) {
        EXPECT_EQ(error.GetMessage(), "Corrupted file");
        return std::nullopt;
    }
    return fields;
}

} // namespace

TEST(QSStreamFieldsTest, TheCodersWriteAndReadTheBytesOfTheStreamsOwnCalls) {
    const AllKinds filled = Filled();
    const std::string coded = WrittenBy([&](QSOStream& out) { filled.Write(out); });
    EXPECT_EQ(QSHex(coded), QSHex(WrittenBy([&](QSOStream& out) { filled.HandWrite(out); })));

    const std::optional<AllKinds> back =
        ReadFrom(coded, [](QSIStream& in, AllKinds& fields) { fields.Read(in); });
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == filled);
    EXPECT_EQ(QSHex(WrittenBy([&](QSOStream& out) { back->Write(out); })), QSHex(coded));
}

// Cut at every length, the coders' read ends as the hand-written read does: refused with the
// same error inside a value, and with the fields after the cut as they were at a boundary.
TEST(QSStreamFieldsTest, AStreamThatEndsEarlyIsReadAsTheStreamsOwnCallsReadIt) {
    const AllKinds filled = Filled();
    const std::string whole = WrittenBy([&](QSOStream& out) { filled.Write(out); });
    int refused = 0;
    int kept = 0;
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = whole.substr(0, length);
        const std::optional<AllKinds> coded =
            ReadFrom(cut, [](QSIStream& in, AllKinds& fields) { fields.Read(in); });
        const std::optional<AllKinds> byHand =
            ReadFrom(cut, [](QSIStream& in, AllKinds& fields) { fields.HandRead(in); });
        ASSERT_EQ(coded.has_value(), byHand.has_value());
        if (coded) {
            EXPECT_TRUE(*coded == *byHand);
            ++kept;
        } else {
            ++refused;
        }
    }
    // Both outcomes occur, so the comparison above saw each of them.
    EXPECT_GT(refused, 0);
    EXPECT_GT(kept, 0);
}
