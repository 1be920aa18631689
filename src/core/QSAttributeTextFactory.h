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
    // A new, empty engine text whose selection carries the list items' default font:
    // "Arial", 12 points, black text on white, every attribute valid.
    [[nodiscard]] virtual std::shared_ptr<QSRozavText> CreateText() = 0;
    // A new script scrap whose text is such a text.
    [[nodiscard]] virtual std::shared_ptr<QSSPScrapText> CreateScrapText() = 0;
};
