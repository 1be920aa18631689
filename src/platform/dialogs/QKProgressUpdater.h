// The progress window of a long core operation driven through a progress updater: shown for the
// range 0 to the maximum, advanced by the growth of each new position.
#pragma once

#include "core/ui/QSProgressUpdater.h"

#include <cstdint>
#include <functional>
#include <memory>

class QSProgressDialog;

class QKProgressUpdater : public QSProgressUpdaterImp {
public:
    // Makes the window of each showing; the dialog factory's makes an ownerless progress window
    // without a Cancel button.
    using DialogMaker = std::function<std::unique_ptr<QSProgressDialog>()>;

    explicit QKProgressUpdater(DialogMaker makeDialog);
    ~QKProgressUpdater() override;

    // A new window for the range; the flags are not used.
    void Show(const std::string& caption, bool flag1, int maximum, bool flag2) override;
    void Hide() override;
    void SetMessage(const std::string& message) override;
    // Advances the window by the step from the last position (negative for a smaller one).
    void SetValue(int value) override;

    bool IsShown() const { return mDialog != nullptr; }

private:
    DialogMaker mMakeDialog;
    std::unique_ptr<QSProgressDialog> mDialog;
    uint32_t mLastPosition = 0;
};
