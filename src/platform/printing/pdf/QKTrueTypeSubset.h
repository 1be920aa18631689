// The TrueType program a PDF file embeds for the glyphs it draws with a face.
#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

class QKTrueTypeFont;

// The glyphs whose outlines the program keeps: those drawn (by glyph index), glyph 0, and the
// glyphs that their composite glyphs are built of, however deep; every glyph when the face's
// licence forbids subsetting. Indexes past the face's glyphs are left out.
std::vector<bool> QKGlyphsKept(const QKTrueTypeFont& font, const std::vector<quint8>& drawn);

// The face's program with the outlines of the kept glyphs only: every glyph up to the last kept
// keeps its index and its advance, so that the PDF maps its codes to glyphs one for one; those
// not kept have no outline and no side bearing, and those after the last are left out. It
// holds the tables a PDF reader draws with ('head', 'hhea', 'hmtx', 'loca', 'glyf', 'maxp', and
// 'cvt ', 'fpgm', 'prep' when the face has them), with their checksums.
std::string QKTrueTypeSubset(const QKTrueTypeFont& font, const std::vector<bool>& kept);
