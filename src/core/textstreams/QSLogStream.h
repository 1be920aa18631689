// The diagnostic log: one file per run in the "Logs" folder of the application's data folder,
// written only while the preference "QSLOG" is on.
#pragma once

#include <ctime>
#include <memory>
#include <string>

class QSFileStream;
class QSOTextStream;

// Writes the message as one line of the log when "QSLOG" is on; otherwise does nothing and
// makes no file. Never throws: a log that cannot be written is no log.
void QSLog(const std::string& message) noexcept;

class QSLogStream {
public:
    // Makes the folder "Logs" when it is missing and a new file in it named after the current
    // time; throws when the folder or the file cannot be made.
    QSLogStream();
    virtual ~QSLogStream();
    QSLogStream(const QSLogStream&) = delete;
    QSLogStream& operator=(const QSLogStream&) = delete;

    // The time, ": ", the message and CR LF, flushed to the file at once.
    void Log(const std::string& message);

    // The current local time as asctime writes it, without its line end.
    static std::string GetTimeString();
    // asctime's form, with English names whatever the locale: "Mon Jan  5 09:07:03 2026".
    static std::string FormatTime(const std::tm& time);
    // "Quillstone 12 Mon Jan  5 09-07-03 2026.log" for that time string.
    static std::string MakeFileName(const std::string& timeString);

private:
    std::unique_ptr<QSFileStream> mFileStream;
    std::unique_ptr<QSOTextStream> mTextStream;
};
