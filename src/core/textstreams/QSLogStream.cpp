#include "core/textstreams/QSLogStream.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFileKind.h"
#include "core/prefs/QSPreference.h"
#include "core/textstreams/QSOTextStream.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsLoggingOn() {
    bool on = false;
    QSPreference().GetBool(QSPreferenceKeys::kQSLog, on);
    return on;
}

QSDirectory GetLogsFolder() {
    QSDirectory folder = QSAbstractSingleton<QSDirectoryFactory>::The()
                             .GetApplicationDataDirectory()
                             .GetSubdirectory("Logs");
    folder.Create();
    return folder;
}

} // namespace

void QSLog(const std::string& message) noexcept {
    try {
        if (!IsLoggingOn())
            return;
        // A plain static: the log file, made by the first message that is logged; a failed attempt
        // is tried again by the next one.
        static QSLogStream sLog;
        sLog.Log(message);
    } catch (...) {
        // Logging is diagnostic: its failure must never become the caller's.
    }
}

QSLogStream::QSLogStream() {
    const QSDirectory folder = GetLogsFolder();
    const std::string name = MakeFileName(GetTimeString());
    const QSFile file = folder.GetFile(name, QSFileKind::kText);
    // Appended to in place: a log replaces nothing, and every flushed line is in the file even
    // when the program ends without closing it. A second run within the same second adds to
    // the first one's file.
    mFileStream = std::make_unique<QSFileStream>(file, QSFileStream::kAppendMode);
    if (mFileStream->GetOpenError() != 0)
        throw QSFileException("open", file.GetSpec().GetPath(), mFileStream->GetOpenError());
    mTextStream = std::make_unique<QSOTextStream>(mFileStream.get());
}

QSLogStream::~QSLogStream() {
    // The text stream refers to the file stream, which writes out its window as it closes.
    mTextStream.reset();
    mFileStream.reset();
}

void QSLogStream::Log(const std::string& message) {
    mTextStream->WriteString(GetTimeString() + ": " + message);
    mTextStream->WriteLine("", true);
    mFileStream->Flush();
}

std::string QSLogStream::GetTimeString() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatTime(local);
}

std::string QSLogStream::FormatTime(const std::tm& time) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d",
                  kDays[std::clamp(time.tm_wday, 0, 6)], kMonths[std::clamp(time.tm_mon, 0, 11)],
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, 1900 + time.tm_year);
    return text;
}

std::string QSLogStream::MakeFileName(const std::string& timeString) {
    std::string stamp = timeString;
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    return "Quillstone 12 " + stamp + ".log";
}
