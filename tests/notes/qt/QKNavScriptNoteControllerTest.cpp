// The notes pane's controls on Qt: without a document they are empty and disabled and the type
// pop-up offers only "New Type..."; with the sample script's note they show it, and a custom
// colour the writer cancels leaves the note's colour alone.
#include "notes/qt/QKNavScriptNoteController.h"

#include "core/prefs/QSNamedColor.h"
#include "core/ui/QSColorPicker.h"
#include "enginetext/text/QSRozavText.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "windows/display/QSDisplayMgr.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Stands in for the display manager with a single setting, mDocument. Panes, displays and split
// views are reported as absent, so the controls depend on the document alone.
class DocumentDisplays : public QSDisplayMgr {
public:
    QSDisplayPane* GetActivePane() const override { return nullptr; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    // Stays null even when mDocument is set; the active document is available through the plain
    // pointer above.
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return mDocument != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

    // Not owned. Null is the case without a document; a test points it at the fixture's document
    // before building the pane.
    QSDocument* mDocument = nullptr;
};

class CancellingPicker : public QSColorPicker {
public:
    // kInvalid is the answer that means the writer cancelled.
    QSColor ChooseColor(const QSColor&) override { return QSColor::kInvalid; }
};

class CancellingPickers : public QSColorPickerFactory {
public:
    std::unique_ptr<QSColorPicker> CreateColorPicker() override {
        return std::make_unique<CancellingPicker>();
    }
};

class QKNavScriptNoteControllerTest : public SampleScriptView {
protected:
    // Both fakes are installed with the fixture, before a test builds its pane.
    ScopedFake<QSDisplayMgr, DocumentDisplays> mDisplays;
    ScopedFake<QSColorPickerFactory, CancellingPickers> mPickers;
};

TEST_F(QKNavScriptNoteControllerTest, WithoutADocumentOnlyANewTypeIsOffered) {
    QKNavScriptNoteController pane;
    EXPECT_FALSE(pane.GetNameField()->isEnabled());
    EXPECT_FALSE(pane.GetBodyField()->isEnabled());
    EXPECT_EQ(pane.GetTypePopup()->count(), 1);
    EXPECT_EQ(pane.GetTypePopup()->itemText(0), "New Type...");
    // Without a script there is no undo history for the body field to use.
    EXPECT_EQ(pane.GetBodyField()->undoMgr(), nullptr);
}

TEST_F(QKNavScriptNoteControllerTest, TheNoteIsShownAndACancelledColourChangesNothing) {
    // Set before the pane is built, because the test reads the controls straight after
    // construction without asking for a refresh.
    mDisplays->mDocument = &Document();
    QSScriptNoteMgr& notes = *Text().ScriptNotes().GetScriptNoteMgr();
    const auto note = notes.CreateNote(notes.DrawNewId());
    notes.InsertNewNote(note, {ParagraphStart(1), ParagraphStart(1) + 4, false});
    note->SetName("Kettle");
    note->SetColor(QSColor::kRed);
    note->GetBody()->InsertText("Boil it", QSRangeSpec(0, 0), false, false);

    QKNavScriptNoteController pane;
    EXPECT_TRUE(pane.GetNameField()->isEnabled());
    EXPECT_EQ(pane.GetNameField()->text(), "Kettle");
    EXPECT_EQ(pane.GetBodyField()->toPlainText(), "Boil it");
    // With a document "None" comes first, where the empty pane had "New Type...".
    EXPECT_EQ(pane.GetTypePopup()->itemText(0), "None");
    EXPECT_NE(pane.GetBodyField()->undoMgr(), nullptr);

    QComboBox* colors = pane.GetColorPopup();
    EXPECT_EQ(colors->currentIndex(), QSNamedColor::GetColorIndex(QSColor::kRed));
    // The index after the last named colour is the custom entry, which leads to the picker.
    colors->setCurrentIndex(QSNamedColor::GetColorCount());
    // Called directly, in place of the writer's choice in the pop-up.
    pane.ChangeColorFromPopup();
    EXPECT_EQ(note->GetColor(), QSColor::kRed);
    // Keeping the note's colour is not enough: the pop-up must also go back from the custom entry
    // to red, or it would disagree with the note.
    EXPECT_EQ(colors->currentIndex(), QSNamedColor::GetColorIndex(QSColor::kRed));
}

} // namespace
