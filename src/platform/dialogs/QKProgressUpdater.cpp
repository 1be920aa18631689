#include "platform/dialogs/QKProgressUpdater.h"

#include "core/ui/QSProgressDialog.h"

QKProgressUpdater::QKProgressUpdater(DialogMaker makeDialog) : mMakeDialog(std::move(makeDialog)) {}

QKProgressUpdater::~QKProgressUpdater() = default;

void QKProgressUpdater::Show(const std::string& caption, bool /*flag1*/, int maximum,
                             bool /*flag2*/) {
    mDialog = mMakeDialog ? mMakeDialog() : nullptr;
    // Every window starts from its own beginning, or a second run's first step would be
    // counted from where the first run ended.
    mLastPosition = 0;
    if (mDialog)
        QSProgressInterface::StartProgress(*mDialog, caption, QSGenericRange<int>(0, maximum));
}

void QKProgressUpdater::Hide() {
    mDialog.reset();
}

void QKProgressUpdater::SetMessage(const std::string& message) {
    if (mDialog)
        mDialog->SetCaption(message);
}

void QKProgressUpdater::SetValue(int value) {
    if (!mDialog)
        return;
    const auto position = static_cast<uint32_t>(value);
    mDialog->Increment(static_cast<int>(position - mLastPosition));
    mLastPosition = position;
}
