// The context menu of the script view over the sample script, in a window with an Edit menu as
// the document windows have one, and the pop-up recorded: what it offers for a cue and a
// selection, where a right click puts the selection, and what the chosen entries do.
#include "views/qt/view/QKScriptContextMenu.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/ui/QSClipboard.h"
#include "script/elements/QSElement.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

namespace range = qs::textinterface::range;

// The entries as a line: titles with their command, "*" when ticked, "|" for a separator
// entry, a sub-menu in brackets.
std::string Shape(const QSContextMenuItems& items) {
    // Titles are joined with single spaces and no trailing one, so a whole menu can be compared as
    // one string: a cut entry, a separator and a ticked sub-item give "Cut | Change Element
    // To[Character*]".
    std::string shape;
    for (const auto& item : items) {
        if (!shape.empty())
            shape += ' ';
        // A command of 0 is read as a separator before the title or sub-items are looked at, so an
        // entry that opens a sub-menu must carry a command other than 0 to appear with its
        // brackets.
        if (item->mCommandId == 0) {
            shape += '|';
            continue;
        }
        // The tick is put straight after the title and the bracket straight after that, which lets
        // a test search the line for '*' to learn whether anything at any depth is ticked.
        shape += item->mTitle + (item->mChecked ? "*" : "");
        if (!item->mSubItems.empty())
            shape += "[" + Shape(item->mSubItems) + "]";
    }
    return shape;
}

// The view and window come from the base class and are built first. The two fakes are members, so
// they are in place before the constructor's body runs and stay until the test object goes.
class QKScriptContextMenuTest : public SampleScriptView {
protected:
    QKScriptContextMenuTest() : SampleScriptView(new QKScriptRozavTextView) {
        // The Edit menu of a document window: its items answered by the view.
        auto* bar = new QMenuBar(&mWindow);
        QMenu* edit = bar->addMenu("Edit");
        edit->menuAction()->setProperty(QKNSWindow::kTagProperty, -4);
        // Each row gives an entry its title, the command stored as its tag, and the name of the
        // view's action that answers it. The titles shown in the context menu are compared with
        // literal strings in the tests, so changing one here can change what they expect.
        const struct {
            const char* title;
            int32_t command;
            const char* action;
        } items[] = {{"Undo", kQSUndoCommand, "undo"},
                     {"Redo", kQSRedoCommand, "redo"},
                     {"Cut", kQSCutCommand, "cut"},
                     {"Copy", kQSCopyCommand, "copy"},
                     {"Paste", kQSPasteCommand, "paste"},
                     {"Delete", kQSClearCommand, "deleteSelection"},
                     {"Select All", kQSSelectAllCommand, "selectAll"},
                     {"Thesaurus…", QKRozavTextView::kThesaurusCommand, "lookupWord"}};
        for (const auto& item : items) {
            QAction* action = edit->addAction(item.title);
            // The tag is also how the Edit menu's Thesaurus entry is found again later, by its
            // command and not by its title.
            action->setProperty(QKNSWindow::kTagProperty, item.command);
            action->setProperty(QKMenuValidation::kActionProperty, item.action);
        }
    }
    void SetUp() override {
        // The general clipboard is shared by all tests in the process. It is emptied first because
        // the expected menus contain no Paste, which something left behind by an earlier test
        // could bring back.
        QSClipboard::Clear(kQSGeneralClipboard);
        ShowAndBind();
        Text().SetNormalView();
        // The Edit entries name actions that the view answers, so the view takes the focus before
        // a test asks which of them are enabled.
        mView->setFocus();
        mView->display();
    }

    // Gives the middle of the character that starts at the offset, in the view's own coordinates,
    // so the same point serves a menu built directly and a simulated mouse click. Aiming at the
    // middle keeps the hit away from the border between two characters: x 100 and width 9 give
    // 104.
    QPoint CentreOf(int offset) {
        const QSGenericRect<int> rect = Text().GetCharRect(true, true, QSPositionSpec(offset));
        return QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    // The menu takes two points and gets the same one for both here. Only the test that clicks in
    // the view itself tells the click's place from its global position.
    QKScriptContextMenu MenuAt(QPoint point) {
        return QKScriptContextMenu({point.x(), point.y()}, {point.x(), point.y()}, mView);
    }
    // The end is exclusive, so equal offsets place a caret and select nothing: 5 and 12 select
    // seven characters.
    void Select(int start, int end) {
        mView->displayPane()->SetSelection(QSRangeSpec(start, end), true);
    }
    // Asks the text afresh on each call, so a check made after a command sees the selection that
    // the command left and not the one the test set.
    QSGenericRange<int> Selection() { return Text().ResolveRange(range::SELECTION); }

    ScopedFake<QSApp, ValidationApp> mApp;
    // Stands in for the real pop-up: it answers with the command in mChoice, which must therefore
    // be set before RunMenu, and keeps the items and position of each menu in mShown.
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> mMenus;
};

} // namespace

