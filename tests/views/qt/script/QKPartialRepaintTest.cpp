// A key or a command draws again through the engine only the lines it changed, and a move of the
// caret only the caret's old and new places: what the view then shows must be what a whole
// redraw draws, in normal view and in page view, in the middle of a page and where a page ends.
#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/elements/QSElement.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "support/core/QSTestFolders.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/zoom/QSScalingMenuCommand.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <string>

namespace {

namespace range = qs::textinterface::range;

class QKPartialRepaintTest : public SampleScriptView {
protected:
    QKPartialRepaintTest() : SampleScriptView(new QKScriptRozavTextView) {}

    QKRozavTextPP& Pane() { return *mView->displayPane(); }

    // The caret at the offset, its line in view, and the view drawn whole and shown.
    void ShowCaretAt(int offset, bool pageView) {
        if (pageView)
            Text().SetPageView();
        else
            Text().SetNormalView();
        Text().Selection().SetSelection(QSRangeSpec(offset, offset), false);
        Pane().SyncSelectionFromText();
        const QSGenericRect<int> caret = Text().GetCharRect(false, false, QSPositionSpec(offset));
        QSRozavTextScroller& scroller = Text().GetScroller();
        const int top = scroller.GetScrollPosition().y + caret.y - 400;
        scroller.SetScrollPosition({0, std::max(0, top)});
        Pane().SyncScrollPosition();
        mView->display();
    }

    // The first offset of the sample's second page.
    int SecondPageStart() {
        for (int page = 0; page < 3; ++page) {
            const int start = Text().GetPageRange(page).start;
            if (start > 0)
                return start;
        }
        return 0;
    }

    int32_t TypeAt(int offset) {
        return Text().Elements().GetElementTypeInRange(QSRangeSpec(offset, offset));
    }

    // Inside the cue of the first speech that goes on over a page break, whose next page shows
    // the cue again with "(CONT'D)" at its top; 0 when there is none.
    int CueOfASpeechOverABreak() {
        const auto isSpeech = [](int32_t type) {
            return type == QSElement::kDialogue || type == QSElement::kParenthetical;
        };
        for (int page = 0; page < Text().Pages().GetPageCount(true); ++page) {
            const int start = Text().GetPageRange(page).start;
            if (start <= 0 || !isSpeech(TypeAt(start)))
                continue;
            int at = Text().GetParagraphRange(start - 1).start;
            while (at > 0 && isSpeech(TypeAt(at)))
                at = Text().GetParagraphRange(at - 1).start;
            if (TypeAt(at) == QSElement::kCharacter)
                return at + 1;
        }
        return 0;
    }

    // The speech of the first page's last cue made a few lines longer, then pushed down by a
    // longer paragraph above its cue until it goes on over the page break: its cue stays close
    // enough to the break that the next page's top is in view with it.
    void MakeASpeechGoOnOverABreak() {
        const std::string words = "And it goes on and on, and then it goes on some more. ";
        int cue = 0;
        for (int at = 0; at < SecondPageStart(); at = Text().GetParagraphRange(at).end)
            if (TypeAt(at) == QSElement::kCharacter)
                cue = at;
        ASSERT_GT(cue, 0);
        const int speech = Text().GetParagraphRange(cue).end;
        for (int n = 0; n < 3; ++n)
            Text().InsertText(words, QSRangeSpec(speech, speech), false, false);
        const int above = Text().GetParagraphRange(cue - 1).start;
        for (int n = 0; n < 40 && CueOfASpeechOverABreak() == 0; ++n)
            Text().InsertText(words, QSRangeSpec(above, above), false, false);
    }

    // What the view shows now, the caret kept out by the text being inactive, against what it
    // shows drawn again whole.
    void ExpectAsAWholeRedraw() {
        Text().SetActive(false);
        const QImage partial = mView->grab().toImage();
        mView->display();
        const QImage whole = mView->grab().toImage();
        Text().SetActive(true);
        ASSERT_EQ(partial.size(), whole.size());
        EXPECT_TRUE(partial == whole);
    }

