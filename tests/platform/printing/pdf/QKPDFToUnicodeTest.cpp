/*
 * Writes maps from character codes to text with QKPDFToUnicodeCMap, parses the resulting CMap with
 * a small line reader and expects the same map back. Read tracks the bfchar and bfrange blocks and
 * checks their limits on the way, while Units turns hex digits into UTF-16. The maps cover no
 * codes, isolated codes, long rising runs and texts of several units.
 */
#include "platform/printing/pdf/QKPDFToUnicode.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

// Four digits make one UTF-16 unit, so "D835DC01" gives the surrogate pair of U+1D401.
std::u16string Units(const std::string& hex) {
    std::u16string units;
    for (size_t at = 0; at + 4 <= hex.size(); at += 4)
        units += char16_t(std::stoi(hex.substr(at, 4), nullptr, 16));
    return units;
}

// The texts the CMap gives its codes, read as a reader reads them, checking that no block holds
// more than 100 entries and that a range varies only in its last byte.
std::map<quint16, std::u16string> Read(const std::string& cmap) {
    std::map<quint16, std::u16string> texts;
    std::istringstream lines(cmap);
    std::string line;
    int declared = 0;
    int entries = 0;
    bool inBlock = false;
    const std::regex begin("(\\d+) begin(bfchar|bfrange)");
    const std::regex single("<([0-9A-F]{4})> <([0-9A-F]+)>");
    const std::regex range("<([0-9A-F]{4})> <([0-9A-F]{4})> <([0-9A-F]{4})>");
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, begin)) {
            declared = std::stoi(match[1]);
            entries = 0;
            inBlock = true;
            EXPECT_LE(declared, 100);
        } else if (line == "endbfchar" || line == "endbfrange") {
            // A line in a block that fits neither pattern is not counted, so a malformed entry
            // shows up here as a wrong count.
            EXPECT_EQ(entries, declared);
            inBlock = false;
        } else if (!inBlock) {
            // Skips the CMap's other lines, including the codespace range, which looks like an
            // entry but lies outside these blocks.
            continue;
        } else if (std::regex_match(line, match, range)) {
            ++entries;
            const int first = std::stoi(match[1], nullptr, 16);
            const int last = std::stoi(match[2], nullptr, 16);
            const int text = std::stoi(match[3], nullptr, 16);
            EXPECT_EQ(first >> 8, last >> 8) << line;
            EXPECT_EQ(text >> 8, (text + last - first) >> 8) << line;
            // An int counter can pass 0xFFFF; a quint16 would wrap and never end a range that
            // reaches the last code.
            for (int code = first; code <= last; ++code)
                texts[quint16(code)] = std::u16string(1, char16_t(text + code - first));
        } else if (std::regex_match(line, match, single)) {
            ++entries;
            texts[quint16(std::stoi(match[1], nullptr, 16))] = Units(match[2]);
        }
    }
    return texts;
}

} // namespace

TEST(QKPDFToUnicodeTest, TheMapReadsBackAsWrittenInBlocksReadersTake) {
    std::map<quint16, std::u16string> scattered;
    // 250 codes with gaps between them cannot share ranges, so they need at least three blocks.
    for (quint16 code = 0; code < 500; code += 2)
        scattered[code] = std::u16string(1, char16_t(0x4e00 + code * 3));
    std::map<quint16, std::u16string> rising;
    // These 300 codes need four ranges: codes cross a last byte at 0x100 and 0x200, and texts
    // cross one at code 0x1E0, where the text reaches 0x200.
    for (quint16 code = 0xf0; code < 0x21c; ++code)
        rising[code] = std::u16string(1, char16_t(code + 0x20));
    std::map<quint16, std::u16string> mixed = {
        {3, u" "},
        {4, u"fi"},
        {5, u"\U0001D401"},
        {6, u"g"},
        {7, u"h"},
        {8, u"i"},
        // Texts that cross a last byte's end.
        {0x10, u"\u00fe"},
        {0x11, u"\u00ff"},
        {0x12, u"\u0100"},
        {0x13, u"\u0101"},
        {0xffff, u"z"},
    };
    const struct {
        const char* mName;
        std::map<quint16, std::u16string> mTexts;
    } cases[] = {
        {"no codes", {}},
        {"codes that do not follow each other", scattered},
        {"codes and texts rising together across last bytes", rising},
        {"texts of several code units among rising ones", mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::string cmap = QKPDFToUnicodeCMap(c.mTexts);
        EXPECT_EQ(Read(cmap), c.mTexts);
        // The codespace covers every two-byte code even when the map is empty.
        EXPECT_NE(cmap.find("<0000> <FFFF>"), std::string::npos);
    }
    // Single entries of 14 bytes each would take over 4000 bytes for the 300 codes.
    EXPECT_LT(QKPDFToUnicodeCMap(rising).size(), 500u) << "rising texts take ranges";
}
