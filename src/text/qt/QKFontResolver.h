// The one place where a document's font family becomes a Qt font: the font mapping's
// substitution first, then the faces that draw the program's own families and the common ones.
#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <vector>

class QSFontSpec;

class QKFontResolver {
public:
    // The face FreeMono draws the script font with; it must be installed.
    static constexpr const char* kScriptFace = "FreeMono";

    // The family names that the program draws with faces of its own choosing: "Courier
    // Quillstone" and its two companions, and the common families the Free faces stand for.
    static const std::vector<std::string>& GetProgramFamilies();
    // The face family that draws a family name: the program's face for one of its families, the
    // name itself otherwise, for Qt's own match.
    static QString GetFaceFamily(const std::string& family);
    // The font that draws the family with the traits; its size is the caller's to set.
    static QFont ResolveFamily(const std::string& family, bool bold, bool italic);
    // The font of a font spec: its name after the font mapping's substitution, bold and italic
    // from its style; the interface font's name gives the application's font.
    static QFont ResolveSpec(const QSFontSpec& spec);
    // The family name that ResolveSpec draws the spec with, after the font mapping's
    // substitution; empty for the interface font, which is the application's.
    static std::string MappedFamily(const QSFontSpec& spec);

    // Raises a QSException that names the package to install when FreeMono does not resolve.
    static void CheckScriptFont();
    // Registers those of the application's font files that the folder holds; a missing one is
    // no error.
    static void RegisterApplicationFonts(const std::string& folder);
};
