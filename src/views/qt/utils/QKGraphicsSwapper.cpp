/*
 * Redirects the drawing of an engine record into graphics that the swapper owns, either built over
 * a painter or handed in. The painter constructor delegates to the other one, which checks the
 * graphics before the base swapper gets a reference to them.
 */
#include "views/qt/utils/QKGraphicsSwapper.h"

#include "core/base/QSException.h"
#include "text/qt/QKGraphicsImp.h"

namespace QKRozavUtils {

namespace {
// Runs while the first base is initialised, so null graphics throw before the second base
// dereferences them.
std::unique_ptr<QSGraphics> Checked(std::unique_ptr<QSGraphics> graphics) {
    if (!graphics)
        throw QSException("A graphics swapper needs graphics to draw with", 0);
    return graphics;
}
} // namespace

QKOwnedGraphics::QKOwnedGraphics(std::unique_ptr<QSGraphics> graphics)
    : mOwnedGraphics(Checked(std::move(graphics))) {}

QKGraphicsSwapper::QKGraphicsSwapper(mem_reference record, QPainter* painter,
                                     const QRectF& bounds)
    : QKGraphicsSwapper(record, std::make_unique<QSGraphics>(
                                    std::make_shared<QKGraphicsImp>(painter, bounds))) {}

QKGraphicsSwapper::QKGraphicsSwapper(mem_reference record, std::unique_ptr<QSGraphics> graphics)
    : QKOwnedGraphics(std::move(graphics)), QSGraphicsSwapper(record, *mOwnedGraphics) {}

// The base gives the record its port back first; the graphics go after it.
QKGraphicsSwapper::~QKGraphicsSwapper() = default;

} // namespace QKRozavUtils
