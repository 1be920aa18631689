// Styled text as the clipboard and the older files store it: a count of runs, each a range and a
// framed font description, then the text.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "text/formats/QSAttributedString.h"

#include <memory>

namespace {

constexpr const char* kTarget = "AttributedString";

} // namespace

int QSFuzzAttributedString(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSAttributedString>(); });
}

std::vector<QSFuzzSeed> QSFuzzAttributedStringSeeds() {
    QSFuzzEnvironment::Ensure();
    QSAttributedString line;
    line.Clear();
    line.Append("BOB", QSFontDesc::MakeExactStyle(static_cast<int32_t>(QSFontSpec::kBold)));
    line.Append(" (V.O.)", QSFontDesc::MakeFontName("FreeMono"));
    line.Append(" Caf\xC3\xA9 \xF0\x9F\x8E\xAC", QSFontDesc::MakeTextColor(QSColor::kBlue));
    return {
        {"default", QSFuzzWriteFramed(QSAttributedString())},
        {"three-runs", QSFuzzWriteFramed(line)},
    };
}
