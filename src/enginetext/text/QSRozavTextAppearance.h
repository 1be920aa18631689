// The look of one engine text, as the text's Appearance(): the theme it is drawn in and its
// colours, the leading of its lines, and the sample mode of a font preview.
#pragma once

#include "core/prefs/QSColor.h"

#include <string>

class QSRozavText;

class QSRozavTextAppearance {
public:
    explicit QSRozavTextAppearance(QSRozavText& text) : mText(text) {}
    QSRozavTextAppearance(const QSRozavTextAppearance&) = delete;
    QSRozavTextAppearance& operator=(const QSRozavTextAppearance&) = delete;

    // Pushes the background and text colours into the engine.
    void ApplyThemeColors();
    // Makes the named theme current, applies its colours and answers the theme it replaced.
    std::string ApplyTheme(const std::string& themeName);
    QSColor GetInvisiblesColor() const;
    // The document leading, as QSRozavData codes it.
    int GetLineHeightAdjustment() const;
    void SetLineHeightAdjustment(int code);
    void SetSampleTextMode(bool on);

private:
    QSRozavText& mText;
};
