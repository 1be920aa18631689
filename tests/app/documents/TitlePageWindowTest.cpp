// A script's title page in its own window, opened from the Script menu: its title, its own undo
// apart from the script's, the items it answers, and its editor let go once it closes.
#include "app/documents/QKSPDocument.h"
#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSUndoMgr.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/document/QSScript.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "views/qt/headers/QKHeaderFooterViewController.h"
#include "views/qt/headers/QKHeaderSheetDialogController.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "windows/qt/headers/QKHeaderSheet.h"
#include "windows/qt/titlepage/QKTitlePageDlg.h"
#include "windows/qt/titlepage/QKTitlePageWindowController.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test works on its own copy of the sample in the fixture's folder, so typing and saving
// cannot reach the checked-in example.
class TitlePageWindowTest : public DocumentWindowFixture {
protected:
    TitlePageWindowTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx",
                      mFolder.Path() / "sample.qsx");
    }

    QKSPDocument* OpenSample() { return Open<QKSPDocument>(mFolder.Path() / "sample.qsx"); }
    // Chooses Script ▸ Title Page… and waits for its window.
    static QKQuillstoneDocumentWindow* OpenTitlePage(QKSPDocument& document) {
        // The command has to run before the editor is looked at, since choosing it is what creates
        // the editor. Null covers both a command that did not run and one that left no editor.
        if (!Choose(document, WindowOf(document).itemWithTag(kQSTitlePageCommand)) ||
            document.GetTitlePageEditor() == nullptr)
            return nullptr;
        QKQuillstoneDocumentWindow& window =
            document.GetTitlePageEditor()->GetController().window();
        // The wait matters to the tests that type, because the keys go to the window's focus
        // widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return &window;
    }
    static std::string TitlePageOf(const QKSPDocument& document) {
        return document.GetSPDocument().GetTitlePageText().GetText(
            qs::textinterface::range::DOCUMENT, 0);
    }
    // Runs the window's item as its menu would.
    static bool ChooseIn(QKQuillstoneDocumentWindow& window, int32_t command) {
        QAction* item = window.itemWithTag(command);
        // The checks run left to right, so an item that validation disables is never performed;
        // false then means missing, disabled or not carried out.
        return item != nullptr && QKMenuValidation::ValidateItem(*item, &window) &&
               window.performItem(item);
    }
};

} // namespace

TEST_F(TitlePageWindowTest, TheWindowIsTitledByTheScriptAndOpensOnce) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Title Page - sample");
    EXPECT_TRUE(document->GetTitlePageEditor()->GetController().toolbar().isHidden());
    QKTitlePageDlg* editor = document->GetTitlePageEditor();
    // The addresses are compared: the editor works on the document's own title page text, not on a
    // copy.
    EXPECT_EQ(editor->GetText(), &document->GetSPDocument().GetTitlePageText());

    // Asked again, the same window comes to the front.
    EXPECT_EQ(OpenTitlePage(*document), window);
    EXPECT_EQ(document->GetTitlePageEditor(), editor);

    // Closed, the editor goes once the close is over, and the title page records into the
    // document's own undo manager again.
    window->close();
    // A queued call arrives as a MetaCall event. Delivering those here, for every receiver, lets
    // the editor go without running the event loop; the check below relies on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(document->GetTitlePageEditor(), nullptr);
    // The cast picks the document's undo manager base, so both sides are pointers of one type.
    EXPECT_EQ(document->GetSPDocument().GetTitlePageText().GetUndoMgr(),
              static_cast<QSUndoMgr*>(&document->GetSPDocument()));
}

TEST_F(TitlePageWindowTest, OpeningTheTitlePageTakesTheScriptWindowOutOfDistractionFreeMode) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    // The mode manager is asked by the address of the script's text, so the same pointer serves
    // before and after the title page opens.
    const void* script = document->GetSPDocument().GetSPText();
    constexpr int kDistractionFree = 1;
    ASSERT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSDistractionFreeCommand)));
    // Without this the last check would also pass if the mode had never been switched on.
    ASSERT_TRUE(QSDisplayModeMgr::The().IsModeOn(script, kDistractionFree));

    ASSERT_NE(OpenTitlePage(*document), nullptr);
    EXPECT_FALSE(QSDisplayModeMgr::The().IsModeOn(script, kDistractionFree));
}

