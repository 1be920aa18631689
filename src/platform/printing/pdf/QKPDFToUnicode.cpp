/*
 * Builds the CMap in one pass over the codes in rising order, which sorts them into runs and
 * single codes. The singles are then written as bfchar blocks and the runs as bfrange blocks,
 * between a fixed head and tail. An empty map gives the head and tail alone.
 */
#include "platform/printing/pdf/QKPDFToUnicode.h"

#include <iterator>
#include <vector>

namespace {

// Readers take at most this many entries between one begin and its end.
constexpr size_t kEntriesPerBlock = 100;

constexpr std::string_view kStart =
    "/CIDInit /ProcSet findresource begin\n"
    "12 dict begin\n"
    "begincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
    "/CMapName /Adobe-Identity-UCS def\n"
    "/CMapType 2 def\n"
    "1 begincodespacerange\n"
    "<0000> <FFFF>\n"
    "endcodespacerange\n";

constexpr std::string_view kEnd = "endcmap\n"
                                  "CMapName currentdict /CMap defineresource pop\n"
                                  "end\n"
                                  "end\n";

// Writes four digits, the highest first: 0x20AC is shifted by 12, 8, 4 and 0 and gives 20AC.
void AppendHex(std::string& out, char16_t unit) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kDigits[(unit >> shift) & 0xf];
}

// Surrogates are written as they stand, so a character outside the basic plane takes eight digits
// in one pair of brackets: U+1F600 gives <D83DDE00>.
void AppendHexString(std::string& out, std::u16string_view text) {
    out += '<';
    for (const char16_t unit : text)
        AppendHex(out, unit);
    out += '>';
}

// A run of codes whose texts are single code units rising with them: one bfrange entry. Only the
// last byte of a range's codes and of its text may vary.
struct Range {
    quint16 mFirst;
    quint16 mLast;
    char16_t mText;
};

template <typename Entry, typename AppendEntry>
void AppendBlocks(std::string& out, const std::vector<Entry>& entries, std::string_view kind,
                  AppendEntry appendEntry) {
    // 250 entries give blocks of 100, 100 and 50, each headed by its own count. No entries give no
    // block at all.
    for (size_t start = 0; start < entries.size(); start += kEntriesPerBlock) {
        const size_t end = std::min(entries.size(), start + kEntriesPerBlock);
        out += std::to_string(end - start);
        out += " begin";
        out += kind;
        out += '\n';
        for (size_t i = start; i < end; ++i) {
            appendEntry(entries[i]);
            out += '\n';
        }
        out += "end";
        out += kind;
        out += '\n';
    }
}

} // namespace

std::string QKPDFToUnicodeCMap(const std::map<quint16, std::u16string>& texts) {
    std::vector<Range> ranges;
    // Iterators avoid copying the texts, and hold because the map does not change here.
    std::vector<std::map<quint16, std::u16string>::const_iterator> singles;
    for (auto it = texts.begin(); it != texts.end();) {
        auto last = it;
        if (it->second.size() == 1) {
            // The last entry moves on only after the next one passed the test, so on a break it is
            // still the end of the run. Codes 5, 6 and 7 for A, B and C become <0005> <0007>
            // <0041>.
            for (auto next = std::next(it); next != texts.end(); last = next++) {
                const bool follows = next->first == last->first + 1 && next->second.size() == 1 &&
                                     next->second[0] == last->second[0] + 1;
                // A low byte of 0 means that the high byte has just changed: code 0x0100 after
                // 0x00FF starts a new entry even if its text follows on.
                if (!follows || (next->first & 0xff) == 0 || (next->second[0] & 0xff) == 0)
                    break;
            }
        }
        if (last != it) {
            ranges.push_back({it->first, last->first, it->second[0]});
        } else {
            singles.push_back(it);
        }
        // The search resumes after the whole run, so each code is written once.
        it = std::next(last);
    }

    std::string out(kStart);
    AppendBlocks(out, singles, "bfchar", [&](const auto& entry) {
        AppendHexString(out, std::u16string(1, char16_t(entry->first)));
        out += ' ';
        AppendHexString(out, entry->second);
    });
    AppendBlocks(out, ranges, "bfrange", [&](const Range& range) {
        AppendHexString(out, std::u16string(1, char16_t(range.mFirst)));
        out += ' ';
        AppendHexString(out, std::u16string(1, char16_t(range.mLast)));
        out += ' ';
        AppendHexString(out, std::u16string(1, range.mText));
    });
    out += kEnd;
    return out;
}
