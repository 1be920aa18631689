// A script opened into its window, as the writer uses it: typing into the focused pane, Edit ▸
// Undo, Save As, and File ▸ Quit with unsaved changes, through the window's own menu items and
// the recording dialogs (the main loop's end is the launched program's test).
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommand.h"
#include "document/QSSPDocument.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

// The command numbers written out in these tests are stored in documents and menus and sent to
// collaborators: they must not change.
namespace {

// Drives script windows by the routes a writer has: keys typed into the focused pane, items chosen
// from the menus, and clicks and keys on the menu bar. Tests open copies of the example scripts,
// find items by command number, action name or title, and then check the text, the modified flag,
// the validator's answer, the layout counter or the pixels. Dialogs take their answers from
// mDialogs, which has to be set before the step that asks, and mLog records what was shown, so
// tests clear it just before the step they examine.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScriptWindowTest : public DocumentWindowFixture {
protected:
    // Every test gets its own copy, since some of them save over the script.
    ScriptWindowTest() { fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample()); }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    QKSPDocument* Open(const fs::path& file) {
        // The qualified name is needed: this Open hides the base class's template of the same
        // name.
        return DocumentWindowFixture::Open<QKSPDocument>(file);
    }
    // The script's text, which pages.
    static std::shared_ptr<QSMultiPageText> PagedTextOf(const QKSPDocument& document) {
        // Gives null when the text is of another class, so callers assert on it before use.
        return std::dynamic_pointer_cast<QSMultiPageText>(
            document.GetRozavDocument()->GetRozavText());
    }
};

} // namespace

TEST_F(ScriptWindowTest, TypingIsUndoneFromTheEditMenuAndSaveAsWritesTheOriginalElsewhere) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    EXPECT_TRUE(window.isVisible());
    // Found at 0, the name begins the title; whatever follows it is left open.
    EXPECT_EQ(window.windowTitle().toStdString().find("sample"), 0u);
    // The progress window went before the window showed.
    ASSERT_FALSE(mLog.empty());
    EXPECT_EQ(mLog.back(), "closed");
    // Both are taken before the typing: the text to compare after Undo, the native data to compare
    // after the copy is reopened.
    const std::string original = TextOf(*document);
    const std::string originalData = document->GetNativeData();
    EXPECT_FALSE(QSApp::Instance()->ValidateCommandWithID(kQSUndoCommand));

    Type(*document, "Wake");
    EXPECT_NE(TextOf(*document).find("Wake"), std::string::npos);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(QSApp::Instance()->ValidateCommandWithID(kQSUndoCommand));

    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(TextOf(*document), original);

    const fs::path copy = mFolder.Path() / "copy.qsx";
    // The panel's answer has no extension, yet the document must end up as copy.qsx, as the file
    // spec and the folder listing below confirm.
    mDialogs->mSaveChoice = (mFolder.Path() / "copy").string();
    mLog.clear();
    EXPECT_TRUE(Choose(*document, ItemWithAction(*document, "saveDocumentAs")));
    EXPECT_EQ(mLog, (std::vector<std::string>{"save panel 'sample' .qsx owned"}));
    EXPECT_EQ(document->GetFileSpec().GetPath(), copy);
    EXPECT_FALSE(document->IsModified());
    // Only the script and its copy, with the lock that moved with the document: no temporary
    // file is left.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(mFolder.Path()))
        files.push_back(entry.path().filename());
    // A directory iterator gives its entries in no set order. Sorted, the lock file comes first,
    // as a dot sorts before letters.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{".copy.qsx.lock", "copy.qsx", "sample.qsx"}));

    // Text, elements and paragraph runs come back as they were.
    Close(*document);
    QKSPDocument* reopened = Open(copy);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(TextOf(*reopened), original);
    EXPECT_EQ(reopened->GetNativeData(), originalData);
}

