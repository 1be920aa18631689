/*
 * Runs the process-wide usage analytics session through starting, consent changes, event filtering
 * and termination by a signal, and checks the log it writes to disk. The fixture puts a temporary
 * folder, fake preferences and a recording sink under the session, so that a test can compare
 * whole sequences of calls. The termination test uses the log on disk instead and runs in a forked
 * child, because the signal ends that process and the file is what carries the result back. The
 * session outlives a single test, so the fixture stops it before its own members go away.
 */
#include "analytics/QSAnalyticsSession.h"

#include "analytics/QSAnalyticsSink.h"
#include "analytics/QSLocalAnalyticsLog.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Every call, as one text: the call's name and its arguments joined by "|".
class RecordingSink : public QSAnalyticsSink {
public:
    // Holds a reference to the fixture's vector, so the record can still be read after the session
    // has dropped its sink. The vector must outlive the sink.
    explicit RecordingSink(std::vector<std::string>& calls) : mCalls(calls) {}
    void Configure(const std::string& folder, const std::string& id, const std::string& name,
                   const std::string& host, int protocol) override {
        // Only the last part of the folder is kept, because the temporary path above it differs
        // from run to run.
        mCalls.push_back("configure|" + fs::path(folder).filename().string() + "|" + id + "|" +
                         name + "|" + host + "|" + std::to_string(protocol));
    }
    void SetProductData(const std::string& edition, const std::string& version,
                        const std::string& build) override {
        mCalls.push_back("product|" + edition + "|" + version + "|" + build);
    }
    void SetCustomProperty(int index, const std::string& value) override {
        mCalls.push_back("property|" + std::to_string(index) + "|" + value);
    }
    void Start() override { mCalls.push_back("start"); }
    void TrackEvent(const std::string& category, const std::string& name) override {
        mCalls.push_back("event|" + category + "|" + name);
    }
    void TrackEventText(const std::string& category, const std::string& name,
                        const std::string& text) override {
        mCalls.push_back("event|" + category + "|" + name + "|" + text);
    }
    void TrackException(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {
        // The arguments are dropped; what an exception record holds is checked against the log
        // file in the tests below.
        mCalls.push_back("exception");
    }
    void Stop() override { mCalls.push_back("stop"); }

private:
    std::vector<std::string>& mCalls;
};

class AnalyticsSessionTest : public ::testing::Test {
protected:
    AnalyticsSessionTest() {
        // Must be in place before a test starts the session, which asks the maker for its sink.
        QSAnalyticsSession::SetSinkMaker(
            [this] { return std::make_unique<RecordingSink>(mCalls); });
    }
    ~AnalyticsSessionTest() override {
        // Stopping comes first, while mCalls still exists to take the final "stop"; then the maker
        // goes, since it captures this fixture.
        StopUsageAnalytics();
        QSAnalyticsSession::SetSinkMaker(nullptr);
    }
    fs::path DataFolder() const { return mFolder.Path() / "user" / "Data"; }
    void SetConsent(std::optional<bool> consent) {
        // No value means that the user has not answered, which is kept apart from a stored false
        // by removing the key.
        if (consent)
            mPreferences.mValues[QSAnalyticsSession::kConsentKey] = *consent;
        else
            mPreferences.mValues.erase(QSAnalyticsSession::kConsentKey);
    }
    std::optional<bool> StoredConsent() {
        const auto found = mPreferences.mValues.find(QSAnalyticsSession::kConsentKey);
        if (found == mPreferences.mValues.end())
            return std::nullopt;
        // Throws std::bad_variant_access if something other than a bool was stored under the key,
        // which fails the test.
        return std::get<bool>(found->second);
    }

    // Declared before mFolders, which is built from its path; members are destroyed in reverse, so
    // the folder also outlives the fake factory.
    QSTemporaryFolder mFolder;
    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> mFolders{mFolder.Path()};
    FakePreferences mPreferences;
    std::vector<std::string> mCalls;
};
} // namespace

