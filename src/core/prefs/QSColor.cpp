/*
 * Converts colours between their forms: 16-bit components, the scale 0.0 to 1.0, 8-bit components,
 * hexadecimal text, names and keyed stream values. Names and hexadecimal text share one path:
 * GetName falls back on ToHexString, and FromName on FromHexString. ToHexString also feeds the
 * hash that the legacy table's lookup rests on. Two pieces of state change between calls: the
 * legacy flag, which FromDocumentColor reads, and the predefined colours, which keep the last
 * selection colour. A colour built here from three components gets night components equal to its
 * day ones and opacity 1.0.
 */
#include "core/prefs/QSColor.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPlatformColors.h"
#include "core/prefs/QSThemes.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamFields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace {

// A plain static: set only for the scope of a StLegacyColorConversion, which a test uses as the
// reader does. Main thread only, like the document reader that sets it.
bool gLegacyColorConversion = false;

// The pointer refers to one of the class's constants, which live as long as the program, so an
// entry never dangles.
struct NamedColor {
    const char* name;
    const QSColor* color;
};

// Table order decides which name a colour gets when GetName compares.
const std::array<NamedColor, 15>& NameTable() {
    static const std::array<NamedColor, 15> table = {{
        {"None", &QSColor::kNone},
        {"Pink", &QSColor::kPink},
        {"Red", &QSColor::kRed},
        {"Orange", &QSColor::kOrange},
        {"Yellow", &QSColor::kYellow},
        {"Olive", &QSColor::kOlive},
        {"Green", &QSColor::kGreen},
        {"Mint", &QSColor::kMint},
        {"Blue", &QSColor::kBlue},
        {"Violet", &QSColor::kViolet},
        {"Purple", &QSColor::kPurple},
        {"Brown", &QSColor::kBrown},
        {"Gray", &QSColor::kGray},
        {"Black", &QSColor::kBlack},
        {"White", &QSColor::kWhite},
    }};
    return table;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char above 127 may have.
std::string UpperBytes(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Keys are upper case, so a lookup must pass its text through UpperBytes too: "red" and "Red" both
// become "RED". The values are whole copies, night components included.
const std::unordered_map<std::string, QSColor>& KeyTable() {
    static const std::unordered_map<std::string, QSColor> table = [] {
        std::unordered_map<std::string, QSColor> keys;
        for (const NamedColor& entry : NameTable())
            keys.emplace(UpperBytes(entry.name), *entry.color);
        return keys;
    }();
    return table;
}

int32_t ScaleComponent(int32_t component, double factor) {
    return static_cast<int32_t>(std::lround(component * factor));
}

// Clamps to 0..255 before scaling; 65535 / 255 is 257, so 128 becomes 32896 and 300 becomes 65535.
int32_t FromRGB8Component(int32_t value) {
    if (value > 255)
        value = 255;
    if (value < 0)
        value = 0;
    return static_cast<int32_t>(std::lround(value * 65535.0 / 255.0));
}

// Colours of the older palette and the current colours that replace them.
const std::unordered_map<QSColor, QSColor, QSColor::Hash>& LegacyTable() {
    // A key matches only a colour of opacity 1.0, because equality compares the opacity. An entry
    // that maps to itself, such as {40000, 0, 0}, gives the same result as having no entry.
    static const std::unordered_map<QSColor, QSColor, QSColor::Hash> table = [] {
        const std::pair<QSColor, QSColor> entries[] = {
            {{65535, 0, 0}, QSColor::kRed},
            {{64507, 49601, 49601}, {65535, 32382, 31097}},
            {{0, 65535, 0}, QSColor::kGreen},
            {{7969, 46995, 5169}, {54484, 64507, 31097}},
            {{49344, 61423, 48573}, {29555, 64250, 31097}},
            {{0, 0, 65535}, QSColor::kBlue},
            {{47031, 57311, 65021}, {30326, 54998, 65535}},
            {{22616, 32886, 63479}, {22616, 32886, 63479}},
            {{40000, 0, 0}, {40000, 0, 0}},
            {{0, 40000, 0}, {0, 40000, 0}},
            {{0, 0, 40000}, {0, 0, 40000}},
            {{32896, 32896, 32896}, QSColor::kGray},
            {{16448, 16448, 16448}, {16448, 16448, 16448}},
            {{52000, 52000, 52000}, {52000, 52000, 52000}},
            {{54227, 54227, 54227}, QSColor::kGray},
            {{61000, 61000, 61000}, {61000, 61000, 61000}},
            {{0, 65535, 65535}, {0, 65535, 65535}},
            {{65535, 0, 65535}, QSColor::kPurple},
            {{65535, 51400, 0}, QSColor::kOrange},
            {{65535, 55512, 49087}, {65535, 54484, 31097}},
            {{65535, 44975, 44975}, QSColor::kPink},
            {{65535, 65535, 0}, QSColor::kYellow},
            {{65535, 63993, 47288}, {65535, 64764, 31097}},
            {{35209, 22359, 53199}, QSColor::kPurple},
            {{62167, 2134, 34028}, QSColor::kViolet},
            {{53456, 48316, 60652}, {55255, 33667, 65535}},
            {{39423, 61013, 85}, QSColor::kOlive},
            {{21811, 65348, 61013}, QSColor::kBrown},
            {{13107, 65535, 0}, {29555, 64250, 31097}},
            {{13107, 65535, 65535}, {30326, 54998, 65535}},
            {{65535, 13107, 65535}, {65535, 35466, 55512}},
            {{65535, 39321, 0}, {65535, 54484, 31097}},
        };
        std::unordered_map<QSColor, QSColor, QSColor::Hash> map;
        for (const auto& [from, to] : entries)
            map.emplace(from, to); // a repeated key keeps its first entry
        return map;
    }();
    return table;
}

// The grays are 8-bit values times 257: CC is 204, and 204 * 257 = 52428. ResetPredefinedColors
// gets its starting values from these initialisers.
struct PredefinedColors {
    QSColor black{0, 0, 0};
    QSColor white{65535, 65535, 65535};
    QSColor grayCC{52428, 52428, 52428};
    QSColor gray66{26214, 26214, 26214};
    QSColor grayDD{56797, 56797, 56797};
    QSColor grayA4{42148, 42148, 42148};
    QSColor gray88{34952, 34952, 34952};
    QSColor grayEC{60652, 60652, 60652};
    QSColor grayC6{50886, 50886, 50886};
    // Until the platform answers, selections are shown in a light blue.
    QSColor selection{46260, 54741, 65278};
};

// A constant table, constant-initialised like the named colours.
constinit PredefinedColors sPredefined;

} // namespace

// Nothing is clamped: 0.5 gives 32767, but 2.0 gives 131070, which IsValid refuses.
QSColor QSColor::FromUnitComponents(double red, double green, double blue) {
    return QSColor(static_cast<int32_t>(red * 65535), static_cast<int32_t>(green * 65535),
                   static_cast<int32_t>(blue * 65535));
}

void QSColor::GetUnitComponents(double& red, double& green, double& blue) const {
    red = mRed / 65535.0;
    green = mGreen / 65535.0;
    blue = mBlue / 65535.0;
}

// Opacity and night components stay as they were, so GetThemedColor still answers the earlier
// night look after this call.
void QSColor::SetRGB(int32_t red, int32_t green, int32_t blue) {
    mRed = red;
    mGreen = green;
    mBlue = blue;
}

// kNone lies one step above the scale at 65536, so it is accepted by name before the range test;
// kInvalid fails.
bool QSColor::IsValid() const {
    if (mRed == kNone.mRed && mGreen == kNone.mGreen && mBlue == kNone.mBlue)
        return true;
    // The cast turns a negative component into a very large number, so one comparison tests both
    // ends of the range.
    return static_cast<uint32_t>(mRed) <= 65535 && static_cast<uint32_t>(mGreen) <= 65535 &&
           static_cast<uint32_t>(mBlue) <= 65535;
}

// Gives empty text for kInvalid and a fixed placeholder for kNone; FromHexString turns both back
// into the same constants.
std::string QSColor::ToHexString() const {
    if (*this == kInvalid)
        return std::string();
    if (*this == kNone)
        return "#RRRRGGGGBBBB";
    const int32_t components[3] = {mRed, mGreen, mBlue};
    if (std::all_of(std::begin(components), std::end(components),
                    [](int32_t component) { return component >= 0 && component <= 0xFFFF; })) {
        // Every colour attribute of a saved document is written here: four digits each.
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // The string starts as 13 '#' characters and the loop overwrites all but the first. For
        // kRed, i = 5 picks green (25186, hexadecimal 6262), shifts it right by 8 and keeps the
        // low digit, 2; the whole text is "#EBEB62627B7B".
        std::string text(13, '#');
        for (size_t i = 0; i < 12; ++i)
            text[i + 1] = kDigits[(components[i / 4] >> (12 - 4 * (i % 4))) & 0xF];
        return text;
    }
    // A negative component prints as eight digits once cast to unsigned, so the longest text is 25
    // characters and fits.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "#%.4X%.4X%.4X", static_cast<unsigned>(mRed),
                  static_cast<unsigned>(mGreen), static_cast<unsigned>(mBlue));
    // Components outside the scale print more digits; the text keeps its 13-character form.
    return std::string(buffer).substr(0, 13);
}

