// The faces the PDF font tests embed, and copies of their data to damage.
#pragma once

#include "platform/printing/pdf/QKTrueTypeFont.h"

#include <QByteArray>
#include <QFile>
#include <QRawFont>

#include <string>

inline constexpr const char* kFreeMono = "/usr/share/fonts/truetype/freefont/FreeMono.ttf";
inline constexpr const char* kFreeSerifBold =
    "/usr/share/fonts/truetype/freefont/FreeSerifBold.ttf";
// Outlines in CFF, which a PDF embeds otherwise.
inline constexpr const char* kNimbusSans =
    "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";

inline QByteArray FontFileData(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QKTrueTypeFont::TableReader TablesOf(const QRawFont& font) {
    return [font](std::string_view tag) {
        const QByteArray table = font.fontTable(std::string(tag).c_str());
        return std::string(table.constData(), size_t(table.size()));
    };
}

// The glyph drawing the character in the font.
inline quint32 GlyphOf(const QRawFont& font, char32_t character) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}