TEST_F(ScriptWindowTest, UndoAndSaveReachTheDocumentWhereverTheFocusIsInItsWindow) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    Type(*document, "Wake");
    const std::string typed = TextOf(*document);
    auto* zoom = window.findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    const struct Case {
        const char* where;
        std::function<void()> focus;
    } cases[] = {{"the zoom pop-up", [zoom] { zoom->setFocus(); }},
                 {"nothing", [&window] {
                      // Asked when the case runs, not when the table is built, so it clears
                      // whichever widget has the focus by then, or does nothing if there is none.
                      if (QWidget* focus = window.focusWidget())
                          focus->clearFocus();
                  }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.focus();
        QAction* undo = window.itemWithTag(kQSUndoCommand);
        ASSERT_NE(undo, nullptr);
        EXPECT_TRUE(QKMenuValidation::ValidateItem(*undo, &window));
        EXPECT_TRUE(QKMenuValidation::ValidateItem(*window.itemWithTag(kQSSaveCommand), &window));
    }
    // The last case has left the window without a focused widget, and both commands are chosen
    // from that state.
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_NE(TextOf(*document), typed);
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSRedoCommand)));
    EXPECT_EQ(TextOf(*document), typed);
}

TEST_F(ScriptWindowTest, TheEditAndViewMenusActOnTheFocusedScript) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    const std::shared_ptr<QSMultiPageText> text = PagedTextOf(*document);
    ASSERT_NE(text, nullptr);
    const std::string original = TextOf(*document);

    // Nothing is selected yet: only Select All has something to act on.
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*window.itemWithTag(kQSClearCommand), &window));
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSSelectAllCommand)));
    // The range runs from 0 up to the text's length, so it covers the whole script.
    EXPECT_EQ(text->GetSelection(), QSGenericRange<int>(0, text->GetTextLength()));
    for (const int32_t command : {kQSCutCommand, kQSCopyCommand, kQSClearCommand})
        EXPECT_TRUE(QKMenuValidation::ValidateItem(*window.itemWithTag(command), &window))
            << command;
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSClearCommand)));
    EXPECT_TRUE(text->GetSelection().IsEmpty());
    EXPECT_LT(TextOf(*document).size(), original.size());
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(TextOf(*document), original);

    // Select Scene takes the whole scene around the caret, from its heading to the next one.
    const int second = static_cast<int>(
        QString::fromStdString(original).indexOf(QStringLiteral("EXT. LIGHTHOUSE GALLERY")));
    // Searching in a QString counts UTF-16 units; in the std::string a character outside ASCII
    // before the heading would count as several bytes and shift the position. A missing heading
    // gives -1 and stops the test here.
    ASSERT_GT(second, 0);
    // An empty range is a caret. If the heading starts at 300, a caret at 295 must select 0 to
    // 300, and one at 340 must select 300 to the end, as the sample's last scene starts there.
    text->SetSelectionRange(QSRangeSpec(second - 5, second - 5), false);
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSSelectSceneCommand)));
    EXPECT_EQ(text->GetSelection(), QSGenericRange<int>(0, second));
    text->SetSelectionRange(QSRangeSpec(second + 40, second + 40), false);
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSSelectSceneCommand)));
    EXPECT_EQ(text->GetSelection(), QSGenericRange<int>(second, text->GetTextLength()));

    // The view modes, each checked while it is the pane's.
    const struct Mode {
        int32_t command;
        std::function<bool()> shown;
    } modes[] = {{50309, [&] { return text->IsNormalView(); }},
                 {50308, [&] { return text->IsSpeedView(); }},
                 {7102, [&] { return text->IsPageView(); }}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.command);
        QAction* item = window.itemWithTag(mode.command);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(Choose(*document, item));
        EXPECT_TRUE(mode.shown());
        // Validated before the check mark is read, so that a mark brought up to date by validation
        // counts.
        EXPECT_TRUE(QKMenuValidation::ValidateItem(*item, &window));
        EXPECT_TRUE(item->isChecked());
    }
}

