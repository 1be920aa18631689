/*
 * Runs the usage session as one process-wide sink and one set of crash handlers, both kept in
 * file-level holders. Starting checks consent, finds the data folder, records the version,
 * configures and starts the sink, and installs the handlers last, because they take their
 * descriptor from the sink. Stopping goes the other way, so that no handler is left with the
 * descriptor of a sink that has gone. Events from the tracker and the consent switch pass through
 * TrackSessionEvent, which drops them when there is no sink. The crash handler writes straight to
 * the descriptor.
 */
#include "analytics/QSAnalyticsSession.h"

#include "analytics/QSCrashRecord.h"
#include "analytics/QSLocalAnalyticsLog.h"
#include "analytics/QSProductVersion.h"
#include "analytics/SignalHandlerSet.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/prefs/QSPreference.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <execinfo.h>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A function-local static is built on first use, so a maker can be set even while other globals
// are still being constructed.
QSAnalyticsSession::SinkMaker& TheSinkMaker() {
    static QSAnalyticsSession::SinkMaker maker;
    return maker;
}

// The running session's sink; replacing it stops and ends the one before, also at exit.
class SinkHolder {
public:
    ~SinkHolder() { Reset(nullptr); }
    QSAnalyticsSink* Get() const { return mSink.get(); }
    // Stop comes before the assignment, which destroys the old sink, so the sink can still write
    // its last line. With no sink held, Reset(nullptr) does nothing, so stopping twice is
    // harmless.
    void Reset(std::unique_ptr<QSAnalyticsSink> sink) {
        if (mSink)
            mSink->Stop();
        mSink = std::move(sink);
    }

private:
    std::unique_ptr<QSAnalyticsSink> mSink;
};

SinkHolder gSink;

// What the crash handler reads: set only while the handlers are installed, before they are
// and after they go, so that the handler never sees a half-made state.
std::atomic<int> gCrashFd{-1};
std::atomic<const SignalHandlerSet*> gCrashHandlers{nullptr};

void CrashSignalHandler(int signal);

class HandlerSetHolder {
public:
    ~HandlerSetHolder() { Reset(nullptr); }
    bool IsSet() const { return mSet != nullptr; }
    // Both globals are emptied before the old set is destroyed. For a new set the descriptor is
    // stored before the pointer, and the handler loads the pointer first, so a set that it can see
    // already has its descriptor. A sink without a descriptor leaves -1 here, and the handler then
    // writes no record.
    void Reset(std::unique_ptr<SignalHandlerSet> set) {
        gCrashHandlers.store(nullptr);
        gCrashFd.store(-1);
        mSet = std::move(set);
        if (mSet) {
            gCrashFd.store(gSink.Get() != nullptr ? gSink.Get()->GetCrashRecordDescriptor() : -1);
            gCrashHandlers.store(mSet.get());
        }
    }

private:
    std::unique_ptr<SignalHandlerSet> mSet;
};

// Defined after gSink and therefore destroyed before it at exit, while the sink still exists.
HandlerSetHolder gHandlers;

// SIGTERM is among them, so a plain request to terminate also leaves an exception record.
const std::map<int, SignalHandlerSet::Handler>& CrashSignals() {
    static const std::map<int, SignalHandlerSet::Handler> signals = {
        {SIGTERM, &CrashSignalHandler}, {SIGFPE, &CrashSignalHandler},
        {SIGILL, &CrashSignalHandler},  {SIGSEGV, &CrashSignalHandler},
        {SIGABRT, &CrashSignalHandler}, {SIGBUS, &CrashSignalHandler}};
    return signals;
}

void WriteText(int fd, const char* text) {
    size_t length = 0;
    while (text[length] != '\0')
        ++length;
    QSCrashRecord::WriteAll(fd, text, length);
}

