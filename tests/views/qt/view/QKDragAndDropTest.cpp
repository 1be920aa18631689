// Drops into a text view, synthesized as the desktop delivers them, onto texts that record what
// the pane hands them: what each kind of drop brings, which operation it is, how a move within
// one window takes its text away in one undo step while another window copies, and the drop
// caret's size.
#include "views/qt/view/QKDragAndDrop.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/text/QSRozavText.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/panes/QKRozavTextPP.h"
#include "views/qt/utils/QKRozavCaretView.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKTextDragData.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string>

namespace {

namespace range = qs::textinterface::range;

// An engine text that records each drop its pane hands it, and inserts nothing.
class RecordingDropText : public QSRozavText {
public:
    explicit RecordingDropText(QSUndoMgr* undo) : QSRozavText(undo, nullptr, nullptr, true) {}
    QSGenericRange<int> DropText(const QSDragDataMap& data, int position) override {
        ++mDrops;
        mPosition = position;
        mData.clear();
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
    TextWindow() : text(std::make_shared<RecordingDropText>(&undo)), view(new QKRozavTextView) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(600, 400);
    }
    void ShowAndBind(const std::string& content) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view->setTheRozavText(text);
        // Focused afresh, the text it shows now is active.
        view->clearFocus();
        view->setFocus();
        text->InsertText(content, range::SELECTION, false, false);
        undo.ClearUndo();
        text->SetSelection(QSRangeSpec(0), false);
        view->display();
    }
    std::string Content() { return text->GetText(range::DOCUMENT, 0); }
    QPoint CentreOf(int offset) {
        const QSGenericRect<int> rect = text->GetCharRect(true, true, QSPositionSpec(offset));
        return QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    QSUndoMgr undo;
    std::shared_ptr<RecordingDropText> text;
    QWidget window;
    QKRozavTextView* view;
};

// What a drag carries, as the desktop hands it over.
struct Delivered {
    Qt::DropAction entered;
    Qt::DropAction dropped;
    bool accepted;
};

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

std::string LengthPrefixed(const std::string& text) {
    const auto n = static_cast<uint32_t>(text.size());
    return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + text;
}

const std::string kScrapType = "com.quillstone.scrap.rozav";
const std::string kPlainType = "public.utf8-plain-text";

class QKDragAndDropTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(mFirst.text->mData,
              (std::map<std::string, std::string>{{kPlainType, LengthPrefixed("café")}}));
    EXPECT_EQ(mFirst.text->mPosition, mFirst.text->PositionFromPoint({point.x(), point.y()}));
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
        // Qt offers the list as plain text too, which the text may take after the images.
        EXPECT_EQ(mFirst.text->mData.at(kQSFileListClipboardType.ToString()), c.paths);
    }
}

TEST_F(QKDragAndDropTest, AMoveWithinTheWindowTakesTheTextAwayInOneUndoStep) {
    // "two " dragged behind "four", whatever modifier is held.
    mFirst.text->SetSelection(QSRangeSpec(4, 8), false);
    auto* data = new QKTextDragData(mFirst.view, {4, 8});
    const std::unique_ptr<QMimeData> owned(data);
    const Delivered delivered =
        DragAndDrop(*mFirst.view, *data, mFirst.CentreOf(17), Qt::ControlModifier);
    EXPECT_EQ(delivered.entered, Qt::MoveAction);
    EXPECT_EQ(delivered.dropped, Qt::MoveAction);
    ASSERT_EQ(mFirst.text->mDrops, 1);
    EXPECT_EQ(mFirst.text->mData.at(kPlainType), LengthPrefixed("two "));
    EXPECT_FALSE(mFirst.text->mData.at(kScrapType).empty());
    // The source went first; the position followed it.
    EXPECT_EQ(mFirst.Content(), "One three four.");
    EXPECT_EQ(mFirst.text->mPosition, 17 - 4);
    EXPECT_EQ(mFirst.undo.GetUndoCount(), 1u);
    mFirst.undo.Undo();
    EXPECT_EQ(mFirst.Content(), "One two three four.");
}

