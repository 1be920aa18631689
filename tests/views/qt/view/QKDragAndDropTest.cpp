// Drops into a text view, synthesized as the desktop delivers them, onto texts that record what
// the pane hands them: what each kind of drop brings, which operation it is, how a move within
// one window takes its text away in one undo step while another window copies, and the drop
// caret's size. Then the same drops into the sample script, which inserts what it is handed,
// and cards dragged from a board onto a script.
#include "views/qt/view/QKDragAndDrop.h"

#include "core/base/QSUUID.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsDataStream.h"
#include "support/core/QSTestFolders.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/qt/QKClipboardFormats.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/utils/QKRozavCaretView.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKTextDragData.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

namespace range = qs::textinterface::range;

// An engine text that records each drop its pane hands it, and inserts nothing.
class RecordingDropText : public QSRozavText {
public:
    explicit RecordingDropText(QSUndoMgr* undo) : QSRozavText(undo, nullptr, nullptr, true) {}
    // Keeps only the latest drop: the count goes on rising, but position and data are overwritten.
    // The empty range returned at the drop position tells the caller that nothing was inserted.
    QSGenericRange<int> DropText(const QSDragDataMap& data, int position) override {
        ++mDrops;
        mPosition = position;
        mData.clear();
        // The length is passed along because the data may contain zero bytes, as the length
        // prefixes of the strings below do.
        for (const auto& [type, bytes] : data)
            mData[type] = std::string(bytes->GetData(), bytes->GetLength());
        return {position, position};
    }
    int mDrops = 0;
    int mPosition = -1;
    std::map<std::string, std::string> mData;
};

// A window with one view over a recording text.
struct TextWindow {
    // The text is built on the undo manager, and the layout makes the view a child of the window,
    // so the window deletes it.
    TextWindow() : text(std::make_shared<RecordingDropText>(&undo)), view(new QKRozavTextView) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(600, 400);
    }
    // Brings the window to a known start: content in place, empty undo history, caret at 0. The
    // window must be active first, as the text becomes active through the focus. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    void ShowAndBind(const std::string& content) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view->setTheRozavText(text);
        // Focused afresh, the text it shows now is active.
        view->clearFocus();
        view->setFocus();
        text->InsertText(content, range::SELECTION, false, false);
        // Inserting the content may itself leave an undo step, so the history is cleared and tests
        // can count from zero.
        undo.ClearUndo();
        text->Selection().SetSelection(QSRangeSpec(0), false);
        view->display();
    }
    std::string Content() { return text->GetText(range::DOCUMENT, 0); }
    QPoint CentreOf(int offset) {
        const QSGenericRect<int> rect = text->GetCharRect(true, true, QSPositionSpec(offset));
        return QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    // The order matters: members are destroyed from the bottom up, so the window and its view go
    // before the text, and the text before the undo manager it was given.
    QSUndoMgr undo;
    std::shared_ptr<RecordingDropText> text;
    QWidget window;
    QKRozavTextView* view;
};

// What a drag carries, as the desktop hands it over.
struct Delivered {
    // Both actions are IgnoreAction where the view refused the event.
    Qt::DropAction entered;
    Qt::DropAction dropped;
    bool accepted;
};

// Plays a drag that enters, moves once and drops at the same point, each event sent straight to
// the view and handled before the next. Copy and move are both offered, so the choice is the
// view's. The drop is sent even after a refused move, so the view must refuse the drop by itself.
Delivered DragAndDrop(QKRozavTextView& view, const QMimeData& data, const QPoint& point,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(point, offered, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&view, &enter);
    QDragMoveEvent move(point, offered, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&view, &move);
    const Qt::DropAction entered = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    QDropEvent drop(QPointF(point), offered, &data, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&view, &drop);
    return {entered, drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction, drop.isAccepted()};
}

// Four bytes of length, highest first, then the text. The length counts bytes, not characters:
// "café" is 5 bytes in UTF-8, so it starts with 0, 0, 0, 5.
std::string LengthPrefixed(const std::string& text) {
    const auto n = static_cast<uint32_t>(text.size());
    return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + text;
}

