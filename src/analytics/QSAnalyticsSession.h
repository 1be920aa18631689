// The usage-analytics session: whether the writer consents, the start and stop of the session,
// the events while it runs and the record of a crash. It runs on the main thread; the session
// sends its calls to a sink, which writes the local usage log (nothing leaves the computer).
#pragma once

#include "core/base/QSAnalytics.h"

#include <functional>
#include <memory>
#include <string>

class QSAnalyticsSink;

namespace QSAnalyticsSession {
// The consent preference, on when absent.
inline constexpr const char* kConsentKey = "TrackerBird logging enable";
// The edition this program reports.
inline constexpr const char* kEdition = "Linux";
// The name of the crash's record and the start of its message, before the signal number.
inline constexpr const char* kCrashClassName = "Signal Handler";
inline constexpr const char* kCrashMessagePrefix = "Linux: ";

using SinkMaker = std::function<std::unique_ptr<QSAnalyticsSink>()>;
// Who makes the sink at each start; the local usage log unless set. Null puts that back.
void SetSinkMaker(SinkMaker maker);

// The class names the current window's name is taken from: the key window's and that of the
// widget with the focus inside it; empty texts when there is none.
struct WindowClasses {
    std::string mWindow;
    std::string mFocus;
};
using WindowClassReader = std::function<WindowClasses()>;

// The window name of usage events: "Board" while a board control has the focus, else what the
// window's class holds between "QK" and "Window" when it matches that pattern whole, else empty.
std::string WindowNameOf(const WindowClasses& classes);
} // namespace QSAnalyticsSession

bool IsUsageAnalyticsEnabled();
// Starts the session with the edition text when the writer consents and it is not running:
// reads the earlier version, writes the version file into the data folder, configures and
// starts the sink and installs the crash handlers. A data folder that cannot be made means no
// session for this run.
void StartUsageAnalytics(const std::string& edition);
// Takes the crash handlers away, then stops and ends the sink.
void StopUsageAnalytics();
// The writer's choice from the preferences: turning it on stores it, starts the session and
// reports "Tracking On"; turning it off reports "Tracking Off", stops the session and stores it.
// The same choice again does nothing.
void SetUsageAnalyticsConsent(bool on);
bool IsUsageAnalyticsRunning();

// The tracker that the windowed program installs: events go to the session while it runs, and
// the window name comes from the reader's class names.
class QSAnalyticsSessionTracker : public QSAnalyticsTracker {
public:
    explicit QSAnalyticsSessionTracker(QSAnalyticsSession::WindowClassReader reader)
        : mReader(std::move(reader)) {}
    void TrackEvent(const std::string& name, const std::string& category,
                    const std::string& text) override;
    std::string GetCurrentWindowName() override;

private:
    QSAnalyticsSession::WindowClassReader mReader;
};

// Reports the event to the running session; nothing while it is off.
void TrackSessionEvent(const std::string& name, const std::string& category,
                       const std::string& text);
