/*
 * Turns a font family name into a QFont in two steps. MappedFamily applies the font mapping's
 * substitution when there is a mapping, and GetFaceFamily then looks the result up in a constant
 * table of replacement faces. ResolveSpec joins both for a font spec, except for the interface
 * font, which skips them and takes the application's font. RegisterApplicationFonts and
 * CheckScriptFont prepare and check the faces that this relies on.
 */
#include "text/qt/QKFontResolver.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontSpec.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

namespace {
struct ProgramFamily {
    const char* mFamily;
    const char* mFace;
};

// Without these, fontconfig answers "Courier Quillstone" with a proportional sans. FreeSerif
// covers Devanagari and Tamil; CJK falls back through fontconfig.
constexpr ProgramFamily kProgramFamilies[] = {
    {QSFontMappingMgr::kScriptFontName, QKFontResolver::kScriptFace},
    {"Sans Devanagari Quillstone", "FreeSerif"},
    {"Sans Mono CJK Quillstone", "FreeMono"},
    {"Arial", "FreeSans"},
    {"Helvetica", "FreeSans"},
    {"Times", "FreeSerif"},
    {"Times New Roman", "FreeSerif"},
    // The glyphs of the controls a script draws beside its paragraphs.
    {"QSGlyphs", "FreeSans"},
};

// The font files the application registers at launch, in pairs.
constexpr const char* kApplicationFontFiles[] = {
    "Courier Quillstone Regular.ttf",
    "Courier Quillstone Bold.ttf",
    "Courier Quillstone Italic.ttf",
    "Courier Quillstone Bold Italic.ttf",
    "Sans Mono CJK Quillstone.otf",
    "Sans Mono CJK Quillstone Bold.otf",
    "Sans Devanagari Quillstone.otf",
    "Sans Devanagari Quillstone Bold.otf",
    "QSGlyphs.otf",
};
} // namespace

const std::vector<std::string>& QKFontResolver::GetProgramFamilies() {
    // A constant table, built once from the table of the program's own families.
    static const std::vector<std::string> sFamilies = [] {
        std::vector<std::string> families;
        for (const ProgramFamily& entry : kProgramFamilies)
            families.emplace_back(entry.mFamily);
        return families;
    }();
    return sFamilies;
}

QString QKFontResolver::GetFaceFamily(const std::string& family) {
    // The comparison is exact, including case: "Arial" gives FreeSans, while "arial" finds no
    // entry and is returned as it came. The first match wins, so a second entry for a name would
    // have no effect.
    const auto found =
        std::find_if(std::begin(kProgramFamilies), std::end(kProgramFamilies),
                     [&family](const ProgramFamily& entry) { return family == entry.mFamily; });
    if (found != std::end(kProgramFamilies))
        return QString::fromLatin1(found->mFace);
    return QString::fromStdString(family);
}

QFont QKFontResolver::ResolveFamily(const std::string& family, bool bold, bool italic) {
    QFont font(GetFaceFamily(family));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont QKFontResolver::ResolveSpec(const QSFontSpec& spec) {
    const bool bold = (spec.GetStyle() & QSFontSpec::kBold) != 0;
    const bool italic = (spec.GetStyle() & QSFontSpec::kItalic) != 0;
    if (spec.GetName() == QSFontSpec::DefaultGuiFont.GetName()) {
        // A copy of the application's font, so the changes stay local. Both traits are
        // overwritten, so a bold application font comes out plain when the spec is plain.
        QFont font = QGuiApplication::font();
        font.setBold(bold);
        font.setItalic(italic);
        return font;
    }
    return ResolveFamily(MappedFamily(spec), bold, italic);
}

std::string QKFontResolver::MappedFamily(const QSFontSpec& spec) {
    // PainterFor in QKGraphicsImp.cpp takes the empty name as the sign not to reuse a remembered
    // face.
    if (spec.GetName() == QSFontSpec::DefaultGuiFont.GetName())
        return {};
    if (QSFontMappingMgr* mapping = QSAbstractSingleton<QSFontMappingMgr>::Instance())
        return mapping->GetMappedFontName(spec.GetName());
    return spec.GetName();
}

void QKFontResolver::CheckScriptFont() {
    // Qt substitutes another font for a missing one, so asking for FreeMono proves nothing by
    // itself. QFontInfo reports the family that was matched, and a different name there reveals
    // the substitution.
    const QFontInfo resolved(QFont(QString::fromLatin1(kScriptFace)));
    if (resolved.family() != QLatin1String(kScriptFace))
        throw QSException("The script font FreeMono is not installed (it resolves to " +
                              resolved.family().toStdString() +
                              "); install the Debian package fonts-freefont-ttf",
                          0);
}

void QKFontResolver::RegisterApplicationFonts(const std::string& folder) {
    for (const char* name : kApplicationFontFiles) {
        const QString path = QString::fromStdString(folder) + '/' + QString::fromLatin1(name);
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}
