#include "text/formats/QSFontSpecDescription.h"

#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "text/formats/QSFontSpec.h"

#include <cstdint>

namespace QSStringUtils {

std::string DescribeFontSpec(const QSFontSpec& spec) {
    // The order in which styles are named; hidden text is not described.
    static const struct {
        uint64_t bit;
        int coreEntry;
    } kStyleNames[] = {
        {QSFontSpec::kBold, 1},          {QSFontSpec::kItalic, 2},
        {QSFontSpec::kUnderline, 3},     {QSFontSpec::kAllCaps, 8},
        {QSFontSpec::kStrikeout, 7},     {QSFontSpec::kDoubleUnderline, 4},
        {QSFontSpec::kWordUnderline, 5}, {QSFontSpec::kDottedUnderline, 6},
        {QSFontSpec::kSuperScript, 11},  {QSFontSpec::kSubScript, 12},
        {QSFontSpec::kAllLower, 9},      {QSFontSpec::kSmallCaps, 10},
    };
    std::string text = spec.GetName() + " " + FromInt(spec.GetSize());
    for (const auto& style : kStyleNames) {
        if ((spec.GetStyle() & style.bit) != 0)
            text +=
                ", " + QSStringResourceMgr::GetString(QSStringResourceID("Core", style.coreEntry));
    }
    return text;
}

} // namespace QSStringUtils
