/*
 * Checks the two things a session adds to a text: a mouse listener around the pane's own, and a
 * caret hook in the engine's record. The first test needs no session: a logging delegate and a
 * logging pane listener write to one vector, so their calls can be compared in order. The second
 * starts a real session from the fixture and looks at a writer's display and text while it runs
 * and after it ends.
 */
#include "CollabEditFixture.h"

#include "collabedit/QSCollabRozavMouseListener.h"
#include "collabedit/carets/QSCollabCaretHooks.h"
#include "core/events/QSMouseEvent.h"
#include "engine/record/PgEngineRecord.h"

namespace qs::test {
namespace {

// Notes what reaches it, in order, into a log it shares.
class LoggingListener : public QSMouseListener {
public:
    explicit LoggingListener(std::vector<std::string>& log) : mLog(log) {}
    bool MouseDown(const QSMouseEvent&) override {
        mLog.push_back("pane down");
        return true;
    }
    void MouseUp(const QSMouseEvent&) override { mLog.push_back("pane up"); }
    void MouseDragged(const QSMouseEvent&) override { mLog.push_back("pane drag"); }

private:
    std::vector<std::string>& mLog;
};

class LoggingDelegate : public QSSPTextLocalCommandDelegate {
public:
    explicit LoggingDelegate(std::vector<std::string>& log) : mLog(log) {}
    void WillTrackMouse() override { mLog.push_back("pause"); }
    void DidTrackMouse() override { mLog.push_back("resume"); }

private:
    std::vector<std::string>& mLog;
};

// The record is locked only while the hook is read; the returned pointer is a copy that can be
// compared later.
pg_cursor_proc CaretHookOf(QSSPText& text) {
    PgEngineRecordLock rec(text.GetRozavRef());
    return rec->hooks.cursor_hook;
}

class CollabSessionHooksTest : public CollabEditTest {};

TEST_F(CollabSessionHooksTest, APressAndAReleasePauseAndResumeOnceAroundThePanesOwnListener) {
    std::vector<std::string> log;
    LoggingDelegate delegate(log);
    ScriptPlatformDocument document;
    QSSPText& text = *document.Script().GetSPText();
    QSSPTextCommandDelegate* own = text.GetCommandDelegate();
    text.SetCommandDelegate(&delegate);
    QSCollabRozavMouseListener listener(text);
    listener.SetPaneListener(std::make_shared<LoggingListener>(log));
    const QSMouseEvent event;
    EXPECT_TRUE(listener.MouseDown(event));
    listener.MouseDragged(event);
    listener.MouseUp(event);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "pane down", "pane drag", "pane up",
                                             "resume"}));
    // The text gets its own delegate back before the document is destroyed.
    text.SetCommandDelegate(own);
}

TEST_F(CollabSessionHooksTest, ASessionPutsItsListenerAndCaretIntoTheSharedTextAndTakesThemBack) {
    // This document joins no session, so its hook is the one to expect once the writer's session
    // has ended.
    ScriptPlatformDocument lone;
    const pg_cursor_proc engineCaret = CaretHookOf(*lone.Script().GetSPText());
    StartSession(1);
    Site& writer = Writer(1);
    EXPECT_NE(dynamic_cast<QSCollabRozavMouseListener*>(&writer.display->GetMouseListener()),
              nullptr);
    EXPECT_EQ(CaretHookOf(writer.Text()), &DrawLocalCollabCaret);

    // Activated again, nothing is installed twice.
    QSMouseListener* installed = &writer.display->GetMouseListener();
    // Comparing addresses shows that the same listener object stays, not just one of the same
    // type.
    writer.Delegate().DidActivate(&writer.Text());
    EXPECT_EQ(&writer.display->GetMouseListener(), installed);

    // The fixture's destructor calls WillEndSession for every site again, so ending twice has to
    // work for this writer.
    writer.controller->GetDelegate()->WillEndSession(*writer.controller, false, true);
    EXPECT_EQ(dynamic_cast<QSCollabRozavMouseListener*>(&writer.display->GetMouseListener()),
              nullptr);
    EXPECT_EQ(CaretHookOf(writer.Text()), engineCaret);
}

} // namespace
} // namespace qs::test
