/*
 * Checks the stored form of a QSSplitViewState and the rules that make one valid. Two helpers turn
 * a state into hex text and hex text into a state, so tests can compare exact bytes, send a state
 * through both directions or feed in bytes that Write would not produce. Reading and writing treat
 * trouble differently: a short read throws and leaves the neutral state, while an invalid state is
 * refused before its first byte is written.
 */
#include "windows/display/QSSplitViewState.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/QSStreamBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string WrittenHex(const QSSplitViewState& state) {
    QSMemObject memory(0, 64);
    QSOStream stream(&memory);
    state.Write(stream);
    return QSHex(memory);
}

// The memory is filled before the input stream is put on it. An exception from Read passes through
// to the calling test.
QSSplitViewState ReadFromHex(const std::string& hex) {
    QSMemObject memory(0, 64);
    QSFillMemory(memory, QSBytesFromHex(hex));
    QSIStream stream(&memory);
    QSSplitViewState state;
    state.Read(stream);
    return state;
}

// In order: tag and version take 4 bytes each, position, packed number, first type and second type
// 2 each, and the two modes 4 each, 24 in all. Position 300 becomes 01 2C. The packed number holds
// the split state in its lowest four bits and the active panel in the next four, so 2 and 2 give
// 00 22.
TEST(SplitViewStateTest, WritesTwentyFourBigEndianBytesWithStateAndActivePanelPacked) {
    const QSSplitViewState state(300, 2, 1, 5, 2, 1, 5);
    EXPECT_EQ(WrittenHex(state), "53 70 6C 74 00 00 00 01 01 2C 00 22 00 01 00 05 "
                                 "00 00 00 01 00 00 00 05");
}

// The two types differ, and so do the two modes, so fields read in the wrong order would show.
TEST(SplitViewStateTest, ReadGivesBackWhatWasWritten) {
    const QSSplitViewState written(120, 1, 3, 1, 1, 3, 2);
    const QSSplitViewState read = ReadFromHex(WrittenHex(written));
    EXPECT_EQ(read.GetTag(), QSSplitViewState::kTag);
    EXPECT_EQ(read.GetVersion(), 1);
    EXPECT_EQ(read.GetSplitterPosition(), 120);
    EXPECT_EQ(read.GetSplitState(), 1);
    EXPECT_EQ(read.GetFirstPanelType(), QSPanelType::kIndexCards);
    EXPECT_EQ(read.GetSecondPanelType(), QSPanelType::kScript);
    EXPECT_EQ(read.GetActivePanel(), 1);
    EXPECT_EQ(read.GetFirstPaneMode(), 3);
    EXPECT_EQ(read.GetSecondPaneMode(), 2);
    EXPECT_FALSE(read.GetCommandFlag());
}

// Type 4 is turned into kOutline while reading, and the stored mode is dropped: 0 and 1 both come
// back as 5. The packed 00 21 gives split state 1 and active panel 2.
TEST(SplitViewStateTest, AStoredOldOutlineTypeIsReadAsAnOutlineInItsOwnMode) {
    // Position 50, stacked, active 2, types 4 and 4, modes 0 and 1.
    const QSSplitViewState read = ReadFromHex("53 70 6C 74 00 00 00 01 00 32 00 21 00 04 00 04 "
                                              "00 00 00 00 00 00 00 01");
    EXPECT_EQ(read.GetFirstPanelType(), QSPanelType::kOutline);
    EXPECT_EQ(read.GetFirstPaneMode(), 5);
    EXPECT_EQ(read.GetSecondPanelType(), QSPanelType::kOutline);
    EXPECT_EQ(read.GetSecondPaneMode(), 5);
    EXPECT_TRUE(read.IsValid());
}

