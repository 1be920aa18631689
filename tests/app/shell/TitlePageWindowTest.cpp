// A script's title page in its own window, opened from the Script menu: its title, its own undo
// apart from the script's, the items it answers, its printing and spelling, and its editor let
// go once it closes.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSUndoMgr.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSIndeterminateProgressDlg.h"
#include "dialogs/qt/toolbar/QKScriptToolbarItems.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "platform/printing/QKGenericPrintDialog.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/spelling/PaneChecker.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/modes/QSDisplayModeMgr.h"
#include "views/qt/headers/QKHeaderFooterViewController.h"
#include "views/qt/headers/QKHeaderSheetDialogController.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "windows/qt/headers/QKHeaderSheet.h"
#include "windows/qt/titlepage/QKTitlePageDlg.h"
#include "windows/qt/titlepage/QKTitlePageWindowController.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWindow>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The plain print dialog sends the pages into a file; the script's own dialog is not there, so
// that printing the title page through it prints nothing.
class PrintIntoFileFactory : public QSCommonDialogFactory {
public:
    explicit PrintIntoFileFactory(fs::path file) : mFile(std::move(file)) {}
    bool ShowFontDialog() override { return false; }
    std::unique_ptr<QSIndeterminateProgressDlg>
    CreateIndeterminateProgressDlg(const std::string&, const std::string&, std::int32_t,
                                   bool) override {
        return nullptr;
    }
    std::unique_ptr<QSPrintDialog> CreatePrintDialog(QSDocument&) override { return nullptr; }
    std::unique_ptr<QSPrintDialog> CreateGenericPrintDialog() override {
        return std::make_unique<QKGenericPrintDialog>([this](QPrintDialog& panel) {
            panel.printer()->setOutputFormat(QPrinter::PdfFormat);
            panel.printer()->setOutputFileName(QString::fromStdString(mFile.string()));
            return int(QDialog::Accepted);
        });
    }

    fs::path mFile;
};

class TitlePageWindowTest : public DocumentWindowFixture {
protected:
    TitlePageWindowTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx",
                      mFolder.Path() / "sample.qsx");
    }

    QKSPDocument* OpenSample() { return Open<QKSPDocument>(mFolder.Path() / "sample.qsx"); }
    // Chooses Script ▸ Title Page… and waits for its window.
    static QKQuillstoneDocumentWindow* OpenTitlePage(QKSPDocument& document) {
        if (!Choose(document, WindowOf(document).itemWithTag(kQSTitlePageCommand)) ||
            document.GetTitlePageEditor() == nullptr)
            return nullptr;
        QKQuillstoneDocumentWindow& window =
            document.GetTitlePageEditor()->GetController().window();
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
        return item != nullptr && QKMenuValidation::ValidateItem(*item, &window) &&
               window.performItem(item);
    }

    ScopedFake<QKToolbarItemFactory, QKScriptToolbarItems> mToolbarItems;
};

} // namespace

TEST_F(TitlePageWindowTest, TheWindowIsTitledByTheScriptAndOpensOnce) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowHandle()->title().toStdString(), "Title Page - sample");
    // Its toolbar holds the one document item that acts on a title page.
    const QKDocumentToolbar& toolbar = document->GetTitlePageEditor()->GetController().toolbar();
    EXPECT_FALSE(toolbar.isHidden());
    EXPECT_NE(toolbar.findChild<QWidget*>(QStringLiteral("PrintToolbarItem")), nullptr);
    EXPECT_EQ(toolbar.findChild<QWidget*>(QStringLiteral("ChangeElementToolbarItem")), nullptr);
    QKTitlePageDlg* editor = document->GetTitlePageEditor();
    EXPECT_EQ(editor->GetText(), &document->GetSPDocument().GetTitlePageText());

    // Asked again, the same window comes to the front.
    EXPECT_EQ(OpenTitlePage(*document), window);
    EXPECT_EQ(document->GetTitlePageEditor(), editor);

    // Closed, the editor goes once the close is over, and the title page records into the
    // document's own undo manager again.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(document->GetTitlePageEditor(), nullptr);
    EXPECT_EQ(document->GetSPDocument().GetTitlePageText().GetUndoMgr(),
              static_cast<QSUndoMgr*>(&document->GetSPDocument()));
}

// A title page never written opens within the page's margins, as the script's own text sits, so
// that what is typed there does not print against the paper's edge; opening it changes nothing
// the writer has to save, and a title page already written keeps the indents it has.
TEST_F(TitlePageWindowTest, ABlankTitlePageOpensWithinThePageMarginsAndAWrittenOneAsItIs) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    QSMultiPageText& titlePage = document->GetSPDocument().GetTitlePageText();
    ASSERT_EQ(titlePage.GetParagraphSpec(QSRangeSpec(0)).GetLeftIndent(), 0);
    ASSERT_NE(OpenTitlePage(*document), nullptr);
    const QSParagraphDesc placed = titlePage.GetParagraphSpec(QSRangeSpec(0));
    EXPECT_EQ(placed.GetLeftIndent(), 108);
    EXPECT_EQ(placed.GetRightIndent(), 540);
    EXPECT_FALSE(document->IsModified());
    document->GetTitlePageEditor()->GetController().window().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

    titlePage.InsertText("Draft", QSRangeSpec(0), false, false);
    QSParagraphDesc own = titlePage.GetParagraphSpec(QSRangeSpec(0));
    own.SetLeftIndent(36);
    titlePage.SetParagraphSpec(own, qs::textinterface::range::DOCUMENT);
    ASSERT_NE(OpenTitlePage(*document), nullptr);
    EXPECT_EQ(titlePage.GetParagraphSpec(QSRangeSpec(0)).GetLeftIndent(), 36);
}

