// The Script menu of a script's window, chosen as the writer chooses it: each edit shows in the
// script and goes again with Edit ▸ Undo; a text document's window has the menu disabled.
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandNumbers.h"
#include "document/QSSPDocument.h"
#include "revisions/qt/QKAdjustPageDialogController.h"
#include "revisions/qt/QKRelockPageDialog.h"
#include "script/document/QSScript.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/EventRecorder.h"
#include "support/core/RecordingContextMenus.h"
#include "support/platform/dialogs/AnswerNextDialog.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKScriptContextMenu.h"

#include <QListWidget>
#include <QMenu>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Opens a copy of the sample script and drives it by menu items, with the caret placed by
// searching for words of the script. The words used in the tests must therefore stay in the
// sample, and their first occurrence must be in the intended paragraph.
class ScriptMenuTest : public DocumentWindowFixture {
protected:
    ScriptMenuTest() { fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample()); }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    // Puts the caret into the first paragraph that holds the words.
    static void CaretInto(QKRozavDocument& document, const std::string& words) {
        const size_t at = TextOf(document).find(words);
        // A failed ASSERT leaves only this helper, not the test that called it; the words are
        // printed so the cause can be found.
        ASSERT_NE(at, std::string::npos) << words;
        // The caret goes one past the first letter found, so it stands inside the paragraph and
        // not on its edge, even when the words begin it.
        document.GetRozavDocument()->GetRozavText()->Selection().SetSelection(
            QSRangeSpec(static_cast<int>(at) + 1), false);
    }
};

} // namespace

// Each case chooses an item, checks the text and undoes it. The undo is also what lets the cases
// share one script, since each one starts from the original text.
TEST_F(ScriptMenuTest, EachScriptItemEditsTheScriptAtTheCaretAndEditUndoTakesItBack) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QMenu* script = window.menuWithTag(QKQuillstoneDocumentWindow::kScriptMenuTag);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->title(), "&Script");
    const std::string original = TextOf(*document);

    // gone is text that must vanish and added is text that must appear; null leaves that side
    // unchecked. item only names the case in a failure. "MARA\r" includes the paragraph's end, so
    // it finds the name where it closes a paragraph and not where more words follow it.
    const struct Case {
        const char* item;
        int32_t command;
        const char* caretIn;
        const char* gone;
        const char* added;
    } cases[] = {
        {"Add Alternate", kQSDialogueAlternatesCommand, "You're late", "You're late", nullptr},
        {"Omit Scene", kQSOmitSceneCommand, "Wind rattles", "Wind rattles", nullptr},
        {"V.O.", kQSAddVOExtensionCommand, "TOMAS", nullptr, "TOMAS (V.O.)"},
        {"cont'd", kQSAddContinuedExtensionCommand, "MARA\r", nullptr, "MARA (CONT'D)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CaretInto(*document, c.caretIn);
        ASSERT_TRUE(Choose(*document, window.itemWithTag(c.command)));
        if (c.gone != nullptr) {
            EXPECT_EQ(TextOf(*document).find(c.gone), std::string::npos);
        }
        if (c.added != nullptr) {
            EXPECT_NE(TextOf(*document).find(c.added), std::string::npos);
        }
        // The undo before this case may have changed the mark, so it is checked anew after each
        // edit.
        EXPECT_TRUE(document->IsModified());

        // One Undo must restore the complete text, so an item that changes several places has to
        // record them as one step.
        ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
        EXPECT_EQ(TextOf(*document), original);
    }
}

