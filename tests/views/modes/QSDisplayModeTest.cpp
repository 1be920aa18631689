/*
 * Exercises display modes, which run an apply action for each entry when they are made and the
 * restore actions when they end, and the manager that owns them by identifier, either for one
 * owner or for the application. LoggingMode writes both kinds of action to a log, so tests can
 * compare what ran and in which order. Follower is a setting that can leave a mode by name, which
 * withdraws its restore action. Each test starts with a fresh manager, and modes end by being
 * replaced, unregistered or destroyed.
 */
#include "views/modes/QSDisplayModeMgr.h"

#include "support/core/ScopedFake.h"
#include "views/modes/QSDisplayModeControlled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kDistractionFree = 1;
constexpr int kOther = 4;

// A mode whose changes write to a log: "apply <name>" and "restore <name>".
class LoggingMode : public QSDisplayMode {
public:
    // MakeEntries is static because it runs before the base class exists, when no member function
    // may be called on the object yet.
    LoggingMode(int id, std::vector<std::string>& log, const std::vector<std::string>& names)
        : QSDisplayMode(MakeEntries(log, names)), mId(id) {}

    int GetModeId() const override { return mId; }
    void SaveState() override {}

    static std::list<Entry> MakeEntries(std::vector<std::string>& log,
                                        const std::vector<std::string>& names) {
        std::list<Entry> entries;
        // The name is captured by copy because the actions outlive the list they are made from.
        // The log is captured by reference and has to outlive the mode, since the restore actions
        // write to it at the end.
        for (const std::string& name : names)
            entries.push_back({name, [&log, name] { log.push_back("apply " + name); },
                               [&log, name] { log.push_back("restore " + name); }});
        return entries;
    }

private:
    int mId;
};

class Follower : public QSDisplayModeControlled {
public:
    explicit Follower(std::string name) : mName(std::move(name)) {}
    // Has to equal the name of a mode's entry, as that is how the two are matched.
    std::string GetControlName() const override { return mName; }

private:
    std::string mName;
};

class QSDisplayModeTest : public ::testing::Test {
protected:
    std::unique_ptr<LoggingMode> Make(int id, const std::vector<std::string>& names) {
        return std::make_unique<LoggingMode>(id, mLog, names);
    }
    QSDisplayModeMgr& Mgr() { return QSDisplayModeMgr::The(); }

    // Unregister modes with named entries before a test ends. Members are destroyed in reverse
    // order, so mLog goes before the manager, and a restore action run after that would write to a
    // dead vector.
    ScopedService<QSDisplayModeMgr> mFreshMgr;
    std::vector<std::string> mLog;
    const int mWindow = 0;
    // An owner is just an address to tell windows apart; nothing reads the int behind it.
    const void* const mOwner = &mWindow;
};

} // namespace

TEST_F(QSDisplayModeTest, AModeAppliesWhenMadeAndRestoresWhenReplacedOrUnregistered) {
    Mgr().Register(mOwner, Make(kDistractionFree, {"Ruler"}));
    EXPECT_EQ(mLog, (std::vector<std::string>{"apply Ruler"}));

    // A second mode of the same identifier ends the first at once.
    Mgr().Register(mOwner, Make(kDistractionFree, {"Toolbar"}));
    // The new mode applies before the old one restores, because Make builds it as an argument,
    // before Register is even entered.
    EXPECT_EQ(mLog, (std::vector<std::string>{"apply Ruler", "apply Toolbar", "restore Ruler"}));
    EXPECT_EQ(Mgr().GetModeIds(mOwner), std::list<int>{kDistractionFree});

    Mgr().Unregister(mOwner, kDistractionFree);
    EXPECT_EQ(mLog.back(), "restore Toolbar");
    EXPECT_TRUE(Mgr().GetModeIds(mOwner).empty());
    EXPECT_FALSE(Mgr().IsModeOn(mOwner, kDistractionFree));
}

