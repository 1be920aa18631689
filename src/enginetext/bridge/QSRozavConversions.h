// Conversions between the core's values (points, rectangles, shapes, colours, scales, mouse
// modifiers) and the engine's records.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/prefs/QSColor.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineStyles.h"
#include "text/regions/QSShape.h"

#include <cstdint>
#include <string>

class QSMouseEvent;
struct font_record;

// A 64-bit engine value cut to the 32-bit range, at its nearest end.
inline int32_t QSClampToInt(int64_t value) {
    return static_cast<int32_t>(value < INT32_MIN   ? INT32_MIN
                                : value > INT32_MAX ? INT32_MAX
                                                    : value);
}

// The engine keeps the vertical coordinate first.
co_ordinate ToRozavPoint(const QSGenericPoint<int>& point);
// 64-bit engine values are cut to 32 bits on the way back.
QSGenericPoint<int> FromRozavPoint(const co_ordinate& point);
rectangle ToRozavRect(const QSGenericRect<int>& rect);
QSGenericRect<int> FromRozavRect(const rectangle& rect);

// The rectangles of an engine shape, whose first record is the bounds of the others.
QSShape QSShapeFromRozavShape(mem_reference shape);
QSShape QSShapeFromRozavRects(const rectangle* rects, int count);

// The engine's colours carry the 16-bit components; the engine keeps no opacity, so the
// colour that comes back is opaque. "None" becomes white, the engine's colour of no highlight.
color_value ToRozavColor(const QSColor& color);
QSColor FromRozavColor(const color_value& color);

// By the record's scale factor; Unscale applies its inverse.
QSGenericRect<int> ScaleRozavRect(mem_reference record, const QSGenericRect<int>& rect);
QSGenericRect<int> UnscaleRozavRect(mem_reference record, const QSGenericRect<int>& rect);
int32_t ScaleRozavValue(mem_reference record, int32_t value);

// An engine scale packs its numerator in bits 16-31 and its denominator in bits 0-15; 0 is
// unscaled and a denominator of 0 counts as 1.
double RozavScaleToDouble(int64_t scale);
int32_t RozavScaleToPerMille(int64_t scale);

// The name of an engine font record, length-prefixed or zero-terminated, as UTF-8.
std::string FontNameOf(const font_record& font);
// Length-prefixed, cut to the engine's 62 units.
void SetFontNameOf(font_record& font, const std::string& name);

// The engine's click modifiers: 0x200 with Command, 1 with Shift, 2 for a double click and 4
// for three or more clicks.
int64_t ToRozavModifiers(const QSMouseEvent& event);
