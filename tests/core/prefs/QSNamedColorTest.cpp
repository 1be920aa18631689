/*
 * Pins down the table that ties a colour to its list index and its menu command id, in both
 * directions, and the values that stand for no result. The lookups work on the built-in list
 * unless a caller passes its own, which then replaces it entirely. The remaining tests cover
 * equality and the stream form of a single named colour.
 */
#include "core/prefs/QSNamedColor.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ColorRowCase {
    size_t index;
    const char* name;
    int32_t commandId;
};

// Every row of the built-in list: its name, as QSColor names it, and its command id, which does
// not follow the list's order around Brown.
constexpr ColorRowCase kRows[] = {
    {0, "None", 1424},   {1, "Pink", 1425},   {2, "Red", 1426},     {3, "Orange", 1427},
    {4, "Yellow", 1428}, {5, "Olive", 1429},  {6, "Green", 1430},   {7, "Mint", 1431},
    {8, "Blue", 1433},   {9, "Violet", 1434}, {10, "Purple", 1435}, {11, "Brown", 1432},
    {12, "Gray", 1436},
};

} // namespace

TEST(QSNamedColor, ListRowsNameTheirColoursAndMapToTheirCommandIds) {
    ASSERT_EQ(QSNamedColor::GetColorCount(), 13);
    // The ids cannot be computed from the index: Mint is 7 + 1424 = 1431, but Blue is 8 + 1425 =
    // 1433, because 1432 belongs to Brown at index 11. Gray at 12 is back to 12 + 1424 = 1436.
    for (const ColorRowCase& row : kRows) {
        SCOPED_TRACE(row.name);
        const QSColor color = QSNamedColor::GetColorAtIndex(row.index);
        EXPECT_EQ(color.GetName(), row.name);
        EXPECT_EQ(QSNamedColor::GetColorIndex(color), static_cast<int>(row.index));
        EXPECT_EQ(QSNamedColor::GetCommandIdForColor(color), row.commandId);
        EXPECT_EQ(QSNamedColor::GetColorForCommandId(row.commandId), color);
    }
    EXPECT_EQ(QSNamedColor::GetColorAtIndex(0), QSColor::kNone);
}

TEST(QSNamedColor, LookupsOutsideTheListGiveTheirNoResultValues) {
    EXPECT_EQ(QSNamedColor::GetColorAtIndex(13), QSColor::kInvalid);
    // The cast gives the largest size_t, so a bounds check that narrowed the index to a signed
    // type would let it through as -1.
    EXPECT_EQ(QSNamedColor::GetColorAtIndex(static_cast<size_t>(-1)), QSColor::kInvalid);
    EXPECT_EQ(QSNamedColor::GetColorIndex(QSColor::kWhite), -1);
    EXPECT_EQ(QSNamedColor::GetCommandIdForColor(QSColor::kBlack), -1);
    // The custom entry's id has no colour, nor has an id beside the table.
    for (int32_t id : {QSNamedColor::kCustomColorCommandId, 1423, 1437, 0})
        EXPECT_EQ(QSNamedColor::GetColorForCommandId(id), QSColor::kInvalid) << id;
    // A colour that differs only in opacity is another colour.
    QSColor faded = QSColor::kRed;
    // GetColorIndex compares opacity too, so a half transparent red does not find the Red row.
    faded.SetAlpha(0.5);
    EXPECT_EQ(QSNamedColor::GetColorIndex(faded), -1);
}

TEST(QSNamedColor, LookupsReadAGivenList) {
    const std::vector<QSColor> list = {QSColor::kWhite, QSColor::kRed, QSColor::kWhite};
    EXPECT_EQ(QSNamedColor::GetColorCount(&list), 3);
    // White stands at 0 and 2; the first match is answered.
    EXPECT_EQ(QSNamedColor::GetColorIndex(QSColor::kWhite, &list), 0);
    // None is row 0 of the built-in list, so -1 shows that the lookup does not fall back to that
    // list.
    EXPECT_EQ(QSNamedColor::GetColorIndex(QSColor::kNone, &list), -1);
    EXPECT_EQ(QSNamedColor::GetColorAtIndex(1, &list), QSColor::kRed);
    EXPECT_EQ(QSNamedColor::GetColorAtIndex(3, &list), QSColor::kInvalid);
}

TEST(QSNamedColor, EqualityIgnoresTheNamesCaseButNotTheColour) {
    EXPECT_EQ(QSNamedColor(QSColor::kRed, "Red"), QSNamedColor(QSColor::kRed, "RED"));
    EXPECT_FALSE(QSNamedColor(QSColor::kRed, "Red") == QSNamedColor(QSColor::kPink, "Red"));
    EXPECT_EQ(QSNamedColor().GetColor(), QSColor::kInvalid);
}

TEST(QSNamedColor, StreamFormIsTheNameThenTheColour) {
    QSMemObject memory(0, 64);
    QSOStream output(&memory);
    QSNamedColor(QSColor::kBlue, "Sky").Write(output);
    QSIStream input(&memory);
    QSNamedColor read;
    read.Read(input);
    EXPECT_EQ(read.GetName(), "Sky");
    EXPECT_EQ(read.GetColor(), QSColor::kBlue);
}
