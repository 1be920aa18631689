// Where the analytics session sends what it reports. The one implementation writes a log on this
// computer; tests record the calls.
#pragma once

#include <string>

class QSAnalyticsSink {
public:
    virtual ~QSAnalyticsSink() = default;

    virtual void Configure(const std::string& dataFolder, const std::string& productId,
                           const std::string& productName, const std::string& host,
                           int protocol) = 0;
    virtual void SetProductData(const std::string& edition, const std::string& version,
                                const std::string& build) = 0;
    virtual void SetCustomProperty(int index, const std::string& value) = 0;
    virtual void Start() = 0;
    // The category goes before the name, as the session receives them.
    virtual void TrackEvent(const std::string& category, const std::string& name) = 0;
    virtual void TrackEventText(const std::string& category, const std::string& name,
                                const std::string& text) = 0;
    virtual void TrackException(const std::string& className, const std::string& method,
                                const std::string& message, const std::string& stack) = 0;
    virtual void Stop() = 0;

    // A descriptor that a crash handler may write its record to with write(2) alone, open from
    // Configure until the sink is destroyed; -1 when the sink has none.
    virtual int GetCrashRecordDescriptor() const { return -1; }
};
