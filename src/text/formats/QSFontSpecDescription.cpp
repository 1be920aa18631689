#include "text/formats/QSFontSpecDescription.h"

#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "text/formats/QSFontSpec.h"

#include <cstdint>

namespace QSStringUtils {

std::string DescribeFontSpec(const QSFontSpec& spec) {
    // The order in which styles are named; hidden text is not described.
    static const struct {
        uint64_t bit;
        const QSStringResourceID& name;
    } kStyleNames[] = {
        {QSFontSpec::kBold, QSCoreStrings::kBold},
        {QSFontSpec::kItalic, QSCoreStrings::kItalic},
        {QSFontSpec::kUnderline, QSCoreStrings::kUnderline},
        {QSFontSpec::kAllCaps, QSCoreStrings::kAllCaps},
        {QSFontSpec::kStrikeout, QSCoreStrings::kStrikethrough},
        {QSFontSpec::kDoubleUnderline, QSCoreStrings::kDoubleUnderline},
        {QSFontSpec::kWordUnderline, QSCoreStrings::kWordUnderline},
        {QSFontSpec::kDottedUnderline, QSCoreStrings::kDottedUnderline},
        {QSFontSpec::kSuperScript, QSCoreStrings::kSuperscript},
        {QSFontSpec::kSubScript, QSCoreStrings::kSubscript},
        {QSFontSpec::kAllLower, QSCoreStrings::kAllLowerCase},
        {QSFontSpec::kSmallCaps, QSCoreStrings::kSmallCaps},
    };
    std::string text = spec.GetName() + " " + FromInt(spec.GetSize());
    for (const auto& style : kStyleNames) {
        if ((spec.GetStyle() & style.bit) != 0)
            text += ", " + QSStringResourceMgr::GetString(style.name);
    }
    return text;
}

} // namespace QSStringUtils