TEST_F(AnalyticsSessionTest, FirstStartRecordsNoPreviousVersionAndWritesTheVersionFile) {
    // Nothing is stored yet, so this also shows that a missing answer counts as enabled.
    EXPECT_TRUE(IsUsageAnalyticsEnabled());
    StartUsageAnalytics("Linux");
    EXPECT_TRUE(IsUsageAnalyticsRunning());
    EXPECT_EQ(mCalls, (std::vector<std::string>{
                          "configure|Data|6140927351|Quillstone|localhost|3",
                          "product|Linux|12.0.4|76.2", "property|1|NONE", "start"}));
    std::ifstream in(DataFolder() / "qs.cfg");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "PRODVERSION=12.0.4");

    // A second start changes nothing; the stop ends the sink once.
    StartUsageAnalytics("Linux");
    StopUsageAnalytics();
    StopUsageAnalytics();
    // Four calls from the first start, none from the second, one from the first stop and none from
    // the second make five.
    EXPECT_EQ(mCalls.size(), 5u);
    EXPECT_EQ(mCalls.back(), "stop");
}

TEST_F(AnalyticsSessionTest, AnEarlierInstallationIsTheCustomProperty) {
    // The earlier installation's folder lies beside "user", not inside it. The version in its
    // qs.cfg, 11.0.2, takes the place of NONE.
    fs::create_directories(mFolder.Path() / "Quillstone 11" / "Data");
    std::ofstream(mFolder.Path() / "Quillstone 11" / "Data" / "qs.cfg") << "PRODVERSION=11.0.2";
    // A stored product id replaces the default one that the first test sees in the configure call.
    mPreferences.mValues[QSUsageEvents::kProductIdKey] = std::string("42");
    StartUsageAnalytics("Linux");
    EXPECT_EQ(mCalls.at(0), "configure|Data|42|Quillstone|localhost|3");
    EXPECT_EQ(mCalls.at(2), "property|1|11.0.2");
}

TEST_F(AnalyticsSessionTest, AnUnmakeableDataFolderMeansNoSession) {
    // A regular file at that path keeps a directory of the same name from being created.
    std::ofstream(mFolder.Path() / "user" / "Data") << "a file where the folder goes";
    StartUsageAnalytics("Linux");
    EXPECT_FALSE(IsUsageAnalyticsRunning());
    EXPECT_TRUE(mCalls.empty());
}

// Each row gives the stored answer, whether a session runs and the new answer, then the calls,
// stored answer and running state expected afterwards.
TEST_F(AnalyticsSessionTest, ConsentTransitions) {
    struct Case {
        std::optional<bool> stored;
        bool running;
        bool on;
        std::vector<std::string> calls;
        std::optional<bool> storedAfter;
        bool runningAfter;
    };
    // Turning consent on starts a whole session before the "Tracking On" event, as an event needs
    // a running sink. Turning it off has the reverse order: the event goes out first, then the
    // stop.
    const std::vector<std::string> started = {"configure|Data|6140927351|Quillstone|localhost|3",
                                              "product|Linux|12.0.4|76.2", "property|1|NONE",
                                              "start", "event||Tracking On"};
    // The third row shows that agreeing while unanswered and running stores nothing, since nothing
    // changes; refusing in the same state, the last row, does store false.
    const Case cases[] = {
        {false, false, true, started, true, true},
        {false, false, false, {}, false, false},
        {std::nullopt, true, true, {}, std::nullopt, true},
        {true, true, true, {}, true, true},
        {true, true, false, {"event||Tracking Off", "stop"}, false, false},
        {std::nullopt, true, false, {"event||Tracking Off", "stop"}, false, false},
    };
    for (const Case& c : cases) {
        // Undoes what the row before left behind: the fifth row ends with false stored, yet the
        // sixth needs a session that starts. The row's own stored answer is set only after that.
        SetConsent(true);
        if (c.running)
            StartUsageAnalytics("Linux");
        SetConsent(c.stored);
        // Drops the calls of the preparing start, so that only those of the transition are
        // compared.
        mCalls.clear();
        SetUsageAnalyticsConsent(c.on);
        EXPECT_EQ(mCalls, c.calls) << c.on;
        EXPECT_EQ(StoredConsent(), c.storedAfter);
        EXPECT_EQ(IsUsageAnalyticsRunning(), c.runningAfter);
        // The first row ends with a running session, and the second expects none.
        StopUsageAnalytics();
    }
}