    // The view's part of the window's backing store: what the window shows of it, whatever the
    // view drew into its own image.
    QImage ShownInWindow() {
        QBackingStore* store = mView->window()->backingStore();
        if (store == nullptr || store->paintDevice() == nullptr ||
            store->paintDevice()->devType() != QInternal::Image)
            return {};
        const auto& shown = *static_cast<const QImage*>(store->paintDevice());
        const qreal ratio = shown.devicePixelRatio();
        const QRect place(mView->mapTo(mView->window(), QPoint(0, 0)), mView->size());
        return shown.copy(QRectF(place.topLeft() * ratio, place.size() * ratio).toRect());
    }

    // Paints what the view asked to be updated, as the window does when its update request
    // comes, then expects the window to show what a whole redraw shows.
    void ExpectTheWindowToShowAWholeRedraw() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        EXPECT_TRUE(mView->pendingDisplay().isEmpty());
        const QImage updated = ShownInWindow();
        ASSERT_FALSE(updated.isNull()) << "the window keeps no image of its own";
        mView->display();
        const QImage whole = ShownInWindow();
        EXPECT_TRUE(updated == whole);
    }

    // Shift and Right, so many times.
    void SelectRight(int characters) {
        for (int i = 0; i < characters; ++i)
            QTest::keyClick(mView, Qt::Key_Right, Qt::ShiftModifier);
    }

    // The caret's cell in the view, a little wider and taller for its ink.
    QRect CaretCell() {
        const QSGenericRect<int> cell =
            Text().GetCharRect(true, true, range::START_OF_SELECTION);
        return QRect(cell.x - 3, cell.y - 2, cell.width + 6, cell.height + 4);
    }
};

void Type(QWidget* view, const char* text) { QTest::keyClicks(view, text); }

TEST_F(QKPartialRepaintTest, EditsShowWhatAWholeRedrawDraws) {
    ShowAndBind();
    const struct Edit {
        const char* what;
        std::function<void()> act;
    } edits[] = {
        {"typed text", [this] { Type(mView, "xyz"); }},
        {"Return", [this] { QTest::keyClick(mView, Qt::Key_Return); }},
        {"Backspace", [this] { QTest::keyClick(mView, Qt::Key_Backspace); }},
        {"a paragraph deleted",
         [this] {
             const int at = Text().GetSelection().start;
             Text().Selection().SetSelection(QSRangeSpec(Text().GetParagraphRange(at)), false);
             Pane().SyncSelectionFromText();
             QTest::keyClick(mView, Qt::Key_Delete);
         }},
        {"a paragraph pasted",
         [this] {
             const int at = Text().GetSelection().start;
             Text().Selection().SetSelection(QSRangeSpec(Text().GetParagraphRange(at)), false);
             Pane().SyncSelectionFromText();
             mView->copy();
             Text().Selection().SetSelection(QSRangeSpec(at, at), false);
             Pane().SyncSelectionFromText();
             mView->display();
             mView->paste();
         }},
        {"typing undone",
         [this] {
             Type(mView, "xyz");
             mView->grab();
             ASSERT_TRUE(Pane().ExecuteCommand(kQSUndoCommand));
         }},
        // Edit ▸ Undo and Redo reach the document's undo manager, never the pane.
        {"typing undone by the document",
         [this] {
             Type(mView, "xyz");
             mView->grab();
             ASSERT_TRUE(Text().GetUndoMgr()->CanUndo());
             Text().GetUndoMgr()->Undo();
         }},
        {"typing redone by the document",
         [this] {
             Type(mView, "xyz");
             Text().GetUndoMgr()->Undo();
             mView->grab();
             ASSERT_TRUE(Text().GetUndoMgr()->CanRedo());
             Text().GetUndoMgr()->Redo();
         }},
        {"an element change undone by the document",
         [this] {
             QSChangeCurrentElementCommand(Text().GetScript(), 1).Execute();
             mView->grab();
             ASSERT_TRUE(Text().GetUndoMgr()->CanUndo());
             Text().GetUndoMgr()->Undo();
         }},
        {"a selection made", [this] { SelectRight(5); }},
        {"a selection grown a line down",
         [this] {
             SelectRight(5);
             mView->grab();
             QTest::keyClick(mView, Qt::Key_Down, Qt::ShiftModifier);
         }},
        {"a selection taken away",
         [this] {
             SelectRight(5);
             mView->grab();
             QTest::keyClick(mView, Qt::Key_Left);
         }},
        {"a selection typed over",
         [this] {
             SelectRight(5);
             mView->grab();
             Type(mView, "q");
         }},
        {"typed after a zoom",
         [this] {
             QSScalingMenuCommand(Pane(), 1500).Execute();
             mView->grab();
             Type(mView, "xyz");
         }},
    };
    // Where each edit is made: in the middle of a page, just before a page ends and at the start
    // of the next, found again before each edit as the edits move the pages.
    const struct Place {
        const char* what;
        int from;
    } places[] = {{"mid-page", 0}, {"before a page break", -2}, {"after a page break", 0}};
    for (const bool pageView : {false, true}) {
        for (const Place& place : places) {
            for (const Edit& edit : edits) {
                SCOPED_TRACE(testing::Message() << edit.what << ", " << place.what
                                                << (pageView ? ", page view" : ", normal view"));
                const bool middle = &place == &places[0];
                const int at = middle ? ParagraphStart(6) + 3 : SecondPageStart() + place.from;
                ASSERT_GT(at, 0);
                ShowCaretAt(at, pageView);
                edit.act();
                ExpectAsAWholeRedraw();
                QSScalingMenuCommand(Pane(), 1000).Execute();
            }
        }
    }
}

