/*
 * Tests a string that carries formatted runs: UTF-8 text next to a list of ranges, counted in
 * UTF-16 units, each with a font description. Text and runs can be set, swapped and read
 * separately, so nothing forces the ranges to fit the text. The tests follow both parts through
 * appending, comparing, copying with shared runs, and the stored form, where damaged input must
 * either be refused or give a value that survives another round trip.
 */
#include "text/formats/QSAttributedString.h"

#include "core/base/QSException.h"
#include "core/strings/QSStringUtils.h"
#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <utility>

namespace {

using RangeList = std::vector<std::pair<int, int>>;

QSFontDesc Arial() {
    return QSFontDesc(
        QSFontSpec("Arial", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0, 0, 0));
}

// Reduces the runs to their offsets, leaving out formats and flags, so that a failed check prints
// plain numbers.
RangeList Ranges(const QSAttributedString& text) {
    RangeList ranges;
    for (const QSAttributeRun& run : text.GetRuns())
        ranges.emplace_back(run.mRange.start, run.mRange.end);
    return ranges;
}

// The framed stream form of a description: its length, then its bytes.
std::string FramedHex(const QSStreamObject& object) {
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteObject(object);
    return QSHex(memory);
}

QSAttributedString TwoRuns() {
    // Starts without runs, unlike a default string, so the result holds just the two appended
    // ones: 0 to 2 and 2 to 5.
    QSAttributedString text("", {});
    text.Append("ab", QSFontDesc::MakeSize(10));
    text.Append("cde", QSFontDesc::MakeAddStyle(0x2));
    return text;
}

} // namespace

TEST(QSAttributedString, DefaultHoldsOneEmptyArialRun) {
    const QSAttributedString text;
    EXPECT_TRUE(text.IsEmpty());
    ASSERT_EQ(text.GetRuns().size(), 1u);
    EXPECT_EQ(text.GetRuns()[0].mFormat, Arial());
    EXPECT_EQ(Ranges(text), (RangeList{{0, 0}}));
    // The stored form is the number of runs, then start, end and framed description for each run,
    // then the length of the text and its bytes.
    EXPECT_EQ(QSHexOfObject(text),
              "00 00 00 01 00 00 00 00 00 00 00 00 " + FramedHex(Arial()) + " 00 00 00 00");
}

TEST(QSAttributedString, AppendedRunsCountUTF16Units) {
    QSAttributedString text;
    text.Append("abc", QSFontDesc::MakeAddStyle(0x1));
    EXPECT_EQ(text.GetText(), "abc");
    // The empty run of the default string stays in front, so the appended run has index 1.
    EXPECT_EQ(Ranges(text), (RangeList{{0, 0}, {0, 3}}));
    EXPECT_EQ(text.GetRuns()[1].mFormat, QSFontDesc::MakeAddStyle(0x1));

    text.Append("\xC3\xA9", QSFontDesc());         // é: two bytes, one unit
    text.Append("\xF0\x9F\x8E\xAC", QSFontDesc()); // a clapper board: four bytes, two units
    text.Append("", QSFontDesc());                 // still a run, of length 0
    EXPECT_EQ(Ranges(text), (RangeList{{0, 0}, {0, 3}, {3, 4}, {4, 6}, {6, 6}}));
    EXPECT_EQ(text.GetLength(), 6);
}

TEST(QSAttributedString, LengthFollowsEveryChangeOfTheText) {
    QSAttributedString text("", {});
    // The first byte of "é" and then its second: together one unit.
    text.Append("\xC3", QSFontDesc());
    text.Append("\xA9", QSFontDesc());
    // Neither half is a character by itself, so adding up a length for each append could miss the
    // right value; the length has to follow from the joined text.
    EXPECT_EQ(text.GetLength(), QSStringUtils::GetLength(text.GetText()));
    EXPECT_EQ(text.GetLength(), 1);
    text.SetText("abcd");
    EXPECT_EQ(text.GetLength(), 4);
    std::string other = "\xF0\x9F\x8E\xAC";
    text.SwapText(other);
    // The swapped-in character lies outside the basic plane and takes two UTF-16 units.
    EXPECT_EQ(text.GetLength(), 2);
    QSReadObjectFromHex(text, "00 00 00 00 00 00 00 03 61 62 63");
    EXPECT_EQ(text.GetLength(), 3);
    text.Clear();
    EXPECT_EQ(text.GetLength(), 0);
}

