// A TrueType program made from the outlines a face draws its glyphs with, for a face whose own
// program is too large to embed for the few glyphs a document draws.
#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

class QKTrueTypeFont;
class QPainterPath;
class QRawFont;

// The 'glyf' data of a simple glyph drawing the outline, given as a raw font at a pixel size of
// its units per em gives it (in font units, y going down): cubic curves made quadratic within a
// quarter of a unit, points rounded to units, every contour closed. Empty for an outline without
// contours, and for one too large or of too many points for a glyph to hold.
std::string QKTrueTypeGlyph(const QPainterPath& outline);

// The TrueType program of the face's glyphs drawn (by glyph index) and glyph 0, their outlines
// taken from `outlines`, the face at a pixel size of its units per em: every glyph up to the last
// drawn keeps its index and the face's advance, those not drawn have no outline, and those after
// the last are left out. It holds 'glyf', 'head', 'hhea', 'hmtx', 'loca' and 'maxp'.
std::string QKTrueTypeFromOutlines(const QKTrueTypeFont& font, const QRawFont& outlines,
                                   const std::vector<quint8>& drawn);