TEST_F(QSDisplayModeTest, UnregisteringTakesTheModesAskedForAndNoOthers) {
    struct Case {
        const char* name;
        int unregister;
        std::list<int> left;
    };
    const Case cases[] = {
        {"a mode the owner lacks", 7, {kDistractionFree, kOther}},
        {"one mode", kOther, {kDistractionFree}},
        {"all modes", QSDisplayModeMgr::kAllModes, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Registered second, kDistractionFree is still expected first in the list of identifiers.
        Mgr().Register(mOwner, Make(kOther, {}));
        Mgr().Register(mOwner, Make(kDistractionFree, {}));
        // The same identifier without an owner is a separate mode of the application. It must stay
        // on whatever the owner unregisters, even all modes.
        Mgr().Register(Make(kDistractionFree, {}));
        Mgr().Unregister(mOwner, c.unregister);
        EXPECT_EQ(Mgr().GetModeIds(mOwner), c.left);
        EXPECT_TRUE(Mgr().IsModeOn(kDistractionFree));
        // Both kinds are cleared, so the next case starts without modes.
        Mgr().Unregister(mOwner, QSDisplayModeMgr::kAllModes);
        Mgr().Unregister(QSDisplayModeMgr::kAllModes);
    }
}

TEST_F(QSDisplayModeTest, ModesOnAnywhereTellWindowsFromTheApplication) {
    struct Case {
        bool application;
        bool window;
        bool ownedAnswer;
        bool applicationAnswer;
    };
    // Asked with true, the manager answers for modes that have an owner; with false, for the
    // application's own. The two middle cases have one kind each and show that neither answers for
    // the other.
    const Case cases[] = {
        {false, false, false, false},
        {true, false, false, true},
        {false, true, true, false},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        if (c.application)
            Mgr().Register(Make(kDistractionFree, {}));
        if (c.window)
            Mgr().Register(mOwner, Make(kDistractionFree, {}));
        EXPECT_EQ(Mgr().IsModeOnAnywhere(kDistractionFree, true), c.ownedAnswer);
        EXPECT_EQ(Mgr().IsModeOnAnywhere(kDistractionFree, false), c.applicationAnswer);
        EXPECT_FALSE(Mgr().IsModeOnAnywhere(kOther, true));
        Mgr().Unregister(QSDisplayModeMgr::kAllModes);
        Mgr().Unregister(mOwner, QSDisplayModeMgr::kAllModes);
    }
}

TEST_F(QSDisplayModeTest, AFollowerThatDetachesKeepsItsSettingWhenTheModeEnds) {
    Mgr().Register(mOwner, Make(kDistractionFree, {"Ruler", "Toolbar"}));
    // Leaving takes just the "Ruler" entry out of the mode, so its restore line is missing below
    // while "Toolbar" is restored as usual.
    Follower("Ruler").DetachFromMode(mOwner, QSDisplayModeMgr::kAllModes);
    Mgr().Unregister(mOwner, kDistractionFree);
    EXPECT_EQ(mLog, (std::vector<std::string>{"apply Ruler", "apply Toolbar", "restore Toolbar"}));
}

TEST_F(QSDisplayModeTest, DetachingWhileTheModeIsTakenDownChangesNothing) {
    std::vector<std::string> restored;
    Mgr().Register(mOwner, Make(kDistractionFree, {}));
    // Whichever runs first tries to withdraw the other; both still run.
    Mgr().SetRestoreAction(mOwner, kDistractionFree, "Fullscreen", [&] {
        restored.push_back("Fullscreen");
        Follower("Toolbar").DetachFromMode(mOwner, kDistractionFree);
    });
    Mgr().SetRestoreAction(mOwner, kDistractionFree, "Toolbar", [&] {
        restored.push_back("Toolbar");
        Follower("Fullscreen").DetachFromMode(mOwner, kDistractionFree);
    });
    Mgr().Unregister(mOwner, kDistractionFree);
    // If a withdrawal took effect while the mode is ending, the second action would be lost and
    // the count would be 1. The order of the two is left open.
    EXPECT_EQ(restored.size(), 2u);
}

TEST_F(QSDisplayModeTest, ARestoreActionThatThrowsLeavesTheOthersToRun) {
    {
        LoggingMode mode(kDistractionFree, mLog, {"Ruler", "Toolbar"});
        // The restore actions run at the closing brace, as the mode is destroyed. The exception
        // has to be caught in there: one leaving a destructor ends the program by default.
        mode.SetRestoreAction("Fullscreen", [] { throw std::runtime_error("no screen"); });
    }
    // Two lines from applying and two from restoring. The restore lines are counted, not compared
    // in order, so the test doesn't depend on which action runs first.
    EXPECT_EQ(mLog.size(), 4u);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "restore Ruler"), 1);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(), "restore Toolbar"), 1);
}

TEST_F(QSDisplayModeTest, AnEmptyApplyActionThrowsAndAnEmptyRestoreActionWithdraws) {
    const std::list<QSDisplayMode::Entry> broken = {{"Ruler", {}, [] {}}};
    struct Mode : QSDisplayMode {
        using QSDisplayMode::QSDisplayMode;
        int GetModeId() const override { return kDistractionFree; }
        void SaveState() override {}
    };
    // Applying happens in the constructor, and calling an empty std::function throws
    // std::bad_function_call, so the mode is never made.
    EXPECT_THROW(Mode{broken}, std::bad_function_call);

    // The map form keeps the restore actions before it applies.
    int applied = 0;
    int restoredRuler = 0;
    {
        Mode mode({{"Ruler", [&] { ++applied; }}}, {{"Ruler", [&] { ++restoredRuler; }},
                                                    {"Toolbar", [] { FAIL(); }}});
        // "Toolbar" has a restore action but nothing to apply. The empty action takes it out
        // again, so the failing one must not run when the mode ends.
        mode.SetRestoreAction("Toolbar", {});
        EXPECT_EQ(applied, 1);
    }
    // Checked after the scope, since restoring happens when the mode is destroyed.
    EXPECT_EQ(restoredRuler, 1);
}