TEST_F(AnalyticsSessionTest, EventsOutsideTheSessionAreDropped) {
    // Stands in for the real lookup of the active window and focus; this pair gives the window
    // name "Script".
    ScopedFake<QSAnalyticsTracker, QSAnalyticsSessionTracker> tracker(
        [] { return QSAnalyticsSession::WindowClasses{"QKScriptWindow", "QKRozavTextView"}; });
    TrackAnalyticsEvent(QSUsageEvents::kEventUndo, "", "");
    StartUsageAnalytics("Linux");
    mCalls.clear();
    TrackAnalyticsEvent(QSUsageEvents::kEventAddTag, QSUsageEvents::kCategoryTags, "");
    TrackAnalyticsEvent(QSUsageEvents::kEventUndo, "", "text");
    // The window's name is appended to the event's, so InsertIn becomes InsertInScript.
    TrackAnalyticsEventInWindow(QSUsageEvents::kEventInsertIn, QSUsageEvents::kCategoryImage);
    SetUsageAnalyticsConsent(false);
    // The session has ended by now, so Redo must leave no trace after "stop".
    TrackAnalyticsEvent(QSUsageEvents::kEventRedo, "", "");
    EXPECT_EQ(mCalls, (std::vector<std::string>{"event|Tags|AddTag", "event||Undo|text",
                                                "event|Image|InsertInScript",
                                                "event||Tracking Off", "stop"}));
}

// A focus of QKRozavControl gives Board whatever the window. Otherwise the name is what stands
// between a leading QK and a trailing Window, so QKTitlePageWindow gives TitlePage, while
// QKWindow, with nothing between, and names with text before or after the pattern give an empty
// name.
TEST(QSAnalyticsWindowName, FromTheFocusThenTheWindowClass) {
    struct Case {
        const char* window;
        const char* focus;
        const char* name;
    };
    const Case cases[] = {
        {"QKScriptWindow", "QKRozavTextView", "Script"},
        {"QKScriptWindow", "QKRozavControl", "Board"},
        {"", "QKRozavControl", "Board"},
        {"QKTitlePageWindow", "", "TitlePage"},
        {"QKTextDocumentWindow", "", "TextDocument"},
        {"QKQuillstoneDocumentWindow", "", "QuillstoneDocument"},
        {"QKNSRavuzArazWindow", "", "NSRavuzAraz"},
        {"QKWindow", "", ""},
        {"QKScriptWindowController", "", ""},
        {"MyQKScriptWindow", "", ""},
        {"QDialog", "QLineEdit", ""},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSAnalyticsSession::WindowNameOf({c.window, c.focus}), c.name) << c.window;
}

namespace {
// Runs the body in a child process and answers how it ended: its exit status, or 1000 and the
// signal that ended it.
int RunInChild(const std::function<void()>& body) {
    // The child works on a copy of the memory, so what it changes in the fixture is not seen here;
    // only files and the exit status come back.
    const pid_t child = ::fork();
    if (child == 0) {
        // A body that returns was not ended by its signal, which 99 reports. _exit skips the exit
        // handlers and static destructors that belong to the parent's test run.
        body();
        ::_exit(99);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // Exit statuses stop at 255, so the offset keeps the two endings apart: exiting with status 15
    // gives 15, being killed by signal 15 gives 1015.
    return 1000 + WTERMSIG(status);
}
} // namespace

TEST_F(AnalyticsSessionTest, ATerminationIsRecordedAndEndsWithTheSignalNumber) {
    // Without a maker the session writes its log file, which the parent can read after the child
    // is gone.
    QSAnalyticsSession::SetSinkMaker(nullptr);
    const int status = RunInChild([] {
        StartUsageAnalytics("Linux");
        ::raise(SIGTERM);
    });
    // The child exits with the signal's number as its status; being killed by the signal would
    // give 1015.
    EXPECT_EQ(status, SIGTERM);
    std::ifstream in(DataFolder() / QSLocalAnalyticsLog::kLogName);
    const std::string log(std::istreambuf_iterator<char>(in), {});
    // The third field joins the platform name passed at the start with the signal number; the
    // empty field after it is the exception's last text.
    EXPECT_NE(log.find("\texception\tSignal Handler\t\tLinux: 15\t\n"), std::string::npos) << log;
    EXPECT_NE(log.rfind("\tstop\n"), std::string::npos);
    // A tab, four letters and a newline make the six characters, so nothing may follow the stop.
    EXPECT_EQ(log.substr(log.size() - 6), "\tstop\n");

    // After withdrawal the default action is back.
    const int withdrawn = RunInChild([] {
        StartUsageAnalytics("Linux");
        SetUsageAnalyticsConsent(false);
        ::raise(SIGTERM);
    });
    EXPECT_EQ(withdrawn, 1000 + SIGTERM);

    // A handler the program had before gets the signal after the record, and is back after
    // withdrawal.
    static constexpr int kEarlierHandlerStatus = 77;
    // The status 77 cannot be mistaken for 15, 99 or 1015, so it proves that this handler ran.
    const auto installEarlier = [] {
        struct sigaction earlier {};
        earlier.sa_handler = [](int) { ::_exit(kEarlierHandlerStatus); };
        sigemptyset(&earlier.sa_mask);
        ::sigaction(SIGTERM, &earlier, nullptr);
    };
    // The first child's log already holds such a record; with it removed, the one found below must
    // come from the next child.
    fs::remove(DataFolder() / QSLocalAnalyticsLog::kLogName);
    EXPECT_EQ(RunInChild([&] {
                  // Installed before the start, so that the session finds it when it puts its own
                  // handler in place.
                  installEarlier();
                  StartUsageAnalytics("Linux");
                  ::raise(SIGTERM);
              }),
              kEarlierHandlerStatus);
    std::ifstream again(DataFolder() / QSLocalAnalyticsLog::kLogName);
    // The earlier handler exits without returning, so the record must have been written before it
    // was called.
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(again), {}).find("\tLinux: 15\t"),
              std::string::npos);
    EXPECT_EQ(RunInChild([&] {
                  installEarlier();
                  StartUsageAnalytics("Linux");
                  StopUsageAnalytics();
                  ::raise(SIGTERM);
              }),
              kEarlierHandlerStatus);
}

