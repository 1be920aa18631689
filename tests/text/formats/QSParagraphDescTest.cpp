/*
 * Tests a paragraph description, which is a QSParagraphSpec with a flag for each attribute that
 * counts. Most setters mark their value as valid, but outline level and can-hide need their flags
 * set separately. Those two are also left out of equality and of the stream form, where nine flags
 * follow the spec's bytes. Flags and Only turn the eleven flags into lists, so one comparison
 * checks the ones that are off as well as those that are on.
 */
#include "text/formats/QSParagraphDesc.h"

#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The flags of a description, in the order of the accessor table.
std::vector<bool> Flags(const QSParagraphDesc& desc) {
    return {desc.IsStyleSheetIDValid(), desc.IsFirstIndentValid(), desc.IsLeftIndentValid(),
            desc.IsRightIndentValid(),  desc.IsSpaceBeforeValid(), desc.IsSpacingValid(),
            desc.IsLeadingValid(),      desc.IsPageBreakValid(),   desc.IsAlignmentValid(),
            desc.IsOutlineLevelValid(), desc.IsCanHideValid()};
}

// Builds the expected list from the indices that are on, counted from 0 in the order used by
// Flags. Only({1, 2, 3}) means first, left and right indent. Indices above 10 would fall outside
// the list.
std::vector<bool> Only(std::initializer_list<int> on) {
    std::vector<bool> flags(11, false);
    for (int index : on)
        flags[index] = true;
    return flags;
}

} // namespace

