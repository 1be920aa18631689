#include "text/graphics/QSPrintContext.h"

#include "core/base/QSException.h"

QSPrintContext::QSPrintContext(std::unique_ptr<QSPrintContextImp> imp) : mImp(std::move(imp)) {
    if (!mImp)
        throw QSException("A print job needs a print context", 0);
}

QSGraphics QSPrintContext::GetGraphics() {
    QSGraphics graphics = mImp->GetGraphics();
    graphics.SetOrigin(mImp->GetPageOffset());
    return graphics;
}

QSGenericRect<int> QSPrintContext::GetPageBounds() {
    const QSGenericRect<int> page = mImp->GetPageRect();
    return {0, 0, page.width, page.height};
}