TEST_F(QKDragAndDropTest, ADropInsideTheDraggedSelectionIsRefused) {
    mFirst.text->SetSelection(QSRangeSpec(4, 13), false);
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
    mFirst.text->SetSelection(QSRangeSpec(4, 7), false);
    const QKTextDragData data(mFirst.view, {4, 7});
    const Delivered delivered = DragAndDrop(*second.view, data, second.CentreOf(5));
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
    other->SetSelection(QSRangeSpec(5, 9), false);
    view->display();

    const QKTextDragData data(mFirst.view, {4, 7});
    const QSGenericRect<int> rect = other->GetCharRect(true, true, QSPositionSpec(12));
    const Delivered delivered =
        DragAndDrop(*view, data, QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    EXPECT_EQ(delivered.dropped, Qt::CopyAction);
    ASSERT_EQ(other->mDrops, 1);
    EXPECT_EQ(other->GetText(range::DOCUMENT, 0), "Five six seven.") << "nothing of it deleted";
    EXPECT_EQ(mFirst.Content(), "One two three four.");
}

TEST_F(QKDragAndDropTest, TheTextsCaretHidesWhileADragIsOverTheViewWhichScrollsOnceItLeaves) {
    QMimeData data;
    data.setText("x");
    const QPoint point = mFirst.CentreOf(6);
    ASSERT_TRUE(mFirst.text->IsTextActive());
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mFirst.view, &enter);
    EXPECT_FALSE(mFirst.text->IsTextActive());
    EXPECT_FALSE(mFirst.view->dragAndDrop().IsDropAutoScrolling());

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(mFirst.view, &leave);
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
    const int position = mFirst.text->PositionFromPoint({point.x(), point.y()});
    const int size = mFirst.text->GetFontSpec(QSRangeSpec(position)).GetSize();
    const QSGenericRect<int> character =
        mFirst.text->GetCharRect(true, true, QSPositionSpec(position));
    const QRect caret = mFirst.view->dragAndDrop().CaretRect(point);
    EXPECT_EQ(caret.width(), 2);
    EXPECT_EQ(caret.height(), size);
    EXPECT_EQ(caret.bottom() + 1, character.y + character.height);

    // Shown where a drag over the view would land.
    QMimeData data;
    data.setText("x");
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mFirst.view, &enter);
    EXPECT_FALSE(mFirst.view->caretView()->isHidden());
    EXPECT_EQ(mFirst.view->caretView()->geometry(), caret);

    mFirst.text->SetScaling(2000);
    const QRect scaled = mFirst.view->dragAndDrop().CaretRect(point);
    EXPECT_EQ(scaled.width(), 4);
    EXPECT_EQ(scaled.height(), 2 * size);
}

TEST_F(QKDragAndDropTest, APressOnTheSelectionThatDragsDragsItAndNeverReachesTheText) {
    mFirst.text->SetSelection(QSRangeSpec(4, 7), false);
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
    EXPECT_EQ(mFirst.text->GetSelection().start, 4);
    EXPECT_EQ(mFirst.text->GetSelection().end, 7);
    EXPECT_EQ(mFirst.Content(), "One two three four.");

    // A press outside the selection that drags selects.
    QTest::mousePress(mFirst.view, Qt::LeftButton, Qt::NoModifier, mFirst.CentreOf(9));
    QTest::mouseMove(mFirst.view, mFirst.CentreOf(9) - QPoint(1, 0));
    QTest::mouseMove(mFirst.view, mFirst.CentreOf(14));
    QTest::mouseRelease(mFirst.view, Qt::LeftButton, Qt::NoModifier, mFirst.CentreOf(14));
    EXPECT_EQ(mFirst.text->GetSelection().start, 9);
    EXPECT_EQ(mFirst.text->GetSelection().end, 14);
}
