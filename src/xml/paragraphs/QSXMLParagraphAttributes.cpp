/*
 * Converts between the attributes of the tree's current element and a paragraph description, one
 * field at a time. On reading, a converter turns each non-empty text into a model value, and one
 * that finds no value leaves the field untouched. On writing, the description's validity flags
 * choose the fields, and the same name tables turn their values back into text. Since both
 * directions share the tables, changing an entry alters what is accepted and what is saved
 * together.
 */
#include "xml/paragraphs/QSXMLParagraphAttributes.h"

#include "core/geometry/QSRoundToInt.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "text/formats/QSParagraphDesc.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

// One spelling in the file and the model value it stands for. The view does not own its
// characters; the tables point it at string literals, which last as long as the program.
struct NamedValue {
    std::string_view mText;
    int32_t mValue;
};

// Alignment names are compared ignoring case; their place is the alignment code.
constexpr std::array<std::string_view, 6> kAlignments = {"Left", "Center",    "Right",
                                                         "Full", "ForceLeft", "ForceRight"};

// Spacing and leading are compared exactly.
constexpr std::array<NamedValue, 4> kSpacings = {{
    {"1", QSParagraphSpec::kSingleSpacing},
    {"1.5", QSParagraphSpec::kOneAndAHalfSpacing},
    {"2", QSParagraphSpec::kDoubleSpacing},
    {"3", QSParagraphSpec::kTripleSpacing},
}};

// 0 and the negative numbers are real values here, so a failed lookup cannot be told by a special
// number and needs an empty optional.
constexpr std::array<NamedValue, 4> kLeadings = {{
    {"Very Tight", -2},
    {"Tight", -1},
    {"Regular", 0},
    {"Loose", 1},
}};

// Compares characters, not numbers: "1.5" is found among the spacings, but "1.50" is not.
template <size_t N>
std::optional<int32_t> ValueOfText(const std::array<NamedValue, N>& table, std::string_view text) {
    for (const NamedValue& entry : table)
        if (entry.mText == text)
            return entry.mValue;
    return std::nullopt;
}

template <size_t N> std::string TextOfValue(const std::array<NamedValue, N>& table, int32_t value) {
    for (const NamedValue& entry : table)
        if (entry.mValue == value)
            return std::string(entry.mText);
    return std::string();
}

// Gives the index of the matching name, so "center" yields 1. Reordering the names would change
// the meaning of every stored code.
std::optional<int32_t> AlignmentOfText(const std::string& text) {
    for (size_t code = 0; code < kAlignments.size(); ++code)
        if (QSStringUtils::EqualsNoCase(text, std::string(kAlignments[code])))
            return static_cast<int32_t>(code);
    return std::nullopt;
}

// Codes 0 to 5 have a name; -1 or 6 gives the empty text, which makes Write leave the attribute
// out.
std::string TextOfAlignment(int32_t code) {
    if (code < 0 || static_cast<size_t>(code) >= kAlignments.size())
        return std::string();
    return std::string(kAlignments[static_cast<size_t>(code)]);
}

// Inches by default; "108pt" and "3.81cm" are read too.
std::optional<int32_t> IndentOfText(const std::string& text) {
    const QSMeasurement length(text, QSMeasurement::kInches);
    if (!length.IsValid())
        return std::nullopt;
    // The model keeps whole points, 72 to the inch: "1.5" becomes 108, and "1.51", which is 108.72
    // points, becomes 109.
    return QSRoundToInt(length.GetPoints());
}

} // namespace

void QSXMLParagraphAttributes::Read(QSParagraphDesc& desc) const {
    // An absent attribute reads as the empty text, which sets nothing.
    const auto read = [this](const char* name, auto apply) {
        const std::string text = mXML.GetAttribute(name);
        if (!text.empty())
            apply(text);
    };
    read("Alignment", [&desc](const std::string& text) {
        if (const auto code = AlignmentOfText(text))
            desc.SetAlignment(*code);
    });
    read("Spacing", [&desc](const std::string& text) {
        if (const auto spacing = ValueOfText(kSpacings, text))
            desc.SetSpacing(*spacing);
    });
    read("SpaceBefore", [&desc](const std::string& text) {
        // A text that does not begin with a number reads as -1, which is refused with the
        // negative numbers.
        const int space = QSStringUtils::ToInt(text);
        // Zero passes, so "0" sets an explicit space of none, which differs from a field left
        // unset.
        if (space >= 0)
            desc.SetSpaceBefore(space);
    });
    read("Leading", [&desc](const std::string& text) {
        if (const auto leading = ValueOfText(kLeadings, text))
            desc.SetLeading(*leading);
    });
    read("LeftIndent", [&desc](const std::string& text) {
        if (const auto indent = IndentOfText(text))
            desc.SetLeftIndent(*indent);
    });
    read("RightIndent", [&desc](const std::string& text) {
        if (const auto indent = IndentOfText(text))
            desc.SetRightIndent(*indent);
    });
    read("FirstIndent", [&desc](const std::string& text) {
        if (const auto indent = IndentOfText(text))
            desc.SetFirstIndent(*indent);
    });
    read("StartsNewPage", [&desc](const std::string& text) {
        // Any non-empty text sets this field, to whichever boolean the conversion gives.
        desc.SetNewPage(QSXMLUtils::BoolFromText(text, false));
    });
}

void QSXMLParagraphAttributes::Write(const QSParagraphDesc& desc) const {
    // Empty text means the value has no spelling in the file. Skipping it leaves the element's
    // attribute as it was.
    const auto write = [this](const char* name, const std::string& text) {
        if (!text.empty())
            mXML.SetAttribute(name, text);
    };
    if (desc.IsAlignmentValid())
        write("Alignment", TextOfAlignment(desc.GetAlignment()));
    if (desc.IsSpacingValid())
        write("Spacing", TextOfValue(kSpacings, desc.GetSpacing()));
    if (desc.IsSpaceBeforeValid())
        write("SpaceBefore", QSStringUtils::FromInt(desc.GetSpaceBefore()));
    if (desc.IsLeadingValid())
        write("Leading", TextOfValue(kLeadings, desc.GetLeading()));
    // Converts points back to the inches that a plain number means on reading: 108 points are 1.5
    // inches.
    if (desc.IsLeftIndentValid())
        write("LeftIndent", QSStringUtils::FormatPointsAsInches(desc.GetLeftIndent()));
    if (desc.IsRightIndentValid())
        write("RightIndent", QSStringUtils::FormatPointsAsInches(desc.GetRightIndent()));
    if (desc.IsFirstIndentValid())
        write("FirstIndent", QSStringUtils::FormatPointsAsInches(desc.GetFirstIndent()));
    if (desc.IsPageBreakValid())
        write("StartsNewPage", QSXMLUtils::BoolToText(desc.GetNewPage()));
}