const std::string kScrapType = "com.quillstone.scrap.rozav";
const std::string kPlainType = "public.utf8-plain-text";

class QKDragAndDropTest : public ::testing::Test {
protected:
    // Offsets used below: "two" begins at 4, "three" at 8 and "four" at 14, and the full stop is
    // at 18.
    void SetUp() override { mFirst.ShowAndBind("One two three four."); }
    TextWindow mFirst;
};

} // namespace

TEST_F(QKDragAndDropTest, PlainTextFromAnotherProgramArrivesAsALengthPrefixedString) {
    QMimeData data;
    data.setText(QString::fromUtf8("café"));
    const QPoint point = mFirst.CentreOf(8);
    const Delivered delivered = DragAndDrop(*mFirst.view, data, point);
    EXPECT_EQ(delivered.entered, Qt::CopyAction);
    EXPECT_EQ(delivered.dropped, Qt::CopyAction);
    ASSERT_EQ(mFirst.text->mDrops, 1);
    // The whole map is compared, so a further type handed over would fail the test as well.
    EXPECT_EQ(mFirst.text->mData,
              (std::map<std::string, std::string>{{kPlainType, LengthPrefixed("café")}}));
    // The expected position comes from the text's own hit test at the drop point, not from the
    // offset 8 that chose the point.
    EXPECT_EQ(mFirst.text->mPosition,
              mFirst.text->Geometry().PositionFromPoint({point.x(), point.y()}));
    EXPECT_EQ(mFirst.Content(), "One two three four.");
    EXPECT_TRUE(mFirst.view->caretView()->isHidden()) << "the drop caret goes with the drop";
}

