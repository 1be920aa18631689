// A report's text as a listing of its paragraphs, one line each: left and first-line indent,
// size, style bits, alignment, the tab stops and the text; and the comparison of a listing with
// the one checked in under tests/reports/data/.
#pragma once

#include "core/strings/QSStringUtils.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace qs::test {

inline std::string ReportListing(QSRozavText& text) {
    std::ostringstream listing;
    const int length = text.GetTextLength();
    for (int at = 0; at < length;) {
        const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
        const int end = std::max(paragraph.end, at + 1);
        std::string line = text.GetText(QSRangeSpec(at, end), 0);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const QSFontDesc font = text.GetFontSpec(QSRangeSpec(at, at + 1));
        const QSParagraphDesc format = text.GetParagraphSpec(QSRangeSpec(at, at));
        char head[96];
        std::snprintf(head, sizeof head, "%3d/%-4d %2d 0x%04llx a%d", format.GetLeftIndent(),
                      format.GetFirstIndent(), font.GetSize(),
                      static_cast<unsigned long long>(font.GetStyle() & 0xFFFF),
                      format.GetAlignment());
        listing << head;
        for (const QSTabstop& tab : text.Formats().GetTabStops(QSRangeSpec(at, at)))
            listing << " t" << tab.GetPosition() << ":" << tab.GetKind();
        listing << " |" << line << "|\n";
        at = end;
    }
    return listing.str();
}

// Compares with the file of the data folder; a mismatch shows the whole listing made. With
// QS_WRITE_LISTINGS set in the environment the file is written instead, to be read over before
// it is checked in.
inline void ExpectListing(const std::string& listing, const std::string& file) {
    const std::string path = std::string(QS_TEST_DATA_DIR) + "/" + file;
    if (std::getenv("QS_WRITE_LISTINGS") != nullptr) {
        std::ofstream(path, std::ios::binary) << listing;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string expected(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(listing, expected) << file << " differs; the report wrote:\n" << listing;
}

} // namespace qs::test
