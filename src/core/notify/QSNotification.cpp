/*
 * Reads the name and parameter from the message at each call, storing no copy.
 */
#include "core/notify/QSNotification.h"

#include "core/notify/QSMessage.h"

std::string QSNotification::GetName() const {
    return mMessage ? mMessage->GetName() : std::string();
}

std::string QSNotification::GetParam() const {
    return mMessage ? mMessage->GetParam() : std::string();
}