TEST(QSAttributedString, AppendingAnotherShiftsItsRuns) {
    QSAttributedString text("abcd", {});
    // The appended runs move by the 4 units already there: 0 to 2 becomes 4 to 6, and 2 to 5
    // becomes 6 to 9.
    text.Append(QSAttributedString("12345", {{QSGenericRange<int>(0, 2), QSFontDesc()},
                                             {QSGenericRange<int>(2, 5), QSFontDesc()}}));
    EXPECT_EQ(text.GetText(), "abcd12345");
    EXPECT_EQ(Ranges(text), (RangeList{{4, 6}, {6, 9}}));

    // Source and target are the same object, so the old length of 9 and the old two runs must be
    // used throughout: 4 to 6 is repeated as 13 to 15, and 6 to 9 as 15 to 18.
    text.Append(text);
    EXPECT_EQ(text.GetText(), "abcd12345abcd12345");
    EXPECT_EQ(Ranges(text), (RangeList{{4, 6}, {6, 9}, {13, 15}, {15, 18}}));
}

TEST(QSAttributedString, AppendingShiftsStoredOffsetsWithoutOverflow) {
    // A stored run keeps whatever offsets it was read with.
    QSAttributedString stored;
    QSReadObjectFromHex(stored, "00 00 00 01 7F FF FF F0 7F FF FF FF FF FF FF FF"
                                "00 00 00 01 78");
    QSAttributedString text("abcd", {});
    text.Append(stored);
    EXPECT_EQ(text.GetText(), "abcdx");
    // The stored start is INT32_MAX - 15, and 4 more gives INT32_MAX - 11. The stored end is
    // INT32_MAX, so it wraps round to INT32_MIN + 3; plain signed addition would be undefined
    // behaviour here.
    EXPECT_EQ(Ranges(text), (RangeList{{INT32_MAX - 11, INT32_MIN + 3}}));
}

TEST(QSAttributedString, EqualityComparesTextRangesAndDescriptions) {
    EXPECT_EQ(TwoRuns(), TwoRuns());
    QSAttributedString flagged = TwoRuns();
    flagged.GetRuns()[0].mRange.flag = true; // the flag is not compared
    EXPECT_EQ(flagged, TwoRuns());

    QSAttributedString sizeInvalid = TwoRuns();
    // The size value itself is unchanged; whether it counts as set is part of the comparison.
    sizeInvalid.GetRuns()[0].mFormat.SetSizeValid(false);
    EXPECT_NE(sizeInvalid, TwoRuns());
    QSAttributedString otherText = TwoRuns();
    // Same length and same runs, so only the letters can make the difference.
    otherText.SetText("abXde");
    EXPECT_NE(otherText, TwoRuns());
    QSAttributedString fewerRuns = TwoRuns();
    fewerRuns.GetRuns().pop_back();
    EXPECT_NE(fewerRuns, TwoRuns());
}

TEST(QSAttributedString, CopySetAndSwap) {
    QSAttributedString text = TwoRuns();
    QSAttributedString copy(text);
    // Assigning a string to itself must lose neither text nor runs.
    copy = copy;
    EXPECT_EQ(copy, text);

    std::string swapped = "new";
    copy.SwapText(swapped);
    EXPECT_EQ(swapped, "abcde");
    EXPECT_EQ(copy.GetRuns().size(), 2u) << "runs stay";
    QSAttributeRuns runs;
    copy.SwapRuns(runs);
    EXPECT_TRUE(copy.GetRuns().empty());
    EXPECT_EQ(runs.size(), 2u);
    copy.SetRuns(runs);
    // The argument is the string's own list, so it must not be emptied before it is copied.
    copy.SetRuns(copy.GetRuns());
    EXPECT_EQ(copy.GetRuns().size(), 2u);
}

