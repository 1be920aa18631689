/*
 * Checks the state a script pane keeps for itself, the post about its selected scene, and the
 * scope object that lends a text another draw preparation manager. The pane's selections are plain
 * values that must work without a script. The scope puts the former manager back when it is
 * destroyed, however its block is left.
 */
#include "views/panes/QSScriptPaneInterface.h"

#include "script/notes/QSScriptNote.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/textinterface/QSTextInterface.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/StSetDrawPrepMgr.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qs::test;

namespace {

// Has no script and no scenes, so whatever the getters answer in these tests comes from the
// interface's own fields.
class ScriptlessPane : public QSScriptPaneInterface, public QSDisplayPane {
public:
    std::vector<QSScene> GetSelectedScenes() override { return {}; }
    QSScene GetCurrentScene() override { return {}; }
    QSScript* GetScript() override { return nullptr; }
};

} // namespace

TEST(QSScriptPaneInterfaceTest, ANewPaneSelectsNoSceneAndTheFirstTagGroup) {
    ScriptlessPane pane;
    EXPECT_EQ(pane.GetSelectedSceneIndex(), -1);
    EXPECT_EQ(pane.GetTagSelection(), (QSScriptPaneInterface::TagSelection{0, -1, -1}));
    EXPECT_EQ(pane.GetSelectedNote().first, nullptr);

    // A note's body is an engine text, which draws through the graphics factory.
    std::vector<std::string> drawn;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> graphics(drawn);
    auto note = std::make_shared<QSScriptNote>(3);
    pane.SetSelectedNote({note, nullptr});
    pane.SetSelectedSceneIndex(4);
    pane.SetTagSelection({2, 5, 1});
    EXPECT_EQ(pane.GetSelectedNote().first, note);
    // One owner is the local variable and the other the pane, which therefore shares the note and
    // keeps it alive.
    EXPECT_EQ(note.use_count(), 2);
    EXPECT_EQ(pane.GetSelectedSceneIndex(), 4);
    EXPECT_EQ(pane.GetTagSelection(), (QSScriptPaneInterface::TagSelection{2, 5, 1}));
    // Without a script there is no scene list to bring up to date.
    pane.UpdateSceneList();
}

TEST(QSScriptPaneInterfaceTest, TheSelectedSceneChangeIsPostedAboutThePaneOrNothing) {
    ScriptlessPane pane;
    NotificationRecorder recorder({"selected scene changed"});
    QSScriptPaneInterface::PostSelectedSceneChanged(&pane);
    // A null pane does not suppress the post: the recorder gets a second entry whose subject is
    // null.
    QSScriptPaneInterface::PostSelectedSceneChanged(nullptr);
    EXPECT_EQ(recorder.mSubjects, (std::vector<QSSubject*>{&pane, nullptr}));
}

class StSetDrawPrepMgrTest : public EngineTextTest {};

TEST_F(StSetDrawPrepMgrTest, TheTextGetsItsManagerBackAlsoAfterAnException) {
    const std::shared_ptr<QSRozavText> text = NewText();
    CountingDrawPrepMgr before;
    CountingDrawPrepMgr pane;
    text->SetDrawPrepMgr(&before);
    {
        const StSetDrawPrepMgr scope(&pane, text.get());
        EXPECT_EQ(text->GetDrawPrepMgr(), &pane);
    }
    EXPECT_EQ(text->GetDrawPrepMgr(), &before);
    // Unwinding destroys the scope before the macro catches the exception, so the check after it
    // already sees the former manager.
    EXPECT_THROW(
        {
            const StSetDrawPrepMgr scope(&pane, text.get());
            throw std::runtime_error("handler failed");
        },
        std::runtime_error);
    EXPECT_EQ(text->GetDrawPrepMgr(), &before);
    // With no text there is nothing to lend or to give back; both the construction here and the
    // destruction at the test's end must cope with that.
    const StSetDrawPrepMgr noText(&pane, nullptr);
}
