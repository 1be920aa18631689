// What the notes' tests run on: a script document whose script holds three short paragraphs, a
// display manager whose document, pane, text display and split view a test sets, a dialog
// controller that logs what it is asked, and notes added at ranges of the test's choosing.
#pragma once

#include "core/documents/QSWriter.h"
#include "core/strings/QSStringUtils.h"
#include "notes/QSScriptNoteDialogController.h"
#include "notes/QSScriptNoteDialogsMgr.h"
#include "notes/QSScriptNoteUndoObjects.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/windows/display/FixedDisplays.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/display/QSDisplayMgr.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// A pane that shows the script, or none.
class NoteScriptPane : public QSDisplayPane, public QSScriptPaneInterface {
public:
    explicit NoteScriptPane(QSScript* script) : mScript(script) {}
    std::vector<QSScene> GetSelectedScenes() override { return {}; }
    QSScene GetCurrentScene() override { return {}; }
    QSScript* GetScript() override { return mScript; }
    int GetDisplayMode() override { return 2; }

    QSScript* mScript;
};

// The pane and the document are plain pointers which the test sets and keeps alive. A test whose
// pane is a local variable has to set mPane back to null before that pane goes.
class NoteDisplays : public QSDisplayMgr {
public:
    QSDisplayPane* GetActivePane() const override { return mPane; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSTextDisplay* GetScriptTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    // Null even while mDocument is set, since the fake holds a plain pointer and has no share in
    // the document to hand out.
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    // Follows mDocument, so clearing that one field also makes the script window inactive.
    bool IsScriptWindowActive() const override { return mDocument != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

    QSDisplayPane* mPane = nullptr;
    QSDocument* mDocument = nullptr;
};

// Notes what the dialogs manager and the controller's own logic ask of the dialog.
class LoggingNoteDialog : public QSScriptNoteDialogController {
public:
    explicit LoggingNoteDialog(std::vector<std::string>& log) : mLog(log) {}
    // Logged so that a test can see when the last owner lets go of the dialog. The log is written
    // here, so it has to outlive each dialog.
    ~LoggingNoteDialog() override { mLog.push_back("destroyed " + Id()); }

    // The flags are added as words in a fixed order: note 3 shown with animation and editable, but
    // not new, logs "show 3 animated editable".
    void ShowAsPopover(bool animate, bool isNew, bool isEditable) override {
        mShowing = true;
        mLog.push_back("show " + Id() + (animate ? " animated" : "") + (isNew ? " new" : "") +
                       (isEditable ? " editable" : ""));
    }
    bool IsShowingPopover() const override { return mShowing; }
    void UpdatePopoverPosition() override { mLog.push_back("move " + Id()); }
    void EnableControls() override { mLog.push_back("enable " + Id()); }
    // Stops observing first, then counts as closed, so a later notification does not reach a
    // closed dialog. The log line has the form "close 3 exists animated", each word present when
    // its flag is set.
    void ClosePopover(bool noteExists, bool animate) override {
        RemoveObservers();
        mShowing = false;
        mLog.push_back("close " + Id() + (noteExists ? " exists" : "") +
                       (animate ? " animated" : ""));
    }
    void RefreshDialog() override { mLog.push_back("refresh " + Id()); }
    void RefreshTypeSelection() override { mLog.push_back("type again " + Id()); }
    void SetEditorFocus(bool body) override { mLog.push_back(body ? "focus body" : "focus title"); }
    void SelectType(const std::string& type) override { mType = type; }
    std::string GetSelectedType() const override { return mType; }
    void SelectColorIndex(int index) override { mColorIndex = index; }
    int GetSelectedColorIndex() const override { return mColorIndex; }

    // The note can be deleted before its dialog is closed or destroyed. The lookup then gives null
    // and the entry reads, for example, "destroyed gone".
    std::string Id() const {
        const std::shared_ptr<QSScriptNote> note = GetScriptNote();
        return note ? std::to_string(note->GetId()) : "gone";
    }

    bool mShowing = false;
    std::string mType;
    // Stays at -1 until a colour is selected, which keeps "never set" apart from the first entry,
    // 0.
    int mColorIndex = -1;

private:
    std::vector<std::string>& mLog;
};

// Hands the same log to each dialog it makes, so the order of events across several dialogs can be
// compared.
class LoggingDialogFactory : public QSScriptNoteDialogFactory {
public:
    explicit LoggingDialogFactory(std::vector<std::string>& log) : mLog(log) {}
    std::shared_ptr<QSScriptNoteDialogController> CreateDialogController() override {
        return std::make_shared<LoggingNoteDialog>(mLog);
    }

private:
    std::vector<std::string>& mLog;
};

class NotesTest : public EngineTextTest {
protected:
    void SetUp() override {
        // The counter is shared by all tests of the process. Without the reset, a note's id would
        // depend on which tests ran before.
        QSScriptNoteMgr::ResetIdCounterForTesting();
        QSInstallScriptNoteUndoMakers();
        mDocument = std::make_unique<ScriptPlatformDocument>();
        QSScript& script = Script();
        // The script needs its list of elements before styles are redefined and before paragraphs
        // are given an element by kind below.
        QSScriptUtils::MakeDefaultElements(script.GetElementList());
        script.RedefineElementStyles(true);
        // The heading has 18 characters and a paragraph end, so the second paragraph starts at 19;
        // its 15 characters and paragraph end put the start of the third at 35. The positions 20
        // and 36 used below therefore lie one character inside their paragraphs. Changing this
        // text shifts the ranges the tests pass to AddNote.
        Text().InsertText("INT. KITCHEN - DAY\rBob cooks eggs.\rMary waits by the door.",
                          QSRangeSpec(0, 0), false, false);
        script.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(0, 0));
        script.ApplyElementOfType(QSElement::kAction, QSRangeSpec(20, 20));
        script.ApplyElementOfType(QSElement::kAction, QSRangeSpec(36, 36));
        // Set after the text and its elements are in place, so the building above happens on a
        // script not yet marked as loaded.
        script.SetLoaded(true);
        mDisplays->mDocument = mDocument->GetDocument();
    }

    // This and the two accessors below go through mDocument, so they can be used once SetUp has
    // made it.
    QSScript& Script() { return mDocument->Script(); }
    QSSPText& Text() { return *Script().GetSPText(); }
    QSScriptNoteMgr& Notes() { return *Text().ScriptNotes().GetScriptNoteMgr(); }

    // A note anchored at the range, made now by the current writer.
    std::shared_ptr<QSScriptNote> AddNote(int start, int end, const std::string& title,
                                          const std::string& type = std::string()) {
        // Creating a note gives it an id but no place in the text; the insertion below supplies
        // the range, title, type and colour.
        const std::shared_ptr<QSScriptNote> note = Notes().CreateNote(Notes().DrawNewId());
        // Read once and passed for both times, so the two are exactly equal in a new note.
        const QSScriptNote::Time now = QSScriptNote::Now();
        Notes().InsertNote(note, {start, end, false}, title, type, QSColor::Black(),
                           QSWriter::GetCurrentWriter(), now, now, false);
        return note;
    }

    FakePreferences mPreferences;
    ScopedFake<QSDisplayMgr, NoteDisplays> mDisplays;
    // Before the document, whose note manager keeps the last dialog.
    std::vector<std::string> mDialogLog;
    // The last member, so it is destroyed first, while the display manager that points to its
    // document still exists.
    std::unique_ptr<ScriptPlatformDocument> mDocument;
};

} // namespace qs::test
