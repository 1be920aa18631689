/*
 * Checks how QSPageFormatState reads, writes and copies a page format kept as an opaque block of
 * bytes. A payload is a tag, a reference flag and a length, each four bytes, followed by the block
 * when the flag is 0. The tests build a state from bytes or from a hex payload, then compare its
 * fields, or the hex it writes, with what is expected. A payload that is absent, foreign or
 * damaged must leave the earlier state as it was.
 */
#include "core/documents/QSPageFormatState.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Gives the state's written form as hex; a state without a format writes nothing, so the result is
// then an empty string.
std::string Written(const QSPageFormatState& state) {
    QSMemObject memory(0, 64);
    QSOStream out(&memory);
    state.Write(out);
    return QSHex(memory);
}

// Reads the payload into the state; false when the reader raised "Corrupted file".
bool ReadInto(QSPageFormatState& state, const std::string& hex) {
    QSMemObject memory(0, 64);
    QSFillMemory(memory, QSBytesFromHex(hex));
    QSIStream in(&memory);
    try {
        state.Read(in);
        return true;
    } catch (const QSException&) {
        return false;
    }
}

// Builds a state that already holds a block. The state takes ownership of the array, and its
// reference flag starts at 0, so the block is carried when written.
QSPageFormatState StateOf(const std::string& bytes) {
    auto data = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), data.get());
    return QSPageFormatState(QSPageFormatState::kFormatTag, static_cast<int32_t>(bytes.size()),
                             std::move(data));
}

} // namespace

TEST(QSPageFormatState, WhatAPayloadLeavesInAStateThatHeldABlock) {
    struct Case {
        const char* name;
        const char* payload;
        bool readsCleanly;
        bool hasFormat;
        int32_t flag;
        int32_t length;
        std::string block; // the bytes held afterwards, as hex
    };
    // Each payload is read into a state holding "AB", so 41 42 with length 2 means nothing was
    // replaced. The three damaged lengths, -1, 9 with only 2 bytes left, and 0x7FFFFFFF, must be
    // refused before the old block, flag or length is touched. With flag 1 the length 9 is kept
    // but no block follows, so the old one is dropped.
    const Case cases[] = {
        {"empty payload", "", true, true, 0, 2, "41 42"},
        {"another tag", "00 00 00 07 00 00 00 00", true, true, 0, 2, "41 42"},
        {"a carried block", "00 00 C7 C7 00 00 00 00 00 00 00 03 01 02 03", true, true, 0, 3,
         "01 02 03"},
        {"a referred-to format", "00 00 C7 C7 00 00 00 01 00 00 00 09", true, true, 1, 9, ""},
        {"length 0", "00 00 C7 C7 00 00 00 00 00 00 00 00", true, true, 0, 0, ""},
        {"a negative length", "00 00 C7 C7 00 00 00 00 FF FF FF FF", false, true, 0, 2, "41 42"},
        {"a block past the end", "00 00 C7 C7 00 00 00 00 00 00 00 09 01 02", false, true, 0, 2,
         "41 42"},
        {"a huge length", "00 00 C7 C7 00 00 00 00 7F FF FF FF", false, true, 0, 2, "41 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSPageFormatState state = StateOf("AB");
        EXPECT_EQ(ReadInto(state, c.payload), c.readsCleanly);
        EXPECT_EQ(state.HasFormat(), c.hasFormat);
        EXPECT_EQ(state.GetReferenceFlag(), c.flag);
        EXPECT_EQ(state.GetLength(), c.length);
        // A referred-to format has length 9 and no data, so the pointer must be tested before the
        // length is used to read bytes.
        const std::string held =
            state.GetData()
                ? QSHex(reinterpret_cast<const char*>(state.GetData()), state.GetLength())
                : std::string();
        EXPECT_EQ(held, c.block);
    }
}

TEST(QSPageFormatState, ADefaultStateReadsWithoutAFormatUnlessABlockComes) {
    QSPageFormatState fresh;
    EXPECT_EQ(Written(fresh), "");
    EXPECT_TRUE(ReadInto(fresh, ""));
    EXPECT_FALSE(fresh.HasFormat());

    // Referred to, the format is not carried, so the tag stays 0 while flag and length are kept.
    QSPageFormatState referred;
    EXPECT_TRUE(ReadInto(referred, "00 00 C7 C7 00 00 00 01 00 00 00 04"));
    EXPECT_FALSE(referred.HasFormat());
    EXPECT_EQ(referred.GetReferenceFlag(), 1);
    EXPECT_EQ(referred.GetLength(), 4);
    EXPECT_EQ(Written(referred), "");

    // Length 0 carries no block either, so a fresh state still has no format; in the table above
    // the format remains because the state had one before the read.
    QSPageFormatState empty;
    EXPECT_TRUE(ReadInto(empty, "00 00 C7 C7 00 00 00 00 00 00 00 00"));
    EXPECT_FALSE(empty.HasFormat());
}

TEST(QSPageFormatState, ACarriedBlockWritesTheBytesItWasReadFrom) {
    const std::string payload = "00 00 C7 C7 00 00 00 00 00 00 00 04 DE AD BE EF";
    QSPageFormatState state;
    ASSERT_TRUE(ReadInto(state, payload));
    EXPECT_TRUE(state.HasFormat());
    EXPECT_EQ(Written(state), payload);
}

TEST(QSPageFormatState, CopiesOwnTheirBlocks) {
    QSPageFormatState original = StateOf("xyz");
    auto copy = std::make_unique<QSPageFormatState>(original);
    ASSERT_NE(copy->GetData(), original.GetData());
    // Frees the copy's block. Had the two states shared it, the original would now write from
    // released memory.
    copy.reset();
    EXPECT_EQ(Written(original), "00 00 C7 C7 00 00 00 00 00 00 00 03 78 79 7A");

    QSPageFormatState assigned;
    assigned = original;
    original = QSPageFormatState();
    EXPECT_FALSE(original.HasFormat());
    EXPECT_EQ(Written(assigned), "00 00 C7 C7 00 00 00 00 00 00 00 03 78 79 7A");
    const QSPageFormatState& same = assigned;
    // Assigns the state to itself through the reference; an assignment that released its own block
    // before copying would lose it here.
    assigned = same;
    EXPECT_EQ(assigned.GetLength(), 3);
}
