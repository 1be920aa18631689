/*
 * Wraps the factory's cancellable display so that callers need no null checks of their own.
 */
#include "core/ui/QSProgressDialogHolder.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSProgressDialog.h"

QSProgressDialogHolder::QSProgressDialogHolder(const std::string& title,
                                               const std::string& caption) {
    if (QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance())
        mDialog = factory->CreateCancellableProgressDialog(caption, title, nullptr);
}

// Defaulted here because unique_ptr can delete the display only where QSProgressDialog is a
// complete type.
QSProgressDialogHolder::~QSProgressDialogHolder() = default;

void QSProgressDialogHolder::SetMessage(const std::string& message) {
    if (mDialog)
        mDialog->SetMessage(message);
}

// Without a display the answer is false, so an operation that polls this simply runs on.
bool QSProgressDialogHolder::IsCancelled() {
    return mDialog && mDialog->IsCancelled();
}