TEST_F(TitlePageWindowTest, TheTitlePageUndoesApartFromTheScriptAndMarksTheScriptChanged) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    // Gives the script an undo step of its own, which the title page's Undo must leave in place.
    Type(*document, "Wake");
    const std::string script = TextOf(*document);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
    const std::string titlePage = TitlePageOf(*document);
    // Typing into the script marked the document changed; clearing that here means the flag
    // checked below comes from the title page's edit.
    document->SetModified(false);

    ASSERT_NE(window->focusWidget(), nullptr);
    QTest::keyClicks(window->focusWidget(), "Draft");
    // Processes events until the text differs from the one kept above, or fails at the timeout.
    QTRY_VERIFY(TitlePageOf(*document) != titlePage);
    EXPECT_NE(TitlePageOf(*document).find("Draft"), std::string::npos);
    EXPECT_EQ(TextOf(*document), script);
    EXPECT_TRUE(document->IsModified());

    // The title page window's Undo takes the title page back and leaves the script's typing.
    ASSERT_TRUE(ChooseIn(*window, kQSUndoCommand));
    // One Undo restores the text from before the typing, so the five letters of "Draft" were
    // recorded as a single step.
    EXPECT_EQ(TitlePageOf(*document), titlePage);
    EXPECT_EQ(TextOf(*document), script);
    // The script's own step is still there to undo: the title page's Undo did not use it up.
    EXPECT_TRUE(document->GetSPDocument().GetScript().GetUndoMgr().CanUndo());
    ASSERT_TRUE(ChooseIn(*window, kQSRedoCommand));
    EXPECT_NE(TitlePageOf(*document).find("Draft"), std::string::npos);
}

TEST_F(TitlePageWindowTest, TheWindowAnswersItsItemsByItsOwnTable) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
    // Belongs to the editor, so it is valid only while the title page window stays open.
    auto& controller = document->GetTitlePageEditor()->GetController();
    // The window's own items, as its menus show them; the script's commands, Omit Scene among
    // them, are not the title page's and stay disabled.
    const struct Case {
        int32_t command;
        bool enabled;
    } cases[] = {
        {kQSRevertCommand, false},
        {kQSDialogueAlternatesCommand, false},
        {kQSCycleAlternatesCommand, false},
        {kQSOmitSceneCommand, false},
        {kQSSaveCommand, true},
        {kQSInsertImageCommand, true},
        {kQSNightModeCommand, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QAction* item = window->itemWithTag(c.command);
        // The disabled commands must have an item in this window too: they are shown greyed, not
        // left out.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(controller.validateUserInterfaceItem(*item), c.enabled);
    }
}

TEST_F(TitlePageWindowTest, HeaderAndFooterEditsTheTitlePagesOwnInATitlePageSheet) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
    QAction* item = nullptr;
    // The item is looked up by its action's name, not by a command number; should several match,
    // the last is kept.
    for (QAction* action : window->findChildren<QAction*>())
        if (QKMenuValidation::ActionOf(*action) == "headerAndFooter")
            item = action;
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(QKMenuValidation::ValidateItem(*item, window));
    ASSERT_TRUE(window->performItem(item));

    // The sheet is found once performItem has returned, so opening it does not block until it is
    // dismissed.
    auto* sheet = window->findChild<QKHeaderSheet*>();
    ASSERT_NE(sheet, nullptr);
    // Compared by address, so the sheet edits the title page's header manager and not the
    // script's.
    EXPECT_EQ(sheet->GetHeaderMgr(),
              &document->GetSPDocument().GetTitlePageText().GetHeaderMgr());
    // isHidden tells a control hidden in its own right from one that merely sits in a parent not
    // yet shown.
    EXPECT_TRUE(sheet->GetStartPage()->isHidden());
    EXPECT_TRUE(sheet->GetHeaderEditor()->sceneBtn()->isHidden());
    sheet->cancel();
}
