#include "sprint/QSSprintResult.h"

#include "core/base/QSTweetShare.h"

void QSSprintResult::Share() const {
    if (mShareService != kTwitter)
        return;
    QSTweetShare(mMessage, mLink).Share();
}