// Three states are compared: the original, the script with an alternate added, and the script with
// it removed again, which must equal the original.
TEST_F(ScriptMenuTest, RemoveAlternateBringsTheAlternateBackAndIsUndoneOnItsOwn) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    const std::string original = TextOf(*document);
    CaretInto(*document, "You're late");
    // Nothing to remove yet.
    EXPECT_FALSE(
        QKMenuValidation::ValidateItem(*window.itemWithTag(kQSCycleAlternatesCommand), &window));
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSDialogueAlternatesCommand)));
    const std::string added = TextOf(*document);

    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSCycleAlternatesCommand)));
    EXPECT_EQ(TextOf(*document), original);
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    // Undo returns to the text with the alternate, not to the original, so removing did not merge
    // with the adding before it.
    EXPECT_EQ(TextOf(*document), added);
}

TEST_F(ScriptMenuTest, TheContextMenusExtensionsAreAnsweredAsTheScriptMenusAre) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    // The menu needs the text view itself, which is expected to have the focus in a newly opened
    // window; the cast gives null if another kind of widget has it.
    auto* view = qobject_cast<QKRozavTextView*>(WindowOf(*document).focusWidget());
    ASSERT_NE(view, nullptr);
    const std::string original = TextOf(*document);
    CaretInto(*document, "TOMAS");
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    // The recording menus show nothing and answer with this command, in place of the writer's
    // click.
    menus->mChoice = kQSAddOSExtensionCommand;
    QKScriptContextMenu menu({0, 0}, {0, 0}, view);
    // The items are built after the caret was placed, so they are those for the character name it
    // stands in.
    menu.RunMenu(menu.BuildItems());
    EXPECT_NE(TextOf(*document).find("TOMAS (O.S.)"), std::string::npos);
    ASSERT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(TextOf(*document), original);
}

TEST_F(ScriptMenuTest, AdjustLockedPageMovesTheChosenPageToTheCaretsParagraph) {
    // Puts in the real page dialog for the whole test, so it must be there before the adjust item
    // is chosen.
    const ScopedFake<QSRelockPageDialog, QKRelockPageDialog> chooser;
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    // The cast to a reference throws if the document is no script. text and pages refer into the
    // document and are valid only while it is open.
    QSSPText& text = *dynamic_cast<QSSPDocument&>(*document->GetRozavDocument()).GetSPText();
    QSLockedPageMgr& pages = text.PageNumbers().GetLockedPageMgr();
    EXPECT_FALSE(Choose(*document, window.itemWithTag(kQSAdjustLockedPageCommand)))
        << "nothing is locked yet";

    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSLockPagesCommand)));
    CaretInto(*document, "Wind rattles");
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSAddLockedPageCommand)));
    // CaretInto leaves the caret one character into the words, while a locked page is kept at the
    // start of its paragraph, so the start is worked out here.
    const int locked = text.GetParagraphRange(text.GetSelection().start).start;
    ASSERT_TRUE(pages.HasPageRunAt(locked)) << "a new locked page begins at its paragraph";

    CaretInto(*document, "He drops");
    const int caret = text.GetSelection().start;
    const int paragraph = text.GetParagraphRange(caret).start;
    // The checks at the end need two different positions: if the caret stood at the paragraph's
    // start, the page would have to be both there and not there.
    ASSERT_LT(paragraph, caret);
    // The dialog lists the page the caret is on first: the one just locked.
    AnswerNextDialog<QKAdjustPageDialogController>([](QKAdjustPageDialogController& dialog) {
        // Row 0 is the page to be moved. The answer is prepared before the item is chosen, because
        // the dialog opens and closes within Choose.
        dialog.pageTableView().setCurrentRow(0);
        dialog.ok();
    });
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSAdjustLockedPageCommand)));
    EXPECT_TRUE(pages.HasPageRunAt(paragraph));
    EXPECT_FALSE(pages.HasPageRunAt(caret));
    // The page is moved and not copied, so its old place must be free.
    EXPECT_FALSE(pages.HasPageRunAt(locked));
}

