/*
 * Drives a rich-text note view with keys, clicks, menu choices, clipboard contents and undo steps,
 * then reads back its text, caret, formats and colours. The fixture shows the view in a window
 * above a line edit, so that focus has somewhere to go, and hands it the elements of a default
 * script. Cut, copy, paste, the menu and the size items act on the view's current selection, so a
 * test sets that before it acts. Text to paste mostly comes from a second, short-lived view. Fakes
 * stand in for the clipboard, the spelling engine, the menu and the script conversions, and record
 * or steer what the view asks of them.
 */
#include "views/qt/view/QKRTFNSTextView.h"

#include "core/commands/QSUndoMgr.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSThemes.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSClipboardConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/qt/QKAttributedString.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the requests for the script form of what was copied.
class CountingConversions : public QSClipboardConversions {
public:
    bool AddClipboardScrap(bool useElementMapping) override {
        mRequests.push_back(useElementMapping);
        return true;
    }
    std::string MakeRTFFromScrap(QSRozavScrapText&) override { return {}; }
    // One entry per call, in order, holding the flag it was called with, so a test can check both
    // how often and how the script form was asked for.
    std::vector<bool> mRequests;
};

// Members are destroyed in reverse order: the window goes first and takes the view with it, while
// the undo manager, the elements and the clipboard fake are still alive. Keep the window below
// whatever the view points to.
class QKRTFNSTextViewTest : public ::testing::Test {
protected:
    QKRTFNSTextViewTest() {
        // The view and the line edit are made without a parent; adding them to this layout makes
        // them children of the window, which then deletes them.
        auto* layout = new QVBoxLayout(&mWindow);
        mView = new QKRTFNSTextView;
        mNext = new QLineEdit;
        layout->addWidget(mView);
        layout->addWidget(mNext);
        mWindow.resize(400, 300);
        mWindow.show();
        // Focus only really moves inside an active window. Without this, the checks on the line
        // edit's focus and on the end of editing would not see a change.
        QApplication::setActiveWindow(&mWindow);
        mView->setFocus();
        // A script's elements, whose styles its texts share.
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        // Taken once the default elements exist, so the list contains them. The view receives the
        // address of this member, not of a local, because it goes on using the list during the
        // tests.
        mElements = mScript.GetElementList();
        mView->setElements(&mElements);
    }

    // Qt gives the break between two blocks as "\n" here, so expected texts are written with
    // newlines.
    std::string Text() const { return mView->toPlainText().toStdString(); }
    // The first move sets anchor and caret together, the second drags only the caret, which ends
    // up at the end position. Equal positions give a bare caret. textCursor() returns a copy, so
    // nothing changes in the view until it is set back.
    void Select(int start, int end) {
        QTextCursor cursor = mView->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        mView->setTextCursor(cursor);
    }
    // Copies the text from a view of its own, as the writer would from another note.
    void CopyFromAnotherView(const QString& text) {
        // This view is gone when the call returns, so a later paste has to live on the clipboard's
        // contents alone. The tested view's own selection is left as it was.
        QKRTFNSTextView other;
        other.setPlainText(text);
        other.selectAll();
        other.copy();
    }
    // The element name sits on the characters, not on the block, so it is read from the first
    // fragment and the block must have text. Without the property the result is an empty string.
    static QString ElementOfBlock(const QTextBlock& block) {
        return block.begin()
            .fragment()
            .charFormat()
            .property(QKAttributedString::kElementNameProperty)
            .toString();
    }

    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    QSScript mScript;
    QSElementList mElements;
    // Outlives the view, which empties it when it loses the focus.
    QSUndoMgr mUndo;
    QWidget mWindow;
    QKRTFNSTextView* mView;
    QLineEdit* mNext;
};