// Accepts digits of either case, but the placeholder for kNone only in capitals. Anything
// malformed gives kInvalid, so callers can test the result instead of catching an error.
QSColor QSColor::FromHexString(const std::string& text) {
    if (text == "#RRRRGGGGBBBB")
        return kNone;
    // Every colour attribute of a document is read here, so the form is checked by hand.
    if (text.size() != 13 || text[0] != '#')
        return kInvalid;
    int32_t components[3] = {};
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        int32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return kInvalid;
        // Characters 1 to 4 go to red, 5 to 8 to green and 9 to 12 to blue; four digits cannot
        // exceed 65535.
        int32_t& component = components[(i - 1) / 4];
        component = component * 16 + digit;
    }
    const QSColor color(components[0], components[1], components[2]);
    // kBlack carries white night components, which a colour built from three zeros would not have,
    // so black read from text still turns white at night.
    if (color.mRed == 0 && color.mGreen == 0 && color.mBlue == 0)
        return kBlack;
    return color;
}

// Equality includes the opacity, so kRed at half opacity matches no entry and is answered as
// hexadecimal text.
std::string QSColor::GetName() const {
    for (const NamedColor& entry : NameTable()) {
        if (*this == *entry.color)
            return entry.name;
    }
    return ToHexString();
}

// Names are tried first, in any case; other text goes on unchanged to FromHexString, so unknown
// text ends as kInvalid.
QSColor QSColor::FromName(const std::string& text) {
    const auto& keys = KeyTable();
    const auto found = keys.find(UpperBytes(text));
    if (found != keys.end())
        return found->second;
    return FromHexString(text);
}