TEST_F(ScriptWindowTest, ClosingTheModifiedWindowAsksAndCancelKeepsItOpen) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    Type(*document, "Wake");
    // Set before the close, because the question is asked and answered inside that call.
    mDialogs->mPress = "Cancel";
    mLog.clear();
    // QWidget::close returns false when the window refuses its close event, which is how Cancel
    // shows here.
    EXPECT_FALSE(WindowOf(*document).close());
    EXPECT_EQ(QuestionsOf(mLog).size(), 1u);
    EXPECT_TRUE(WindowOf(*document).isVisible());
    EXPECT_EQ(mController->GetDocuments().size(), 1u);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ScriptWindowTest, AScriptUndoneBackToItsSavedStateClosesWithoutAQuestion) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    const auto undo = [&] { EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand))); };
    const auto redo = [&] { EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSRedoCommand))); };
    const auto save = [&] {
        EXPECT_TRUE(Choose(*document, ItemWithAction(*document, "saveDocument")));
    };
    const auto type = [&] { Type(*document, "Wake"); };
    // The steps share one undo history, so their order matters and none can be moved or left out
    // alone. Typing and saving make the typed state the saved one: undo leaves it, redo returns to
    // it. Undoing again and typing then starts a new branch, and the flag stays set until the next
    // save.
    const struct Step {
        const char* what;
        std::function<void()> act;
        bool modified;
    } steps[] = {
        {"typed", type, true},
        {"undone to the opened state", undo, false},
        {"redone", redo, true},
        {"saved", save, false},
        {"undone after the save", undo, true},
        {"redone to the saved state", redo, false},
        {"undone past the saved state", undo, true},
        // The same text as the saved one, but typed again: no undo or redo reaches the saved
        // state any more.
        {"typed on a new branch", type, true},
        {"undone on that branch", undo, true},
        {"redone on that branch", redo, true},
        {"typed", type, true},
        {"saved again", save, false},
        // Typing on goes on in the step that was saved.
        {"typed on right after saving", type, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(document->IsModified(), step.modified);
    }
    // The last step left the script modified, so it is closed by the fixture and opened again to
    // get a fresh history.
    Close(*document);

    document = Open(Sample());
    ASSERT_NE(document, nullptr);
    Type(*document, "Wake");
    EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSUndoCommand)));
    // Fatal, because closing a script that is still modified would bring up a question and tell
    // nothing about the case meant here.
    ASSERT_FALSE(document->IsModified());
    mLog.clear();
    EXPECT_TRUE(WindowOf(*document).close());
    // Delivers the calls queued through Qt's meta-object system, so that closing work put off in
    // that way is done before the documents are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // The message is evaluated just when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(QuestionsOf(mLog).empty()) << QuestionsOf(mLog).front();
    EXPECT_TRUE(mController->GetDocuments().empty());
}

