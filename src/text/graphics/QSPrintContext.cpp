/*
 * Wraps a platform print context that is never null: the public constructor raises, while
 * ForPrintSpec substitutes a job that opens nothing.
 */
#include "text/graphics/QSPrintContext.h"

#include "core/base/QSException.h"
#include "core/ui/QSPrintSpec.h"
#include "text/graphics/QSNullPrintContextImp.h"

QSPrintContext::QSPrintContext(std::unique_ptr<QSPrintContextImp> imp) : mImp(std::move(imp)) {
    if (!mImp)
        throw QSException("A print job needs a print context", 0);
}

QSPrintContext QSPrintContext::ForPrintSpec(const QSPrintSpec& printSpec) {
    std::shared_ptr<QSPrintContextImp> imp = printSpec.CreatePrintContext();
    if (!imp)
        imp = std::make_shared<QSNullPrintContextImp>();
    // The Shared tag selects the private constructor, which has no null check of its own.
    return QSPrintContext(Shared{}, std::move(imp));
}

QSGraphics QSPrintContext::GetGraphics() {
    QSGraphics graphics = mImp->GetGraphics();
    graphics.SetOrigin(mImp->GetPageOffset());
    return graphics;
}

QSGenericRect<int> QSPrintContext::GetPageBounds() {
    // Only the size survives: a page at (18, 18) measuring 576 by 756 gives (0, 0, 576, 756).
    const QSGenericRect<int> page = mImp->GetPageRect();
    return {0, 0, page.width, page.height};
}