// Typing in a cue whose speech goes on over a page break changes the cue that the next page
// shows again at its top with "(CONT'D)", outside the lines the keys change.
TEST_F(QKPartialRepaintTest, TypingInACueShowsTheCueRepeatedAtTheNextPagesTop) {
    ShowAndBind();
    MakeASpeechGoOnOverABreak();
    for (const bool pageView : {false, true}) {
        SCOPED_TRACE(pageView ? "page view" : "normal view");
        const int at = CueOfASpeechOverABreak();
        ASSERT_GT(at, 0);
        ShowCaretAt(at, pageView);
        Type(mView, "xyz");
        ExpectAsAWholeRedraw();
    }
}

TEST_F(QKPartialRepaintTest,
       EditsDrawFromTheLineAboveTheirParagraphDownAndSelectionsTheirHighlight) {
    ShowAndBind();
    // A caret at y 400 of the view: what lies well above its paragraph is not drawn again.
    const struct Edit {
        const char* what;
        std::function<void()> act;
        bool toTheBottom;
    } edits[] = {
        {"Return", [this] { QTest::keyClick(mView, Qt::Key_Return); }, true},
        {"Backspace", [this] { QTest::keyClick(mView, Qt::Key_Backspace); }, true},
        {"a paragraph deleted",
         [this] {
             const int at = Text().GetSelection().start;
             Text().Selection().SetSelection(QSRangeSpec(Text().GetParagraphRange(at)), false);
             Pane().SyncSelectionFromText();
             mView->grab();
             QTest::keyClick(mView, Qt::Key_Delete);
         },
         true},
        {"a selection made", [this] { SelectRight(5); }, false},
    };
    for (const bool pageView : {false, true}) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(testing::Message()
                         << edit.what << (pageView ? ", page view" : ", normal view"));
            const int at = ParagraphStart(6) + 3;
            ShowCaretAt(at, pageView);
            const QSGenericRect<int> paragraph = Text().GetCharRect(
                false, false, QSPositionSpec(Text().GetParagraphRange(at).start));
            edit.act();
            const QRect drawn = mView->pendingDisplay().boundingRect();
            ASSERT_FALSE(drawn.isEmpty());
            // The line before the paragraph is drawn again with it, and no more than that above.
            EXPECT_GE(drawn.top(), paragraph.y - 3 * paragraph.height);
            EXPECT_EQ(drawn.bottom() == mView->rect().bottom(), edit.toTheBottom);
            ExpectAsAWholeRedraw();
            QSScalingMenuCommand(Pane(), 1000).Execute();
        }
    }
}