TEST_F(ScriptWindowTest, QuittingAfterTypingAsksOnceNamingTheFile) {
    // Kept to compare after Cancel and Don't Save, and to restore the file between the cases.
    const std::string original = ReadBytes(Sample());
    const struct Case {
        const char* press;
        bool quits;
    } cases[] = {{"Cancel", false}, {"Don't Save", true}, {"Save", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        QKSPDocument* document = Open(Sample());
        ASSERT_NE(document, nullptr);
        Type(*document, "Wake");
        // The answer is in place before Quit is chosen, as the question comes up while that
        // command runs.
        mDialogs->mPress = c.press;
        mLog.clear();
        EXPECT_TRUE(Choose(*document, ItemWithAction(*document, "terminate")));
        EXPECT_EQ(mController->GetDocuments().empty(), c.quits);
        const std::vector<std::string> questions = QuestionsOf(mLog);
        // Fatal, since the first question is read on the next line.
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_NE(questions[0].find("“sample”"), std::string::npos) << questions[0];
        // Read from the disk after the command, so it shows what quitting did to the file and not
        // what the document holds in memory.
        const std::string bytes = ReadBytes(Sample());
        if (std::string(c.press) == "Cancel") {
            EXPECT_EQ(mController->GetDocuments().size(), 1u);
            EXPECT_TRUE(document->IsModified());
            EXPECT_EQ(bytes, original);
            // Cancel leaves the modified script open. It is discarded here so that the next case
            // starts with no document and again gets one question; the document pointer is not to
            // be used afterwards.
            mController->DiscardDocuments();
        } else if (std::string(c.press) == "Don't Save") {
            EXPECT_TRUE(mController->GetDocuments().empty());
            EXPECT_EQ(bytes, original);
        } else {
            EXPECT_TRUE(mController->GetDocuments().empty());
            EXPECT_NE(bytes.find("Wake"), std::string::npos);
        }
        // Queued work of the closed window runs before the file is rewritten and opened again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // The Save case has changed the script. Writing the first bytes back gives each case the
        // same start, whatever order they run in.
        std::ofstream(Sample(), std::ios::binary | std::ios::trunc) << original;
    }
}

TEST_F(ScriptWindowTest, TypedTextShowsAtOnceAsAWholeRedrawWouldDrawIt) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    auto* view = qobject_cast<QKRozavTextView*>(WindowOf(*document).focusWidget());
    // The cast also fails when the focus is on something other than the script's pane, which would
    // leave nothing to compare.
    ASSERT_NE(view, nullptr);
    for (const int32_t command : {7102, 50309}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(command)));
        Type(*document, "xyz");
        // Shown as the writer sees it after the keys, then drawn again whole: the same pixels,
        // the caret kept out of the comparison by the text being inactive for both.
        document->GetRozavDocument()->GetRozavText()->SetActive(false);
        // Grabbed before display is called; the other way round, the full redraw would cover up
        // whatever the typing had failed to draw.
        const QImage typed = view->grab().toImage();
        view->display();
        EXPECT_EQ(typed, view->grab().toImage());
        // Undoes the switch made for the comparison, so the next mode is typed into an active
        // text.
        document->GetRozavDocument()->GetRozavText()->SetActive(true);
    }
}

TEST_F(ScriptWindowTest, OpeningIntoTheWindowLaysTheScriptOutOnce) {
    // Before it reads, a document makes an empty script, whose one empty line is built.
    const QSSPDocument empty(nullptr);
    // The line that an empty script costs is measured here and subtracted below, so that it is not
    // taken for part of the reading.
    const int64_t builtBeforeReading =
        PgEngineGetLinesBuilt(empty.GetSPText()->GetEffectiveRozavRef());
    // The dual dialogues of the second are pasted into the script as it is read.
    for (const char* example : {"sample.qsx", "dual-dialogue.qsx"}) {
        SCOPED_TRACE(example);
        // A folder of its own is needed: the fixture has already put a sample.qsx in the main one,
        // and copy_file reports an error when its target exists.
        const fs::path file = mFolder.Path() / "opened" / example;
        fs::create_directories(file.parent_path());
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples" / example, file);
        QKSPDocument* document = Open(file);
        ASSERT_NE(document, nullptr);
        // Lets the events posted by opening run first, so lines built on their account are counted
        // too.
        QCoreApplication::processEvents();
        const std::shared_ptr<QSMultiPageText> text = PagedTextOf(*document);
        ASSERT_NE(text, nullptr);
        const mem_reference record = text->GetEffectiveRozavRef();
        // Asked before the counter is read, so lines built just to answer it also count towards
        // the opening.
        const int pages = text->Pages().GetPageCount(true);
        const int64_t builtOnOpen = PgEngineGetLinesBuilt(record) - builtBeforeReading;
        // One whole layout of the script, from the first line to the last.
        EXPECT_EQ(text->RecalcAllPages(), pages);
        // The counter runs on, so the earlier amounts are taken off. If the empty script costs 1
        // and the counter stands at 121 after opening, opening built 120; at 241 after the
        // recalculation, the whole layout is 241 - 120 - 1 = 120, and the two agree.
        const int64_t wholeLayout =
            PgEngineGetLinesBuilt(record) - builtOnOpen - builtBeforeReading;
        // Guards the comparison below, which would also hold if neither count had moved from 0.
        ASSERT_GT(wholeLayout, 1);
        EXPECT_EQ(builtOnOpen, wholeLayout);
        Close(*document);
    }
}