// Format ▸ Page Break on a script with no page locked, then Lock Pages: Edit ▸ Undo takes the
// break back, and with it the locks that came after it, as the script stood before the break.
TEST_F(ScriptMenuTest, UndoingAPageBreakLockedSinceGivesBackTheScriptWithNoPageLocked) {
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QSSPText& text = *dynamic_cast<QSSPDocument&>(*document->GetRozavDocument()).GetSPText();
    QSLockedPageMgr& pages = text.PageNumbers().GetLockedPageMgr();
    // The script must start with no lock and a single page, or the counts below would not come
    // from the steps of this test.
    ASSERT_EQ(pages.GetPageRunCount(), 0);
    ASSERT_EQ(text.Pages().GetPageCount(true), 1);

    CaretInto(*document, "EXT. LIGHTHOUSE");
    ASSERT_TRUE(Choose(*document, window.itemWithTag(1413)));
    ASSERT_EQ(text.Pages().GetPageCount(true), 2);
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSLockPagesCommand)));
    // Lock Pages makes one run for each page, so the two pages the break has made give two runs.
    ASSERT_EQ(pages.GetPageRunCount(), 2);
    // The last command was Lock Pages, yet a single Undo takes back the break as well: the runs go
    // from 2 to 0 and the pages from 2 to 1.
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(pages.GetPageRunCount(), 0);
    EXPECT_EQ(text.Pages().GetPageCount(true), 1);
}

TEST_F(ScriptMenuTest, TargetScriptLengthAsksForTheLengthAndTheNewOneIsSavedWithTheScript) {
    // Declared before the tracker, which writes into it, so that it is destroyed after it.
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QAction* item = WindowOf(*document).itemWithTag(kQSTargetScriptLengthCommand);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Target Scr&ipt Length…");
    // The answer is set before the item is chosen, since the question is asked and answered within
    // Choose.
    mDialogs->mStringAnswer = "95";
    ASSERT_TRUE(Choose(*document, item));
    // The question offers the present length, 120, as its default. The comparison is of the whole
    // list, so a second question would fail it.
    EXPECT_EQ(QuestionsOf(mLog), (std::vector<std::string>{
                                     "ask string 'Enter Target Script Length' 'Target Script "
                                     "Length' '120' [OK] filtered"}));
    EXPECT_EQ(document->GetSPDocument().GetScript().GetTargetScriptLength(), 95);
    EXPECT_TRUE(document->IsModified());
    EXPECT_NE(std::find(events.begin(), events.end(), "MenuTargetSL"), events.end());

    ASSERT_TRUE(mController->SaveDocument(*document));
    Close(*document);
    QKSPDocument* reopened = Open<QKSPDocument>(Sample());
    ASSERT_NE(reopened, nullptr);
    // The length is read from a document opened afresh, so 95 must have gone through the file.
    EXPECT_EQ(reopened->GetSPDocument().GetScript().GetTargetScriptLength(), 95);
    // Cancelling, or confirming the length there is, changes nothing.
    for (const std::optional<std::string>& answer : {std::optional<std::string>(), {"95"}}) {
        // An empty optional cancels the question, while "95" confirms it with the value already
        // there. Neither may mark the script as modified.
        mDialogs->mStringAnswer = answer;
        ASSERT_TRUE(
            Choose(*reopened, WindowOf(*reopened).itemWithTag(kQSTargetScriptLengthCommand)));
        EXPECT_EQ(reopened->GetSPDocument().GetScript().GetTargetScriptLength(), 95);
        EXPECT_FALSE(reopened->IsModified());
    }
}