TEST_F(QKPartialRepaintTest, TypingDrawsItsLineAndAnArrowOnlyTheCaretsPlaces) {
    ShowAndBind();
    for (const bool pageView : {false, true}) {
        SCOPED_TRACE(pageView ? "page view" : "normal view");
        ShowCaretAt(ParagraphStart(6) + 3, pageView);
        // The text's first key lays its paragraph out anew down to the bottom; the next ones
        // change their line only.
        Type(mView, "x");
        mView->grab();
        Type(mView, "y");
        const QRect typed = mView->pendingDisplay().boundingRect();
        EXPECT_FALSE(typed.isEmpty());
        EXPECT_LT(typed.height(), mView->height() / 8);
        mView->grab();

        const QRect before = CaretCell();
        QTest::keyClick(mView, Qt::Key_Right);
        const QRect after = CaretCell();
        ASSERT_NE(before, after);
        EXPECT_TRUE(mView->pendingDisplay().subtracted(QRegion(before) + QRegion(after)).isEmpty())
            << "drawn again: " << mView->pendingDisplay().boundingRect().x() << ","
            << mView->pendingDisplay().boundingRect().y() << " "
            << mView->pendingDisplay().boundingRect().width() << "x"
            << mView->pendingDisplay().boundingRect().height();
        ExpectAsAWholeRedraw();
    }
}

// At some zooms the descenders and the underline of a line reach a pixel into the line below:
// drawing the line below, whole or in part, must not wipe them.
TEST_F(QKPartialRepaintTest, TheInkOfALineReachingIntoTheNextStaysThere) {
    ShowAndBind();
    const std::string words = "gjpqy gjpqy gjpqy ";
    // A speech long enough for two lines, the first one underlined.
    const int above = ParagraphStart(4);
    Text().InsertText(words, QSRangeSpec(above, above), false, false);
    const int underlinedEnd = above + int(words.size()) - 1;
    Text().ApplyFontSpec(QSFontDesc::MakeAddStyle(int(QSFontSpec::kUnderline)),
                         QSRangeSpec(above, underlinedEnd), false);
    const int below = Text().GetParagraphRange(above).end - 8;
    ASSERT_GT(Text().GetCharRect(false, false, QSPositionSpec(below)).y,
              Text().GetCharRect(false, false, QSPositionSpec(above)).y);
    const QColor paper = mView->palette().color(QPalette::Base);
    for (const bool pageView : {false, true}) {
        for (const int zoom : {750, 1000, 1500}) {
            SCOPED_TRACE(testing::Message()
                         << zoom << (pageView ? ", page view" : ", normal view"));
            ShowCaretAt(below, pageView);
            QSScalingMenuCommand(Pane(), zoom).Execute();
            mView->display();
            // The underline: a row under the words inked from their first letter to their last.
            const QSGenericRect<int> first = Text().GetCharRect(true, true, QSPositionSpec(above));
            const QSGenericRect<int> last =
                Text().GetCharRect(true, true, QSPositionSpec(underlinedEnd - 1));
            const auto underlineShown = [&](const QImage& image) {
                for (int y = first.y; y < first.y + 2 * first.height; ++y) {
                    int inked = 0;
                    for (int x = first.x + 1; x < last.x + last.width - 1; ++x)
                        inked += image.pixelColor(x, y) != paper;
                    if (inked >= last.x + last.width - first.x - 2)
                        return true;
                }
                return false;
            };
            EXPECT_TRUE(underlineShown(mView->graphicsRef())) << "drawn whole";

            // Typed into the line below, and descenders typed into the line above, what the
            // image holds after the partial repaint is what a whole redraw draws.
            for (const int at : {below, above + 5}) {
                Text().Selection().SetSelection(QSRangeSpec(at, at), false);
                Pane().SyncSelectionFromText();
                mView->display();
                Type(mView, "gjy");
                Text().SetActive(false);
                mView->repaint();
                const QImage partial = mView->graphicsRef().copy();
                mView->display();
                const QImage whole = mView->graphicsRef().copy();
                Text().SetActive(true);
                EXPECT_TRUE(underlineShown(partial)) << "drawn in part";
                EXPECT_TRUE(partial == whole) << "typed at " << at;
            }
            QSScalingMenuCommand(Pane(), 1000).Execute();
        }
    }
}