TEST_F(ScriptWindowTest, TheFocusedScriptsCaretBlinksInPageViewAndNormalView) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QWidget* view = window.focusWidget();
    ASSERT_NE(view, nullptr);
    const std::shared_ptr<QSMultiPageText> text = PagedTextOf(*document);
    ASSERT_NE(text, nullptr);
    const auto shown = [&] { return PgEngineIsCaretShown(text->GetRozavRef()); };
    // Page view (7102), then normal view (50309), each chosen from the View menu.
    for (const int32_t command : {7102, 50309}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(Choose(*document, window.itemWithTag(command)));
        // The pane's own idle turns blink the caret; its pixels come and go with them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(); }));
        const QImage hidden = view->grab().toImage();
        // The caret is awaited hidden first and shown second, so the two pictures come from
        // opposite phases. qWaitFor keeps the event loop running until its condition holds or its
        // time is up, which gives the pane the idle turns it blinks on.
        ASSERT_TRUE(QTest::qWaitFor(shown));
        const QImage caret = view->grab().toImage();
        // Grows to the smallest rectangle around every differing pixel. Differences at 50, 20 and
        // 51, 33 give a left of 50, a width of 2 and a bottom of 33, so a change far from the
        // caret would make it too large.
        QRect changed;
        for (int y = 0; y < hidden.height(); ++y)
            for (int x = 0; x < hidden.width(); ++x)
                if (hidden.pixel(x, y) != caret.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        // The caret's place according to the text. For a cell at 50, 20 of height 14, the changed
        // pixels must lie in columns 48 to 52 and rows 19 to 35, and span at most 3 columns.
        const QSGenericRect<int> cell =
            text->GetCharRect(true, true, qs::textinterface::range::START_OF_SELECTION);
        // Null means that no pixel differed: the caret counted as shown without being drawn.
        ASSERT_FALSE(changed.isNull());
        EXPECT_LE(changed.width(), 3);
        EXPECT_GE(changed.left(), cell.x - 2);
        EXPECT_LE(changed.right(), cell.x + 2);
        EXPECT_GE(changed.top(), cell.y - 1);
        EXPECT_LE(changed.bottom(), cell.y + cell.height + 1);
    }
}

