/*
 * Converts attribute values between the program's types and the text of the document format. One
 * table of style names serves both directions, so a style that can be written can also be read.
 * Malformed text ends in a fallback value: the caller's default for booleans, black for colours,
 * no bits for styles and (0, 0) for pairs. Only GetDocumentVersion touches a tree, and it borrows
 * the cursor for a single attribute.
 */
#include "xml/base/QSXMLUtils.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "core/strings/QSTextEditUtils.h"
#include "text/formats/QSFontSpec.h"
#include "xmltree/QSXML.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace {

struct StyleName {
    std::string_view mName;
    uint64_t mBit;
};

// In the order in which the names are written. The style bits not listed here have no name in
// the file: they are never written and never read.
constexpr std::array<StyleName, 13> kStyleNames = {{
    {"Bold", QSFontSpec::kBold},
    {"Italic", QSFontSpec::kItalic},
    {"Underline", QSFontSpec::kUnderline},
    {"AllCaps", QSFontSpec::kAllCaps},
    {"Strikeout", QSFontSpec::kStrikeout},
    {"DottedUnderline", QSFontSpec::kDottedUnderline},
    {"DoubleUnderline", QSFontSpec::kDoubleUnderline},
    {"WordUnderline", QSFontSpec::kWordUnderline},
    {"SuperScript", QSFontSpec::kSuperScript},
    {"SubScript", QSFontSpec::kSubScript},
    {"AllLower", QSFontSpec::kAllLower},
    {"SmallCaps", QSFontSpec::kSmallCaps},
    {"HiddenText", QSFontSpec::kHiddenText},
}};

// The "#" and four digits for each of three channels: 1 + 3 * 4. The text of the None colour has
// the same length and so passes the same test.
constexpr size_t kColorTextLength = 13;

// Zero for an unknown name, which StyleFromText can OR in without effect.
uint32_t StyleBitOfName(std::string_view name) {
    for (const StyleName& style : kStyleNames)
        if (style.mName == name)
            return static_cast<uint32_t>(style.mBit);
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Printable ASCII, the space aside.
bool IsVisibleASCII(char c) {
    return c > ' ' && c < 0x7F;
}

} // namespace

namespace QSXMLUtils {

bool IsBoolText(std::string_view text) {
    return text == "Yes" || text == "No";
}

bool BoolFromText(std::string_view text, bool defaultValue) {
    return IsBoolText(text) ? text == "Yes" : defaultValue;
}

std::string BoolToText(bool value) {
    return value ? "Yes" : "No";
}

bool IsColorText(const std::string& text) {
    // The length is tested first, so a shorter or longer text is refused whatever FromHexString
    // would make of it.
    return text.size() == kColorTextLength && QSColor::FromHexString(text) != QSColor::kInvalid;
}

QSColor ColorFromText(const std::string& text) {
    const QSColor color =
        text.size() == kColorTextLength ? QSColor::FromHexString(text) : QSColor::kInvalid;
    // The black that a decoded "#000000000000" gives too, so that it turns white at night.
    return color == QSColor::kInvalid ? QSColor::kBlack : color;
}

std::string ColorToText(const QSColor& color) {
    return color.ToHexString();
}

uint32_t StyleFromText(std::string_view text) {
    uint32_t style = 0;
    while (!text.empty()) {
        const size_t plus = text.find('+');
        style |= StyleBitOfName(text.substr(0, plus));
        // Steps past the "+", or to the end when there is none, which ends the loop.
        // "Bold++Italic" gives the pieces "Bold", "" and "Italic"; the empty one adds no bit.
        text.remove_prefix(plus == std::string_view::npos ? text.size() : plus + 1);
    }
    return style;
}

std::string StyleToText(uint64_t style) {
    std::string text;
    for (const StyleName& name : kStyleNames)
        if (style & name.mBit)
            AppendStyleName(name.mName, text);
    return text;
}

void AppendStyleName(std::string_view name, std::string& text) {
    if (!text.empty())
        text += '+';
    text += name;
}

std::pair<int, int> PairFromText(const std::string& text) {
    const std::string compact = QSStringUtils::RemoveChar(text, ' ');
    // Refuses the whole text at the first wrong character, so "-3,4" gives (0, 0) and not (3, 4).
    for (char c : compact)
        if (IsVisibleASCII(c) && c != ',' && !IsDigit(c))
            return {0, 0};
    // The pieces between commas, empty ones left out; a third piece makes it no pair.
    std::array<std::string, 2> pieces;
    size_t count = 0;
    size_t start = 0;
    // For "12,,7," the commas at 2, 3 and 5 give the pieces "12" and "7": the comma at 3 is also
    // the start, so that piece is empty, and the next start, 6, ends the loop.
    while (start < compact.size()) {
        size_t comma = compact.find(',', start);
        if (comma == std::string::npos)
            comma = compact.size();
        if (comma > start) {
            if (count == pieces.size())
                return {0, 0};
            pieces[count++] = compact.substr(start, comma - start);
        }
        start = comma + 1;
    }
    if (count != pieces.size())
        return {0, 0};
    return {QSStringUtils::ToInt(pieces[0]), QSStringUtils::ToInt(pieces[1])};
}

std::string PairToText(const std::pair<int, int>& pair) {
    return QSStringUtils::FromInt(pair.first) + ',' + QSStringUtils::FromInt(pair.second);
}

std::string DoubleToText(int digits, double value) {
    // Enough for every double in fixed notation with the few digits callers ask for; to_chars
    // rounds the exact binary value as printf does.
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    if (result.ec == std::errc())
        return std::string(buffer, result.ptr);
    // Reached when 400 characters are too few. The first call only measures, the second writes,
    // and the extra character holds the terminating zero that pop_back then removes.
    const int length = std::snprintf(nullptr, 0, "%.*f", digits, value);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", digits, value);
    text.pop_back();
    return text;
}

int GetDocumentVersion(QSXML& xml) {
    QSXMLNode* root = xml.GetRootElement();
    if (root == nullptr)
        return kCurrentDocumentVersion;
    // The attribute is read from the current node, so the cursor has to visit the root and be put
    // back for a caller that is in the middle of a walk.
    QSXMLNode* current = xml.GetCurrentNode();
    xml.SetCurrentNode(root);
    const int version = xml.GetIntAttribute("Version");
    xml.SetCurrentNode(current);
    return version;
}

} // namespace QSXMLUtils
