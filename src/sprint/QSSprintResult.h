// The result of a finished writing sprint: the message to post about it, a link to post after
// the message, and the service to post them on.
#pragma once

#include <cstdint>
#include <string>

class QSSprintResult {
public:
    // The one service there is; every other value means there is nothing to share.
    static constexpr int32_t kTwitter = 0;

    QSSprintResult(int32_t shareService, const std::string& message, const std::string& link)
        : mShareService(shareService), mMessage(message), mLink(link) {}

    const std::string& GetMessage() const { return mMessage; }

    // Posts the message and the link through the service; the record is left as it was, so it
    // can be shared again.
    void Share() const;

private:
    int32_t mShareService;
    std::string mMessage;
    std::string mLink;
};