TEST(QSLocalAnalyticsLog, WritesOneEscapedLinePerCallAndRolls) {
    QSTemporaryFolder folder;
    {
        // The block ends the log's life before its file is read.
        QSLocalAnalyticsLog log;
        // Nothing is written before Configure names the folder: the first line read back is the
        // configure line.
        log.TrackEvent("before", "configure");
        log.Configure(folder.Path().string(), "6140927351", "Quillstone", "localhost", 3);
        log.TrackEventText("", "Undo", "a\tb\nc\\d\x01");
        log.TrackException("Signal Handler", "", "Linux: 15", "one\ntwo\n");
        log.Stop();
    }
    std::istringstream lines(folder.ReadFile(QSLocalAnalyticsLog::kLogName));
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);)
        read.push_back(line.substr(line.find('\t') + 1));
    EXPECT_EQ(read, (std::vector<std::string>{
                        "configure\t6140927351\tQuillstone\tlocalhost\t3",
                        "event\t\tUndo\ta\\tb\\nc\\\\d\\x01",
                        "exception\tSignal Handler\t\tLinux: 15\tone\\ntwo\\n", "stop"}));
    // The line opens with the time, whose year comes first.
    EXPECT_EQ(folder.ReadFile(QSLocalAnalyticsLog::kLogName).substr(0, 2), "20");

    // A file of exactly kRollSize bytes is already full enough to be rolled.
    folder.WriteFile(QSLocalAnalyticsLog::kLogName,
                     std::string(QSLocalAnalyticsLog::kRollSize, 'x'));
    QSLocalAnalyticsLog log;
    log.Configure(folder.Path().string(), "1", "Quillstone", "localhost", 3);
    log.Start();
    // The old content moves whole to the ".1" file.
    EXPECT_EQ(fs::file_size(folder.Path() / "usage-events.log.1"),
              QSLocalAnalyticsLog::kRollSize);
    const std::string fresh = folder.ReadFile(QSLocalAnalyticsLog::kLogName);
    // Finding the configure line here shows that rolling comes before the first line is written,
    // not after it.
    EXPECT_NE(fresh.find("\tconfigure\t"), std::string::npos);
    EXPECT_NE(fresh.find("\tstart\n"), std::string::npos);
}

TEST(QSLocalAnalyticsLog, AMissingFolderWritesNothing) {
    QSTemporaryFolder folder;
    QSLocalAnalyticsLog log;
    log.Configure((folder.Path() / "missing").string(), "1", "Quillstone", "localhost", 3);
    log.Start();
    // The log does not create the folder it is given, and calls on it do no harm.
    EXPECT_EQ(QSEntryCount(folder.Path()), 0);
}