// The keys and their order must stay the same as in ReadFromStream.
QSOStream& QSColor::WriteToStream(QSOStream& stream) const {
    stream.WriteKeyedInt("Red", mRed);
    stream.WriteKeyedInt("Green", mGreen);
    stream.WriteKeyedInt("Blue", mBlue);
    return stream;
}

QSIStream& QSColor::ReadFromStream(QSIStream& stream) {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    stream.ReadKeyedInt("Red", red);
    stream.ReadKeyedInt("Green", green);
    stream.ReadKeyedInt("Blue", blue);
    // The values are stored without a range check; IsValid tells whether they lie on the scale.
    SetRGB(red, green, blue);
    return stream;
}

void QSStreamFieldReader::Color(QSColor& value) const {
    value.ReadFromStream(mStream);
}

void QSStreamFieldWriter::Color(const QSColor& value) const {
    value.WriteToStream(mStream);
}

// The night result has equal day and night components, so theming it again changes nothing; its
// opacity is 1.0. In other themes the colour comes back whole.
QSColor QSColor::GetThemedColor() const {
    if (QSThemes::The().GetCurrentThemeName() == QSThemes::kNightMode)
        return QSColor(mNightRed, mNightGreen, mNightBlue);
    return *this;
}

QSColor QSColor::ContrastingTextColor() const {
    if (*this == kNone)
        return kWhite;
    // The weights add up to 1000, so the luminance runs from 0 to 1. kRed gives about 0.56 and
    // gets white text; kYellow gives about 0.78 and gets black.
    const double luminance =
        (299 * (mRed / 65535.0) + 587 * (mGreen / 65535.0) + 114 * (mBlue / 65535.0)) / 1000;
    return luminance < 0.6 ? kWhite : kBlack;
}