TEST_F(QKScriptContextMenuTest, ACueOffersTheEnabledEditEntriesItsElementTickedAndItsExtensions) {
    const int cue = ParagraphStart(2);
    // A bare caret inside the cue, with nothing selected, which is why Cut, Copy, Delete and
    // Thesaurus are absent from the expected line.
    Select(cue + 1, cue + 1);
    // Without undo steps the menu starts with what the clipboard entries allow.
    EXPECT_EQ(Shape(MenuAt(CentreOf(cue + 1)).BuildItems()),
              "Select All | Change Element To[General Scene Heading Action Character* "
              "Parenthetical Dialogue Transition Shot Cast List New Act End of Act Outline Body "
              "Outline 1 Outline 2 Outline 3 Outline 4] | Insert Image... | cont'd O.S. o.s. "
              "V.O. v.o.");
}

TEST_F(QKScriptContextMenuTest, ASelectionOverTwoParagraphsTicksNoElementAndOffersNoExtensions) {
    // The selection starts two characters into the action paragraph and ends two characters into
    // the cue, so it touches two different elements and neither may be ticked.
    Select(ParagraphStart(1) + 2, ParagraphStart(2) + 2);
    const std::string shape = Shape(MenuAt(CentreOf(ParagraphStart(1) + 2)).BuildItems());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with these entries. The list of elements after the bracket is left to the
    // test above.
    EXPECT_EQ(shape.rfind("Cut Copy Delete Select All | Change Element To[", 0), 0u) << shape;
    EXPECT_EQ(shape.find('*'), std::string::npos) << shape;
    // The expected tail is exactly 29 characters long. In the cue's menu the extensions follow
    // Insert Image after a separator; here Thesaurus stands in that place and ends the line, so no
    // extension was added.
    EXPECT_EQ(shape.substr(shape.size() - 29), "| Insert Image... | Thesaurus") << shape;
}

TEST_F(QKScriptContextMenuTest, TheTickedElementIsThatOfTheOneParagraphTheSelectionLiesIn) {
    // Builds a new menu for each selection and returns the title of the first ticked entry in any
    // sub-menu, or "none" when the search runs out.
    const auto ticked = [this](int start, int end) {
        Select(start, end);
        for (const auto& item : MenuAt(CentreOf(start)).BuildItems()) {
            for (const auto& element : item->mSubItems) {
                if (element->mChecked)
                    return element->mTitle;
            }
        }
        return std::string("none");
    };
    const int dialogue = ParagraphStart(4);
    EXPECT_EQ(ticked(dialogue + 3, dialogue + 3), "Dialogue");
    // The range ends where the next paragraph starts, so it holds the cue and its return and still
    // counts as one paragraph. One character more, as in the next line, reaches into the following
    // paragraph and the tick goes.
    EXPECT_EQ(ticked(ParagraphStart(2), ParagraphStart(3)), "Character") << "with its return";
    EXPECT_EQ(ticked(ParagraphStart(2), ParagraphStart(3) + 1), "none");
}

