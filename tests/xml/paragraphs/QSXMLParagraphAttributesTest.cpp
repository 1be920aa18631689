#include "xml/paragraphs/QSXMLParagraphAttributes.h"

#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSParagraphDesc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

enum class Field { kAlignment, kSpacing, kSpaceBefore, kLeading, kLeft, kRight, kFirst, kNewPage };

// The value of the field when it is valid.
std::optional<int> ValueOf(const QSParagraphDesc& desc, Field field) {
    switch (field) {
    case Field::kAlignment:
        return desc.IsAlignmentValid() ? std::optional(desc.GetAlignment()) : std::nullopt;
    case Field::kSpacing:
        return desc.IsSpacingValid() ? std::optional(desc.GetSpacing()) : std::nullopt;
    case Field::kSpaceBefore:
        return desc.IsSpaceBeforeValid() ? std::optional(desc.GetSpaceBefore()) : std::nullopt;
    case Field::kLeading:
        return desc.IsLeadingValid() ? std::optional(desc.GetLeading()) : std::nullopt;
    case Field::kLeft:
        return desc.IsLeftIndentValid() ? std::optional(desc.GetLeftIndent()) : std::nullopt;
    case Field::kRight:
        return desc.IsRightIndentValid() ? std::optional(desc.GetRightIndent()) : std::nullopt;
    case Field::kFirst:
        return desc.IsFirstIndentValid() ? std::optional(desc.GetFirstIndent()) : std::nullopt;
    case Field::kNewPage:
        return desc.IsPageBreakValid() ? std::optional<int>(desc.GetNewPage()) : std::nullopt;
    }
    return std::nullopt;
}

int CountValid(const QSParagraphDesc& desc) {
    return desc.IsStyleSheetIDValid() + desc.IsAlignmentValid() + desc.IsSpacingValid() +
           desc.IsSpaceBeforeValid() + desc.IsLeadingValid() + desc.IsLeftIndentValid() +
           desc.IsRightIndentValid() + desc.IsFirstIndentValid() + desc.IsPageBreakValid() +
           desc.IsOutlineLevelValid() + desc.IsCanHideValid();
}

QSParagraphDesc ReadFrom(const std::string& element) {
    std::unique_ptr<QSXML> xml = ParsedTree(element);
    QSParagraphDesc desc;
    QSXMLParagraphAttributes(*xml).Read(desc);
    return desc;
}

std::string Written(const QSParagraphDesc& desc) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Paragraph");
    QSXMLParagraphAttributes(*xml).Write(desc);
    return WrittenElements(*xml);
}

} // namespace

