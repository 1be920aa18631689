#include "core/ui/QSChooseDirectoryDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSDialogFactory.h"

namespace {
constexpr int kCancelled = 1;
} // namespace

QSChooseDirectoryDialog::QSChooseDirectoryDialog(const QSDirectory& initialDirectory,
                                                 const std::string& title)
    : mInitialDirectory(initialDirectory),
      mImp(QSAbstractSingleton<QSDialogFactory>::The().CreateChooseDirectoryDialog(initialDirectory,
                                                                                   title)) {}

QSChooseDirectoryDialog::~QSChooseDirectoryDialog() = default;

int QSChooseDirectoryDialog::Run() {
    return mImp ? mImp->Run() : kCancelled;
}

QSDirectory QSChooseDirectoryDialog::GetDirectory() const {
    return mImp ? mImp->GetDirectory() : mInitialDirectory;
}