TEST_F(QKRTFNSTextViewTest, ReturnStartsAParagraphWithoutElementInTheDefaultFont) {
    // Family and size both differ from the Arial 12 expected after Return, so a format carried
    // over into the new paragraph would show up in either check.
    QTextCharFormat action;
    action.setFontFamilies({"Courier Prime"});
    action.setFontPointSize(15);
    action.setProperty(QKAttributedString::kElementNameProperty, QString("Action"));
    mView->setCurrentCharFormat(action);
    QTest::keyClicks(mView, "Gulls");
    QTest::keyClick(mView, Qt::Key_Return);
    QTest::keyClicks(mView, "wheel");

    EXPECT_EQ(Text(), "Gulls\nwheel");
    const QTextBlock second = mView->document()->lastBlock();
    const QTextCharFormat typed = second.begin().fragment().charFormat();
    EXPECT_EQ(typed.property(QKAttributedString::kElementNameProperty).toString(), "");
    EXPECT_EQ(typed.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(typed.fontPointSize(), 12);
    // The paragraph before keeps its element.
    EXPECT_EQ(ElementOfBlock(mView->document()->firstBlock()), "Action");
}

TEST_F(QKRTFNSTextViewTest, TabMovesTheFocusOnAndTypesNothing) {
    mView->setPlainText("Harbour");
    QTest::keyClick(mView, Qt::Key_Tab);
    EXPECT_EQ(Text(), "Harbour");
    // The line edit follows the view in the window's focus chain because it was added after it.
    EXPECT_TRUE(mNext->hasFocus());
}

TEST_F(QKRTFNSTextViewTest, AContextClickKeepsTheSelectionItMeetsAndOtherwiseSelectsTheWord) {
    mView->setPlainText("Harbour notes and gulls");
    const auto pointOf = [this](int offset) {
        QTextCursor cursor = mView->textCursor();
        cursor.setPosition(offset);
        // The caret's rectangle lies on the boundary between two characters; two pixels to the
        // right puts the point on the character after the offset.
        return mView->cursorRect(cursor).center() + QPoint(2, 0);
    };
    struct Case {
        int mStart, mEnd, mClickAt;
        std::string mSelected;
    };
    // In "Harbour notes and gulls", offset 9 lies inside the selection 0 to 13, which stays.
    // Offset 19 lies outside 0 to 7, so "gulls" (18 to 23) is selected instead. With a bare caret
    // at 3 there is nothing to keep, and the click at 10 selects "notes".
    for (const Case& c :
         {Case{0, 13, 9, "Harbour notes"}, Case{0, 7, 19, "gulls"}, Case{3, 3, 10, "notes"}}) {
        SCOPED_TRACE(c.mClickAt);
        Select(c.mStart, c.mEnd);
        mView->selectForContextClick(pointOf(c.mClickAt));
        EXPECT_EQ(mView->textCursor().selectedText().toStdString(), c.mSelected);
    }

    // Cut and Copy need a selection; Paste something on the clipboard.
    const auto enabledOf = [this]() {
        std::vector<std::pair<int, bool>> items;
        for (const auto& item : mView->contextMenuItems())
            if (items.size() < 3)
                items.emplace_back(item->mCommandId, item->mEnabled);
        return items;
    };
    // The last case above left "notes" selected, and nothing has been copied yet, so the first two
    // items are enabled and Paste is not.
    EXPECT_EQ(enabledOf(),
              (std::vector<std::pair<int, bool>>{{12, true}, {13, true}, {14, false}}));
    // Dropping the selection and filling the clipboard flips all three states. The caret at 4 is
    // also where the paste below lands, between "Harb" and "our".
    Select(4, 4);
    CopyFromAnotherView("Tern");
    EXPECT_EQ(enabledOf(),
              (std::vector<std::pair<int, bool>>{{12, false}, {13, false}, {14, true}}));

    // Paste (14) from the menu pastes.
    mView->selectMenuItem(*mView->contextMenuItems().at(2));
    EXPECT_EQ(Text(), "HarbTernour notes and gulls");
}

// The context menu of a selected word offers the spelling engine's fixes for it: a guess
// replaces the word in one undo step, Learn and Ignore All tell the engine. The one-occurrence
// Ignore is not offered, since the view marks nothing to ignore.
TEST_F(QKRTFNSTextViewTest, TheMenuOfAMisspeltWordOffersItsFixes) {
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> engine;
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    engine->mMisspelt = {"kettel"};
    engine->mGuesses["kettel"] = {"kettle", "kestrel", "kennel"};
    mView->setPlainText("Boil the kettel now");
    const auto spellingOf = [this](int start, int end) {
        Select(start, end);
        std::vector<std::pair<int, std::string>> items;
        const QSContextMenuItems all = mView->contextMenuItems();
        // The first three items are the editing commands checked in the test before; what follows
        // them belongs to spelling.
        for (size_t i = 3; i < all.size(); ++i)
            items.emplace_back(all[i]->mCommandId, all[i]->mKind);
        return items;
    };
    using Items = std::vector<std::pair<int, std::string>>;
    // "kettel" takes up 9 to 15. The guesses get consecutive ids in the engine's order, so 1250 is
    // "kettle" and 1252 "kennel".
    EXPECT_EQ(spellingOf(9, 15), (Items{{0, "seperator"},
                                        {10001, "command"},
                                        {10003, "command"},
                                        {0, "seperator"},
                                        {1250, "spelling"},
                                        {1251, "spelling"},
                                        {1252, "spelling"}}));
    // "Boil" is known to the engine, so only two items follow, the last of them disabled. The
    // selection 5 to 15 below covers two words and gets no spelling items at all.
    const Items rightlySpelt = spellingOf(0, 4);
    ASSERT_EQ(rightlySpelt.size(), 2u);
    EXPECT_FALSE(mView->contextMenuItems().back()->mEnabled);
    EXPECT_TRUE(spellingOf(5, 15).empty());

    // The writer right-clicks the word and picks the first guess.
    Select(0, 0);
    // The selection was cleared first, so the word to replace must come from the click: offset 11
    // is inside "kettel". The point is in viewport coordinates, which is why the event goes to the
    // viewport.
    QTextCursor caret = mView->textCursor();
    caret.setPosition(11);
    const QPoint at = mView->cursorRect(caret).center();
    // Has to be set before the event is sent, since sendEvent returns only after the click has
    // been handled.
    menus->mChoice = 1250;
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, mView->viewport()->mapToGlobal(at));
    QApplication::sendEvent(mView->viewport(), &click);
    ASSERT_EQ(menus->mShown.size(), 1u);
    EXPECT_EQ(Text(), "Boil the kettle now");
    mView->document()->undo();
    EXPECT_EQ(Text(), "Boil the kettel now");

    Select(9, 15);
    // A tag other than 0 lets the check below tell the document's own entries from those under 0.
    mView->setDocumentTag(7);
    for (const auto& item : mView->contextMenuItems())
        if (item->mCommandId == 10001 || item->mCommandId == 10003)
            mView->selectMenuItem(*item);
    EXPECT_EQ(engine->mLearned, std::vector<std::string>{"kettel"});
    const std::vector<std::pair<std::string, int64_t>> ignored = engine->mIgnored;
    // Six entries must be present: the word as written, in capitals and with a capital first
    // letter, each under tag 7 and under 0. Further entries would not fail the test.
    for (const int64_t tag : {int64_t{7}, int64_t{0}})
        for (const char* form : {"kettel", "KETTEL", "Kettel"})
            EXPECT_NE(
                std::find(ignored.begin(), ignored.end(), std::make_pair(std::string(form), tag)),
                ignored.end())
                << form << " under " << tag;
    EXPECT_EQ(Text(), "Boil the kettel now");
}

