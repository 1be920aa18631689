#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

constexpr int kScenes = 70;

// Scenes of a numbered and titled heading, action, a cue and a speech: a paragraph run on every
// heading, more runs than one shared stretch of an undo step's copy holds.
std::string LongScript() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone "
                      "DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>";
    for (int scene = 1; scene <= kScenes; ++scene) {
        const std::string n = std::to_string(scene);
        xml += "<Paragraph Number=\"" + n +
               "\" Type=\"Scene Heading\"><SceneProperties Title=\"Scene " + n +
               "\"><SceneArcBeats/></SceneProperties><Text>INT. ROOM " + n +
               " - DAY</Text></Paragraph>"
               "<Paragraph Type=\"Action\"><Text>Ann waits by door " +
               n +
               ".</Text></Paragraph>"
               "<Paragraph Type=\"Character\"><Text>ANN</Text></Paragraph>"
               "<Paragraph Type=\"Dialogue\"><Text>Well? It is " +
               n + " already.</Text></Paragraph>";
    }
    return xml + "</Content></Quillstone>\n";
}

class QSSPDocumentUndoTest : public XMLDocumentTest {
protected:
    void SetUp() override {
        XMLDocumentTest::SetUp();
        mFolder.WriteFile("long.qsx", LongScript());
        mDocument = std::make_unique<ScriptDocument>();
        mDocument->Get().ReadXMLFile(File("long.qsx"));
        mText = mDocument->Get().GetSPText();
        mUndo = &mDocument->Get().GetScript().GetUndoMgr();
        mUndo->Clear();
        mXML = QSXMLDocumentFactory::The().CreateForDocument(&mDocument->Get());
    }

    // The saved text but for the selection, which an undo leaves where the engine chooses, and
    // the ranges of the paragraph runs, which saving finds the paragraphs' data by.
    std::string Saved() {
        static const std::regex selection("Selection=\"[0-9,]*\"");
        std::string saved = std::regex_replace(mXML->SaveToString(), selection, "Selection=\"\"");
        for (const QSSPParagraphRun& run : mText->GetTextData().GetParagraphDataMgr().GetRuns())
            saved += " " + std::to_string(run.GetRange().start) + "-" +
                     std::to_string(run.GetRange().end);
        return saved;
    }
    void Press(const QSKey& key) {
        QSKeyEvent event(key);
        mText->KeyDown(event);
    }
    void Type(const std::string& characters) {
        for (char c : characters)
            Press(QSKey(std::string(1, c)));
    }
    void Caret(int at) { mText->Selection().SetSelection(QSRangeSpec(at, at), false); }
    // The start of the scene's heading, counting from 1; the end of the script past the last.
    int SceneStart(int scene) const {
        int at = 0;
        for (int found = 0; at < mText->GetTextLength(); at = mText->GetParagraphRange(at).end)
            if (mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at)) ==
                    QSElement::kSceneHeading &&
                ++found == scene)
                break;
        return at;
    }

    std::unique_ptr<ScriptDocument> mDocument;
    QSSPText* mText = nullptr;
    QSUndoMgr* mUndo = nullptr;
    std::unique_ptr<QSXMLDocument> mXML;
};

// A session of mixed edits all over a long script is undone step by step back to the bytes it was
// saved as before, and redone step by step to the bytes of each step: undo steps share the runs
// that an edit did not touch, and must still give back exactly the runs of their own time.
TEST_F(QSSPDocumentUndoTest, MixedEditsUndoAndRedoToTheSavedBytesOfEachStep) {
    struct Step {
        const char* what;
        std::function<void()> edit;
    };
    const std::vector<Step> steps = {
        {"typing in a speech in the middle",
         [&] {
             Caret(SceneStart(35) - 3);
             Type("ooh");
         }},
        {"Return after a cue early on",
         [&] {
             const int cue =
                 mText->GetParagraphRange(mText->GetParagraphRange(SceneStart(3)).end).end;
             Caret(mText->GetParagraphRange(cue).end - 1);
             Press(QSKey(QSKeyMap::kEnter));
         }},
        {"Backspace inside a heading with a run, late on",
         [&] {
             Caret(SceneStart(62) + 3);
             Press(QSKey(QSKeyMap::kDelete));
         }},
        {"deleting a selection over three scenes",
         [&] {
             mText->Selection().SetSelection(QSRangeSpec(SceneStart(50) + 5, SceneStart(53) + 2),
                                             false);
             Press(QSKey(QSKeyMap::kDelete));
         }},
        {"typing at the very start",
         [&] {
             Caret(0);
             Type("Up ");
         }},
        {"a scene renamed with its run's title",
         [&] {
             const QSUndoRecordingScope recording(*mText, 1000);
             const int at = SceneStart(30);
             mText->InsertText("EXT", QSRangeSpec(at, at + 3), false, false);
             mText->GetTextData()
                 .GetParagraphDataMgr()
                 .FindRunAt(QSPositionSpec(at))
                 ->SetTitle("Outside");
         }},
        {"an element change",
         [&] {
             const QSUndoRecordingScope recording(*mText, 1010);
             const int at = SceneStart(15) + 1;
             mText->Elements().ApplyElementType(QSElement::kTransition, QSRangeSpec(at, at));
         }},
        {"a paragraph inserted before a heading",
         [&] {
             const QSUndoRecordingScope recording(*mText, 7);
             const int at = SceneStart(58);
             mText->InsertText("Later.\r", QSRangeSpec(at, at), false, false);
         }},
        {"typing at the end",
         [&] {
             Caret(mText->GetTextLength());
             Type(" End.");
         }},
    };
    // The bytes at each depth of the history: an edit that joins the step before it replaces
    // that step's bytes.
    std::vector<std::string> saved{Saved()};
    for (const Step& step : steps) {
        const std::string before = Saved();
        step.edit();
        ASSERT_GE(mUndo->GetUndoCount(), 1u) << step.what;
        ASSERT_TRUE(Saved() != before) << step.what;
        saved.resize(mUndo->GetUndoCount() + 1);
        saved.back() = Saved();
    }
    const size_t depth = mUndo->GetUndoCount();
    for (int round = 0; round < 2; ++round) {
        for (size_t n = depth; n-- > 0;) {
            mUndo->Undo();
            ASSERT_TRUE(Saved() == saved[n]) << "undoing to depth " << n << ", round " << round;
        }
        EXPECT_FALSE(mUndo->CanUndo());
        for (size_t n = 1; n <= depth; ++n) {
            mUndo->Redo();
            ASSERT_TRUE(Saved() == saved[n]) << "redoing to depth " << n << ", round " << round;
        }
        EXPECT_FALSE(mUndo->CanRedo());
    }
}

} // namespace