TEST_F(TitlePageWindowTest, OpeningTheTitlePageTakesTheScriptWindowOutOfDistractionFreeMode) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    const void* script = document->GetSPDocument().GetSPText();
    constexpr int kDistractionFree = 1;
    ASSERT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSDistractionFreeCommand)));
    ASSERT_TRUE(QSDisplayModeMgr::The().IsModeOn(script, kDistractionFree));

    ASSERT_NE(OpenTitlePage(*document), nullptr);
    EXPECT_FALSE(QSDisplayModeMgr::The().IsModeOn(script, kDistractionFree));
}

TEST_F(TitlePageWindowTest, TheTitlePageUndoesApartFromTheScriptAndMarksTheScriptChanged) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    Type(*document, "Wake");
    const std::string script = TextOf(*document);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
    const std::string titlePage = TitlePageOf(*document);
    document->SetModified(false);

    ASSERT_NE(window->focusWidget(), nullptr);
    QTest::keyClicks(window->focusWidget(), "Draft");
    QTRY_VERIFY(TitlePageOf(*document) != titlePage);
    EXPECT_NE(TitlePageOf(*document).find("Draft"), std::string::npos);
    EXPECT_EQ(TextOf(*document), script);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(window->windowHandle()->title().toStdString(), "Title Page - sample*");

    // The title page window's Undo takes the title page back and leaves the script's typing.
    ASSERT_TRUE(ChooseIn(*window, kQSUndoCommand));
    EXPECT_EQ(TitlePageOf(*document), titlePage);
    EXPECT_EQ(TextOf(*document), script);
    EXPECT_TRUE(document->GetSPDocument().GetScript().GetUndoMgr().CanUndo());
    ASSERT_TRUE(ChooseIn(*window, kQSRedoCommand));
    EXPECT_NE(TitlePageOf(*document).find("Draft"), std::string::npos);

    // Saved from the title page window, the script has no changes left and the window's title
    // no longer marks it changed.
    ASSERT_TRUE(ChooseIn(*window, kQSSaveCommand));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(window->windowHandle()->title().toStdString(), "Title Page - sample");
}

TEST_F(TitlePageWindowTest, TheWindowAnswersItsItemsByItsOwnTable) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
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
    for (QAction* action : window->findChildren<QAction*>())
        if (QKMenuValidation::ActionOf(*action) == "headerAndFooter")
            item = action;
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(QKMenuValidation::ValidateItem(*item, window));
    ASSERT_TRUE(window->performItem(item));

    auto* sheet = window->findChild<QKHeaderSheet*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetHeaderMgr(),
              &document->GetSPDocument().GetTitlePageText().GetHeaderMgr());
    EXPECT_TRUE(sheet->GetStartPage()->isHidden());
    EXPECT_TRUE(sheet->GetHeaderEditor()->sceneBtn()->isHidden());
    sheet->cancel();
}

TEST_F(TitlePageWindowTest, PrintPrintsTheTitlePageAloneAndSpellingChecksItAsTyped) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow* window = OpenTitlePage(*document);
    ASSERT_NE(window, nullptr);
    QKRozavTextPP* pane = document->GetTitlePageEditor()->GetActiveTextPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(qs::test::SpellingOf(*pane), nullptr);
    EXPECT_TRUE(qs::test::SpellingOf(*pane)->IsAutoSpellEnabled());

    ASSERT_NE(window->focusWidget(), nullptr);
    QTest::keyClicks(window->focusWidget(), "Blueprint");
    QTRY_VERIFY(TitlePageOf(*document).find("Blueprint") != std::string::npos);
    const fs::path pdf = mFolder.Path() / "title.pdf";
    ScopedFake<QSCommonDialogFactory, PrintIntoFileFactory> panels(pdf);
    ASSERT_TRUE(ChooseIn(*window, kQSPrintCommand));

    const PDFContents printed = ReadPDF(pdf.string());
    ASSERT_TRUE(printed.mLoaded);
    EXPECT_EQ(printed.mTitle, "Title Page");
    QSMultiPageText& titlePage = document->GetSPDocument().GetTitlePageText();
    EXPECT_EQ(printed.mPageSizes.size(), static_cast<size_t>(titlePage.Pages().GetPageCount(true)));
    std::string words;
    for (const PDFWord& word : printed.mWords)
        words += word.mText + " ";
    EXPECT_NE(words.find("Blueprint"), std::string::npos) << words;
    // Typed on a blank title page, it prints at the page's left margin.
    for (const PDFWord& word : printed.mWords) {
        if (word.mText == "Blueprint") {
            EXPECT_NEAR(word.mLeft, 108, 1);
        }
    }
    // Not a word of the script's: its first page would start with its first scene.
    const std::string script = TextOf(*document);
    const std::string firstWord = script.substr(0, script.find_first_of(" \r"));
    EXPECT_EQ(words.find(firstWord), std::string::npos) << words;
    EXPECT_TRUE(AlertsOf(mLog).empty());
}