// From FF 10 only the low byte counts: its lower half gives split state 0 and its upper half
// active panel 1. If the FF were kept, the state would fail the validity check.
TEST(SplitViewStateTest, TheUnusedHighBitsOfThePackedNumberAreIgnored) {
    const QSSplitViewState read = ReadFromHex("53 70 6C 74 00 00 00 01 00 00 FF 10 00 01 00 00 "
                                              "00 00 00 02 00 00 00 00");
    EXPECT_EQ(read.GetSplitState(), 0);
    EXPECT_EQ(read.GetActivePanel(), 1);
    EXPECT_TRUE(read.IsValid());
}

// The first type ends at byte 14, so 14 cuts between the two types, 15 inside the second type and
// 23 inside the last mode.
TEST(SplitViewStateTest, BytesThatEndEarlyRaiseAnErrorAndLeaveTheNeutralState) {
    const std::string whole = "53 70 6C 74 00 00 00 01 01 2C 00 22 00 01 00 05 "
                              "00 00 00 01 00 00 00 05";
    // Cut between two numbers, inside one, and nothing at all.
    for (int bytes : {14, 15, 23, 0}) {
        SCOPED_TRACE(bytes);
        QSMemObject memory(0, 64);
        QSFillMemory(memory, QSBytesFromHex(whole).substr(0, bytes));
        QSIStream stream(&memory);
        // Starts out filled with valid values, so the zeros checked below can come only from the
        // failed read.
        QSSplitViewState state(300, 2, 1, 5, 2, 1, 5);
        EXPECT_THROW(state.Read(stream), QSException);
        EXPECT_EQ(state.GetTag(), 0);
        EXPECT_EQ(state.GetSplitterPosition(), 0);
        EXPECT_EQ(state.GetFirstPanelType(), QSPanelType::kNone);
        EXPECT_FALSE(state.IsValid());
    }
}

// A split state of 0 demands second type 0, and 1 or 2 demand a real second type. Active panel 0
// is allowed, but 2 needs a second pane. Most invalid rows spoil a single value, so a failure
// points to one rule.
TEST(SplitViewStateTest, Validity) {
    struct Case {
        const char* name;
        QSSplitViewState state;
        bool valid;
    };
    // Arguments: position, split state, first type, second type, active panel, modes.
    const Case cases[] = {
        {"one script pane", {0, 0, 1, 0, 1, 0, 0}, true},
        {"one pane, none active", {0, 0, 1, 0, 0, 0, 0}, true},
        {"side by side, second active", {200, 2, 1, 5, 2, 0, 5}, true},
        {"stacked board and script", {10, 1, 6, 1, 0, 6, 0}, true},
        {"negative position", {-1, 0, 1, 0, 1, 0, 0}, false},
        {"split state 3", {0, 3, 1, 1, 1, 0, 0}, false},
        {"negative split state", {0, -1, 1, 1, 1, 0, 0}, false},
        {"no first panel", {0, 0, 0, 0, 1, 0, 0}, false},
        {"first type 7", {0, 0, 7, 0, 1, 0, 0}, false},
        {"second type 7", {0, 1, 1, 7, 1, 0, 0}, false},
        {"negative second type", {0, 1, 1, -1, 1, 0, 0}, false},
        {"active panel 3", {0, 1, 1, 1, 3, 0, 0}, false},
        {"negative active panel", {0, 1, 1, 1, -1, 0, 0}, false},
        {"second type without a split", {0, 0, 1, 1, 1, 0, 0}, false},
        {"split without a second type", {0, 1, 1, 0, 1, 0, 0}, false},
        {"second active without a second pane", {0, 0, 1, 0, 2, 0, 0}, false},
        {"the neutral state", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.state.IsValid(), c.valid);
    }
}

// The length of 0 shows that validity is checked ahead of the tag; otherwise a refused state would
// leave part of a record behind.
TEST(SplitViewStateTest, WritingAStateThatIsNotValidRaisesAnAssertionAndWritesNothing) {
    QSMemObject memory(0, 64);
    QSOStream stream(&memory);
    const QSSplitViewState invalid(0, 1, 1, 0, 1, 0, 0);
    EXPECT_THROW(invalid.Write(stream), QSAssert);
    EXPECT_EQ(memory.GetLength(), 0);
}

} // namespace
