/*
 * Draws an engine text into this graphics by redirecting the text's record.
 */
#include "enginetext/graphics/QSRozavGraphics.h"

#include "enginetext/bridge/QSRozavWrapper.h"
#include "enginetext/graphics/QSGraphicsSwapper.h"
#include "enginetext/graphics/QSRozavGraphicsImp.h"

void QSRozavGraphics::DrawRozavText(QSRozavWrapper& text, const QSGenericRect<int>& rect) {
    // Must outlive the drawing call, since its destructor gives the record its port back.
    const QSGraphicsSwapper swapper(text.GetRozavRef(), *this);
    if (auto* rozav = dynamic_cast<QSRozavGraphicsImp*>(GetImp()))
        rozav->DrawRozavRef(text.GetRozavRef(), rect);
}
