// What the board view keeps of a card it does not edit: the card view's last picture, drawn in
// place of the card, and the strips of the card that report where the pointer stands on it.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <QPixmap>

#include <vector>

// A strip of a card in board coordinates and the boundary location it reports (an edge, or 4
// for the whole card).
struct QKBoardTrackingArea {
    QSGenericRect<int> rect;
    int boundary = 0;
};

struct QKCachedItemBox {
    // Null until the card has been pictured.
    QPixmap picture;
    std::vector<QKBoardTrackingArea> trackingAreas;
};