TEST(QSParagraphDesc, FactoriesSetOneThing) {
    struct Case {
        const char* name;
        QSParagraphDesc desc;
        std::vector<bool> flags;
    };
    // MakeIndents is the one factory here that sets three flags. A default description has none,
    // and one built from a spec has all eleven, including outline level and can-hide.
    const Case cases[] = {
        {"style sheet", QSParagraphDesc::MakeStyleSheetID(QSStyleSheetID(4)), Only({0})},
        {"first indent", QSParagraphDesc::MakeFirstIndent(-18), Only({1})},
        {"left indent", QSParagraphDesc::MakeLeftIndent(36), Only({2})},
        {"right indent", QSParagraphDesc::MakeRightIndent(540), Only({3})},
        {"indents", QSParagraphDesc::MakeIndents(0, 36, 540), Only({1, 2, 3})},
        {"space before", QSParagraphDesc::MakeSpaceBefore(12), Only({4})},
        {"spacing", QSParagraphDesc::MakeSpacing(QSParagraphSpec::kDoubleSpacing), Only({5})},
        {"leading", QSParagraphDesc::MakeLeading(-2), Only({6})},
        {"new page", QSParagraphDesc::MakeNewPage(true), Only({7})},
        {"alignment", QSParagraphDesc::MakeAlignment(2), Only({8})},
        {"default", QSParagraphDesc(), Only({})},
        {"from a spec", QSParagraphDesc(QSParagraphSpec()), std::vector<bool>(11, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Flags(c.desc), c.flags);
    }
    const QSParagraphDesc indents = QSParagraphDesc::MakeIndents(0, 36, 540);
    // The flags alone would not notice two swapped arguments, so the values are checked as well.
    EXPECT_EQ(indents.GetLeftIndent(), 36);
    EXPECT_EQ(indents.GetRightIndent(), 540);
}

TEST(QSParagraphDesc, OutlineLevelAndCanHideNeedTheirOwnFlags) {
    QSParagraphDesc desc;
    desc.SetOutlineLevel(2);
    desc.SetCanHide(true);
    EXPECT_FALSE(desc.IsOutlineLevelValid());
    EXPECT_FALSE(desc.IsCanHideValid());
    // The value is stored even though it does not count yet.
    EXPECT_EQ(desc.GetOutlineLevel(), 2);
    desc.SetOutlineLevelValid(true);
    EXPECT_TRUE(desc.IsOutlineLevelValid());

    // Through the base, the override still runs.
    QSParagraphSpec& spec = desc;
    // The setter has to stay virtual: code that holds only a spec reference must still mark the
    // spacing as valid.
    spec.SetSpacing(QSParagraphSpec::kTripleSpacing);
    EXPECT_TRUE(desc.IsSpacingValid());
}

TEST(QSParagraphDesc, HasSameNeedsTheFlagInBoth) {
    QSParagraphDesc a = QSParagraphDesc::MakeLeftIndent(36);
    QSParagraphDesc b;
    // The qualified call stores 36 without the flag, so the values match but the description does
    // not count as having an indent.
    b.QSParagraphSpec::SetLeftIndent(36);
    EXPECT_FALSE(a.HasSameLeftIndent(b));
    EXPECT_FALSE(b.HasSameLeftIndent(a));
    b.SetLeftIndentValid(true);
    EXPECT_TRUE(a.HasSameLeftIndent(b));

    // The two IDs are built from different arguments, 5 and -5 among them, and still count as the
    // same style sheet. The comparison is therefore looser than matching every part.
    const QSParagraphDesc plus = QSParagraphDesc::MakeStyleSheetID(QSStyleSheetID(1, 5, true));
    const QSParagraphDesc minus = QSParagraphDesc::MakeStyleSheetID(QSStyleSheetID(2, -5, false));
    EXPECT_TRUE(plus.HasSameStyleSheetID(minus));
    EXPECT_FALSE(plus.HasSameAlignment(minus)) << "alignment valid in neither";

    QSParagraphDesc level;
    level.SetOutlineLevel(2);
    level.SetOutlineLevelValid(true);
    // The copy takes the flag along. When the level changes to 3 below, the value is what differs
    // and not the validity.
    QSParagraphDesc otherLevel = level;
    EXPECT_TRUE(level.HasSameOutlineLevel(otherLevel));
    otherLevel.SetOutlineLevel(3);
    EXPECT_FALSE(level.HasSameOutlineLevel(otherLevel));
}

TEST(QSParagraphDesc, EqualityLooksOnlyAtWhatIsValid) {
    QSParagraphDesc a = QSParagraphDesc::MakeAlignment(1);
    QSParagraphDesc b = QSParagraphDesc::MakeAlignment(1);
    b.QSParagraphSpec::SetLeftIndent(99); // not valid: ignored
    b.SetOutlineLevel(5);
    b.SetOutlineLevelValid(true); // outline level is not compared
    EXPECT_EQ(a, b);
    // The stored 99 was ignored until now. Making it valid gives the two descriptions different
    // flags, and they stop being equal.
    b.SetLeftIndentValid(true);
    EXPECT_NE(a, b);
    EXPECT_NE(QSParagraphDesc::MakeAlignment(1), QSParagraphDesc::MakeAlignment(2));
}

TEST(QSParagraphDesc, StreamFormAddsNineFlags) {
    const QSParagraphDesc desc = QSParagraphDesc::MakeIndents(0, 36, 540);
    // Each byte takes three characters in the hex text, two digits and a space, so the flags start
    // at character 44 * 3 = 132. Each flag takes two bytes, and the three indents are the ones
    // set.
    const std::string hex = QSHexOfObject(desc);
    // The 44 bytes of the QSParagraphSpec, then the flags: style sheet, left, right, first,
    // space before, spacing, page break, alignment, leading.
    EXPECT_EQ(hex.substr(44 * 3), "00 00 00 01 00 01 00 01 00 00 00 00 00 00 00 00 00 00");
}

TEST(QSParagraphDesc, ReadBackArrivesWithoutOutlineSettings) {
    QSParagraphDesc desc(QSParagraphSpec(QSStyleSheetID(8), 1, 2, 3, 4, 5, 6, true, 4));
    desc.SetOutlineLevel(3);
    desc.SetCanHide(true);
    QSParagraphDesc read;
    QSRoundTrip(desc, read);
    // Holds although the outline settings were lost, because equality does not look at them.
    EXPECT_EQ(read, desc);
    // The level 3 was never written, so the new description keeps its own default of 1. Code that
    // needs these settings after a read must set them again.
    EXPECT_EQ(read.GetOutlineLevel(), 1);
    EXPECT_FALSE(read.GetCanHide());
    EXPECT_FALSE(read.IsOutlineLevelValid());
    EXPECT_FALSE(read.IsCanHideValid());
}

TEST(QSParagraphDesc, PayloadEndingAfterTheSpecKeepsTheFlags) {
    QSParagraphSpec spec;
    spec.SetSpacing(7);
    const std::string payload = QSHexOfObject(spec);
    QSParagraphDesc read = QSParagraphDesc::MakeAlignment(2);
    QSReadFramedObjectFromHex(read, payload);
    EXPECT_EQ(read.GetSpacing(), 7);
    // The value 7 arrived without its flag. The payload ended before the flags, so the reader
    // keeps the ones it had, and alignment stays valid.
    EXPECT_FALSE(read.IsSpacingValid());
    EXPECT_TRUE(read.IsAlignmentValid());
}