TEST_F(QKScriptContextMenuTest, ARightClickSelectsTheWordUnlessInsideTheSelectionOrReadOnly) {
    const int action = ParagraphStart(1); // "Wind rattles the shutters. ..."
    const int cue = ParagraphStart(2);    // "MARA"
    // Offset 3 is the last letter of the cue. A click 200 to the right of its box is on the same
    // line but past all its text, which should leave a caret at offset 4 and select no word.
    const QSGenericRect<int> cueEnd = Text().GetCharRect(true, true, QSPositionSpec(cue + 3));
    // In the action paragraph "rattles" covers offsets 5 to 12, so a click on offset 7 selects
    // exactly that. When 0 to 12 is already selected, the same click must keep the wider selection
    // and not narrow it to the word.
    const struct Case {
        const char* name;
        QSGenericRange<int> before;
        QPoint click;
        bool readOnly;
        QSGenericRange<int> after;
    } cases[] = {
        {"a word", {0, 0}, CentreOf(action + 7), false, {action + 5, action + 12}},
        {"inside the selection",
         {action, action + 12},
         CentreOf(action + 7),
         false,
         {action, action + 12}},
        {"past the paragraph's end",
         {0, 0},
         QPoint(cueEnd.x + cueEnd.width + 200, cueEnd.y + cueEnd.height / 2),
         false,
         {cue + 4, cue + 4}},
        {"a read-only text", {0, 0}, CentreOf(action + 7), true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case before its selection, so no case inherits the flag. The read-only case
        // follows one that leaves a caret in the cue, so its expected 0 also relies on Select
        // still working while the text is read-only.
        Text().SetReadOnly(c.readOnly);
        Select(c.before.start, c.before.end);
        MenuAt(c.click).SelectAtClick();
        EXPECT_EQ(Selection().start, c.after.start);
        EXPECT_EQ(Selection().end, c.after.end);
    }
    Text().SetReadOnly(false);
}

TEST_F(QKScriptContextMenuTest, TheChosenElementChangesTheParagraphInOneUndoStep) {
    const int cue = ParagraphStart(2);
    Select(cue + 1, cue + 1);
    QKScriptContextMenu menu = MenuAt(CentreOf(cue + 1));
    // The entries count from one above the base command: General is 1, Character 4 and Dialogue 6.
    // A change in the order of the elements would need another number here.
    const QSContextMenuItems items = menu.BuildItems();
    // Dialogue is the sixth element of the list.
    mMenus->mChoice = kQSChangeElementMenuCommand + 6;
    menu.RunMenu(items);
    EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(cue)), QSElement::kDialogue);
    // A single undo must bring back Character. If the change were recorded as several steps, one
    // undo would not be enough to restore it.
    ASSERT_TRUE(mView->displayPane()->ExecuteCommand(kQSUndoCommand));
    EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(cue)), QSElement::kCharacter);

    // An entry the pane answers goes to the pane.
    mMenus->mChoice = kQSSelectAllCommand;
    // The items are built anew because the change and its undo have altered the script since the
    // first list was made.
    menu.RunMenu(menu.BuildItems());
    EXPECT_EQ(Selection().start, 0);
    EXPECT_EQ(Selection().end, Text().GetTextLength());

    // A dismissed menu changes nothing, and an entry nobody answers does nothing.
    for (const int32_t choice :
         {int32_t{0}, int32_t{kQSAddVOExtensionCommand}, int32_t{kQSInsertImageCommand}}) {
        SCOPED_TRACE(choice);
        // Puts the caret back in the cue each time. Without it the first round would start from
        // the whole script that Select All left selected.
        Select(cue, cue);
        mMenus->mChoice = choice;
        menu.RunMenu(menu.BuildItems());
        EXPECT_EQ(Selection().start, cue);
        EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(cue)), QSElement::kCharacter);
    }
}

TEST_F(QKScriptContextMenuTest, ARightClickInTheViewSelectsTheWordThenShowsTheMenuThere) {
    const int action = ParagraphStart(1);
    const QPoint click = CentreOf(action + 7);
    // Goes through the view's own mouse handling, where the other tests call SelectAtClick and
    // RunMenu themselves.
    QTest::mouseClick(mView, Qt::RightButton, Qt::NoModifier, click);
    EXPECT_EQ(Selection().start, action + 5);
    EXPECT_EQ(Selection().end, action + 12);
    // The selection is expected as soon as the click returns, but the menu may come later, so this
    // runs the event loop until one has been recorded. On a time-out it leaves the test, which
    // keeps the index 0 below within range.
    QTRY_COMPARE(mMenus->mShown.size(), 1u);
    // The pop-up is placed in screen coordinates, while the click was given in the view's.
    const QPoint global = mView->mapToGlobal(click);
    EXPECT_EQ(mMenus->mShown[0].point.x, global.x());
    EXPECT_EQ(mMenus->mShown[0].point.y, global.y());
    const std::string shape = Shape(mMenus->mShown[0].items);
    // Cut, Copy and Delete are offered only because the word was selected before the items were
    // built; in the opposite order the menu would start as it does for a bare caret.
    EXPECT_EQ(shape.rfind("Cut Copy Delete Select All | Change Element To[", 0), 0u) << shape;
}

