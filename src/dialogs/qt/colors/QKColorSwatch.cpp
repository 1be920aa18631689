/*
 * Fills the whole pixmap, as Qt leaves a new one's pixels uninitialised.
 */
#include "dialogs/qt/colors/QKColorSwatch.h"

#include <QColor>

QPixmap QKColorSwatch::Make(const QColor& color) {
    QPixmap swatch(kSide, kSide);
    swatch.fill(color.isValid() ? color : QColor(Qt::black));
    return swatch;
}
