// A look into a CFF program (the outlines of an OpenType face drawn with PostScript curves), as
// far as a PDF reader goes to find a glyph in it.
#pragma once

#include <string_view>

// Whether the program holds together where a reader looks up glyphs: its header, the indexes of
// its names and top dictionaries, its glyphs, `glyphCount` of them, and for a CID-keyed program
// a charset giving each glyph its own index as CID, so that a page can show glyphs by index.
bool QKShowsGlyphsByIndex(std::string_view cff, int glyphCount);