// The selected word's synonyms, cased as the word is and at most ten, follow "Thesaurus"; a
// blank selection offers neither, and a word the thesaurus lacks offers only "Thesaurus".
TEST_F(QKScriptContextMenuTest, TheSelectedWordOffersTheThesaurusAndItsSynonymsCasedAsItIs) {
    // Each word maps to a list of meanings, and each meaning to its synonyms. The meaning's own
    // word, such as "tower", does not appear among the entries expected below.
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    engine->mThesaurus["lighthouse"] = {{"tower", {"beacon", "pharos"}}};
    // The engine looks a capitalised word up as it is; the real one ignores case.
    engine->mThesaurus["Wind"] = {{"air", {"breeze", "gust of air"}}};
    // Twelve synonyms over two meanings show that the limit of ten counts across meanings: all six
    // of the first are taken, then four of the second.
    engine->mThesaurus["late"] = {{"tardy", {"a1", "a2", "a3", "a4", "a5", "a6"}},
                                  {"dead", {"b1", "b2", "b3", "b4", "b5", "b6"}}};
    // Selects the first place where the word occurs with exactly this case and returns the menu
    // from "Thesaurus" on. The byte offset found is used as a text position, which holds while the
    // text before the word takes one byte for each position.
    const auto synonyms = [this](const char* word) {
        const std::string all = Text().GetText(range::DOCUMENT, 0);
        const int at = static_cast<int>(all.find(word));
        Select(at, at + static_cast<int>(std::string(word).size()));
        const std::string shape = Shape(MenuAt(CentreOf(at)).BuildItems());
        return shape.substr(shape.find("Thesaurus"));
    };
    // The entry is stored in small letters yet found for the word in capitals, and the capitals
    // are carried over to each synonym.
    EXPECT_EQ(synonyms("LIGHTHOUSE"), "Thesaurus | Synonyms[BEACON PHAROS]");
    // A capitalised word gives every word of a synonym its capital, so "gust of air" becomes "Gust
    // Of Air".
    EXPECT_EQ(synonyms("Wind"), "Thesaurus | Synonyms[Breeze Gust Of Air]");
    EXPECT_EQ(synonyms("late"), "Thesaurus | Synonyms[a1 a2 a3 a4 a5 a6 b1 b2 b3 b4]");
    EXPECT_EQ(synonyms("soup"), "Thesaurus");

    // Offset 4 is the space after "Wind", so something is selected but it holds no word.
    const int blank = ParagraphStart(1) + 4;
    Select(blank, blank + 1);
    const std::string shape = Shape(MenuAt(CentreOf(blank)).BuildItems());
    EXPECT_EQ(shape.find("Thesaurus"), std::string::npos) << shape;
}

TEST_F(QKScriptContextMenuTest, AChosenSynonymReplacesTheWordInOneUndoStep) {
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    engine->mThesaurus["Wind"] = {{"air", {"breeze", "gale"}}};
    const int start = ParagraphStart(1);
    Select(start, start + 4);
    QKScriptContextMenu menu = MenuAt(CentreOf(start));
    mMenus->mChoice = 1275;
    menu.RunMenu(menu.BuildItems());
    // "Gale" takes the capital of "Wind" and has the same length, so the same thirteen characters
    // can be read before and after the undo.
    EXPECT_EQ(Text().GetText(QSRangeSpec(start, start + 13), 0), "Gale rattles ");
    ASSERT_TRUE(mView->displayPane()->ExecuteCommand(kQSUndoCommand));
    EXPECT_EQ(Text().GetText(QSRangeSpec(start, start + 13), 0), "Wind rattles ");

    // "Thesaurus" shows the meanings and counts as the context menu's look-up.
    std::vector<std::string> events;
    // Installed only now, so nothing counted while the synonym was replaced gets into the list.
    // The list is declared first because the recorder writes to it and must be gone before it is.
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    Select(start, start + 4);
    mMenus->mChoice = 1272;
    menu.RunMenu(menu.BuildItems());
    EXPECT_EQ(events, std::vector<std::string>{"ThesaurusContextMenu"});
    EXPECT_EQ(Text().GetText(QSRangeSpec(start, start + 4), 0), "Wind");
}

// Edit ▸ Thesaurus… looks the selected word up as the context menu's entry does, and counts as
// the menu's look-up; a button sending it counts as the toolbar's. A blank selection turns it off.
TEST_F(QKScriptContextMenuTest, TheEditMenusThesaurusIsOnForASelectedWordAndCountsAsTheMenus) {
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    engine->mThesaurus["Wind"] = {{"air", {"breeze", "gale"}}};
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    QAction* thesaurus = nullptr;
    // Looks through all menus below the window for the entry tagged with the thesaurus command,
    // since the fixture keeps no pointer to it.
    for (QMenu* menu : mWindow.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (item->property(QKNSWindow::kTagProperty).toInt() ==
                QKRozavTextView::kThesaurusCommand)
                thesaurus = item;
    ASSERT_NE(thesaurus, nullptr);

    const int start = ParagraphStart(1);
    Select(start, start + 4);
    // Validation comes before the action, as for a real menu, and both start from the window, so
    // the view has to be reached from there.
    ASSERT_TRUE(QKMenuValidation::ValidateItem(*thesaurus, &mWindow));
    ASSERT_TRUE(QKMenuValidation::PerformItem(*thesaurus, &mWindow));
    QToolButton button;
    // Calls the view's action directly with a tool button as the sender, which is the only
    // difference that makes this look-up count as the toolbar's.
    mView->lookupWord(&button);
    EXPECT_EQ(events, (std::vector<std::string>{"ThesaurusMenu", "ThesaurusToolbar"}));
    EXPECT_EQ(Text().GetText(QSRangeSpec(start, start + 4), 0), "Wind");

    const int blank = ParagraphStart(1) + 4;
    Select(blank, blank + 1);
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*thesaurus, &mWindow));
}
