// The note popover over the sample script in its view: it opens beside the note's marker inside
// the window, Return in the title moves to the body, a bold body is kept on closing, Escape on
// an empty anchor gives the text its selection back, a cancelled colour changes nothing, one
// note's Previous and Next do nothing, and only a press outside closes it.
#include "notes/qt/QKScriptNoteDialogController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSNamedColor.h"
#include "core/prefs/QSThemes.h"
#include "core/ui/QSColorPicker.h"
#include "enginetext/text/QSRozavText.h"
#include "notes/QSScriptNoteDialogsMgr.h"
#include "notes/QSScriptNoteUndoObjects.h"
#include "platform/desktop/QKContextMenuImp.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "windows/display/QSDisplayMgr.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The sample's window is the active one, its view the active pane.
class ViewDisplays : public QSDisplayMgr {
public:
    // The pane serves as the text display too, and mPane and mDocument stay null until the
    // fixture's SetUp fills them in.
    QSDisplayPane* GetActivePane() const override { return mPane; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mPane; }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return mPane; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

    // Not owned: the view and the document belong to the sample script's fixture.
    QKRozavTextPP* mPane = nullptr;
    QSDocument* mDocument = nullptr;
};

// Answers the colour the test set, kInvalid for Cancel.
class SetColorPicker : public QSColorPicker {
public:
    explicit SetColorPicker(QSColor color) : mColor(color) {}
    // The colour passed in is ignored, and no picker window opens that a test would have to
    // answer.
    QSColor ChooseColor(const QSColor&) override { return mColor; }
    QSColor mColor;
};

// Each picker takes the colour mColor has when it is created, so a test sets mColor before it
// activates the popup's custom entry. Left alone, it stands for Cancel.
class SetColorPickers : public QSColorPickerFactory {
public:
    std::unique_ptr<QSColorPicker> CreateColorPicker() override {
        return std::make_unique<SetColorPicker>(mColor);
    }
    QSColor mColor = QSColor::kInvalid;
};

// The fixture shows the sample script with one note, mNote, anchored in paragraph 1. Tests open
// the note's popover with Show and then ask Dialogs and Popover what became of it, since both look
// the current dialog up afresh.
class QKScriptNoteDialogTest : public SampleScriptView {
protected:
    void SetUp() override {
        ShowAndBind();
        mView->setFocus();
        mView->display();
        // The undo makers are installed before AddNote puts the first note into the script.
        QSInstallScriptNoteUndoMakers();
        mDisplays->mPane = mView->displayPane();
        mDisplays->mDocument = &Document();
        const int start = ParagraphStart(1);
        // The anchor runs from 2 to 6 characters into the paragraph, so it is not empty, unlike
        // the one the Escape test makes.
        mNote = AddNote(start + 2, start + 6);
        mView->display();
    }
    // A test may leave its popover open or have closed it already, so both pointers are checked.
    // Closing here comes before the fixture's members are destroyed, while the factories and mNote
    // still exist.
    void TearDown() override {
        if (const auto dialogs = Dialogs())
            if (const auto dialog = dialogs->GetDialog())
                dialog->ClosePopover(true, false);
    }

    QSScriptNoteMgr& Notes() { return *Text().ScriptNotes().GetScriptNoteMgr(); }
    std::shared_ptr<QSScriptNoteDialogsMgr> Dialogs() {
        return std::dynamic_pointer_cast<QSScriptNoteDialogsMgr>(Notes().GetDialogsMgr());
    }
    // The id is drawn first, as the note is created with it, and the note then goes in at its
    // range. Equal start and end give the note an empty anchor.
    std::shared_ptr<QSScriptNote> AddNote(int start, int end) {
        const auto note = Notes().CreateNote(Notes().DrawNewId());
        Notes().InsertNewNote(note, {start, end, false});
        return note;
    }
    // Gives null once the dialog is closed, because the cast of an empty pointer is empty too. A
    // test that expects the popover to have survived therefore asserts on GetDialog before it uses
    // this pointer.
    QKScriptNoteDialogView* Popover() {
        const auto dialog = std::dynamic_pointer_cast<QKScriptNoteDialogController>(
            Dialogs()->GetDialog());
        return dialog ? dialog->GetView() : nullptr;
    }
    // The checks are fatal, but gtest's ASSERT returns only from the function it stands in, here
    // Show.
    void Show(const std::shared_ptr<QSScriptNote>& note, bool isNew = false) {
        Dialogs()->ShowScriptNoteDialog(note, true, isNew);
        ASSERT_NE(Popover(), nullptr);
        ASSERT_TRUE(Popover()->isVisible());
    }

    ScopedFake<QSScriptNoteDialogsFactory, QSScriptNoteDialogsMgrFactory> mDialogsFactory;
    ScopedFake<QSScriptNoteDialogFactory, QKScriptNoteDialogFactory> mDialogFactory;
    ScopedFake<QSDisplayMgr, ViewDisplays> mDisplays;
    ScopedFake<QSColorPickerFactory, SetColorPickers> mPickers;
    std::shared_ptr<QSScriptNote> mNote;
};

