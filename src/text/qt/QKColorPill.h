// The colour pill: the small rounded swatch of a colour that colour menus and lists show beside
// a colour's name.
#pragma once

#include "core/prefs/QSColor.h"

#include <QPixmap>

class QKColorPill {
public:
    // The pill's size in points.
    static constexpr int kSize = 12;

    // A rounded rectangle of the colour, outlined a little darker; the "None" colour gives an
    // empty pill. Each colour's pill is drawn once and the same pixmap answered after that.
    // Main thread only, as the menus that show it.
    static QPixmap PillWithColor(const QSColor& color);
};