// The window is told to show only what was drawn again: after a key, what it shows must still
// be what a whole redraw shows, the caret included, however far the caret went.
TEST_F(QKPartialRepaintTest, TheWindowShowsWhatAWholeRedrawShowsAfterEachKey) {
    ShowAndBind();
    const struct Key {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool twice;
    } keys[] = {
        {"typed text", Qt::Key_X, Qt::NoModifier, false},
        {"Return", Qt::Key_Return, Qt::NoModifier, false},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
        {"Right", Qt::Key_Right, Qt::NoModifier, true},
        {"Down", Qt::Key_Down, Qt::NoModifier, true},
        {"Shift and Right", Qt::Key_Right, Qt::ShiftModifier, true},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, true},
    };
    for (const bool pageView : {false, true}) {
        for (const int place : {0, 1}) {
            for (const Key& key : keys) {
                SCOPED_TRACE(testing::Message()
                             << key.what << (place == 0 ? ", mid-page" : ", at a page break")
                             << (pageView ? ", page view" : ", normal view"));
                const int at = place == 0 ? ParagraphStart(6) + 3 : SecondPageStart();
                ASSERT_GT(at, 0);
                ShowCaretAt(at, pageView);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                QTest::keyClick(mView, key.key, key.modifiers);
                ExpectTheWindowToShowAWholeRedraw();
                // A second key starts from the caret and the pages the first left.
                if (key.twice) {
                    SCOPED_TRACE("again");
                    QTest::keyClick(mView, key.key, key.modifiers);
                    ExpectTheWindowToShowAWholeRedraw();
                }
            }
        }
    }
}

// A text scrolled to its bottom that grows shorter there is pulled back within the view's
// reach: everything above the edit moves down, not only the lines the keys changed.
TEST_F(QKPartialRepaintTest, BackspacesAtTheBottomOfATextShowWhatTheScrollMoved) {
    ShowAndBind();
    for (const bool pageView : {false, true}) {
        SCOPED_TRACE(pageView ? "page view" : "normal view");
        // Empty lines at the end until they begin a page, which the Backspaces take away again.
        const int pages = Text().Pages().GetPageCount(true);
        for (int n = 0; n < 200 && Text().Pages().GetPageCount(true) == pages; ++n) {
            const int end = Text().GetTextLength();
            Text().InsertText("\r", QSRangeSpec(end, end), false, false);
        }
        ASSERT_GT(Text().Pages().GetPageCount(true), pages);
        ShowCaretAt(Text().GetTextLength(), pageView);
        Text().GetScroller().SetScrollPosition(Text().GetScroller().GetMaxScrollPosition());
        Pane().SyncScrollPosition();
        mView->display();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QSGenericPoint<int> bottom = Text().GetScroller().GetScrollPosition();
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n == 0 ? "the first Backspace" : "the second");
            QTest::keyClick(mView, Qt::Key_Backspace);
            ExpectTheWindowToShowAWholeRedraw();
            QTest::keyClick(mView, Qt::Key_Backspace);
            mView->grab();
            ExpectAsAWholeRedraw();
        }
        EXPECT_LT(Text().GetScroller().GetScrollPosition().y, bottom.y)
            << "the view was never pulled back";
    }
}

