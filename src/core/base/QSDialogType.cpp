#include "core/base/QSDialogType.h"

#include "core/base/QSException.h"

QSDialogType::QSDialogType(std::unique_ptr<QSDialogTypeImp> imp) : mImp(std::move(imp)) {
    // Every query reads the kind, so a kind without an implementation is refused up front.
    QS_ASSERT(mImp != nullptr);
}
