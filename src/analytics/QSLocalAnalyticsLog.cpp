/*
 * Turns each call on the sink into one line of a log file. Configure sets the path and opens the
 * file; the reporting calls then go through Append, which first rolls a full log, then builds the
 * line and writes it. They share one descriptor, and while it is -1, before Configure or after a
 * failed open, the calls do nothing. Stop only adds a line, and the destructor closes the file.
 */
#include "analytics/QSLocalAnalyticsLog.h"

#include "analytics/QSCrashRecord.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QSLocalAnalyticsLog::~QSLocalAnalyticsLog() {
    if (mFd >= 0)
        ::close(mFd);
}

void QSLocalAnalyticsLog::Configure(const std::string& dataFolder, const std::string& productId,
                                    const std::string& productName, const std::string& host,
                                    int protocol) {
    // Kept for RollIfFull, which renames and reopens the log by this path.
    mPath = dataFolder + "/" + kLogName;
    Open();
    Append("configure", {productId, productName, host, std::to_string(protocol)});
}

void QSLocalAnalyticsLog::SetProductData(const std::string& edition, const std::string& version,
                                         const std::string& build) {
    Append("product", {edition, version, build});
}

void QSLocalAnalyticsLog::SetCustomProperty(int index, const std::string& value) {
    Append("property", {std::to_string(index), value});
}

void QSLocalAnalyticsLog::Start() {
    Append("start", {});
}

void QSLocalAnalyticsLog::TrackEvent(const std::string& category, const std::string& name) {
    Append("event", {category, name});
}

void QSLocalAnalyticsLog::TrackEventText(const std::string& category, const std::string& name,
                                         const std::string& text) {
    // The same kind as an event without text, told apart by its third field. An empty category
    // still takes its place, as nothing between two tabs.
    Append("event", {category, name, text});
}

void QSLocalAnalyticsLog::TrackException(const std::string& className, const std::string& method,
                                         const std::string& message, const std::string& stack) {
    Append("exception", {className, method, message, stack});
}

void QSLocalAnalyticsLog::Stop() {
    Append("stop", {});
}

std::string QSLocalAnalyticsLog::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because a plain char may be negative from 0x80 up and would then count as a
        // control character. UTF-8 text passes unchanged, while 0x1B becomes "\x1B".
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                escaped += hex;
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

void QSLocalAnalyticsLog::Append(std::string_view kind,
                                 std::initializer_list<std::string_view> texts) {
    if (mFd < 0)
        return;
    RollIfFull();
    // Asked again because rolling may have failed to open the new log.
    if (mFd < 0)
        return;
    char time[24];
    // The arguments are evaluated before the string is built, so the buffer is filled by the time
    // it is copied.
    std::string line(time, QSCrashRecord::FormatUTCTime(std::time(nullptr), time));
    line += '\t';
    line += kind;
    for (const std::string_view text : texts) {
        line += '\t';
        line += Escape(text);
    }
    line += '\n';
    // One write, so that a line is never split by another writer of the log.
    QSCrashRecord::WriteAll(mFd, line.data(), line.size());
}

void QSLocalAnalyticsLog::RollIfFull() {
    struct stat status {};
    // The size is checked before a line is added, so a log of 1048575 bytes still takes one more
    // line and the next call rolls it. When the size cannot be read, the log goes on as it is.
    if (::fstat(mFd, &status) != 0 || static_cast<size_t>(status.st_size) < kRollSize)
        return;
    // The rename comes before Open, which would otherwise find the full log under the old name and
    // append to it.
    const std::string rolled = mPath + ".1";
    ::rename(mPath.c_str(), rolled.c_str());
    ::close(mFd);
    Open();
}

// Replaces mFd without closing it, so RollIfFull closes the old one first. Appending keeps the
// lines of earlier sessions.
void QSLocalAnalyticsLog::Open() {
    // The log is this user's alone, and a link put in its place is not followed.
    mFd = ::open(mPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}
