// Makes the engine draw an engine record into a view's painter for the length of a drawing pass,
// through graphics that the swapper owns.
#pragma once

#include "enginetext/graphics/QSGraphicsSwapper.h"
#include "text/graphics/QSGraphics.h"

#include <QRectF>

#include <memory>

class QPainter;

namespace QKRozavUtils {

// Holds the graphics ahead of the base, which draws with them from its constructor on.
class QKOwnedGraphics {
protected:
    explicit QKOwnedGraphics(std::unique_ptr<QSGraphics> graphics);
    std::unique_ptr<QSGraphics> mOwnedGraphics;
};

class QKGraphicsSwapper : private QKOwnedGraphics, public QSGraphicsSwapper {
public:
    // Graphics over the painter, which stays active for the swapper's life, with the rectangle
    // as their bounds: the painter a view opened for drawing.
    QKGraphicsSwapper(mem_reference record, QPainter* painter, const QRectF& bounds);
    // Takes the graphics over; they must not be null.
    QKGraphicsSwapper(mem_reference record, std::unique_ptr<QSGraphics> graphics);
    ~QKGraphicsSwapper() override;

    QSGraphics& GetGraphics() const { return *mOwnedGraphics; }
};

} // namespace QKRozavUtils
