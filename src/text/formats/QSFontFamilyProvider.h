// What the font table needs of the platform: the names of the installed font families. The
// platform layer installs its implementation in the QSAbstractSingleton holder at start-up; with
// none installed the table is empty.
#pragma once

#include <string>
#include <vector>

class QSFontFamilyProvider {
public:
    virtual ~QSFontFamilyProvider() = default;
    // In the platform's order, as UTF-8. The script font that documents name by default
    // ("Courier Quillstone") is listed when the platform provides a face for it.
    virtual std::vector<std::string> GetAvailableFontFamilies() const = 0;
};
