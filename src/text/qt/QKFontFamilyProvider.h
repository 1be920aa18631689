// The families the font table offers: Qt's installed families and the program's own, which the
// font resolution gives faces of their choosing.
#pragma once

#include "text/formats/QSFontFamilyProvider.h"

class QKFontFamilyProvider : public QSFontFamilyProvider {
public:
    // The program's families first, then Qt's that are not among them.
    std::vector<std::string> GetAvailableFontFamilies() const override;
};