// A text bound again after it changed unbound is shown as it is now, with no key or paint
// asked for.
TEST_F(QKPartialRepaintTest, ATextBoundAgainIsShownWhole) {
    ShowAndBind();
    ShowCaretAt(ParagraphStart(6) + 3, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    mView->setTheRozavText({});
    Text().InsertText("Words typed while no view showed the text. ", QSRangeSpec(0, 0), false,
                      false);
    mView->setTheRozavText(Text().weak_from_this());
    ExpectTheWindowToShowAWholeRedraw();
}

// A caret the image shows goes with the text's activity, though it went inactive outside any
// drawing pass.
TEST_F(QKPartialRepaintTest, ACaretShownGoesWhenTheTextGoesInactive) {
    ShowAndBind();
    for (const bool pageView : {false, true}) {
        SCOPED_TRACE(pageView ? "page view" : "normal view");
        ShowCaretAt(ParagraphStart(6) + 3, pageView);
        QTest::keyClick(mView, Qt::Key_Right);
        mView->grab();
        ExpectAsAWholeRedraw();
    }
}

// Format ▸ Page Break puts the paragraph at the caret at the top of a page of its own: one page
// more, the pages after it drawn at once, Undo taking it back, and the saved script keeping it.
TEST_F(QKPartialRepaintTest, APageBreakIsDrawnAtOnceUndoneAndKeptBySaving) {
    ShowAndBind();
    const int at = ParagraphStart(6);
    ShowCaretAt(at, true);
    const int pages = Text().Pages().GetPageCount(true);
    ASSERT_LT(at, SecondPageStart());
    mView->grab();
    mView->insertPageBreak();
    EXPECT_EQ(Text().Pages().GetPageCount(true), pages + 1);
    EXPECT_EQ(Text().GetPageRange(1).start, at);
    ExpectAsAWholeRedraw();

    const QSTemporaryFolder folder;
    Document().SaveToFile(QSFile(folder.Spec("broken.qsx")));
    {
        QSFlagPlatformDocument platform(new QSSPDocument(&platform));
        auto& reopened = static_cast<QSSPDocument&>(*platform.GetDocument());
        reopened.ReadXMLFile(QSFile(folder.Spec("broken.qsx")));
        QSSPText& text = *reopened.GetSPText();
        text.SetPageView();
        EXPECT_EQ(text.GetText(range::DOCUMENT, 0), Text().GetText(range::DOCUMENT, 0));
        EXPECT_EQ(text.Pages().GetPageCount(true), pages + 1);
        EXPECT_EQ(text.GetPageRange(1).start, at);
    }

    mView->grab();
    ASSERT_TRUE(Text().GetUndoMgr()->CanUndo());
    Text().GetUndoMgr()->Undo();
    EXPECT_EQ(Text().Pages().GetPageCount(true), pages);
    EXPECT_NE(Text().GetPageRange(1).start, at);
    ExpectAsAWholeRedraw();
}

} // namespace

// Work done while the writer pauses (spelling marks) changes how a word looks without an edit:
// the text asks its surface to be drawn again, and the view draws it again through the engine.
TEST_F(QKPartialRepaintTest, AMarkSetWhileIdleIsDrawnWhenTheTextInvalidatesItsSurface) {
    ShowAndBind();
    ShowCaretAt(0, false);
    const int word = ParagraphStart(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QImage before = ShownInWindow();
    Text().ApplyFontSpec(QSFontDesc::MakeAdornmentStyle(-1), QSRangeSpec(word, word + 4), false);
    Text().InvalidatePaintSurface();
    ExpectTheWindowToShowAWholeRedraw();
    EXPECT_FALSE(ShownInWindow() == before);
}

// The script's idle turn marks a cue that continues: no line changes, yet the window shows the
// mark as a whole redraw does.
TEST_F(QKPartialRepaintTest, AContinuedMarkSetWhileIdleIsDrawn) {
    ShowAndBind();
    // As the window's text view does once the pane has its text.
    Pane().RegisterNotifications();
    ShowCaretAt(0, true);
    int cue = 0;
    for (int at = 0; at < SecondPageStart() && cue == 0; at = Text().GetParagraphRange(at).end)
        if (TypeAt(at) == QSElement::kCharacter)
            cue = at;
    ASSERT_GT(cue, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QImage before = ShownInWindow();
    RunOf(cue).SetAutoContinued(true);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kCharacterContinuedChanged,
                                                 &Text());
    ExpectTheWindowToShowAWholeRedraw();
    EXPECT_FALSE(ShownInWindow() == before);
}