// Copies share their runs until one changes them: every way of changing a copy's runs leaves
// the string it was copied from, and a default string's, as they were.
TEST(QSAttributedString, ChangingACopysRunsLeavesTheOriginalAlone) {
    const QSFontDesc bold = QSFontDesc::MakeAddStyle(0x1);
    // Every change must leave a value different from both originals used below, the string with
    // two runs and the default one, because the loop expects the copy to differ.
    const struct Case {
        const char* what;
        std::function<void(QSAttributedString&)> change;
    } cases[] = {
        {"a run changed through GetRuns",
         [](QSAttributedString& copy) { copy.GetRuns()[0].mRange = {1, 2}; }},
        {"a run added through GetRuns",
         [&](QSAttributedString& copy) { copy.GetRuns().push_back({{0, 1}, bold}); }},
        {"a text appended", [&](QSAttributedString& copy) { copy.Append("x", bold); }},
        {"the string appended to itself", [](QSAttributedString& copy) { copy.Append(copy); }},
        {"runs set", [&](QSAttributedString& copy) { copy.SetRuns({{{0, 1}, bold}}); }},
        {"runs swapped",
         [](QSAttributedString& copy) {
             QSAttributeRuns none;
             copy.SwapRuns(none);
         }},
        {"cleared", [](QSAttributedString& copy) { copy.Clear(); }},
        {"read", [](QSAttributedString& copy) { QSRoundTrip(QSAttributedString("", {}), copy); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QSAttributedString& original : {TwoRuns(), QSAttributedString()}) {
            // This copy may share its runs with the original, so a change that leaked could show
            // in both. The check that the changed copy differs from the original catches that
            // case.
            const QSAttributedString kept = original;
            QSAttributedString copy = original;
            c.change(copy);
            EXPECT_NE(copy, original);
            EXPECT_EQ(original, kept);
            EXPECT_EQ(Ranges(original), Ranges(kept));
        }
        EXPECT_EQ(Ranges(QSAttributedString()), (RangeList{{0, 0}}));
        EXPECT_EQ(QSAttributedString().GetRuns()[0].mFormat, Arial());
    }
}

TEST(QSAttributedString, ClearedStringWritesNoRunsAndNoText) {
    QSAttributedString text = TwoRuns();
    text.Clear();
    // Both counts are zero, whereas a default string still writes its one empty run.
    EXPECT_EQ(QSHexOfObject(text), "00 00 00 00 00 00 00 00");
}

TEST(QSAttributedString, RoundTripReplacesTheRuns) {
    QSAttributedString read;
    // The target begins with the default run, so equality also shows that reading replaces runs
    // and does not add to them.
    QSRoundTrip(TwoRuns(), read);
    EXPECT_EQ(read, TwoRuns());

    QSAttributedString emptied = TwoRuns();
    QSReadObjectFromHex(emptied, "00 00 00 00 00 00 00 02 68 69");
    EXPECT_TRUE(emptied.GetRuns().empty());
    EXPECT_EQ(emptied.GetText(), "hi");
}

TEST(QSAttributedString, TextMissingFromThePayloadStaysAsItWas) {
    QSAttributedString text = TwoRuns();
    // The payload ends after a run count of 0: the runs are replaced by none, and the text, which
    // never comes, is left alone.
    QSReadFramedObjectFromHex(text, "00 00 00 00");
    EXPECT_TRUE(text.GetRuns().empty());
    EXPECT_EQ(text.GetText(), "abcde");
}

TEST(QSAttributedString, DamagedRunCountIsRejected) {
    // The last entry announces two runs, but the 12 bytes after the count are enough for one at
    // most.
    const char* const damaged[] = {
        "7F FF FF FF 00 00 00 00", // far more runs than bytes
        "FF FF FF FE",             // negative
        "00 00 00 02 00 00 00 00 00 00 00 01 FF FF FF FF",
    };
    for (const char* hex : damaged) {
        SCOPED_TRACE(hex);
        QSAttributedString text;
        EXPECT_THROW(QSReadObjectFromHex(text, hex), QSException);
    }
}

TEST(QSAttributedString, DamagedBytesFailCleanlyOrReadWhatTheyHold) {
    // Start from a real stored form and damage it byte by byte, with a fixed seed.
    QSMemObject original(0, 256);
    {
        QSOStream output(&original);
        TwoRuns().Write(output);
    }
    const std::string bytes(original.GetData(), static_cast<size_t>(original.GetLength()));
    // The standard fixes the sequence of this generator for a given seed, so a failing round can
    // be repeated.
    std::mt19937 random(20261226);
    int read = 0;
    int refused = 0;
    for (int round = 0; round < 2000; round++) {
        std::string damaged = bytes;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; i++)
            damaged[random() % damaged.size()] = static_cast<char>(random());
        // Cuts the bytes to a length from 0 up to the full size. This comes after the changes,
        // which need at least one byte to pick from.
        damaged.resize(random() % (damaged.size() + 1));
        QSMemObject memory(0, 256);
        QSFillMemory(memory, damaged);
        QSIStream input(&memory);
        QSAttributedString text;
        try {
            // Only the library's own exception counts as a refusal; another type would escape the
            // handler and fail the test.
            text.Read(input);
        } catch (const QSException&) {
            ++refused;
            continue;
        }
        ++read;
        // What was read is a whole value: no more runs than the bytes can hold, no flags, and
        // it writes and reads back as itself.
        SCOPED_TRACE(round);
        // A run takes at least 12 bytes: start, end and the length of its description, 4 bytes
        // each.
        EXPECT_LE(text.GetRuns().size() * 12, damaged.size());
        EXPECT_LE(text.GetText().size(), damaged.size());
        for (const QSAttributeRun& run : text.GetRuns())
            EXPECT_FALSE(run.mRange.flag);
        QSAttributedString again;
        QSRoundTrip(text, again);
        EXPECT_EQ(again, text);
    }
    // Both outcomes must occur, or the loop would have tested only one of the two paths.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}