// Runs on whichever thread took the signal: only write(2), backtrace and _exit. The record is an
// "exception" line whose stack follows on lines of its own, then the "stop" line.
void CrashSignalHandler(int signal) {
    const SignalHandlerSet* handlers = gCrashHandlers.load();
    const int fd = gCrashFd.load();
    if (handlers != nullptr && fd >= 0) {
        char time[24];
        char number[16];
        // The same text serves both lines, so the exception and the stop carry one time.
        const size_t timeLength = QSCrashRecord::FormatUTCTime(std::time(nullptr), time);
        QSCrashRecord::WriteAll(fd, time, timeLength);
        WriteText(fd, "\texception\t");
        WriteText(fd, QSAnalyticsSession::kCrashClassName);
        // The two tabs leave the method empty, which keeps the order of texts that TrackException
        // has: signal 11 gives "Signal Handler", nothing, "Linux: 11" and an empty stack.
        WriteText(fd, "\t\t");
        WriteText(fd, QSAnalyticsSession::kCrashMessagePrefix);
        QSCrashRecord::WriteAll(fd, number, QSCrashRecord::FormatInt(signal, number));
        WriteText(fd, "\t\n");
        void* frames[64];
        // Only the innermost 64 frames are kept; the array is on the stack because a handler must
        // not allocate.
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        QSCrashRecord::WriteAll(fd, time, timeLength);
        WriteText(fd, "\tstop\n");
    }
    // A handler installed before ours (a sanitizer's) has its turn after the record, with the
    // signal's own information: its action is put back and the signal raised again.
    if (handlers != nullptr) {
        const struct sigaction* previous = handlers->GetReplacedAction(signal);
        // SA_SIGINFO tells which of the two handler members is the valid one. SIG_DFL and SIG_IGN
        // count as no handler, and the process then ends at _exit with the signal number as its
        // status.
        const bool handled = previous != nullptr &&
                             ((previous->sa_flags & SA_SIGINFO) != 0
                                  ? previous->sa_sigaction != nullptr
                                  : previous->sa_handler != SIG_DFL &&
                                        previous->sa_handler != SIG_IGN);
        if (handled && ::sigaction(signal, previous, nullptr) == 0)
            ::raise(signal);
    }
    ::_exit(signal);
}

// An empty stored value counts as unset: the fallback is answered for it too.
std::string ReadSetting(const std::string& key, const std::string& fallback) {
    std::string value = fallback;
    QSPreference().GetString(key, value);
    return value.empty() ? fallback : value;
}

void WriteVersionFile(const fs::path& dataFolder) {
    try {
        QSAtomicFileWriter writer(QSFileSpec(dataFolder / QSProductVersion::kVersionFileName));
        const std::string line =
            std::string(QSProductVersion::kVersionKey) + "=" + QSProductVersion::kCurrent;
        writer.Write(line.data(), line.size());
        writer.Commit();
    } catch (const QSException&) {
        // The next start finds no earlier version; the session runs all the same.
    }
}
} // namespace

void QSAnalyticsSession::SetSinkMaker(SinkMaker maker) {
    TheSinkMaker() = std::move(maker);
}

// The focus is looked at first, so a board inside any window reports "Board". Otherwise
// "QKScriptWindow" gives "Script", while "QKWindow" gives an empty name, because the pattern wants
// at least one character in the middle.
std::string QSAnalyticsSession::WindowNameOf(const WindowClasses& classes) {
    if (classes.mFocus == "QKRozavControl")
        return "Board";
    static const std::regex pattern("QK(.+)Window");
    std::smatch match;
    if (std::regex_match(classes.mWindow, match, pattern))
        return match[1].str();
    return std::string();
}

bool IsUsageAnalyticsEnabled() {
    bool enabled = true;
    QSPreference().GetBool(QSAnalyticsSession::kConsentKey, enabled);
    return enabled;
}

bool IsUsageAnalyticsRunning() {
    return gSink.Get() != nullptr;
}

