/*
 * Posts notifications by name and reads from a table's log what QSDynamic makes the table do:
 * rebuild, update or select a row. The LoggingTable writes a line for each such call, and the log
 * is read right after the post, so the center has to deliver at once. Whether a notification
 * counts depends on the table being visible, on a document being opened, on the sender, and on the
 * active pane showing the table's script. The fixture sets up a visible table whose script is also
 * that of the active pane.
 */
#include "navigator/tables/QSDynamic.h"

#include "core/notify/QSNotificationCenter.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/navigator/NavigatorFakes.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

class QSDynamicTest : public EngineTextTest {
protected:
    // Table and pane share one script. Without that, the pane would count as showing another
    // script and no selection would follow it.
    QSDynamicTest() {
        mTable->mScript = &mScript.Script();
        mDisplays->mPane = &mPane;
    }

    // Takes the subject ahead of the parameter, while the center wants the parameter first.
    void Post(const std::string& name, QSSubject* subject = nullptr,
              const std::string& param = {}) {
        QSNotificationCenter::The().PostNotification(name, param, subject);
    }

    // The order of the members matters: the log is there before the table that writes to it, and
    // mDynamic comes last, so it starts to listen when all else is ready and is the first to go.
    std::vector<std::string> mTableLog;
    ScriptPlatformDocument mScript;
    FakeScriptPane mPane{&mScript.Script()};
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    std::shared_ptr<LoggingTable> mTable = std::make_shared<LoggingTable>(mTableLog);
    QSDynamic mDynamic{mTable};
};

TEST_F(QSDynamicTest, NothingReloadsTheTableWhileADocumentOpens) {
    Post("document is being opened");
    Post("Active Document Changed");
    Post("Buffered Script Changed Message");
    Post("document has finished opening");
    EXPECT_TRUE(mTableLog.empty());
    // The changes posted during opening are dropped, not saved up, and the end of opening causes
    // no reload of its own. This later change is the first to reach the table, which shows that
    // listening has resumed.
    Post("Scene Numbers Changed");
    EXPECT_EQ(mTableLog, (std::vector<std::string>{"rebuild", "select for pane"}));
}

// A rebuild walks the whole script: a closed navigator's tables wait for the filter that its
// showing posts to every table, and take the changes made meanwhile then.
TEST_F(QSDynamicTest, ATableOutOfSightIsRebuiltOnlyWhenTheNavigatorShowsIt) {
    mTable->mVisible = false;
    for (const char* change : {"Buffered Script Changed Message", "Scene Numbers Changed",
                               "Cast List Changed", "Navigator Update Filter"})
        Post(change, mTable.get());
    EXPECT_TRUE(mTableLog.empty());
    mTable->mVisible = true;
    Post("Navigator Update Filter", mTable.get());
    // Four notifications were passed over while the table was hidden, yet a single rebuild makes
    // up for them all.
    EXPECT_EQ(mTableLog, (std::vector<std::string>{"rebuild", "select for pane"}));
}

TEST_F(QSDynamicTest, TheFilterTextReachesEveryListeningTableLowerCased) {
    std::vector<std::string> otherLog;
    auto other = std::make_shared<LoggingTable>(otherLog, QSDynamicTable::kCharacters);
    QSDynamic otherDynamic(other);
    // The first table is the subject, but the filter belongs to the whole navigator, so the second
    // table must take it and rebuild as well. "Int" is stored as "int".
    Post("Navigator Update Filter", mTable.get(), "Int");
    EXPECT_EQ(mTable->GetFilterText(), "int");
    EXPECT_EQ(other->GetFilterText(), "int");
    EXPECT_EQ(mTableLog.front(), "rebuild");
    EXPECT_EQ(otherLog.front(), "rebuild");
}

TEST_F(QSDynamicTest, FollowsOnlyTheActivePaneOfItsOwnScriptInAVisibleWindow) {
    ScriptPlatformDocument another;
    FakeScriptPane otherPane{&another.Script()};
    // Shows the right script but is not the pane the display manager calls active, so its
    // selection is passed over.
    FakeScriptPane inactive{&mScript.Script()};
    Post("Buffered Selected Scene Changed Message", &inactive);
    EXPECT_TRUE(mTableLog.empty());
    Post("Pane Activated", &otherPane);
    EXPECT_TRUE(mTableLog.empty());
    // A pane without a script matches no table and must not cause a failure either.
    FakeScriptPane noScript;
    Post("Pane Activated", &noScript);
    EXPECT_TRUE(mTableLog.empty());
    mTable->mVisible = false;
    Post("Buffered Selected Scene Changed Message", &mPane);
    EXPECT_TRUE(mTableLog.empty());
    mTable->mVisible = true;
    Post("Buffered Selected Scene Changed Message", &mPane);
    // Following the pane moves the selection only; the rows are not rebuilt for it.
    EXPECT_EQ(mTableLog, (std::vector<std::string>{"select for pane"}));
}

TEST_F(QSDynamicTest, EachNameDoesWhatItsRowSays) {
    std::vector<std::string> otherLog;
    // Has no QSDynamic of its own. It serves as a sender whose sort must not concern the table
    // under test.
    LoggingTable otherTable(otherLog);
    struct Case {
        const char* name;
        QSSubject* subject;
        const char* param;
        std::vector<std::string> expected;
    };
    // An update line ends with the parameter, so "Scene Color Changed" with an empty one leaves a
    // space at the end. Changes to single scenes or notes update the table, while cast list and
    // tag changes rebuild it.
    const Case cases[] = {
        {"Select ScriptNote", nullptr, "", {"select"}},
        {"Navigator Selected Scene", nullptr, "", {"select"}},
        {"Did Show ScriptNote Dialog", nullptr, "", {"select"}},
        {"Table Sort Changed", &otherTable, "", {}},
        {"Table Sort Changed", mTable.get(), "", {"select for pane"}},
        {"scene properties changed", nullptr, "12",
         {"update scene properties changed 12", "select for pane"}},
        {"Scene Color Changed", nullptr, "", {"update Scene Color Changed ", "select for pane"}},
        {"Script Note Data Updated", nullptr, "3",
         {"update Script Note Data Updated 3", "select for pane"}},
        {"Cast List Changed", nullptr, "", {"rebuild", "select for pane"}},
        {"Tag Manager Data Changed", nullptr, "", {"rebuild", "select for pane"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mTableLog.clear();
        Post(c.name, c.subject, c.param);
        EXPECT_EQ(mTableLog, c.expected);
    }
}

TEST_F(QSDynamicTest, StopsListeningWhenDestroyed) {
    {
        std::vector<std::string> log;
        auto table = std::make_shared<LoggingTable>(log);
        // Registers with the center and is destroyed at the end of the block, together with its
        // table and log. Were it still registered, the post below would reach destroyed objects.
        QSDynamic dynamic(table);
    }
    Post("Cast List Changed");
    // The two entries, a rebuild and a selection, come from the fixture's own table, which is
    // still listening.
    EXPECT_EQ(mTableLog.size(), 2U);
}

} // namespace
} // namespace qs::test