// Through the window's own menu bar, as the writer moves through it by mouse and keys: whenever
// Edit or View comes up, its items are those of the script's view, wherever the keyboard focus
// is for the moment.
TEST_F(ScriptWindowTest, TheMenusActOnTheScriptHoweverTheWriterMovesThroughTheMenuBar) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    const std::shared_ptr<QSMultiPageText> text = PagedTextOf(*document);
    ASSERT_NE(text, nullptr);
    // In an empty script Select All would have nothing to select, and the checks on it would say
    // nothing about the focus.
    ASSERT_GT(text->GetTextLength(), 0);
    auto* view = qobject_cast<QKRozavTextView*>(window.focusWidget());
    ASSERT_NE(view, nullptr);
    auto* zoom = window.findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    QMenuBar* bar = window.menuBar();
    QMenu* edit = window.menuWithTag(QKQuillstoneDocumentWindow::kEditMenuTag);
    QMenu* viewMenu = window.menuWithTag(QKQuillstoneDocumentWindow::kViewMenuTag);

    const auto expectEditActsOnTheScript = [&] {
        // Read without validating the item first, so this is the state that opening the menu gave
        // it.
        EXPECT_TRUE(window.itemWithTag(kQSSelectAllCommand)->isEnabled());
        // The application's own question, while the menu is up, finds the same view.
        EXPECT_TRUE(QSApp::Instance()->ValidateCommandWithID(kQSSelectAllCommand));
    };
    const auto expectViewActsOnTheScript = [&] {
        // Built anew on each call from the text's present view, so the check marks are compared
        // with the mode that is on at that moment.
        const std::pair<int32_t, bool> modes[] = {{7102, text->IsPageView()},
                                                  {50308, text->IsSpeedView()},
                                                  {50309, text->IsNormalView()}};
        for (const auto& [command, shown] : modes) {
            const QAction* item = window.itemWithTag(command);
            EXPECT_TRUE(item->isEnabled()) << command;
            EXPECT_EQ(item->isChecked(), shown) << command;
        }
        for (const int32_t command : {13119, 13120})
            EXPECT_TRUE(window.itemWithTag(command)->isEnabled()) << command;
    };
    // One move: a click on a menu of the bar, or a key to what has the keys (the open menu,
    // else the bar or the widget with the focus); then the menu that is up, if any, is checked.
    struct Move {
        // Null for a move made by key; otherwise key is not used.
        QMenu* click;
        Qt::Key key;
        // The menu expected to be open after the move, or null when both must be closed.
        QMenu* up;
    };
    const auto make = [&](const Move& move) {
        if (move.click != nullptr) {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(move.click->menuAction()).center());
        } else {
            QWidget* keys = QApplication::activePopupWidget();
            QTest::keyClick(keys ? keys : QApplication::focusWidget(), move.key);
        }
        // Both menus are checked on every move: the expected one must be visible and the other
        // hidden. A failed assertion returns from this lambda alone, so the walk goes on with its
        // next move.
        for (QMenu* menu : {edit, viewMenu}) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible() == (menu == move.up); }))
                << menu->title().toStdString();
        }
        if (move.up == edit)
            expectEditActsOnTheScript();
        else if (move.up == viewMenu)
            expectViewActsOnTheScript();
    };
    const auto click = [](QMenu* menu) { return Move{menu, Qt::Key_unknown, menu}; };
    const auto press = [](Qt::Key key, QMenu* up) { return Move{nullptr, key, up}; };
    const auto onTheView = [&] { view->setFocus(); };
    // The third walk shows the states in between: Escape closes View, Left moves along the bar
    // with no menu open, and Down then opens Edit. The moves rely on Edit standing just left of
    // View.
    const struct Case {
        const char* walk;
        std::function<void()> focus;
        std::vector<Move> moves;
    } cases[] = {
        {"View, then Left to Edit and Right back to View", onTheView,
         {click(viewMenu), press(Qt::Key_Left, edit), press(Qt::Key_Right, viewMenu)}},
        {"View closed with Escape, then Edit clicked", onTheView,
         {click(viewMenu), press(Qt::Key_Escape, nullptr), click(edit),
          press(Qt::Key_Right, viewMenu)}},
        {"View closed with Escape, then Edit opened by keys", onTheView,
         {click(viewMenu), press(Qt::Key_Escape, nullptr), press(Qt::Key_Left, nullptr),
          press(Qt::Key_Down, edit)}},
        {"the focus on the zoom box", [&] { zoom->setFocus(); },
         {click(edit), press(Qt::Key_Right, viewMenu), press(Qt::Key_Escape, nullptr),
          click(viewMenu)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        c.focus();
        for (const Move& move : c.moves)
            make(move);
        // Every menu closed and the menu bar left: the focus is back where the case put it.
        while (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        // Closing the last menu can leave the bar itself with the keys; one more Escape gives them
        // up, so the next case does not start inside the bar.
        if (QApplication::focusWidget() == bar)
            QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_NE(QApplication::focusWidget(), bar);
    }
}

TEST_F(ScriptWindowTest, TheFormatMenuActsOnTheSelectionOfTheFocusedScript) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    const std::shared_ptr<QSMultiPageText> text = PagedTextOf(*document);
    ASSERT_NE(text, nullptr);
    // Twenty characters, 400 up to 420. The font checks below read the single character at 405,
    // well inside them, so the sample must be longer than this range.
    text->Selection().SetSelection(QSRangeSpec(400, 420), false);
    QMenu* format = window.menuWithTag(QKQuillstoneDocumentWindow::kFormatMenuTag);
    ASSERT_NE(format, nullptr);
    // Every item of every submenu has something to act on in a writable script.
    const auto submenu = [&](const char* title) {
        // Titles are compared with their mnemonic ampersand, as in "&Size". With no match the
        // result is null.
        for (QAction* item : format->actions()) {
            if (item->menu() != nullptr && item->text() == title)
                return item->menu();
        }
        // The cast keeps the lambda's return type the same in both returns; a bare nullptr would
        // be deduced as another type and not compile.
        return static_cast<QMenu*>(nullptr);
    };
    for (QAction* entry : format->actions()) {
        // An entry without a submenu is wrapped in a list of one, so the same loop checks it
        // directly.
        for (QAction* item : entry->menu() ? entry->menu()->actions() : QList<QAction*>{entry}) {
            if (item->isSeparator())
                continue;
            EXPECT_TRUE(QKMenuValidation::ValidateItem(*item, &window))
                << item->text().toStdString();
        }
    }
    // Bold is taken by its place, the second item of the submenu, so an item added above it would
    // change what is chosen here.
    EXPECT_TRUE(Choose(*document, submenu("S&tyle")->actions()[1]));
    // The style is a set of bits, so bold is masked out and any other style on the character does
    // not matter.
    EXPECT_NE(text->GetFontSpec(QSRangeSpec(405, 406)).GetStyle() & QSFontSpec::kBold, 0u);

    // Other size asks; a size out of range changes nothing.
    QAction* other = submenu("&Size")->actions().back();
    // The size before the refused answer, read from the script instead of being written out as a
    // number.
    const int32_t before = text->GetFontSpec(QSRangeSpec(405, 406)).GetSize();
    mDialogs->mStringAnswer = "250";
    EXPECT_TRUE(Choose(*document, other));
    EXPECT_EQ(text->GetFontSpec(QSRangeSpec(405, 406)).GetSize(), before);
    // An accepted size through the same item shows that the unchanged size above came from
    // refusing 250, not from an item that does nothing.
    mDialogs->mStringAnswer = "30";
    EXPECT_TRUE(Choose(*document, other));
    EXPECT_EQ(text->GetFontSpec(QSRangeSpec(405, 406)).GetSize(), 30);
}

TEST_F(ScriptWindowTest, TagModeCannotBeChosenWhileItIsForbidden) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QMenu* production = window.menuWithTag(QKQuillstoneDocumentWindow::kProductionMenuTag);
    ASSERT_NE(production, nullptr);
    // The list is held in a variable because tagMode is an iterator into it and is used until the
    // test ends.
    const QList<QAction*> items = production->actions();
    const auto tagMode = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        return item->text() == QStringLiteral("&Tag Mode");
    });
    ASSERT_NE(tagMode, items.end());
    for (const bool allowed : {false, true}) {
        // Tried forbidden first, then allowed, so the switch is left on after the loop.
        QSSetTagModeAllowed(allowed);
        // The signal that Qt sends before a menu opens, sent by hand: the item is brought up to
        // date without the menu appearing on the screen.
        Q_EMIT production->aboutToShow();
        EXPECT_EQ((*tagMode)->isEnabled(), allowed) << allowed;
    }
}
