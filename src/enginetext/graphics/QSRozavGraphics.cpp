#include "enginetext/graphics/QSRozavGraphics.h"

#include "enginetext/graphics/QSGraphicsSwapper.h"
#include "enginetext/graphics/QSRozavGraphicsImp.h"
#include "enginetext/text/QSRozavText.h"

void QSRozavGraphics::DrawRozavText(QSRozavText& text, const QSGenericRect<int>& rect) {
    const QSGraphicsSwapper swapper(text.GetRozavRef(), *this);
    if (auto* rozav = dynamic_cast<QSRozavGraphicsImp*>(GetImp()))
        rozav->DrawRozavRef(text.GetRozavRef(), rect);
}
