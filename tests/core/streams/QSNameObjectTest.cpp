/*
 * Checks a name object's stream form, its conversion of Mac Roman text and its case-insensitive
 * comparisons. The round trip writes a name into a memory object, reads it back into an object
 * that already holds another name, and compares both the text and the stored length. The old-file
 * case starts from hand-made bytes instead, with the version and text encoding set on the reader
 * before the read.
 */
#include "core/streams/QSNameObject.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(QSNameObjectTest, NameRoundTripsByteForByte) {
    for (const std::string& name :
         std::vector<std::string>{"", "MARGOT", "Zo\xC3\xAB", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        // The stored size is a four-byte length plus the name's bytes, so "a\0b" takes 7 bytes and
        // the empty name takes 4.
        QSMemObject memory(0, 256);
        {
            QSOStream out(&memory);
            QSNameObject(name).Write(out);
        }
        QSIStream in(&memory);
        QSNameObject back("previous");
        back.Read(in);
        EXPECT_EQ(back.GetName(), name);
        EXPECT_EQ(memory.GetLength(), 4 + static_cast<int>(name.size()));
    }
}

TEST(QSNameObjectTest, NamesOfAnOldFileAreConverted) {
    QSMemObject memory(0, 256);
    // Length 4, then J, o, 8E, l. Mac Roman 8E is é, which becomes the two UTF-8 bytes C3 A9, so
    // the name grows from 4 bytes to 5.
    QSFillMemory(memory, QSBytesFromHex("00 00 00 04 4A 6F 8E 6C"));
    QSIStream in(&memory);
    in.SetVersion(9);
    in.SetTextEncoding(QSIStream::kMacRoman);
    QSNameObject name;
    name.Read(in);
    EXPECT_EQ(name.GetName(), "Jo\xC3\xA9l");
}

TEST(QSNameObjectTest, CaseInsensitiveOrderAndMatch) {
    const QSNameObject lower("margot"), upper("MARGOT"), other("Ned");
    EXPECT_TRUE(QSNameObject::EqualsNoCase(lower, upper));
    // Names that match without case must be unordered both ways, or a sorted container would treat
    // them as two different keys.
    EXPECT_FALSE(QSNameObject::LessNoCase(lower, upper));
    EXPECT_FALSE(QSNameObject::LessNoCase(upper, lower));
    EXPECT_TRUE(QSNameObject::LessNoCase(upper, other));
    EXPECT_FALSE(QSNameObject::EqualsNoCase(lower, other));
}
