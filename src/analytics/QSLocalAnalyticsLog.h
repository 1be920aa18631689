// The usage log on this computer: one line per call in "usage-events.log" in the data folder,
// "<UTC time>\t<kind>\t<text>\t<text>...", each text with its backslashes, tabs and line breaks
// escaped. Past 1 MiB the log moves to "usage-events.log.1" (replacing an older one) and a
// new log begins. Nothing is sent anywhere: the service host is written down, never contacted.
#pragma once

#include "analytics/QSAnalyticsSink.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

class QSLocalAnalyticsLog : public QSAnalyticsSink {
public:
    static constexpr const char* kLogName = "usage-events.log";
    static constexpr size_t kRollSize = 1024 * 1024;

    QSLocalAnalyticsLog() = default;
    ~QSLocalAnalyticsLog() override;
    QSLocalAnalyticsLog(const QSLocalAnalyticsLog&) = delete;
    QSLocalAnalyticsLog& operator=(const QSLocalAnalyticsLog&) = delete;

    // Opens the log in the data folder; a log that cannot be opened writes nothing.
    void Configure(const std::string& dataFolder, const std::string& productId,
                   const std::string& productName, const std::string& host,
                   int protocol) override;
    void SetProductData(const std::string& edition, const std::string& version,
                        const std::string& build) override;
    void SetCustomProperty(int index, const std::string& value) override;
    void Start() override;
    void TrackEvent(const std::string& category, const std::string& name) override;
    void TrackEventText(const std::string& category, const std::string& name,
                        const std::string& text) override;
    void TrackException(const std::string& className, const std::string& method,
                        const std::string& message, const std::string& stack) override;
    // Writes the stop line; the log stays open until the sink goes.
    void Stop() override;
    int GetCrashRecordDescriptor() const override { return mFd; }

    // The text as the log writes it: "\\" for a backslash, "\t", "\n" and "\r" for those
    // characters, and "\xHH" for the other control characters.
    static std::string Escape(std::string_view text);

private:
    void Append(std::string_view kind, std::initializer_list<std::string_view> texts);
    void RollIfFull();
    void Open();

    std::string mPath;
    int mFd = -1;
};