TEST_F(QKRTFNSTextViewTest, CopyPutsTheSelectionAsRTFWithItsScriptFormAndCutRemovesIt) {
    ScopedFake<QSClipboardConversions, CountingConversions> conversions;
    mView->setPlainText("Harbour notes");
    Select(8, 13);
    mView->copy();
    const std::unique_ptr<QSMemObject> rtf =
        QSClipboard::GetData(kQSRichTextClipboardType, kQSGeneralClipboard);
    ASSERT_NE(rtf, nullptr);
    const std::string data(rtf->GetData(), rtf->GetLength());
    // The RTF is parsed back and compared as text, so the test does not depend on how the markup
    // is written.
    EXPECT_EQ(QKAttributedString::StringWithRTF(data).GetString().toStdString(), "notes");
    EXPECT_EQ(conversions->mRequests, std::vector<bool>{true});
    EXPECT_EQ(Text(), "Harbour notes");

    // The range takes in the space after "Harbour", which is why exactly "notes" is left. The cut
    // also asks for the script form, making two requests.
    Select(0, 8);
    mView->cut();
    EXPECT_EQ(Text(), "notes");
    EXPECT_EQ(conversions->mRequests.size(), 2u);
}

TEST_F(QKRTFNSTextViewTest, ALinkIsPastedAsItsAddressAndTheClipboardStaysAsItWas) {
    // Holds a URL and no text form, so the view has to make the text itself. The clipboard takes
    // ownership of the object.
    auto* mime = new QMimeData;
    mime->setUrls({QUrl("https://example.com/harbour?tide=low")});
    QApplication::clipboard()->setMimeData(mime);
    mView->setPlainText("See ");
    Select(4, 4);
    mView->paste();
    EXPECT_EQ(Text(), "See https://example.com/harbour?tide=low");
    EXPECT_FALSE(mView->document()->firstBlock().begin().fragment().charFormat().isAnchor());

    const QMimeData* after = QApplication::clipboard()->mimeData();
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(after->hasUrls());
    EXPECT_EQ(after->urls().front(), QUrl("https://example.com/harbour?tide=low"));
    // The URL list must still be the only format; a text form written to the clipboard during the
    // paste would appear here as a second one.
    EXPECT_EQ(after->formats(), QStringList{"text/uri-list"});
}

