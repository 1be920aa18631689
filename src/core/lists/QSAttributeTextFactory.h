// Makes the engine texts that the text-valued attributes of list items start with.
#pragma once

#include <memory>

class QSRozavText;
class QSSPScrapText;

// The text engine installs it into QSAbstractSingleton<QSAttributeTextFactory>; the core
// cannot build engine texts itself. Without it text values start empty.
class QSAttributeTextFactory {
public:
    virtual ~QSAttributeTextFactory() = default;
    // A new, empty engine text with the default font of new text values applied to its
    // selection (QSGetAttributeTextFontDesc of the text values).
    [[nodiscard]] virtual std::shared_ptr<QSRozavText> CreateText() = 0;
    // A new script scrap whose text is such a text.
    [[nodiscard]] virtual std::shared_ptr<QSSPScrapText> CreateScrapText() = 0;
};
