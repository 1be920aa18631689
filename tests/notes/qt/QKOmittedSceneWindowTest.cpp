// The omitted-scene window over the sample script: it shows a copy of the omitted scene's text,
// and saving writes the edited copy back into the scene's record, but never into a record the
// script no longer holds.
#include "notes/qt/QKOmittedSceneWindow.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/text/QSRozavText.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <gtest/gtest.h>

namespace {

// The fixture omits the scene around paragraph 1 of the sample script and keeps in mAt the text
// position of the embedded object that stands for it, so that a test can fetch its record again at
// will.
class QKOmittedSceneWindowTest : public SampleScriptView {
protected:
    void SetUp() override {
        ShowAndBind();
        const int start = ParagraphStart(1);
        // The range is empty and lies one character into the paragraph, so OmitScene works on the
        // scene of that paragraph.
        Text().Selection().SetSelection(QSRangeSpec(start + 1, start + 1), false);
        Document().OmitScene();
        Text().Embedded().VisitEmbeddedRefs(
            QSDirection::kForward, QSGenericRange<int>(0, Text().GetTextLength()),
            [this](const QSRozavEmbeddedRef& object, int at) {
                // The walk covers the whole text, so objects of other kinds have to be passed
                // over.
                if (object.GetKind() == QSEmbeddedRef::kOmittedScene)
                    mAt = at;
            });
        // mAt is still -1 if the walk met no omitted scene. A fatal failure in SetUp also keeps
        // the test body from running with that position.
        ASSERT_GE(mAt, 0);
    }

    // The record is fetched anew on each call, so a text read after Save shows what the script
    // holds then and not an earlier copy.
    std::string SceneText() {
        const QSEmbeddedOmittedScene scene(Text().Embedded().GetEmbedRecordAt(mAt));
        return scene.GetText().GetText(QSDocumentRangeSpec(), 0);
    }

    ScopedFake<QSOmittedSceneWindowFactory, QKOmittedSceneWindowFactory> mWindows;
    int mAt = -1;
};

TEST_F(QKOmittedSceneWindowTest, SavingWritesTheEditedTextIntoTheScene) {
    const std::string before = SceneText();
    ASSERT_FALSE(before.empty());
    QSScriptNoteMgr& notes = *Text().ScriptNotes().GetScriptNoteMgr();
    QKOmittedSceneWindow window;
    window.Show(notes.weak_from_this(),
                QSEmbeddedOmittedScene(Text().Embedded().GetEmbedRecordAt(mAt)), {0, 0, 10, 10});
    ASSERT_TRUE(window.GetWindow()->isVisible());
    EXPECT_EQ(window.GetEditedText()->GetText(QSDocumentRangeSpec(), 0), before);
    // This changes the window's copy alone, and the scene gets it with Save.
    window.GetEditedText()->InsertText("LATER ", QSRangeSpec(0, 0), false, false);
    window.Save();
    EXPECT_EQ(SceneText(), "LATER " + before);
}

TEST_F(QKOmittedSceneWindowTest, ARecordTheScriptNoLongerHoldsIsLeftAlone) {
    QSScriptNoteMgr& notes = *Text().ScriptNotes().GetScriptNoteMgr();
    QKOmittedSceneWindow window;
    window.Show(notes.weak_from_this(),
                QSEmbeddedOmittedScene(Text().Embedded().GetEmbedRecordAt(mAt)), {0, 0, 10, 10});
    // The scene comes back into the script: its record goes.
    Text().Selection().SetSelection(QSRangeSpec(mAt, mAt), false);
    Document().OmitScene();
    window.GetEditedText()->InsertText("LATER ", QSRangeSpec(0, 0), false, false);
    window.Save();
    // The search runs over the whole script, so the edit would be found wherever Save had put it.
    EXPECT_EQ(Text().GetText(QSDocumentRangeSpec(), 0).find("LATER"), std::string::npos);
}

} // namespace
