// What a script window's tags reach of the navigator: after a tag action the Tags pane shows
// the new tags at once, while it shows.
#include "navigator/panes/QSNavTagsLink.h"

#include "navigator/window/QSNavBottomPaneController.h"
#include "navigator/window/QSNavigator.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/NavigatorFakes.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Is a bottom pane and a tags link at once, so the window can show it and the link can reach it.
// Only ReloadAll leaves a trace in the log.
class LoggingTagsPane : public QSNavBottomPaneController, public QSTagsPaneLink {
public:
    explicit LoggingTagsPane(std::vector<std::string>& log) : mLog(log) {}
    void RefreshData() override {}
    void ApplyChanges() override {}
    void CommitChanges() override {}
    void ApplyChangesTo(QSScriptPaneInterface*) override {}
    void ApplySettings(const QSScriptPaneInterface::TagSelection&) override {}
    void ReloadAll() override { mLog.push_back("reload tags"); }
    void SelectCategoryRow(int) override {}

private:
    // Borrowed from the test, so the log must outlive the pane.
    std::vector<std::string>& mLog;
};

// The pane reloads only when its tab is chosen and the window is visible; the table is rebuilt in
// all three cases.
TEST(QSNavTagsLinkTest, ATagActionReloadsTheTagsPaneAndTheTableWhileThePaneShows) {
    struct Case {
        const char* name;
        const char* tab;
        bool shown;
        bool reloaded;
    };
    const Case cases[] = {
        {"the Tags tab", "Tags", true, true},
        {"another tab", "Scenes", true, false},
        {"the window hidden", "Tags", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case so nothing carries over, and first, because the factory and the
        // pane both refer to it.
        std::vector<std::string> log;
        FakePreferences preferences;
        ScopedFake<QSDisplayMgr, FakeDisplays> displays;
        ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> factory{log};
        ScopedService<QSNavigator> navigator;
        auto& window = static_cast<FakeNavigatorWindow&>(*QSNavigator::The().GetNavigatorWindow());
        LoggingTagsPane pane(log);
        window.mShownPane = &pane;
        window.SelectTab(c.tab);
        window.mImp.mVisible = c.shown;
        // Drops what the setup may have logged, so only the refresh below is measured.
        log.clear();

        QSNavTagsLink().RefreshAfterTagging();
        EXPECT_EQ(log, c.reloaded ? std::vector<std::string>{"reload tags"}
                                  : std::vector<std::string>{});
        // This list is not cleared, so one entry means one rebuild since the window was made.
        EXPECT_EQ(window.mTableLog, std::vector<std::string>{"rebuild"});
    }
}

} // namespace
} // namespace qs::test
