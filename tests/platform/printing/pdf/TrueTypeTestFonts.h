// The faces the PDF font tests embed, and copies of their data to damage.
#pragma once

#include "platform/printing/pdf/QKTrueTypeFont.h"

#include <QByteArray>
#include <QFile>
#include <QRawFont>

#include <gtest/gtest.h>

#include <set>
#include <string>

inline constexpr const char* kFreeMono = "/usr/share/fonts/truetype/freefont/FreeMono.ttf";
inline constexpr const char* kFreeSerifBold =
    "/usr/share/fonts/truetype/freefont/FreeSerifBold.ttf";
// Outlines in CFF, which a PDF embeds otherwise: the face that answers for "Courier", and another.
inline constexpr const char* kNimbusMono =
    "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf";
inline constexpr const char* kNimbusRomanBold =
    "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf";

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

// The tags of a font file's tables, once it is checked that each lies in the file at an offset
// of four bytes with its checksum, and that the file's checksum is adjusted by 'head'.
inline std::set<std::string> TablesOfFontFile(const std::string& program) {
    const auto sum = [&](size_t start, size_t length) {
        quint32 total = 0;
        std::string padded = program.substr(start, length);
        padded.append((4 - length % 4) % 4, '\0');
        for (size_t at = 0; at < padded.size(); at += 4)
            total += QKReadFontUInt32(padded, at);
        return total;
    };
    std::set<std::string> tags;
    if (program.size() < 12) {
        ADD_FAILURE() << "no table directory";
        return tags;
    }
    const size_t count = QKReadFontUInt16(program, 4);
    for (size_t i = 0; i < count; ++i) {
        const size_t record = 12 + i * 16;
        const std::string tag = program.substr(record, 4);
        tags.insert(tag);
        const quint32 offset = QKReadFontUInt32(program, record + 8);
        const quint32 length = QKReadFontUInt32(program, record + 12);
        SCOPED_TRACE(tag);
        EXPECT_EQ(offset % 4, 0u);
        if (size_t(offset) + length > program.size()) {
            ADD_FAILURE() << "past the end of the file";
            continue;
        }
        quint32 checksum = sum(offset, length);
        if (tag == "head")
            checksum -= QKReadFontUInt32(program, offset + 8);
        EXPECT_EQ(QKReadFontUInt32(program, record + 4), checksum);
    }
    EXPECT_EQ(program.size() % 4, 0u);
    EXPECT_EQ(sum(0, program.size()), 0xB1B0AFBAu);
    return tags;
}
