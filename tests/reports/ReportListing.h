// A report's text as one line per paragraph (its text with returns and tabs shown, the size and
// style bits of its first character, its indents and tab stops), compared with a listing kept in
// the data folder, so that a test shows the whole report and a difference shows where.
#pragma once

#include "core/strings/QSStringUtils.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace qs::test {

inline std::string ShowControls(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\t')
            shown += "\\t";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return shown;
}

inline std::string ListParagraphs(QSRozavText& text) {
    std::ostringstream listing;
    const int length = text.GetTextLength();
    for (int at = 0;;) {
        const QSGenericRange<int> paragraph = text.ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at, at)));
        const QSFontDesc font =
            text.GetFontSpec(QSRangeSpec(paragraph.start, std::min(paragraph.start + 1, length)));
        const QSParagraphDesc format = text.GetParagraphSpec(QSRangeSpec(at, at));
        char style[64];
        std::snprintf(style, sizeof style, "%d 0x%llx", font.GetSize(),
                      static_cast<unsigned long long>(font.GetStyle()));
        listing << ShowControls(text.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0))
                << " | " << style << " | " << format.GetFirstIndent() << " "
                << format.GetLeftIndent() << " " << format.GetRightIndent() << " a"
                << format.GetAlignment() << " sb" << format.GetSpaceBefore() << " |";
        for (const QSTabstop& tab : text.GetTabStops(QSRangeSpec(at, at)))
            listing << " " << tab.GetPosition() << "/" << tab.GetKind();
        listing << "\n";
        if (paragraph.end >= length || paragraph.end < at)
            break;
        at = paragraph.end + 1;
    }
    return listing.str();
}

// Writes the actual listing to the test-out folder for a reader, then compares.
inline void ExpectListing(const std::string& actual, const std::string& name) {
    std::ofstream(std::string(QS_TEST_OUT_DIR) + "/" + name) << actual;
    std::ifstream file(std::string(QS_TEST_DATA_DIR) + "/" + name);
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "listing " << name << "; actual in test-out";
}

} // namespace qs::test
