/*
 * Passes the message and link to QSTweetShare, for Twitter alone.
 */
#include "sprint/QSSprintResult.h"

#include "sprint/QSTweetShare.h"

void QSSprintResult::Share() const {
    if (mShareService != kTwitter)
        return;
    QSTweetShare(mMessage, mLink).Share();
}