TEST_F(QKDragAndDropTest, FilesAreTakenOnlyWithAnImageAmongThem) {
    const struct Case {
        const char* name;
        QList<QUrl> files;
        Qt::DropAction action;
        std::string paths;
    } cases[] = {
        {"a text file", {QUrl::fromLocalFile("/tmp/notes.txt")}, Qt::IgnoreAction, ""},
        {"one image among them",
         {QUrl::fromLocalFile("/tmp/notes.txt"), QUrl::fromLocalFile("/tmp/Still.PNG")},
         Qt::CopyAction,
         LengthPrefixed("/tmp/Still.PNG")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is shared by both cases, so the count starts again for each.
        mFirst.text->mDrops = 0;
        QMimeData data;
        data.setUrls(c.files);
        const Delivered delivered = DragAndDrop(*mFirst.view, data, mFirst.CentreOf(4));
        EXPECT_EQ(delivered.entered, c.action);
        EXPECT_EQ(delivered.dropped, c.action);
        if (c.action == Qt::IgnoreAction) {
            EXPECT_EQ(mFirst.text->mDrops, 0);
            continue;
        }
        ASSERT_EQ(mFirst.text->mDrops, 1);
        // Only the image's path is in the list; the text file beside it is left out, and the
        // upper-case extension still counts as an image. The path is 14 bytes long, so its prefix
        // is 0, 0, 0, 14.
        EXPECT_EQ(mFirst.text->mData.at(kQSFileListClipboardType.ToString()), c.paths);
        // Qt offers the list as plain text too, which the text is not handed.
        EXPECT_EQ(mFirst.text->mData.count(kPlainType), 0u);
    }
}

TEST_F(QKDragAndDropTest, AMoveWithinTheWindowTakesTheTextAwayInOneUndoStep) {
    // "two " dragged behind "four", whatever modifier is held.
    mFirst.text->Selection().SetSelection(QSRangeSpec(4, 8), false);
    // The data is made from the source view and the range 4 to 8, so a drop back on that view can
    // be told from one that comes from elsewhere.
    auto* data = new QKTextDragData(mFirst.view, {4, 8});
    const std::unique_ptr<QMimeData> owned(data);
    const Delivered delivered =
        DragAndDrop(*mFirst.view, *data, mFirst.CentreOf(17), Qt::ControlModifier);
    // Ctrl often asks for a copy, yet a drop into the source text stays a move.
    EXPECT_EQ(delivered.entered, Qt::MoveAction);
    EXPECT_EQ(delivered.dropped, Qt::MoveAction);
    ASSERT_EQ(mFirst.text->mDrops, 1);
    EXPECT_EQ(mFirst.text->mData.at(kPlainType), LengthPrefixed("two "));
    EXPECT_FALSE(mFirst.text->mData.at(kScrapType).empty());
    // The source went first; the position followed it.
    EXPECT_EQ(mFirst.Content(), "One three four.");
    // The drop fell at 17, before the r of "four". Removing the 4 characters of "two " ahead of it
    // shifts that place to 13, still before the r.
    EXPECT_EQ(mFirst.text->mPosition, 17 - 4);
    // The removal and the drop share one step. As this text inserts nothing, undoing only has to
    // bring "two " back.
    EXPECT_EQ(mFirst.undo.GetUndoCount(), 1u);
    mFirst.undo.Undo();
    EXPECT_EQ(mFirst.Content(), "One two three four.");
}

TEST_F(QKDragAndDropTest, ADropInsideTheDraggedSelectionIsRefused) {
    // Offsets 4 to 13 hold "two three", and the drop at 9 falls inside it. There is no new place
    // to move the range to, hence no deletion and no drop.
    mFirst.text->Selection().SetSelection(QSRangeSpec(4, 13), false);
    const QKTextDragData data(mFirst.view, {4, 13});
    const Delivered delivered = DragAndDrop(*mFirst.view, data, mFirst.CentreOf(9));
    EXPECT_FALSE(delivered.accepted);
    EXPECT_EQ(mFirst.text->mDrops, 0);
    EXPECT_EQ(mFirst.Content(), "One two three four.");
    EXPECT_TRUE(mFirst.view->caretView()->isHidden());
}

TEST_F(QKDragAndDropTest, ADragIntoAnotherWindowCopies) {
    TextWindow second;
    second.ShowAndBind("Five six.");
    mFirst.text->Selection().SetSelection(QSRangeSpec(4, 7), false);
    const QKTextDragData data(mFirst.view, {4, 7});
    const Delivered delivered = DragAndDrop(*second.view, data, second.CentreOf(5));
    // The source is a view in another window, so the drop leaves the source text alone and reports
    // a copy, even though a move was offered as well.
    EXPECT_EQ(delivered.dropped, Qt::CopyAction);
    ASSERT_EQ(second.text->mDrops, 1);
    EXPECT_EQ(second.text->mData.at(kPlainType), LengthPrefixed("two"));
    EXPECT_EQ(second.text->mData.count(kScrapType), 1u);
    EXPECT_EQ(mFirst.Content(), "One two three four.");
    EXPECT_EQ(second.Content(), "Five six.");
}

TEST_F(QKDragAndDropTest, ADragIntoAnotherTextOfTheSameWindowCopies) {
    QSUndoMgr undo;
    auto other = std::make_shared<RecordingDropText>(&undo);
    auto* view = new QKRozavTextView;
    mFirst.window.layout()->addWidget(view);
    view->setTheRozavText(other);
    other->InsertText("Five six seven.", range::SELECTION, false, false);
    // The target has a selection of its own, "six ", at 5 to 9. The drop at 12 must leave it in
    // place.
    other->Selection().SetSelection(QSRangeSpec(5, 9), false);
    view->display();

    const QKTextDragData data(mFirst.view, {4, 7});
    const QSGenericRect<int> rect = other->GetCharRect(true, true, QSPositionSpec(12));
    const Delivered delivered =
        DragAndDrop(*view, data, QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    // A shared window is not enough for a move: the dragged range belongs to another text, so both
    // texts must keep what they have.
    EXPECT_EQ(delivered.dropped, Qt::CopyAction);
    ASSERT_EQ(other->mDrops, 1);
    EXPECT_EQ(other->GetText(range::DOCUMENT, 0), "Five six seven.") << "nothing of it deleted";
    EXPECT_EQ(mFirst.Content(), "One two three four.");
}

TEST_F(QKDragAndDropTest, TheTextsCaretHidesWhileADragIsOverTheViewWhichScrollsOnceItLeaves) {
    QMimeData data;
    data.setText("x");
    const QPoint point = mFirst.CentreOf(6);
    // The check after the drag enters means something only if the text is active beforehand.
    ASSERT_TRUE(mFirst.text->IsTextActive());
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mFirst.view, &enter);
    EXPECT_FALSE(mFirst.text->IsTextActive());
    EXPECT_FALSE(mFirst.view->dragAndDrop().IsDropAutoScrolling());

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(mFirst.view, &leave);
    // The drop caret is hidden at once, while the autoscroll is still on until the drag comes back
    // and drops.
    EXPECT_TRUE(mFirst.view->dragAndDrop().IsDropAutoScrolling());
    EXPECT_TRUE(mFirst.view->caretView()->isHidden());

    // Back over the view and dropped: the autoscroll stops and the caret is the text's again.
    const Delivered delivered = DragAndDrop(*mFirst.view, data, point);
    EXPECT_TRUE(delivered.accepted);
    EXPECT_FALSE(mFirst.view->dragAndDrop().IsDropAutoScrolling());
    EXPECT_TRUE(mFirst.text->IsTextActive());
}

TEST_F(QKDragAndDropTest, TheDropCaretIsTwoPointsWideAndAsTallAsTheFontScaled) {
    const QPoint point = mFirst.CentreOf(6);
    const int position = mFirst.text->Geometry().PositionFromPoint({point.x(), point.y()});
    const int size = mFirst.text->GetFontSpec(QSRangeSpec(position)).GetSize();
    const QSGenericRect<int> character =
        mFirst.text->GetCharRect(true, true, QSPositionSpec(position));
    const QRect caret = mFirst.view->dragAndDrop().CaretRect(point);
    EXPECT_EQ(caret.width(), 2);
    EXPECT_EQ(caret.height(), size);
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the 1. The caret thus stands on the lower edge of the character's box.
    EXPECT_EQ(caret.bottom() + 1, character.y + character.height);

    // Shown where a drag over the view would land.
    QMimeData data;
    data.setText("x");
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mFirst.view, &enter);
    EXPECT_FALSE(mFirst.view->caretView()->isHidden());
    EXPECT_EQ(mFirst.view->caretView()->geometry(), caret);

    // A scaling of 2000 doubles both sides: the width goes from 2 to 4, and a font size of 12
    // would give a height of 24.
    mFirst.text->SetScaling(2000);
    const QRect scaled = mFirst.view->dragAndDrop().CaretRect(point);
    EXPECT_EQ(scaled.width(), 4);
    EXPECT_EQ(scaled.height(), 2 * size);
}

