/*
 * Translates geometry, colours, scales, font names and mouse modifiers between the program's types
 * and the engine's. Engine points and rectangles put the vertical coordinate first and store edges
 * as 64-bit values, while the program's rectangles hold a position and a size in int. Scaling a
 * rectangle converts it to the engine's form, applies the record's own factor there and converts
 * it back.
 */
#include "enginetext/bridge/QSRozavConversions.h"

#include "core/events/QSMouseEvent.h"
#include "core/strings/QSStringUtils.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecordAccess.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int64_t kCommandModifier = 0x200;
constexpr int64_t kShiftModifier = 0x1;
constexpr int64_t kDoubleClickModifier = 0x2;
constexpr int64_t kTripleClickModifier = 0x4;

int64_t Numerator(int64_t scale) {
    // A scale packs a fraction into one value, numerator in the upper 16 bits and denominator in
    // the lower: 0x00030002 is 3/2.
    return (scale >> 16) & 0xFFFF;
}

int64_t Denominator(int64_t scale) {
    const int64_t denominator = scale & 0xFFFF;
    // A denominator of 0 is read as 1, which keeps the divisions below defined.
    return denominator == 0 ? 1 : denominator;
}

QSGenericRect<int> ScaledBy(mem_reference record, const QSGenericRect<int>& rect, bool inverse) {
    scale_factor scale;
    PgEngineGetScaling(record, &scale);
    // The engine takes a negated scale as the inverse, so one function serves both directions.
    if (inverse)
        scale.scale = -scale.scale;
    rectangle engineRect = ToRozavRect(rect);
    PgEngineScaleRect(&scale, nullptr, &engineRect);
    return FromRozavRect(engineRect);
}

} // namespace

co_ordinate ToRozavPoint(const QSGenericPoint<int>& point) {
    return co_ordinate{point.y, point.x};
}

QSGenericPoint<int> FromRozavPoint(const co_ordinate& point) {
    return {static_cast<int>(point.h), static_cast<int>(point.v)};
}

rectangle ToRozavRect(const QSGenericRect<int>& rect) {
    // The position is widened before the size is added, so a far edge beyond the int range does
    // not overflow.
    return rectangle{rect.y, rect.x, int64_t(rect.y) + rect.height, int64_t(rect.x) + rect.width};
}

QSGenericRect<int> FromRozavRect(const rectangle& rect) {
    return {static_cast<int>(rect.left), static_cast<int>(rect.top),
            static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)};
}

QSShape QSShapeFromRozavShape(mem_reference shape) {
    PgEngineLocked<rectangle> rects(shape);
    const int64_t count = rects.Count();
    // The first entry is the shape's bounds rather than a part of it, so it is left out here and
    // skipped below.
    if (count < 2)
        return {};
    return QSShapeFromRozavRects(rects.Get() + 1, static_cast<int>(count - 1));
}

QSShape QSShapeFromRozavRects(const rectangle* rects, int count) {
    QSShape result;
    for (int i = 0; i < count; ++i)
        result.AddRect(FromRozavRect(rects[i]));
    return result;
}

color_value ToRozavColor(const QSColor& color) {
    // A component off the 16-bit scale ("None" is one above it) is held at its nearer end, as
    // a platform colour would hold it, rather than wrapped round to the other.
    const auto component = [](int32_t value) {
        // For example, 65536 becomes 65535 here, where a bare cast would make it 0.
        return static_cast<uint16_t>(std::clamp<int32_t>(value, 0, 0xFFFF));
    };
    return color_value{component(color.GetRed()), component(color.GetGreen()),
                       component(color.GetBlue()), 0};
}

QSColor FromRozavColor(const color_value& color) {
    return QSColor(color.red, color.green, color.blue);
}

QSGenericRect<int> ScaleRozavRect(mem_reference record, const QSGenericRect<int>& rect) {
    return ScaledBy(record, rect, false);
}

QSGenericRect<int> UnscaleRozavRect(mem_reference record, const QSGenericRect<int>& rect) {
    return ScaledBy(record, rect, true);
}

int32_t ScaleRozavValue(mem_reference record, int32_t value) {
    scale_factor scale;
    PgEngineGetScaling(record, &scale);
    // A length, so scaled about 0 rather than about the origin of the record's factor.
    int64_t scaled = value;
    PgEngineScaleValue(scale.scale, 0, &scaled);
    return static_cast<int32_t>(scaled);
}

double RozavScaleToDouble(int64_t scale) {
    // A scale of 0 stands for no scaling, so it must not be read as a fraction with numerator 0.
    if (scale == 0)
        return 1.0;
    return static_cast<double>(Numerator(scale)) / static_cast<double>(Denominator(scale));
}

int32_t RozavScaleToPerMille(int64_t scale) {
    if (scale == 0)
        return 1000;
    // Multiplying first keeps the thousandths that integer division would lose: 3/2 gives 1500 and
    // 2/3 gives 666. The largest result, 65535000, fits in 32 bits.
    return static_cast<int32_t>(Numerator(scale) * 1000 / Denominator(scale));
}

std::string FontNameOf(const font_record& font) {
    constexpr int kCapacity = kPgFontNameUnits - 1;
    const uint16_t* units = font.name;
    int length = 0;
    // The flag tells which of two forms the name has: units up to a 0, or a length in the first
    // unit with the text after it.
    if (font.font_words[0] & kPgFontNameZeroTerminated) {
        while (length < kPgFontNameUnits && units[length] != 0)
            ++length;
    } else {
        // The stored length is held to what the array has room for, so a wrong one cannot lead the
        // read past its end.
        length = std::min<int>(units[0], kCapacity);
        ++units;
    }
    return QSStringUtils::FromU16String(std::u16string(units, units + length));
}

void SetFontNameOf(font_record& font, const std::string& name) {
    // The engine's bound on a length-prefixed name.
    constexpr size_t kCapacity = 62;
    std::u16string units = QSStringUtils::ToU16String(name);
    if (units.size() > kCapacity)
        units.resize(kCapacity);
    // Clearing the whole array first keeps the tail of a longer earlier name from staying behind
    // the new one.
    std::fill(std::begin(font.name), std::end(font.name), uint16_t(0));
    font.name[0] = static_cast<uint16_t>(units.size());
    std::copy(units.begin(), units.end(), font.name + 1);
    // FontNameOf goes by this flag; left set, it would read the length unit as the first
    // character.
    font.font_words[0] &= ~kPgFontNameZeroTerminated;
}

int64_t ToRozavModifiers(const QSMouseEvent& event) {
    int64_t modifiers = 0;
    if (event.IsCommandDown())
        modifiers |= kCommandModifier;
    if (event.IsShiftDown())
        modifiers |= kShiftModifier;
    // The click bits exclude each other, and a single click sets neither. Four clicks still count
    // as a triple, and a double click with shift gives 0x3.
    if (event.GetClickCount() == 2)
        modifiers |= kDoubleClickModifier;
    else if (event.GetClickCount() >= 3)
        modifiers |= kTripleClickModifier;
    return modifiers;
}