// Multiplies component by component: white leaves the components unchanged and black makes them 0.
QSColor QSColor::Modulate(const QSColor& other) const {
    return QSColor(ScaleComponent(mRed, other.mRed / 65535.0),
                   ScaleComponent(mGreen, other.mGreen / 65535.0),
                   ScaleComponent(mBlue, other.mBlue / 65535.0));
}

// There is no upper limit: a component of 40000 scaled by 2 becomes 80000, off the scale.
QSColor QSColor::Scale(double factor) const {
    return QSColor(ScaleComponent(mRed, factor), ScaleComponent(mGreen, factor),
                   ScaleComponent(mBlue, factor));
}

QSColor QSColor::FromRGB8(int32_t red, int32_t green, int32_t blue) {
    return QSColor(FromRGB8Component(red), FromRGB8Component(green), FromRGB8Component(blue));
}

QSColor QSColor::FromDocumentColor(const QSColor& color) {
    if (gLegacyColorConversion) {
        const auto& table = LegacyTable();
        // Inside a legacy scope {65535, 0, 0} is found and becomes kRed; a colour without an entry
        // falls through to the plain copy.
        const auto found = table.find(color);
        if (found != table.end())
            return found->second;
    }
    // Building a new colour instead of returning the argument drops its opacity and night
    // components.
    return QSColor(color.mRed, color.mGreen, color.mBlue);
}

// Keeps the setting it replaces, so scopes may nest, and an inner one made with false suspends the
// conversion until it ends.
StLegacyColorConversion::StLegacyColorConversion(bool legacy)
    : mPrevious(std::exchange(gLegacyColorConversion, legacy)) {}

StLegacyColorConversion::~StLegacyColorConversion() {
    gLegacyColorConversion = mPrevious;
}

// Equal colours give equal text, as hashing requires. Colours on the scale that differ only in
// opacity share a hash and are told apart by equality.
std::size_t QSColor::Hash::operator()(const QSColor& color) const {
    return std::hash<std::string>()(color.ToHexString());
}

// Compares equal to kBlack but has black night components, so GetThemedColor leaves it black at
// night.
QSColor QSColor::Black() {
    return sPredefined.black;
}
QSColor QSColor::White() {
    return sPredefined.white;
}
QSColor QSColor::GrayCC() {
    return sPredefined.grayCC;
}
QSColor QSColor::Gray66() {
    return sPredefined.gray66;
}
QSColor QSColor::GrayDD() {
    return sPredefined.grayDD;
}
QSColor QSColor::GrayA4() {
    return sPredefined.grayA4;
}
QSColor QSColor::Gray88() {
    return sPredefined.gray88;
}
QSColor QSColor::GrayEC() {
    return sPredefined.grayEC;
}
QSColor QSColor::GrayC6() {
    return sPredefined.grayC6;
}

// Each platform answer is stored, so a call made while no platform object is installed gives the
// last one, or the initial light blue.
QSColor QSColor::SelectionColor() {
    if (QSPlatformColors* platform = QSAbstractSingleton<QSPlatformColors>::Instance())
        sPredefined.selection = platform->GetSelectedTextBackgroundColor();
    return sPredefined.selection;
}

void QSColor::ResetPredefinedColors() {
    // Saved because the assignment below would put the initial light blue back, losing the last
    // answer when no platform object is installed.
    const QSColor selection = sPredefined.selection;
    sPredefined = PredefinedColors();
    sPredefined.selection = selection;
    // Called for its side effect, which refreshes the stored selection colour; the result is not
    // needed.
    SelectionColor();
}