TEST_F(QKRTFNSTextViewTest, MultiLineTextPastedIntoALineWithWordsStartsOnANewLine) {
    struct Case {
        std::string mStart;
        int mCaret;
        QString mPasted;
        std::string mResult;
    };
    // A line break goes in first only when the pasted text has several lines and the caret's line
    // holds more than blanks. A single "Gull" therefore joins "notes" directly, and the caret at
    // 10, after two spaces on the second line, gets no extra break.
    for (const Case& c : {Case{"Harbour notes", 13, "Gull\nTern", "Harbour notes\nGull\nTern"},
                          Case{"Harbour notes", 13, "Gull", "Harbour notesGull"},
                          Case{"Harbour\n  ", 10, "Gull\nTern", "Harbour\n  Gull\nTern"}}) {
        SCOPED_TRACE(c.mResult);
        mView->setPlainText(QString::fromStdString(c.mStart));
        Select(c.mCaret, c.mCaret);
        CopyFromAnotherView(c.mPasted);
        mView->paste();
        EXPECT_EQ(Text(), c.mResult);
    }
}

TEST_F(QKRTFNSTextViewTest, APasteIsUndoneAndRedoneInTheOwnersManagerWithItsCaret) {
    QSUndoMgr& undo = mUndo;
    mView->setUndoMgr(&undo);
    mView->setPlainText("Harbour notes");
    CopyFromAnotherView("Gull");
    Select(8, 13);
    mView->paste();
    ASSERT_EQ(Text(), "Harbour Gull");
    ASSERT_TRUE(undo.CanUndo());
    EXPECT_EQ(undo.GetTopUndo()->GetName(), "Paste");

    // The caret goes to the selection's start plus the pasted length minus the replaced one.
    undo.Undo();
    EXPECT_EQ(Text(), "Harbour notes");
    // The selection started at 8, and 4 characters replaced 5: 8 + 4 - 5 = 7. Redo puts the caret
    // at the same place, not at the end of the pasted word.
    EXPECT_EQ(mView->textCursor().position(), 7);
    ASSERT_TRUE(undo.CanRedo());
    undo.Redo();
    EXPECT_EQ(Text(), "Harbour Gull");
    EXPECT_EQ(mView->textCursor().position(), 7);
    // Leaves a step that could be redone, so the CanRedo check after the focus change has
    // something to lose.
    undo.Undo();
    EXPECT_EQ(Text(), "Harbour notes");

    // Ending the editing empties the manager and tells the delegate.
    struct Ended : QKRTFNSTextViewDelegate {
        void rtfTextViewDidEndEditing() override { ++mCount; }
        int mCount = 0;
    } ended;
    mView->setRtfTextViewDelegate(&ended);
    mNext->setFocus();
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());
    EXPECT_EQ(ended.mCount, 1);
    // The delegate is a local of this test while the view lives on until the fixture is destroyed,
    // so it is detached before it goes out of scope.
    mView->setRtfTextViewDelegate(nullptr);
}

