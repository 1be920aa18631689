// Shares a message and a link on Twitter: opens the service's tweet composer in the user's web
// browser with the text filled in.
#pragma once

#include <string>

class QSTweetShare {
public:
    QSTweetShare(const std::string& message, const std::string& link)
        : mMessage(message), mLink(link) {}

    // Nothing for an empty message. The text is the message, then a blank and the link when
    // there is one, percent-encoded whole, so that an "&" or a "#" in it stays part of it.
    void Share() const;

private:
    std::string mMessage;
    std::string mLink;
};