TEST(QSXMLParagraphAttributesTest, EachAttributeSetsItsFieldOnlyWhenWellFormed) {
    const struct {
        const char* attribute;
        const char* text;
        Field field;
        std::optional<int> expected;
    } cases[] = {
        // Alignment names are compared ignoring case, whole.
        {"Alignment", "Center", Field::kAlignment, 1},
        {"Alignment", "CENTER", Field::kAlignment, 1},
        {"Alignment", "forceright", Field::kAlignment, 5},
        {"Alignment", "Full", Field::kAlignment, 3},
        {"Alignment", "Centre", Field::kAlignment, std::nullopt},
        {"Alignment", "Center ", Field::kAlignment, std::nullopt},
        // Spacing is compared exactly.
        {"Spacing", "1", Field::kSpacing, 0},
        {"Spacing", "1.5", Field::kSpacing, 0x18000},
        {"Spacing", "2", Field::kSpacing, 0x20000},
        {"Spacing", "3", Field::kSpacing, 0x30000},
        {"Spacing", "1.50", Field::kSpacing, std::nullopt},
        {"Spacing", "1.0", Field::kSpacing, std::nullopt},
        {"Spacing", " 2", Field::kSpacing, std::nullopt},
        // The number at the start of the text; negatives and non-numbers set nothing.
        {"SpaceBefore", "12", Field::kSpaceBefore, 12},
        {"SpaceBefore", "12pt", Field::kSpaceBefore, 12},
        {"SpaceBefore", "0", Field::kSpaceBefore, 0},
        {"SpaceBefore", "-4", Field::kSpaceBefore, std::nullopt},
        {"SpaceBefore", "twelve", Field::kSpaceBefore, std::nullopt},
        // Leading is case-sensitive.
        {"Leading", "Very Tight", Field::kLeading, -2},
        {"Leading", "Tight", Field::kLeading, -1},
        {"Leading", "Regular", Field::kLeading, 0},
        {"Leading", "Loose", Field::kLeading, 1},
        {"Leading", "very tight", Field::kLeading, std::nullopt},
        // Indents are lengths in inches unless a unit says otherwise, rounded to points.
        {"LeftIndent", "1.5", Field::kLeft, 108},
        {"LeftIndent", "1.5in", Field::kLeft, 108},
        {"LeftIndent", "108pt", Field::kLeft, 108},
        {"LeftIndent", "3.81cm", Field::kLeft, 108},
        {"LeftIndent", "1.5 feet", Field::kLeft, std::nullopt},
        {"LeftIndent", "wide", Field::kLeft, std::nullopt},
        {"RightIndent", "8.50", Field::kRight, 612},
        {"FirstIndent", "-0.25", Field::kFirst, -18},
        // Only the exact "Yes" is true; any other text is the default, false.
        {"StartsNewPage", "Yes", Field::kNewPage, 1},
        {"StartsNewPage", "yes", Field::kNewPage, 0},
        {"StartsNewPage", "No", Field::kNewPage, 0},
        // An empty attribute is an absent one.
        {"Alignment", "", Field::kAlignment, std::nullopt},
        {"StartsNewPage", "", Field::kNewPage, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string element =
            std::string("<Paragraph ") + c.attribute + "=\"" + c.text + "\"/>";
        SCOPED_TRACE(element);
        const QSParagraphDesc desc = ReadFrom(element);
        EXPECT_EQ(ValueOf(desc, c.field), c.expected);
        // Nothing but the attribute's own field.
        EXPECT_EQ(CountValid(desc), c.expected ? 1 : 0);
    }
}

TEST(QSXMLParagraphAttributesTest, AnElementWithoutAttributesGivesNoValidField) {
    EXPECT_EQ(CountValid(ReadFrom("<Paragraph Type=\"Action\" Number=\"12\"/>")), 0);
}

// The serialiser lists attributes by name.
TEST(QSXMLParagraphAttributesTest, WritesEveryValidField) {
    const QSParagraphSpec spec(QSStyleSheetID(3), 18, 108, 612, 24,
                               QSParagraphSpec::kOneAndAHalfSpacing, -1, true,
                               QSParagraphSpec::kAlignRight);
    EXPECT_EQ(Written(QSParagraphDesc(spec)),
              "<Paragraph Alignment=\"Right\" FirstIndent=\"0.25\" Leading=\"Tight\" "
              "LeftIndent=\"1.50\" RightIndent=\"8.50\" SpaceBefore=\"24\" Spacing=\"1.5\" "
              "StartsNewPage=\"Yes\"/>");
    EXPECT_EQ(Written(QSParagraphDesc::MakeLeftIndent(90)), "<Paragraph LeftIndent=\"1.25\"/>");
    EXPECT_EQ(Written(QSParagraphDesc()), "<Paragraph/>");
}

TEST(QSXMLParagraphAttributesTest, ValuesWithoutATextInTheFileAreLeftOut) {
    QSParagraphDesc desc;
    desc.SetAlignment(7);
    desc.SetSpacing(0x14000);
    desc.SetLeading(2);
    desc.SetSpaceBefore(6);
    EXPECT_EQ(Written(desc), "<Paragraph SpaceBefore=\"6\"/>");
}

// Two decimals of an inch are 0.36 point at worst, below the half point at which the rounding
// back would change a whole number of points.
TEST(QSXMLParagraphAttributesTest, EveryWholeIndentInPointsReadsBackExactly) {
    for (int points = -144; points <= 1224; ++points) {
        std::unique_ptr<QSXML> xml = NewTree();
        xml->CreateDocument("Paragraph");
        QSXMLParagraphAttributes(*xml).Write(QSParagraphDesc::MakeIndents(points, points, points));
        QSParagraphDesc read;
        QSXMLParagraphAttributes(*xml).Read(read);
        ASSERT_TRUE(read.IsLeftIndentValid() && read.IsRightIndentValid() &&
                    read.IsFirstIndentValid())
            << points;
        ASSERT_EQ(read.GetLeftIndent(), points);
        ASSERT_EQ(read.GetRightIndent(), points);
        ASSERT_EQ(read.GetFirstIndent(), points);
    }
}