TEST_F(QKRTFNSTextViewTest, ALongerPasteUndoneLeavesTheCaretAtTheEndOfTheShorterText) {
    QSUndoMgr& undo = mUndo;
    mView->setUndoMgr(&undo);
    mView->setPlainText("Dock");
    CopyFromAnotherView("Gulls over the harbour");
    Select(4, 4);
    mView->paste();
    undo.Undo();
    EXPECT_EQ(Text(), "Dock");
    // The usual sum would be 4 + 22 - 0 = 26, far past the end of "Dock"; the caret is held to the
    // text's length.
    EXPECT_EQ(mView->textCursor().position(), 4);
}

TEST_F(QKRTFNSTextViewTest, TheSizeItemsResizeTheSelectionAndOtherChangesNothing) {
    mView->setPlainText("Harbour notes");
    Select(0, 7);
    // A cursor reports the format of the character before it. Offset 3 is thus inside the resized
    // "Harbour" and offset 10 inside the untouched "notes".
    const auto sizeAt = [this](int offset) {
        QTextCursor cursor(mView->document());
        cursor.setPosition(offset);
        return cursor.charFormat().fontPointSize();
    };
    // The starting size is read, not assumed, so the test holds whatever the view's default is.
    const double before = sizeAt(3);
    QAction other("Other");
    mView->setSize(&other);
    EXPECT_EQ(sizeAt(3), before);
    QAction nonsense("Huge");
    mView->setSize(&nonsense);
    EXPECT_EQ(sizeAt(3), before);
    QAction eighteen("18");
    mView->setSize(&eighteen);
    EXPECT_EQ(sizeAt(3), 18);
    EXPECT_EQ(sizeAt(10), before);
}

TEST_F(QKRTFNSTextViewTest, TheEngineTextKeepsEachParagraphsElementBothWays) {
    QTextCursor cursor(mView->document());
    QTextCharFormat heading;
    heading.setProperty(QKAttributedString::kElementNameProperty, QString("Scene Heading"));
    QTextCharFormat action;
    action.setProperty(QKAttributedString::kElementNameProperty, QString("Action"));
    cursor.insertText("INT. DOCK - NIGHT", heading);
    cursor.insertBlock(QTextBlockFormat(), action);
    cursor.insertText("Gulls wheel.", action);

    const std::shared_ptr<QSRozavText> text = mView->getRozavText();
    ASSERT_NE(text, nullptr);
    // The engine's text separates paragraphs with "\r" where Qt's plain text has "\n".
    EXPECT_EQ(text->GetText(qs::textinterface::range::DOCUMENT, 0),
              "INT. DOCK - NIGHT\rGulls wheel.");

    QKRTFNSTextView other;
    other.setElements(&mElements);
    // Passes a plain pointer; the shared pointer above keeps the text alive throughout the call.
    other.setRozavText(text.get());
    EXPECT_EQ(other.toPlainText().toStdString(), "INT. DOCK - NIGHT\nGulls wheel.");
    EXPECT_EQ(ElementOfBlock(other.document()->firstBlock()), "Scene Heading");
    EXPECT_EQ(ElementOfBlock(other.document()->lastBlock()), "Action");

    // An empty text or none empties the view and shows the placeholder.
    other.setPlaceholderStr("Write a note");
    other.setRozavText(nullptr);
    EXPECT_TRUE(other.document()->isEmpty());
    EXPECT_EQ(other.placeholderStr(), "Write a note");
}

TEST_F(QKRTFNSTextViewTest, TheViewFollowsTheThemesPageAndTextColours) {
    // Looked up anew at each comparison, so the expected colour changes with night mode just as
    // the view's should.
    const auto pageColour = [] {
        return QKToQColor(QSThemes::The().GetColor(nullptr, QSThemes::kPageColor));
    };
    const auto textColour = [] {
        return QKToQColor(QSThemes::The().GetColor(nullptr, QSThemes::kTextColor));
    };
    EXPECT_EQ(mView->palette().color(QPalette::Base), pageColour());
    // Nothing is called on the view after this, so it must take up the new colours by itself.
    QSAppPrefs::The().SetNightMode(true);
    EXPECT_EQ(mView->palette().color(QPalette::Base), pageColour());
    EXPECT_EQ(mView->currentCharFormat().foreground().color(), textColour());
    // The preference is shared by the whole process, so it is switched off again for later tests.
    // The checks before it are EXPECTs, which do not leave the test early and skip this line.
    QSAppPrefs::The().SetNightMode(false);
    EXPECT_EQ(mView->palette().color(QPalette::Base), pageColour());
}

} // namespace