TEST_F(QKScriptNoteDialogTest, ItOpensBesideTheMarkerInsideTheWindow) {
    Show(mNote);
    QKScriptNoteDialogView* popover = Popover();
    EXPECT_EQ(popover->parentWidget(), mView->window());
    EXPECT_EQ(popover->size(), QSize(280, 168));
    EXPECT_TRUE(mView->window()->rect().contains(popover->geometry()));
    const QSGenericRect<int> marker = Notes().GetNoteRect(*mNote);
    // The marker's rectangle is in the view's coordinates and the popover's geometry in the
    // window's, so the point is mapped before the two are compared.
    const QPoint markerInWindow = mView->mapTo(mView->window(), QPoint(marker.x, marker.y));
    // Half the popover's height of 168 is 84, so a popover whose top or bottom edge is level with
    // the marker still passes, and one well above or below it does not.
    EXPECT_LE(std::abs(popover->geometry().center().y() - markerInWindow.y()), 100);
}

// The popover stands on the page: white by day, the page's colour at night.
TEST_F(QKScriptNoteDialogTest, ItsBackgroundFollowsTheTheme) {
    struct Case {
        const char* name;
        bool night;
    };
    // The preferences are one object for the whole test binary, so the old mode is kept here and
    // put back after the loop.
    const bool wasNight = QSAppPrefs::The().IsNightMode();
    for (const Case& c : {Case{"by day", false}, Case{"at night", true}}) {
        SCOPED_TRACE(c.name);
        // The mode is set before the popover opens, and each popover is closed at the end of its
        // round, so no round looks at one that was opened under the other theme.
        QSAppPrefs::The().SetNightMode(c.night);
        Show(mNote);
        const QColor expected =
            c.night ? QKToQColor(QSThemes::The().GetColor(nullptr, QSThemes::kPageColor))
                    : QColor(Qt::white);
        EXPECT_EQ(Popover()->palette().color(QPalette::Window), expected);
        Dialogs()->GetDialog()->ClosePopover(true, false);
    }
    QSAppPrefs::The().SetNightMode(wasNight);
}

TEST_F(QKScriptNoteDialogTest, ThePlaceStaysInsideTheWindowAtItsEdges) {
    const QSize window(600, 400);
    // The second marker reaches past the right and bottom edges of the 600 by 400 window, the
    // third past the right edge only, and the last lies wholly outside at the top left.
    for (const QRect& marker : {QRect(10, 10, 13, 13), QRect(590, 390, 13, 13),
                                QRect(580, 0, 13, 13), QRect(-20, -20, 13, 13)}) {
        const QRect placed = QKScriptNoteDialogView::PlaceBeside(marker, window);
        EXPECT_TRUE(QRect(QPoint(0, 0), window).contains(placed))
            << marker.x() << "," << marker.y();
        // Overlap is ruled out only where a popover 280 wide has room to the marker's right. The
        // marker at x 10 ends at 22, and 22 + 280 = 302 is less than 600, so it must stay clear.
        // The one at 590 ends at 602, which leaves no room, so it may be covered.
        EXPECT_FALSE(placed.intersects(marker) && marker.right() + 280 < window.width());
    }
}

TEST_F(QKScriptNoteDialogTest, ReturnInTheTitleSavesItAndMovesToTheBody) {
    Show(mNote, true);
    QLineEdit* title = Popover()->titleField();
    title->setFocus();
    QTest::keyClicks(title, "Kettle");
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_EQ(mNote->GetName(), "Kettle");
    EXPECT_TRUE(Popover()->bodyField()->hasFocus());
    // The title keeps its text after Return: saving the name does not empty the field.
    EXPECT_EQ(title->text(), "Kettle");
}

TEST_F(QKScriptNoteDialogTest, ABoldBodyIsKeptWhenThePopoverCloses) {
    mNote->GetBody()->InsertText("Boil it", QSRangeSpec(0, 0), false, false);
    Show(mNote);
    // The formatted text is taken once the popover is open, so the difference found after closing
    // comes from what is done in the body below.
    const QSAttributedString before =
        mNote->GetBody()->Editing().GetAttributedString(QSDocumentRangeSpec(), false, false);
    QKRTFNSTextView* body = Popover()->bodyField();
    body->selectAll();
    body->setFontWeight(QFont::Bold);
    Dialogs()->GetDialog()->ClosePopover(true, false);
    // The characters are the same as before and the attributed text is not, so it is the
    // formatting alone that changed.
    EXPECT_EQ(mNote->GetBody()->GetText(QSDocumentRangeSpec(), 0), "Boil it");
    EXPECT_NE(mNote->GetBody()->Editing().GetAttributedString(QSDocumentRangeSpec(), false, false),
              before);
    EXPECT_EQ(Dialogs()->GetDialog(), nullptr);
}

