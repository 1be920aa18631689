/*
 * Asks the installed factory once, at construction, and rejects a null result because GetGraphics
 * dereferences the implementation unchecked.
 */
#include "text/graphics/QSOffscreenGraphics.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"

QSOffscreenGraphics::QSOffscreenGraphics(QSGraphics& target)
    : mImp(QSAbstractSingleton<QSOffscreenGraphicsFactory>::The().CreateOffscreenGraphicsImp(
          &target)) {
    if (!mImp)
        throw QSException("The offscreen graphics factory made nothing", 0);
}