TEST_F(ScriptMenuTest, ASceneNumberALockedPageNumberAndALabelAreSavedWithTheScript) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    QKSPDocument* document = Open<QKSPDocument>(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    // Finds the position again for the script it is given and steps one past the first letter, as
    // CaretInto does. This lambda and those after it take the script as an argument so that they
    // work on the reopened one too.
    const auto at = [](QKSPDocument& script, const std::string& words) {
        return QSPositionSpec(static_cast<int>(TextOf(script).find(words)) + 1);
    };
    // Asks for the number of the scene that holds the position, so any words of the scene would
    // do; the label below is looked up by paragraph.
    const auto sceneNumber = [&](QKSPDocument& script) {
        return script.GetSPDocument()
            .GetSPText()
            ->GetTextData()
            .GetSceneNumberMgr()
            .GetSceneNumberOfScene(at(script, "Wind rattles"));
    };
    const auto label = [&](QKSPDocument& script) {
        return script.GetSPDocument()
            .GetSPText()
            ->GetTextData()
            .GetSceneNumberMgr()
            .GetSceneNumberAtParagraph(QSSceneNumberMgr::kLabel, at(script, "He drops"));
    };
    const auto pageNumber = [&](QKSPDocument& script) {
        return script.GetSPDocument().GetSPText()->PageNumbers().GetLockedPageMgr().GetPageLabel(
            at(script, "He drops"), true);
    };

    CaretInto(*document, "Wind rattles");
    mDialogs->mStringAnswer = "7A";
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSEditSceneNumberCommand)));
    EXPECT_EQ(sceneNumber(*document), "7A");
    EXPECT_TRUE(document->IsModified());
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    // A scene without a number gives an empty string.
    EXPECT_EQ(sceneNumber(*document), "");
    // Chosen again with the answer still "7A", because the undo has taken the number away and the
    // file must contain it.
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSEditSceneNumberCommand)));

    CaretInto(*document, "He drops");
    mDialogs->mStringAnswer = "Rope";
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSLabelCommand)));
    EXPECT_EQ(label(*document), "Rope");

    // Locked page numbers can be edited only once pages are locked, so the item is tried before
    // and after Lock Pages.
    EXPECT_FALSE(Choose(*document, window.itemWithTag(kQSEditLockedPageNumberCommand)))
        << "nothing is locked yet";
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSLockPagesCommand)));
    // The caret is placed again after locking, since the item edits the number of the page the
    // caret is on.
    CaretInto(*document, "He drops");
    mDialogs->mStringAnswer = "12";
    ASSERT_TRUE(Choose(*document, window.itemWithTag(kQSEditLockedPageNumberCommand)));
    EXPECT_EQ(pageNumber(*document), "12");
    // The events gather over the whole test, so they can be looked for together after the three
    // commands; their order is not checked.
    for (const char* event : {"Edit Scene Number", "Label", "Edit Locked Page #"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;

    ASSERT_TRUE(mController->SaveDocument(*document));
    Close(*document);
    QKSPDocument* reopened = Open<QKSPDocument>(Sample());
    ASSERT_NE(reopened, nullptr);
    // All three values were set through different commands, and each must come back from the file
    // by its own lookup.
    EXPECT_EQ(sceneNumber(*reopened), "7A");
    EXPECT_EQ(label(*reopened), "Rope");
    EXPECT_EQ(pageNumber(*reopened), "12");
}

// Checks items that edit a script, and with them the File menu's template item, in the window of a
// text document.
TEST_F(ScriptMenuTest, ATextDocumentHasTheScriptItemsDisabled) {
    const fs::path text = mFolder.Path() / "text.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "tests/app/data/text-document.qsx", text);
    QKRTDocument* document = Open<QKRTDocument>(text);
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    for (const int32_t command :
         {kQSTitlePageCommand, kQSTargetScriptLengthCommand, kQSOmitSceneCommand,
          kQSEditSceneNumberCommand, kQSLabelCommand, kQSRevertParagraphCommand,
          kQSLockPagesCommand, kQSEditLockedPageNumberCommand,
          kQSDialogueAlternatesCommand, kQSAddVOExtensionCommand, kQSSaveToTemplateCommand}) {
        QAction* item = window.itemWithTag(command);
        // The item must exist before it is validated: the window of a text document has the same
        // items, only disabled.
        ASSERT_NE(item, nullptr) << command;
        EXPECT_FALSE(QKMenuValidation::ValidateItem(*item, &window)) << command;
    }
}
