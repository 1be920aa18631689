/*
 * Checks when a ruler change made by hand takes the ruler out of what a display mode restores as
 * it ends. A fake mode logs the controls it restores; the toggle reports a change and the mode is
 * then ended, so the log shows whether the ruler's entry survived. The preference for the ruler
 * decides what counts as a change.
 */
#include "views/qt/ruler/QKRulerToggle.h"

#include "core/prefs/QSPreference.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "views/modes/QSDisplayMode.h"
#include "views/modes/QSDisplayModeMgr.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A mode that hid the ruler and the toolbar, and logs what it restores as it ends.
class HidingMode : public QSDisplayMode {
public:
    // The entries keep a reference to the log, so the log has to outlive the mode's restoring.
    explicit HidingMode(std::vector<std::string>& log)
        : QSDisplayMode(std::list<Entry>{
              {"Ruler", [] {}, [&log] { log.push_back("Ruler"); }},
              {"Toolbar", [] {}, [&log] { log.push_back("Toolbar"); }},
          }) {}
    int GetModeId() const override { return 1; }
    void SaveState() override {}
};

TEST(QKRulerToggleTest, AChangeByHandKeepsTheModeFromRestoringTheRuler) {
    struct Case {
        const char* name;
        // A missing preference counts as shown. The ruler is restored when the reported state
        // equals the stored one: stored false and hidden keeps it, stored false and shown drops
        // it.
        std::optional<bool> stored;
        bool shown;
        bool restored;
    };
    const Case cases[] = {
        {"shown as the unreadable preference counts", std::nullopt, true, true},
        {"hidden against the unreadable preference", std::nullopt, false, false},
        {"hidden as stored", false, false, true},
        {"shown against the stored state", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each row, so no mode or dropped entry carries over.
        ScopedService<QSDisplayModeMgr> modes;
        if (c.stored)
            QSPreference().SetBool(QSPreferenceKeys::kRulerShown, *c.stored);
        else
            QSPreference().Remove(QSPreferenceKeys::kRulerShown);
        std::vector<std::string> log;
        QSDisplayModeMgr::The().Register(std::make_unique<HidingMode>(log));

        QKRulerToggle toggle;
        EXPECT_EQ(toggle.GetControlName(), "Ruler");
        toggle.RulerChanged(c.shown);
        // Ending the modes runs their restoring functions. It must happen here, while the log they
        // write to still exists.
        QSDisplayModeMgr::The().Unregister(QSDisplayModeMgr::kAllModes);

        std::vector<std::string> expected;
        if (c.restored)
            expected.push_back("Ruler");
        expected.push_back("Toolbar");
        // Sorting leaves the order of restoring open; the expected names are already in
        // alphabetical order.
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, expected);
    }
    // The preference would otherwise stay behind for later tests.
    QSPreference().Remove(QSPreferenceKeys::kRulerShown);
}

} // namespace