void StartUsageAnalytics(const std::string& edition) {
    if (!IsUsageAnalyticsEnabled() || gSink.Get() != nullptr)
        return;
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (folders == nullptr)
        return;
    fs::path applicationData;
    try {
        applicationData = folders->GetApplicationDataDirectory().GetSpec().GetPath();
    } catch (const QSException&) {
        return;
    }
    if (applicationData.empty())
        return;
    // Looked up before WriteVersionFile stores the current version, which could otherwise be taken
    // for the earlier one.
    const std::string previous =
        FindPreviousProductVersion(applicationData.parent_path().string());
    const fs::path dataFolder = applicationData / "Data";
    std::error_code error;
    fs::create_directories(dataFolder, error);
    // A folder that already exists is no error to create_directories, so later runs pass here as
    // the first does.
    const bool made = !error && fs::is_directory(dataFolder, error);
    WriteVersionFile(dataFolder);
    if (!made)
        return;

    // A maker that is set must answer a sink, since the result is dereferenced at once.
    std::unique_ptr<QSAnalyticsSink> sink = TheSinkMaker()
                                                ? TheSinkMaker()()
                                                : std::make_unique<QSLocalAnalyticsLog>();
    // Taken before the move, which leaves the local pointer empty; the object itself stays where
    // it is, now owned by gSink.
    QSAnalyticsSink& started = *sink;
    gSink.Reset(std::move(sink));
    started.Configure(dataFolder.string(),
                      ReadSetting(QSUsageEvents::kProductIdKey, QSUsageEvents::kDefaultProductId),
                      QSUsageEvents::kProductName,
                      ReadSetting(QSUsageEvents::kServiceHostKey,
                                  QSUsageEvents::kDefaultServiceHost),
                      3);
    started.SetProductData(edition, QSProductVersion::kCurrent, QSProductVersion::kBuild);
    started.SetCustomProperty(1, previous.empty() ? "NONE" : previous);
    started.Start();
    // backtrace loads its unwinder on first use, which a signal handler must not do.
    void* frame[1];
    ::backtrace(frame, 1);
    gHandlers.Reset(std::make_unique<SignalHandlerSet>(CrashSignals()));
}

void StopUsageAnalytics() {
    gHandlers.Reset(nullptr);
    gSink.Reset(nullptr);
}

void SetUsageAnalyticsConsent(bool on) {
    const bool current = IsUsageAnalyticsEnabled();
    if (on && !current) {
        // Stored first, because StartUsageAnalytics reads the preference and would return without
        // it.
        QSPreference().SetBool(QSAnalyticsSession::kConsentKey, true);
        StartUsageAnalytics(QSAnalyticsSession::kEdition);
        TrackSessionEvent(QSUsageEvents::kEventTrackingOn, std::string(), std::string());
    } else if (current && !on) {
        // Reported while the sink is still there; after StopUsageAnalytics the event would be
        // dropped.
        TrackSessionEvent(QSUsageEvents::kEventTrackingOff, std::string(), std::string());
        StopUsageAnalytics();
        QSPreference().SetBool(QSAnalyticsSession::kConsentKey, false);
    }
}

void TrackSessionEvent(const std::string& name, const std::string& category,
                       const std::string& text) {
    QSAnalyticsSink* sink = gSink.Get();
    if (sink == nullptr)
        return;
    // An event without text takes the shorter call, so the sink can tell it from one with text.
    // Both calls swap the order: the name comes first here, the category first in the sink.
    if (text.empty())
        sink->TrackEvent(category, name);
    else
        sink->TrackEventText(category, name, text);
}

void QSAnalyticsSessionTracker::TrackEvent(const std::string& name, const std::string& category,
                                           const std::string& text) {
    TrackSessionEvent(name, category, text);
}

// Calling an empty std::function throws, so a tracker without a reader answers an empty name
// instead.
std::string QSAnalyticsSessionTracker::GetCurrentWindowName() {
    return mReader ? QSAnalyticsSession::WindowNameOf(mReader()) : std::string();
}
