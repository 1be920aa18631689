// Font files assembled from tables, as a PDF file embeds them.
#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

class QKTrueTypeFont;

struct QKFontTable {
    std::string_view mTag;
    std::string_view mData;
};

// The file of the tables, given in the order of their tags: its version (0x00010000 for
// TrueType outlines, "OTTO" for CFF), the table directory, the tables padded to four bytes with
// their checksums, and the file's checksum adjustment in 'head'.
std::string QKFontFile(quint32 version, const std::vector<QKFontTable>& tables);

// Big-endian numbers put into font data, where the caller made room for them.
inline void QKPutFontUInt16(std::string& out, size_t at, quint32 value) {
    out[at] = char((value >> 8) & 0xff);
    out[at + 1] = char(value & 0xff);
}
inline void QKPutFontUInt32(std::string& out, size_t at, quint32 value) {
    QKPutFontUInt16(out, at, value >> 16);
    QKPutFontUInt16(out, at + 2, value & 0xffff);
}

// The whole OpenType program of a face with CFF outlines: 'CFF ' and the tables that describe
// it ('head', 'hhea', 'hmtx', 'maxp', and 'OS/2', 'cmap', 'name', 'post' when the face has them).
std::string QKOpenTypeProgram(const QKTrueTypeFont& font);