TEST_F(QKDragAndDropTest, APressOnTheSelectionThatDragsDragsItAndNeverReachesTheText) {
    mFirst.text->Selection().SetSelection(QSRangeSpec(4, 7), false);
    // The selection was set on the text, not through the view, so the pane is synced with it
    // before the press has to hit it.
    mFirst.view->displayPane()->SyncSelectionFromText();
    mFirst.view->display();
    QTest::mousePress(mFirst.view, Qt::LeftButton, Qt::NoModifier, mFirst.CentreOf(5));
    // The first move is still over the selection.
    QTest::mouseMove(mFirst.view, mFirst.CentreOf(5) + QPoint(2, 0));
    QTest::mouseMove(mFirst.view, mFirst.CentreOf(14));
    // The drag has ended (the test platform drops nothing): the press is over, undelivered.
    EXPECT_FALSE(mFirst.view->isMouseDownPending());
    EXPECT_FALSE(mFirst.view->dragAndDrop().IsDragging());
    QTest::mouseRelease(mFirst.view, Qt::LeftButton, Qt::NoModifier, mFirst.CentreOf(14));
    // Had the press reached the text, it would have placed the caret and lost this selection.
    EXPECT_EQ(mFirst.text->GetSelection().start, 4);
    EXPECT_EQ(mFirst.text->GetSelection().end, 7);
    EXPECT_EQ(mFirst.Content(), "One two three four.");

    // A press outside the selection that drags selects.
    QTest::mousePress(mFirst.view, Qt::LeftButton, Qt::NoModifier, mFirst.CentreOf(9));
    // Offset 9 lies outside 4 to 7, so the same sequence of press, moves and release now selects
    // the text from 9 to 14.
    QTest::mouseMove(mFirst.view, mFirst.CentreOf(9) - QPoint(1, 0));
    QTest::mouseMove(mFirst.view, mFirst.CentreOf(14));
    QTest::mouseRelease(mFirst.view, Qt::LeftButton, Qt::NoModifier, mFirst.CentreOf(14));
    EXPECT_EQ(mFirst.text->GetSelection().start, 9);
    EXPECT_EQ(mFirst.text->GetSelection().end, 14);
}