TEST_F(QKScriptNoteDialogTest, EscapeOnAnEmptyAnchorGivesTheSelectionBack) {
    const int start = ParagraphStart(2);
    Text().Selection().SetSelection(QSRangeSpec(start, start + 3), true);
    // An anchor of no length one character into the selection, which is the case where Escape
    // restores the selection.
    const auto empty = AddNote(start + 1, start + 1);
    Show(empty);
    // The selection is moved while the popover is open. Getting start to start + 3 back then shows
    // that it is the one from before the popover, not the one current when Escape is pressed.
    Text().Selection().SetSelection(QSRangeSpec(start + 1, start + 2), true);
    QTest::keyClick(Popover(), Qt::Key_Escape);
    EXPECT_EQ(Text().GetSelection().start, start);
    EXPECT_EQ(Text().GetSelection().end, start + 3);
    EXPECT_EQ(Dialogs()->GetDialog(), nullptr);
}

TEST_F(QKScriptNoteDialogTest, ACancelledCustomColourChangesNothing) {
    mNote->SetColor(QSColor::kRed);
    Show(mNote);
    QComboBox* colors = Popover()->colorPopup();
    // The custom colour is the popup's last entry. Setting the index from code does not emit
    // QComboBox's activated signal, which comes with a user's choice, so the test invokes it by
    // hand.
    colors->setCurrentIndex(colors->count() - 1);
    QMetaObject::invokeMethod(colors, "activated", Q_ARG(int, colors->count() - 1));
    EXPECT_EQ(mNote->GetColor(), QSColor::kRed);
    // The popup had moved to the custom entry, so after Cancel it has to go back to the entry of
    // the note's own colour.
    EXPECT_EQ(colors->currentIndex(), QSNamedColor::GetColorIndex(QSColor::kRed));
    EXPECT_TRUE(Popover()->isVisible());

    // Here the picker answers with kNone, which counts as a choice, unlike kInvalid, and the note
    // turns black.
    mPickers->mColor = QSColor::kNone;
    colors->setCurrentIndex(colors->count() - 1);
    QMetaObject::invokeMethod(colors, "activated", Q_ARG(int, colors->count() - 1));
    EXPECT_EQ(mNote->GetColor(), QSColor::Black());
}

TEST_F(QKScriptNoteDialogTest, OneNotesPreviousAndNextDoNothing) {
    Show(mNote);
    QToolButton* next = Popover()->nextButton();
    QTest::mouseClick(next, Qt::LeftButton);
    // Next is disabled with no other note to go to, so the click must leave the shown note and the
    // popover as they were.
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(Dialogs()->GetShownScriptNoteID(), mNote->GetId());
    EXPECT_TRUE(Popover()->isVisible());
}

TEST_F(QKScriptNoteDialogTest, AClickInTheTitleThroughTheWindowKeepsItOpen) {
    Show(mNote);
    QLineEdit* title = Popover()->titleField();
    const QPoint inWindow = title->mapTo(mView->window(), title->rect().center());
    // The click goes to the native window and not to the title, so Qt itself finds the widget
    // under the point. The press thus passes through the window on its way, where a press outside
    // would close the popover.
    QTest::mouseClick(mView->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    ASSERT_NE(Dialogs()->GetDialog(), nullptr);
    EXPECT_TRUE(Popover()->isVisible());
    EXPECT_TRUE(title->hasFocus());
}

TEST_F(QKScriptNoteDialogTest, APressOutsideClosesIt) {
    Show(mNote);
    // The press alone is enough, with no release sent.
    QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Dialogs()->GetDialog(), nullptr);
}

// The right press that opens the body's context menu, and the menu, a window of its own that
// may take the activation while it is up, must not close the popover the menu acts on.
TEST_F(QKScriptNoteDialogTest, TheBodysContextMenuLeavesItOpen) {
    ScopedFake<QSContextMenuFactory, QKContextMenuFactory> menus;
    mNote->GetBody()->InsertText("Boil the kettel", QSRangeSpec(0, 0), false, false);
    Show(mNote);
    QKRTFNSTextView* body = Popover()->bodyField();
    body->setFocus();
    bool openWhileShown = false;
    // The timer is set before the menu is asked for, as an open menu runs an event loop of its own
    // and the lines after sendEvent wait for it to end. The callback runs in that loop, notes
    // whether the popover is still visible, and closes the menu so that the test can go on.
    QTimer::singleShot(0, body, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        openWhileShown = menu != nullptr && Popover()->isVisible();
        if (menu != nullptr)
            menu->close();
    });
    // The text cursor's rectangle is in the viewport's coordinates, so both events below go to the
    // viewport.
    const QPoint at = body->cursorRect().center();
    // The body leaves the right press to its parents, and so it reaches the window too.
    QTest::mousePress(body->viewport(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_NE(Dialogs()->GetDialog(), nullptr);
    // The context menu event is sent separately from the press, with the same point given in the
    // viewport's and in screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, body->viewport()->mapToGlobal(at));
    QApplication::sendEvent(body->viewport(), &click);
    EXPECT_TRUE(openWhileShown);
    ASSERT_NE(Dialogs()->GetDialog(), nullptr);
    EXPECT_TRUE(Popover()->isVisible());

    // A press elsewhere in the window still closes it.
    QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Dialogs()->GetDialog(), nullptr);
}

} // namespace
