// The small square image of a colour that colour wells and colour menus show.
#pragma once

#include <QPixmap>

class QColor;

class QKColorSwatch {
public:
    static constexpr int kSide = 20;

    // A kSide by kSide square filled with the colour; an invalid colour (none) gives black.
    static QPixmap Make(const QColor& color);
};
