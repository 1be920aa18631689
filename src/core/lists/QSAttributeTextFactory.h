// Makes the engine texts that the text-valued attributes of list items start with.
#pragma once

#include <memory>

class QSFontDesc;
class QSRozavText;
class QSSPScrapText;

// The text engine installs it into QSAbstractSingleton<QSAttributeTextFactory>; the core
// cannot build engine texts itself. Without it text values start empty.
class QSAttributeTextFactory {
public:
    virtual ~QSAttributeTextFactory() = default;
    // A new, empty engine text with the font applied to its selection.
    [[nodiscard]] virtual std::shared_ptr<QSRozavText> CreateText(const QSFontDesc& font) = 0;
    // A new script scrap whose text is such a text.
    [[nodiscard]] virtual std::shared_ptr<QSSPScrapText>
    CreateScrapText(const QSFontDesc& font) = 0;

    // The font of new text values: "Arial", 12 points, plain, black on white, every
    // attribute valid. Built once, on first use.
    static const QSFontDesc& GetDefaultFontDesc();
};
