/*
 * Turns the script margins into paragraph indents, and gives them to a whole text only while it is
 * blank.
 */
#include "enginetext/pages/QSScriptPageMargins.h"

#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kLeftMargin = 108;
constexpr int kRightMargin = 72;
} // namespace

void QSSetScriptPageMargins(QSParagraphDesc& format, int paperWidth) {
    format.SetFirstIndent(0);
    format.SetLeftIndent(kLeftMargin);
    // Measured from the left edge: a width of 612 gives 540, and below 180 it stays 108, level
    // with the left indent.
    format.SetRightIndent(std::max(kLeftMargin, paperWidth - kRightMargin));
}

void QSPlaceBlankTextAtScriptPageMargins(QSRozavText& text, int paperWidth) {
    namespace range = qs::textinterface::range;
    if (text.GetText(range::DOCUMENT, 0).find_first_not_of(" \r") != std::string::npos)
        return;
    // The format at position 0 supplies the other settings for the whole range.
    QSParagraphDesc format = text.GetParagraphSpec(QSRangeSpec(0));
    QSSetScriptPageMargins(format, paperWidth);
    text.SetParagraphSpec(format, range::DOCUMENT);
}