namespace {

// Drops into the view of the sample script, which inserts what it is handed.
class QKScriptDropTest : public SampleScriptView {
protected:
    void SetUp() override {
        ShowAndBind();
        mView->setFocus();
        mView->display();
        Text().GetUndoMgr()->ClearUndo();
    }
    std::string Whole() { return Text().GetText(range::DOCUMENT, 0); }
    std::string At(int start, int end) { return Text().GetText(QSRangeSpec(start, end), 0); }
    QPoint CentreOf(int offset) {
        const QSGenericRect<int> rect = Text().GetCharRect(true, true, QSPositionSpec(offset));
        return QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    // Where a drop at the point will land. Call it before the drop, since the inserted text shifts
    // what lies under the point.
    int PositionAt(const QPoint& point) {
        return Text().Geometry().PositionFromPoint({point.x(), point.y()});
    }
    // "Wind rattles the shutters. MARA (60s) stirs a pot of soup."
    int Action() { return ParagraphStart(1); }
};

} // namespace

TEST_F(QKScriptDropTest, PlainTextFromAnotherProgramGoesInAtTheDropPoint) {
    const std::string before = Whole();
    QMimeData data;
    data.setText("cold ");
    const QPoint point = CentreOf(Action() + 5);
    const int position = PositionAt(point);
    EXPECT_EQ(DragAndDrop(*mView, data, point).dropped, Qt::CopyAction);
    // The point is on the r of "rattles", offset 5 of the paragraph. "cold " adds 5 single-byte
    // characters, so the size in bytes grows by 5 too.
    EXPECT_EQ(At(position, position + 5), "cold ");
    EXPECT_EQ(Whole().size(), before.size() + 5);
}

TEST_F(QKScriptDropTest, AMoveWithinTheWindowPutsTheWordInItsNewPlaceAndOneUndoTakesItBack) {
    const std::string before = Whole();
    const int action = Action();
    // Guards the offsets below: the word with its space is at 5 to 13 of the paragraph, and a
    // changed sample script would fail here rather than later.
    ASSERT_EQ(At(action, action + 13), "Wind rattles ");
    // "rattles " dragged before "soup".
    Text().Selection().SetSelection(QSRangeSpec(action + 5, action + 13), false);
    const QKTextDragData data(mView, {action + 5, action + 13});
    // find() counts bytes while positions count units of text. The two agree because the paragraph
    // is plain ASCII up to "soup", which is found at 53.
    const int soup = static_cast<int>(std::string(At(action, action + 60)).find("soup"));
    const QPoint point = CentreOf(action + soup);
    ASSERT_EQ(PositionAt(point) - action, soup) << "the centre of the s of soup lands before it";
    EXPECT_EQ(DragAndDrop(*mView, data, point).dropped, Qt::MoveAction);
    // The word is gone from offset 5 and stands before "soup": the drop position 53 loses the 8
    // removed characters, so the word goes in at 45. The range includes the paragraph's closing
    // \r.
    EXPECT_EQ(At(action, Text().GetParagraphRange(action).end),
              "Wind the shutters. MARA (60s) stirs a pot of rattles soup.\r");
    // Removal and insertion count as one step; as two, a single undo would take back only half of
    // the move.
    EXPECT_EQ(Text().GetUndoMgr()->GetUndoCount(), 1u);
    Text().GetUndoMgr()->Undo();
    EXPECT_EQ(Whole(), before);
}

TEST_F(QKScriptDropTest, ACopyIntoAnotherWindowInsertsThereAndLeavesTheSourceAlone) {
    // The wrapper's own address goes into the document while the wrapper is still being built, so
    // that each is given the other.
    QSFlagPlatformDocument otherPlatform(new QSSPDocument(&otherPlatform));
    auto& other = static_cast<QSSPDocument&>(*otherPlatform.GetDocument());
    other.ReadXMLFile(
        QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
    QSSPText& otherText = *other.GetSPText();
    QWidget window;
    auto* view = new QKRozavTextView;
    (new QVBoxLayout(&window))->addWidget(view);
    window.resize(900, 1100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The view is handed a weak pointer, so the document above has to keep the text alive. Being
    // declared before the window, it outlives the view.
    view->setTheRozavText(otherText.weak_from_this());
    view->display();

    const std::string source = Whole();
    const int action = Action();
    Text().Selection().SetSelection(QSRangeSpec(action + 5, action + 13), false);
    const QKTextDragData data(mView, {action + 5, action + 13});
    // The offset was found in the first script. Using it here, and comparing sizes below, rests on
    // both views showing the same sample text.
    const QSGenericRect<int> rect = otherText.GetCharRect(true, true, QSPositionSpec(action));
    const QPoint point(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const int position = otherText.Geometry().PositionFromPoint({point.x(), point.y()});
    EXPECT_EQ(DragAndDrop(*view, data, point).dropped, Qt::CopyAction);
    EXPECT_EQ(otherText.GetText(QSRangeSpec(position, position + 8), 0), "rattles ");
    EXPECT_EQ(otherText.GetText(range::DOCUMENT, 0).size(), source.size() + 8);
    EXPECT_EQ(Whole(), source);
}

TEST_F(QKScriptDropTest, TaggedTextDraggedIntoAnotherScriptKeepsItsTags) {
    const int action = Action();
    QSTagManager& tags = Text().GetScript()->GetTagManager();
    // The default categories come first, since the lookup that follows expects to find "Props"
    // among them.
    tags.AddDefaultCategories();
    const QSUUID props = tags.FindCategoryByName("Props", true)->GetID();
    const QSUUID rattle = tags.CreateDefinition("Rattle", props);
    // The tag covers "rattles" at 5 to 12, without the space that the drag takes along.
    ASSERT_NE(tags.AddTag(rattle, QSGenericRange<int>(action + 5, action + 12), true), 0);
    const QString tagsFormat =
        QKClipboardFormatOf(QSFourCharCode(std::string(QSTagsDataStream::kClipboardType)));
    // Untagged text carries no tags item.
    EXPECT_FALSE(QKTextDragData(mView, {action, action + 4}).hasFormat(tagsFormat));

    QSFlagPlatformDocument otherPlatform(new QSSPDocument(&otherPlatform));
    auto& other = static_cast<QSSPDocument&>(*otherPlatform.GetDocument());
    other.ReadXMLFile(
        QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
    QSSPText& otherText = *other.GetSPText();
    QWidget window;
    auto* view = new QKRozavTextView;
    (new QVBoxLayout(&window))->addWidget(view);
    window.resize(900, 1100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setTheRozavText(otherText.weak_from_this());
    view->display();

    Text().Selection().SetSelection(QSRangeSpec(action + 5, action + 13), false);
    const QKTextDragData data(mView, {action + 5, action + 13});
    EXPECT_TRUE(data.hasFormat(tagsFormat));
    const QSGenericRect<int> rect = otherText.GetCharRect(true, true, QSPositionSpec(action));
    const QPoint point(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const int position = otherText.Geometry().PositionFromPoint({point.x(), point.y()});
    EXPECT_EQ(DragAndDrop(*view, data, point).dropped, Qt::CopyAction);
    ASSERT_EQ(otherText.GetText(QSRangeSpec(position, position + 8), 0), "rattles ");
    // The tag number is read from a character's font data. The first dropped character is enough,
    // because the tag covered the word from its first letter.
    const auto number = static_cast<std::uint16_t>(
        otherText.GetFontSpec(QSRangeSpec(position, position + 1)).GetTagNumber());
    const std::list<QSUUID> ids =
        other.GetScript().GetTagManager().GetDefinitionIDsForTagNumber(number);
    ASSERT_EQ(ids.size(), 1u);
    // The number is resolved by the second script's own tag manager, where this test never defined
    // "Rattle", so the definition is expected to arrive with the drop.
    EXPECT_EQ(other.GetScript().GetTagManager().FindDefinition(ids.front())->GetName(), "Rattle");
}

TEST_F(QKScriptDropTest, AnImageFileBecomesAPictureAndItsNameIsNoText) {
    const QSTemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "chart.png";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    const std::string before = Whole();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    // Guards the last check: if Qt offered no text here, the absence of the file's name would
    // prove nothing.
    ASSERT_TRUE(data.hasText()) << "Qt offers the file's URL as plain text";
    const QPoint point = CentreOf(Action() + 5);
    const int position = PositionAt(point);
    EXPECT_TRUE(DragAndDrop(*mView, data, point).accepted);
    const mem_reference embed = Text().Embedded().GetEmbedRecordAt(position);
    ASSERT_NE(embed, nullptr);
    const std::shared_ptr<QSImage> picture = QSEmbeddedImage(embed).GetImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPath(), file.string());
    EXPECT_EQ(picture->GetSize(), (QSGenericDimension<int>{40, 30}));
    // GetTextLength counts UTF-16 units while Whole() is UTF-8, so the earlier text is converted
    // before the comparison. The picture adds 2 units.
    EXPECT_EQ(Text().GetTextLength(), static_cast<int>(QSStringUtils::ToUTF16(before).size()) + 2);
    EXPECT_EQ(Whole().find("chart"), std::string::npos);
}

namespace {

const char* const kFogBeat = "b1a7c0de-0001-4b0a-8d00-000000000001";
const char* const kSailBeat = "b1a7c0de-0003-4b0a-8d00-000000000003";

// Drops into the view of the example script whose Ruru Rired holds beats.
class QKBoardCardDropTest : public SampleScriptView {
protected:
    QKBoardCardDropTest() : SampleScriptView(new QKRozavTextView, "examples/boards.qsx") {}
    void SetUp() override {
        ShowAndBind();
        mView->display();
        Text().GetUndoMgr()->ClearUndo();
    }
    std::string Whole() { return Text().GetText(range::DOCUMENT, 0); }
    // One pixel in from the left edge, so the hit test falls before the character; at the centre
    // it could fall on either side.
    QPoint StartOf(int offset) {
        const QSGenericRect<int> rect = Text().GetCharRect(true, true, QSPositionSpec(offset));
        return QPoint(rect.x + 1, rect.y + rect.height / 2);
    }
};

} // namespace

// The board puts only the item box of the dragged cards on the drag.
TEST_F(QKBoardCardDropTest, CardsDraggedFromTheBoardGoInAtTheDropInOneUndoStep) {
    const std::string before = Whole();
    const int action = ParagraphStart(1);
    ASSERT_EQ(Text().GetText(QSRangeSpec(action, action + 5), 0), "Gulls");
    // "Nell decides to sail", then "Waiting for the fog".
    QSMemObject box(0, 256);
    // The order of the list decides the order in the text, not the ids: the sail beat has the
    // higher id, is listed first and comes out first.
    QSOStream(&box).WriteUUIDList({QSUUIDTools::FromString(kSailBeat),
                                   QSUUIDTools::FromString(kFogBeat)});
    QMimeData data;
    data.setData(QKClipboardFormatOf(kQSItemBoxClipboardType),
                 QByteArray(box.GetData(), int(box.GetLength())));
    const QPoint point = StartOf(action);
    ASSERT_EQ(Text().Geometry().PositionFromPoint({point.x(), point.y()}), action);

    EXPECT_EQ(DragAndDrop(*mView, data, point).dropped, Qt::CopyAction);
    // 47 is 21 + 20 + 6: the two inserted lines, each with its \r, then "Gulls ".
    EXPECT_EQ(Whole().substr(size_t(action), 47),
              "Nell decides to sail\rWaiting for the fog\rGulls ");
    // The selection covers 21 + 19 = 40, both inserted lines without the last \r.
    EXPECT_EQ(Text().GetSelection(), QSGenericRange<int>(action, action + 40));
    EXPECT_EQ(Text().GetUndoMgr()->GetUndoCount(), 1u);
    Text().GetUndoMgr()->Undo();
    EXPECT_EQ(Whole(), before);
}
